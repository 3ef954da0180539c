#pragma once
// The command line of an application that can play a demo script: "--script FILE"
// loads the script and attaches the player, "--speed F" (F > 0) sets its speed factor,
// and "--window-size" goes to the engine's parseCommandLine.
#include <optional>

class DemoPlayer;
class VezIravav;

// Empty when the application is to go on; otherwise the exit code to end with at once
// (2: a wrong option, or a script that cannot be loaded; the message is on standard error).
std::optional<int> applyScriptOptions(VezIravav& engine, DemoPlayer& player, int argc, char** argv);
// The same on the process arguments (platform/platform.h).
std::optional<int> applyScriptOptions(VezIravav& engine, DemoPlayer& player);

// The process's exit code once the engine has ended: 1 after a failed script, else 0.
int scriptExitCode(const DemoPlayer& player);
