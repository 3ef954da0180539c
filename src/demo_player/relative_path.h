#pragma once
// Where a relative path of the player points. A path counts from where it was written:
// one on the command line or in the environment from the directory the user started
// from, one inside a script from the script's own folder.
#include <string>

// The path as it is when it is absolute or the base is empty, else below the base.
std::string resolvePath(const std::string& path, const std::string& base);
// The directory the user started from: GUI_DEMO_START_DIR when it is set (run.sh sets
// it before it changes to the demo's run directory), else the working directory.
std::string startDirectory();
