// ScriptRunner: options, the bounded run and the report on standard error.
#include "demo_player/script_runner.h"

#include "core/gui_object.h"
#include "core/gui_scheme.h"
#include "demo_player/control_listing.h"
#include "demo_player/demo_player.h"
#include "demo_player/display_watch.h"
#include "demo_player/printable_text.h"
#include "demo_player/relative_path.h"
#include "demo_player/script_recorder.h"
#include "engine/app_window.h"
#include "engine/fixed_output.h"
#include "engine/vez_iravav.h"
#include "platform/platform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <unistd.h>
#include <vector>

std::string scriptRunnerHelp(const std::string& program)
{
    return "Aufruf: " + program +
           " [--script DATEI] [--speed FAKTOR] [--timeout SEKUNDEN]\n"
           "       [--window-size BREITExHOEHE|fullscreen] [--keyboard] [--list-controls] [--help]\n"
           "       [--junit DATEI] [--update-images] [--record DATEI] [--scheme " +
           GuiScheme::names() +
           "]\n"
           "\n"
           "  --script DATEI       spielt das Drehbuch ab; ein Drehbuch ohne finish lässt die\n"
           "                       Anwendung danach offen\n"
           "  --speed FAKTOR       teilt Wartezeiten, Klicks und Bewegungen durch FAKTOR (> 0)\n"
           "  --timeout SEKUNDEN   beendet die Anwendung nach SEKUNDEN; ein Drehbuch, das bis\n"
           "                       dahin nicht zu Ende ist, scheitert mit Exit-Code 3\n"
           "  --window-size        Größe des Hauptfensters (1 bis 8192) oder fullscreen\n"
           "  --keyboard           Tastaturbedienung: Tab und Strg+Tab wandern durch die Controls,\n"
           "                       der Fokus ist zu sehen, jedes Control hat seine Tasten\n"
           "  --scheme NAME        das Aussehen: classic (die Vorgabe), light, dark oder contrast\n"
           "                       (hoher Kontrast)\n"
           "  --list-controls      listet die benannten Controls des Hauptfensters und endet\n"
           "  --record DATEI       schreibt die Bedienung als Drehbuch in DATEI, Zeile um Zeile;\n"
           "                       nicht zusammen mit --script\n"
           "  --help               zeigt diese Hilfe\n"
           "  --junit DATEI        schreibt einen JUnit-Bericht des Laufs nach DATEI\n"
           "  --update-images      expect_image schreibt die Referenzbilder, statt zu vergleichen\n"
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
           "2 Kommandozeile falsch, Drehbuch nicht lesbar oder JUnit-Bericht nicht speicherbar,\n"
           "3 Zeitlimit vor dem Drehbuchende, 4 Verbindung zum Display verloren.\n";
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
    // Control names come from the application: they reach the terminal escaped too.
    return printableText(text + "?)");
}

// An option that names a file, given at most once; "" when taken, else what is wrong.
std::string takeFileOption(const std::string& option, const char* value, const char* what,
                           std::optional<std::string>& file)
{
    if (file)
        return option + " darf nur einmal angegeben werden";
    if (!value)
        return option + " braucht " + what;
    file = value;
    return {};
}

// The scheme names as a sentence: "classic, light, dark oder contrast".
std::string schemeChoicesText()
{
    std::string names = GuiScheme::names();
    const std::size_t last = names.rfind('|');
    if (last != std::string::npos)
        names.replace(last, 1, " oder ");
    for (std::size_t bar = names.find('|'); bar != std::string::npos; bar = names.find('|'))
        names.replace(bar, 1, ", ");
    return names;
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

ScriptRunner::~ScriptRunner()
{
    if (fixedOutputBefore)
        setFixedOutput(*fixedOutputBefore);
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
    std::optional<std::string> record;
    std::optional<double> speed;
    std::optional<std::string> junitPath;
    bool updateImages = false;
    bool schemeGiven = false;
    program = argc > 0 && argv[0] ? std::filesystem::path(argv[0]).filename().string() : "";
    for (int i = 1; i < count; ++i) {
        const std::string arg = args[i];
        const char* value = i + 1 < count ? args[i + 1] : nullptr;
        if (arg == "--script") {
            if (const std::string wrong = takeFileOption(arg, value, "eine Drehbuchdatei", script); !wrong.empty())
                return complain(wrong);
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
            // The listing alone on standard output, so that it can be piped.
            if (fixedOutput() == FixedOutput::StandardOutput) {
                fixedOutputBefore = FixedOutput::StandardOutput;
                setFixedOutput(FixedOutput::StandardError);
            }
        } else if (arg == "--keyboard") {
            engine.keyboardNavigation = true;
        } else if (arg == "--scheme") {
            if (schemeGiven)
                return complain("--scheme darf nur einmal angegeben werden");
            const GuiScheme* chosen = value ? GuiScheme::named(value) : nullptr;
            if (!chosen)
                return complain(std::string("--scheme braucht ") + schemeChoicesText());
            engine.setScheme(*chosen);
            schemeGiven = true;
            ++i;
        } else if (arg == "--junit") {
            if (const std::string wrong = takeFileOption(arg, value, "eine Datei", junitPath); !wrong.empty())
                return complain(wrong);
            ++i;
        } else if (arg == "--update-images") {
            updateImages = true;
        } else if (arg == "--record") {
            if (const std::string wrong = takeFileOption(arg, value, "eine Aufnahmedatei", record); !wrong.empty())
                return complain(wrong);
            ++i;
        } else {
            complain("unbekanntes Argument: " + arg);
            std::fputs("--help zeigt alle Optionen\n", stderr);
            return usageError;
        }
    }
    if (listOnly && script)
        return complain("--list-controls spielt kein Drehbuch: --script weglassen");
    if (junitPath && !script)
        return complain("--junit berichtet über ein Drehbuch: --script fehlt");
    if (updateImages && !script)
        return complain("--update-images gilt den Bildern eines Drehbuchs: --script fehlt");
    if (record && script)
        return complain("--record nimmt ein Drehbuch auf und spielt keines: --script weglassen");
    if (record && listOnly)
        return complain("--record nimmt die Bedienung auf: --list-controls weglassen");
    const std::string start = startDirectory();
    player.resolveEnvironmentPaths(start);
    if (speed)
        player.speedFactor = *speed;
    player.updateImages = updateImages;
    if (junitPath)
        junit.emplace(resolvePath(*junitPath, start), program, *script);
    if (record)
        return startRecording(*record, start, argc, argv);
    return script ? loadScript(*script, start) : std::nullopt;
}

std::optional<int> ScriptRunner::applyCommandLine()
{
    return applyCommandLine(processArgumentCount(), processArguments());
}

std::optional<int> ScriptRunner::loadScript(const std::string& argument, const std::string& startDirectory)
{
    scriptArgument = argument;
    if (!player.loadScriptFile(resolvePath(argument, startDirectory))) {
        const ScriptError& error = player.scriptError;
        const std::string line = error.line == 0
                                     ? printableText(player.errorText)
                                     : scriptLine(error.line, error.message) + suggestionText(error.suggestions);
        std::fprintf(stderr, "%s\n", line.c_str());
        report({JunitOutcome::Error, "Drehbuch", line, {}});
        return usageError;
    }
    // Until the run ends, the report says it was cut short: a run that is killed or
    // crashes leaves a report all the same.
    if (!report({JunitOutcome::Error, "Abbruch", scriptLine(0, "Lauf abgebrochen, bevor das Drehbuch endete"), {}}))
        return usageError;
    engine.scriptPlayer = &player;
    return std::nullopt;
}

bool ScriptRunner::report(const JunitOutcome& outcome) const
{
    if (!junit)
        return true;
    const std::string reason = junit->write(outcome);
    if (reason.empty())
        return true;
    complain("JUnit-Bericht " + junit->path() + " nicht speicherbar: " + reason);
    return false;
}

int ScriptRunner::currentLine() const
{
    return player.commandIndex < player.commands.size() ? player.commands[player.commandIndex].line : 0;
}

// Called by Xlib once the connection is gone, from within whatever SDL call noticed:
// nothing of SDL may run any more, so the run ends here.
void ScriptRunner::endWithLostDisplay(void* runner)
{
    const auto* self = static_cast<const ScriptRunner*>(runner);
    const std::string message = "Verbindung zum Display verloren";
    const std::string line = self->scriptArgument.empty() ? message : self->scriptLine(self->currentLine(), message);
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", line.c_str());
    self->report({JunitOutcome::Error, "Display", line, {}});
    std::fflush(stderr);
    _exit(displayLost);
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
    const DisplayWatch watch(mainWindow ? mainWindow->sdlWindow.get() : nullptr, endWithLostDisplay, this);
    bool limitReached = false;
    while (recorder ? recorder->turn() : engine.loopTurn()) {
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
    if (recorder)
        return finishRecording();
    if (scriptArgument.empty())
        return passed;
    int code = passed;
    JunitOutcome outcome;
    switch (player.playerState) {
    case DemoPlayer::Failed:
    case DemoPlayer::TimedOut: {
        const ScriptError& error = player.scriptError;
        const std::string line = scriptLine(error.line, error.message) + suggestionText(error.suggestions);
        std::fprintf(stderr, "%s\n", line.c_str());
        const bool failed = player.playerState == DemoPlayer::Failed;
        code = failed ? scriptFailed : timedOut;
        outcome = {JunitOutcome::Failed, failed ? "Fehlschlag" : "Zeitlimit", line, player.failurePictures};
        break;
    }
    case DemoPlayer::Finished: {
        const std::size_t count = player.commands.size();
        const std::string summary = std::to_string(count) + (count == 1 ? " Befehl" : " Befehle") + " in " +
                                    secondsText(player.playedMillis()) + " s abgespielt";
        std::fprintf(stderr, "%s\n", scriptLine(0, summary).c_str());
        break;
    }
    case DemoPlayer::Interrupted:
        outcome = {JunitOutcome::Error,
                   "Unterbrechung",
                   scriptLine(currentLine(), "Drehbuch durch Benutzereingabe unterbrochen"),
                   {}};
        break;
    default: // the application ended before the script did
        outcome = {JunitOutcome::Error,
                   "Abbruch",
                   scriptLine(currentLine(), "Anwendung beendet, bevor das Drehbuch endete"),
                   {}};
        break;
    }
    // A report that cannot be written is no passed run.
    if (!report(outcome) && code == passed)
        code = usageError;
    return code;
}
