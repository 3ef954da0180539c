#pragma once
// ScriptRunner: the command line of an application that can play a demo script, and the
// run it asks for. "--script FILE" loads a script and attaches the player, "--speed F"
// sets its speed factor, "--timeout SECONDS" bounds the run, "--keyboard" turns the
// engine's keyboard mode on, "--list-controls" lists the main window's controls and
// ends, "--help" tells all of it, and "--window-size" goes to the engine's
// parseCommandLine. A failure of the script is told once on
// standard error as FILE:LINE: message; a script that passed ends with one line there.
#include <SDL.h>

#include <optional>
#include <string>

class DemoPlayer;
class VezIravav;

class ScriptRunner {
public:
    // The exit codes of a run.
    static constexpr int passed = 0;
    static constexpr int scriptFailed = 1;
    static constexpr int usageError = 2; // a wrong command line, or a script that cannot be loaded
    static constexpr int timedOut = 3;   // the time limit came before the script's end

    // The time limit counts from here.
    ScriptRunner(VezIravav& engine, DemoPlayer& player);

    // Empty when the application is to go on; else the exit code to end with at once:
    // 0 after --help, 2 after a wrong option or a script that cannot be loaded.
    std::optional<int> applyCommandLine(int argc, char** argv);
    std::optional<int> applyCommandLine(); // on the process arguments (platform/platform.h)

    // Once the main window is built: the engine's loop until the application ends or
    // the time limit comes; with --list-controls only the first frame and the list.
    void run();
    // After the engine has gone: tells the script's outcome and gives the exit code.
    int finish();

private:
    std::optional<int> complain(const std::string& message) const;
    std::optional<int> loadScript(const std::string& argument, const std::string& startDirectory);
    std::string scriptLine(int line, const std::string& message) const;

    VezIravav& engine;
    DemoPlayer& player;
    std::string scriptArgument; // the script as the user named it
    std::string timeoutText;
    std::optional<Uint32> timeoutMillis;
    bool listOnly = false;
    Uint32 startTicks;
};

// The text of --help for the program of that name.
std::string scriptRunnerHelp(const std::string& program);
