#pragma once
// ScriptRunner: the command line of an application that can play a demo script, and the
// run it asks for. "--script FILE" loads a script and attaches the player, "--speed F"
// sets its speed factor, "--timeout SECONDS" bounds the run, "--keyboard" turns the
// engine's keyboard mode on, "--list-controls" lists the main window's controls and
// ends (the toolkit's fixed lines go to standard error then), "--help" tells all of it,
// and "--window-size" goes to the engine's parseCommandLine. "--junit FILE" writes a
// JUnit report of the run, "--update-images" makes picture checks write their
// references. A failure of the script is told once on
// standard error as FILE:LINE: message; a script that passed ends with one line there.
// A lost display connection ends the run with a line and a code of its own.
// "--record FILE" writes a script of what the person does instead (script_recorder.h).
#include "demo_player/junit_report.h"
#include "engine/fixed_output.h"

#include <SDL.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

class DemoPlayer;
class ScriptRecorder;
class VezIravav;

class ScriptRunner {
public:
    // The exit codes of a run.
    static constexpr int passed = 0;
    static constexpr int scriptFailed = 1;
    static constexpr int usageError = 2;  // a wrong command line, or a script that cannot be loaded
    static constexpr int timedOut = 3;    // the time limit came before the script's end
    static constexpr int displayLost = 4; // the connection to the display broke

    // The time limit counts from here.
    ScriptRunner(VezIravav& engine, DemoPlayer& player);
    // Puts the fixed lines back where they went before --list-controls.
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Empty when the application is to go on; else the exit code to end with at once:
    // 0 after --help, 2 after a wrong option or a script that cannot be loaded.
    std::optional<int> applyCommandLine(int argc, char** argv);
    std::optional<int> applyCommandLine(); // on the process arguments (platform/platform.h)

    // Once the main window is built: the engine's loop until the application ends or
    // the time limit comes; with --list-controls only the first frame and the list.
    void run();
    // After the engine has gone: tells the script's outcome and gives the exit code.
    int finish();
    // --list-controls was given: the run only lists the main window's controls.
    bool listsControls() const { return listOnly; }

private:
    std::optional<int> complain(const std::string& message) const;
    std::optional<int> loadScript(const std::string& argument, const std::string& startDirectory);
    std::string scriptLine(int line, const std::string& message) const;
    int currentLine() const;
    // Writes the report when one was asked for; false, and told, when it cannot be written.
    bool report(const JunitOutcome& outcome) const;
    [[noreturn]] static void endWithLostDisplay(void* runner);
    // Recording (script_runner_record.cpp).
    std::optional<int> startRecording(const std::string& argument, const std::string& startDirectory, int argc,
                                      char** argv);
    int finishRecording();

    VezIravav& engine;
    DemoPlayer& player;
    std::string scriptArgument; // the script as the user named it
    std::string timeoutText;
    std::optional<Uint32> timeoutMillis;
    bool listOnly = false;
    std::optional<FixedOutput> fixedOutputBefore; // set while --list-controls redirects them
    Uint32 startTicks;
    std::string program;
    std::optional<JunitReport> junit;
    std::string recordArgument; // the recording as the user named it
    std::ofstream recordFile;
    std::unique_ptr<ScriptRecorder> recorder;
};

// The text of --help for the program of that name.
std::string scriptRunnerHelp(const std::string& program);
