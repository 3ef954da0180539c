/*
 * Stores the raw arguments, then joins those after the program name with spaces into WinMain's
 * command line.
 */
#include "platform/platform.h"

#include <string>

int main(int argc, char** argv)
{
    setProcessArguments(argc, argv);
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    constexpr int showDefault = 10;
    return WinMain(nullptr, nullptr, commandLine.data(), showDefault);
}
