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
#include "engine/translation.h"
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
    std::string help = formatMessage(tr("Usage: %s [--script FILE] [--speed FACTOR] [--timeout SECONDS]\n"
                                        "       [--window-size WIDTHxHEIGHT|fullscreen] [--keyboard] [--list-controls] "
                                        "[--help]\n"
                                        "       [--junit FILE] [--update-images] [--record FILE] [--scheme %s]\n"),
                                     program.c_str(), GuiScheme::names());
    // TRANSLATORS: keep the option names; the descriptions start in the 24th column.
    help += tr("\n"
               "  --script FILE        plays the script; a script without finish leaves the\n"
               "                       application open afterwards\n"
               "  --speed FACTOR       divides waits, clicks and moves by FACTOR (> 0)\n"
               "  --timeout SECONDS    ends the application after SECONDS; a script that has not\n"
               "                       reached its end by then fails with exit code 3\n"
               "  --window-size        size of the main window (1 to 8192) or fullscreen\n"
               "  --keyboard           keyboard control: Tab and Ctrl+Tab walk through the controls,\n"
               "                       the focus shows, every control has its keys\n"
               "  --scheme NAME        the look: classic (the default), light, dark or contrast\n"
               "                       (high contrast)\n"
               "  --list-controls      lists the named controls of the main window and ends\n"
               "  --record FILE        writes what the user does as a script to FILE, line by line;\n"
               "                       not together with --script\n"
               "  --help               shows this help\n"
               "  --junit FILE         writes a JUnit report of the run to FILE\n"
               "  --update-images      expect_image writes the reference pictures instead of comparing\n");
    help += tr("\n"
               "Relative paths count from the start directory (GUI_DEMO_START_DIR, else the\n"
               "working directory), paths in a script from its folder.\n");
    // TRANSLATORS: keep the variables' names; their descriptions start in the 29th column.
    help += tr("\n"
               "Environment:\n"
               "  GUI_DEMO_TRACE            set: one trace line per command\n"
               "  GUI_DEMO_SCENES           file for the start times of the scenes\n"
               "  GUI_DEMO_START_GATE       file that holds the script back while it exists\n"
               "  GUI_DEMO_WINDOW_ID_FILE   file for the X11 window id of the main window\n"
               "  GUI_DEMO_FAIL_SCREENSHOT  picture of the window when the script fails\n"
               "  GUI_DEMO_START_DIR        start directory for relative paths\n");
    help += tr("\n"
               "Exit codes: 0 script at its end or application ended, 1 script failed,\n"
               "2 wrong command line, script not readable or JUnit report not writable,\n"
               "3 time limit before the script's end, 4 connection to the display lost.\n");
    return help;
}

namespace {

// The longest limit the tick counter can wait for.
constexpr double maxTimeoutSeconds = 0x7FFFFFFF / 1000.0;

// A number with a decimal point or comma, whatever the language, greater than 0 and at
// most max (so never infinite).
bool positiveNumber(const char* text, double max, double& value)
{
    if (!text)
        return false;
    std::string number = text;
    if (const std::size_t comma = number.find(','); comma != std::string::npos && number.find('.') == std::string::npos)
        number[comma] = '.';
    return parseDouble(number, value) && value > 0 && value <= max;
}

// The number as the user wrote it, with the language's decimal separator.
std::string decimalAsWritten(std::string number)
{
    if (const std::size_t separator = number.find_first_of(".,"); separator != std::string::npos)
        number.replace(separator, 1, decimalSeparator());
    return number;
}

// Words as a choice, "a, b or c"; there is at least one.
std::string choiceText(const std::vector<std::string>& words)
{
    std::string list = words.front();
    for (std::size_t i = 1; i + 1 < words.size(); ++i)
        list += ", " + words[i];
    return words.size() > 1 ? formatMessage(tr("%s or %s"), list.c_str(), words.back().c_str()) : list;
}

std::string suggestionText(const std::vector<std::string>& words)
{
    if (words.empty())
        return {};
    // Control names come from the application: they reach the terminal escaped too.
    return printableText(" (" + formatMessage(tr("did you mean %s?"), choiceText(words).c_str()) + ")");
}

// An option that names a file, given at most once; "" when taken, else what is wrong.
std::string takeFileOption(const std::string& option, const char* value, const char* missing,
                           std::optional<std::string>& file)
{
    if (file)
        return formatMessage(tr("%s may be given only once"), option.c_str());
    if (!value)
        return missing;
    file = value;
    return {};
}

// The scheme names as a choice: "classic, light, dark or contrast".
std::string schemeChoicesText()
{
    std::vector<std::string> names;
    const std::string all = GuiScheme::names();
    for (std::size_t from = 0; from <= all.size();) {
        const std::size_t bar = std::min(all.find('|', from), all.size());
        names.push_back(all.substr(from, bar - from));
        from = bar + 1;
    }
    return choiceText(names);
}

// Seconds with one decimal: 4321 ms gives "4.3", "4,3" in German.
std::string secondsText(Uint32 millis)
{
    const Uint32 tenths = (millis + 50) / 100;
    return std::to_string(tenths / 10) + decimalSeparator() + std::to_string(tenths % 10);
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

// Returns the exit code as well, so that a caller can report and leave in one statement.
std::optional<int> ScriptRunner::complain(const std::string& message) const
{
    std::fprintf(stderr, "%s\n", printableText(message).c_str());
    return usageError;
}

// A line of 0 or less means that the message concerns the script as a whole; the place is then the
// name alone.
std::string ScriptRunner::scriptLine(int line, const std::string& message) const
{
    const std::string place = line > 0 ? scriptArgument + ":" + std::to_string(line) : scriptArgument;
    return printableText(place + ": " + message);
}

std::optional<int> ScriptRunner::applyCommandLine(int argc, char** argv)
{
    program = argc > 0 && argv[0] ? std::filesystem::path(argv[0]).filename().string() : "";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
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
    for (int i = 1; i < count; ++i) {
        const std::string arg = args[i];
        const char* value = i + 1 < count ? args[i + 1] : nullptr;
        if (arg == "--script") {
            if (const std::string wrong = takeFileOption(arg, value, tr("--script needs a script file"), script);
                !wrong.empty())
                return complain(wrong);
            ++i;
        } else if (arg == "--speed") {
            if (speed)
                return complain(formatMessage(tr("%s may be given only once"), "--speed"));
            double factor = 0;
            if (!positiveNumber(value, std::numeric_limits<double>::max(), factor))
                return complain(tr("--speed needs a number greater than 0"));
            speed = factor;
            ++i;
        } else if (arg == "--timeout") {
            if (timeoutMillis)
                return complain(formatMessage(tr("%s may be given only once"), "--timeout"));
            double seconds = 0;
            if (!positiveNumber(value, maxTimeoutSeconds, seconds))
                return complain(tr("--timeout needs a number of seconds greater than 0"));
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
                return complain(formatMessage(tr("%s may be given only once"), "--scheme"));
            const GuiScheme* chosen = value ? GuiScheme::named(value) : nullptr;
            if (!chosen)
                return complain(formatMessage(tr("--scheme needs %s"), schemeChoicesText().c_str()));
            engine.setScheme(*chosen);
            schemeGiven = true;
            ++i;
        } else if (arg == "--junit") {
            if (const std::string wrong = takeFileOption(arg, value, tr("--junit needs a file"), junitPath);
                !wrong.empty())
                return complain(wrong);
            ++i;
        } else if (arg == "--update-images") {
            updateImages = true;
        } else if (arg == "--record") {
            if (const std::string wrong =
                    takeFileOption(arg, value, tr("--record needs a file to record into"), record);
                !wrong.empty())
                return complain(wrong);
            ++i;
        } else {
            complain(formatMessage(tr("unknown argument: %s"), arg.c_str()));
            std::fprintf(stderr, "%s\n", tr("--help shows all options"));
            return usageError;
        }
    }
    if (listOnly && script)
        return complain(tr("--list-controls plays no script: leave out --script"));
    if (junitPath && !script)
        return complain(tr("--junit reports on a script: --script is missing"));
    if (updateImages && !script)
        return complain(tr("--update-images is for the pictures of a script: --script is missing"));
    if (record && script)
        return complain(tr("--record records a script and plays none: leave out --script"));
    if (record && listOnly)
        return complain(tr("--record records what the user does: leave out --list-controls"));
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
        report({JunitOutcome::Error, tr("Script"), line, {}});
        return usageError;
    }
    // Until the run ends, the report says it was cut short: a run that is killed or
    // crashes leaves a report all the same.
    if (!report({JunitOutcome::Error, tr("Aborted"), scriptLine(0, tr("Run cut short before the script ended")), {}}))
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
    complain(formatMessage(tr("JUnit report %s cannot be saved: %s"), junit->path().c_str(), reason.c_str()));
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
    const std::string message = tr("Connection to the display lost");
    const std::string line = self->scriptArgument.empty() ? message : self->scriptLine(self->currentLine(), message);
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", line.c_str());
    self->report({JunitOutcome::Error, tr("Display"), line, {}});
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
            player.timeOut(formatMessage(tr("Time limit of %s s reached"), decimalAsWritten(timeoutText).c_str()));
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
        outcome = {JunitOutcome::Failed, failed ? tr("Failure") : tr("Time limit"), line, player.failurePictures};
        break;
    }
    case DemoPlayer::Finished: {
        const unsigned long count = player.commands.size();
        const std::string summary =
            formatMessage(trPlural("%lu command played in %s s", "%lu commands played in %s s", count), count,
                          secondsText(player.playedMillis()).c_str());
        std::fprintf(stderr, "%s\n", scriptLine(0, summary).c_str());
        break;
    }
    case DemoPlayer::Interrupted:
        outcome = {JunitOutcome::Error,
                   tr("Interruption"),
                   scriptLine(currentLine(), tr("Script interrupted by user input")),
                   {}};
        break;
    default: // the application ended before the script did
        outcome = {JunitOutcome::Error,
                   tr("Aborted"),
                   scriptLine(currentLine(), tr("Application ended before the script did")),
                   {}};
        break;
    }
    // A report that cannot be written is no passed run.
    if (!report(outcome) && code == passed)
        code = usageError;
    return code;
}
