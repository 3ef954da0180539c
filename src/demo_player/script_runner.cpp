// ScriptRunner: options, the bounded run and the report on standard error.
#include "demo_player/script_runner.h"

#include "core/gui_object.h"
#include "demo_player/control_listing.h"
#include "demo_player/demo_player.h"
#include "demo_player/printable_text.h"
#include "demo_player/relative_path.h"
#include "engine/vez_iravav.h"
#include "platform/platform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

std::string scriptRunnerHelp(const std::string& program)
{
    return "Aufruf: " + program +
           " [--script DATEI] [--speed FAKTOR] [--timeout SEKUNDEN]\n"
           "       [--window-size BREITExHOEHE|fullscreen] [--keyboard] [--list-controls] [--help]\n"
           "\n"
           "  --script DATEI       spielt das Drehbuch ab; ein Drehbuch ohne finish lässt die\n"
           "                       Anwendung danach offen\n"
           "  --speed FAKTOR       teilt Wartezeiten, Klicks und Bewegungen durch FAKTOR (> 0)\n"
           "  --timeout SEKUNDEN   beendet die Anwendung nach SEKUNDEN; ein Drehbuch, das bis\n"
           "                       dahin nicht zu Ende ist, scheitert mit Exit-Code 3\n"
           "  --window-size        Größe des Hauptfensters (1 bis 8192) oder fullscreen\n"
           "  --keyboard           Tastaturbedienung: Tab und Strg+Tab wandern durch die Controls,\n"
           "                       der Fokus ist zu sehen, jedes Control hat seine Tasten\n"
           "  --list-controls      listet die benannten Controls des Hauptfensters und endet\n"
           "  --help               zeigt diese Hilfe\n"
           "\n"
           "Relative Pfade zählen ab dem Startverzeichnis (GUI_DEMO_START_DIR, sonst dem\n"
           "Arbeitsverzeichnis), Pfade in einem Drehbuch ab dessen Ordner.\n"
           "\n"
           "Umgebung:\n"
           "  GUI_DEMO_TRACE            gesetzt: eine Trace-Zeile je Befehl\n"
           "  GUI_DEMO_SCENES           Datei für die Startzeiten der Szenen\n"
           "  GUI_DEMO_START_GATE       Datei, die das Drehbuch zurückhält, solange es sie gibt\n"
           "  GUI_DEMO_WINDOW_ID_FILE   Datei für die X11-Fenster-ID des Hauptfensters\n"
           "  GUI_DEMO_FAIL_SCREENSHOT  Bild des Fensters, wenn das Drehbuch scheitert\n"
           "  GUI_DEMO_START_DIR        Startverzeichnis für relative Pfade\n"
           "\n"
           "Exit-Codes: 0 Drehbuch zu Ende oder Anwendung beendet, 1 Drehbuch gescheitert,\n"
           "2 Kommandozeile falsch oder Drehbuch nicht lesbar, 3 Zeitlimit vor dem Drehbuchende.\n";
}

namespace {

// The longest limit the tick counter can wait for.
constexpr double maxTimeoutSeconds = 0x7FFFFFFF / 1000.0;

// A number in the classic locale, greater than 0 and at most max (so never infinite).
bool positiveNumber(const char* text, double max, double& value)
{
    return text && parseDouble(text, value) && value > 0 && value <= max;
}

std::string suggestionText(const std::vector<std::string>& words)
{
    if (words.empty())
        return {};
    std::string text = " (meinten Sie ";
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            text += i + 1 == words.size() ? " oder " : ", ";
        text += words[i];
    }
    return text + "?)";
}

// Seconds with one decimal and the decimal comma: 4321 ms gives "4,3".
std::string secondsText(Uint32 millis)
{
    const Uint32 tenths = (millis + 50) / 100;
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

} // namespace

ScriptRunner::ScriptRunner(VezIravav& engine, DemoPlayer& player)
    : engine(engine), player(player), startTicks(SDL_GetTicks())
{
}

std::optional<int> ScriptRunner::complain(const std::string& message) const
{
    std::fprintf(stderr, "%s\n", printableText(message).c_str());
    return usageError;
}

std::string ScriptRunner::scriptLine(int line, const std::string& message) const
{
    const std::string place = line > 0 ? scriptArgument + ":" + std::to_string(line) : scriptArgument;
    return printableText(place + ": " + message);
}

std::optional<int> ScriptRunner::applyCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            const std::string program = std::filesystem::path(argv[0]).filename().string();
            std::fputs(scriptRunnerHelp(program).c_str(), stdout);
            return passed;
        }
    }
    // parseCommandLine compacts the vector it is given: work on a copy.
    std::vector<char*> args(argv, argv + std::max(argc, 0));
    args.push_back(nullptr);
    int count = argc;
    if (!engine.parseCommandLine(count, args.data()))
        return usageError;

    std::optional<std::string> script;
    std::optional<double> speed;
    for (int i = 1; i < count; ++i) {
        const std::string arg = args[i];
        const char* value = i + 1 < count ? args[i + 1] : nullptr;
        if (arg == "--script") {
            if (script)
                return complain("--script darf nur einmal angegeben werden");
            if (!value)
                return complain("--script braucht eine Drehbuchdatei");
            script = value;
            ++i;
        } else if (arg == "--speed") {
            if (speed)
                return complain("--speed darf nur einmal angegeben werden");
            double factor = 0;
            if (!positiveNumber(value, std::numeric_limits<double>::max(), factor))
                return complain("--speed braucht eine Zahl größer als 0");
            speed = factor;
            ++i;
        } else if (arg == "--timeout") {
            if (timeoutMillis)
                return complain("--timeout darf nur einmal angegeben werden");
            double seconds = 0;
            if (!positiveNumber(value, maxTimeoutSeconds, seconds))
                return complain("--timeout braucht eine Zahl von Sekunden größer als 0");
            timeoutText = value;
            timeoutMillis = static_cast<Uint32>(std::ceil(seconds * 1000));
            ++i;
        } else if (arg == "--list-controls") {
            listOnly = true;
        } else if (arg == "--keyboard") {
            engine.keyboardNavigation = true;
        } else {
            complain("unbekanntes Argument: " + arg);
            std::fputs("--help zeigt alle Optionen\n", stderr);
            return usageError;
        }
    }
    if (listOnly && script)
        return complain("--list-controls spielt kein Drehbuch: --script weglassen");
    const std::string start = startDirectory();
    player.resolveEnvironmentPaths(start);
    if (speed)
        player.speedFactor = *speed;
    return script ? loadScript(*script, start) : std::nullopt;
}

std::optional<int> ScriptRunner::applyCommandLine()
{
    return applyCommandLine(processArgumentCount(), processArguments());
}

std::optional<int> ScriptRunner::loadScript(const std::string& argument, const std::string& startDirectory)
{
    scriptArgument = argument;
    if (player.loadScriptFile(resolvePath(argument, startDirectory))) {
        engine.scriptPlayer = &player;
        return std::nullopt;
    }
    const ScriptError& error = player.scriptError;
    if (error.line == 0)
        return complain(player.errorText);
    std::fprintf(stderr, "%s%s\n", scriptLine(error.line, error.message).c_str(),
                 suggestionText(error.suggestions).c_str());
    return usageError;
}

void ScriptRunner::run()
{
    if (listOnly) {
        engine.startLoop();
        engine.loopTurn();
        std::fputs(listControls(mainWindow).c_str(), stdout);
        std::fflush(stdout);
        return;
    }
    engine.startLoop();
    bool limitReached = false;
    while (engine.loopTurn()) {
        if (limitReached || !timeoutMillis || !SDL_TICKS_PASSED(SDL_GetTicks(), startTicks + *timeoutMillis))
            continue;
        limitReached = true;
        if (engine.scriptPlayer == &player)
            player.timeOut("Zeitlimit von " + timeoutText + " s abgelaufen");
        engine.requestQuit();
    }
}

int ScriptRunner::finish()
{
    if (scriptArgument.empty())
        return passed;
    switch (player.playerState) {
    case DemoPlayer::Failed:
    case DemoPlayer::TimedOut:
        std::fprintf(stderr, "%s\n", scriptLine(player.scriptError.line, player.scriptError.message).c_str());
        return player.playerState == DemoPlayer::Failed ? scriptFailed : timedOut;
    case DemoPlayer::Finished: {
        const std::size_t count = player.commands.size();
        const std::string summary = std::to_string(count) + (count == 1 ? " Befehl" : " Befehle") + " in " +
                                    secondsText(player.playedMillis()) + " s abgespielt";
        std::fprintf(stderr, "%s\n", scriptLine(0, summary).c_str());
        return passed;
    }
    default:
        return passed;
    }
}
