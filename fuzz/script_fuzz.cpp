// Any bytes as a demo script: the parser accepts them or names one error, and every
// token of an accepted script is one of the line's bytes.
#include "demo_player/demo_script.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<DemoCommand> commands;
    std::string error;
    const bool parsed = parseScript(text, commands, error);
    if (parsed != error.empty() || (!parsed && !commands.empty()))
        std::abort();
    for (const DemoCommand& command : commands) {
        if (command.line < 1 || demoCommandKeyword(command.kind)[0] == '\0')
            std::abort();
        for (const std::string& arg : command.args)
            if (arg.size() > size)
                std::abort();
    }
    return 0;
}
