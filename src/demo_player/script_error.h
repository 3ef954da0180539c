#pragma once
// ScriptError: the error that stopped a demo script, the parser's first one or a run's
// failure, with the line and the message apart, so a caller can put them in its own
// form (FILE:LINE: message).
#include <string>
#include <vector>

// Line 0: the script as a whole (a file that cannot be read). For a word that is no
// command, the commands it most likely meant.
struct ScriptError {
    int line = 0;
    std::string message;
    std::vector<std::string> suggestions;
};
