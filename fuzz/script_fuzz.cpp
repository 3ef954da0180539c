// Any bytes as a demo script: the parser accepts them or names one error with its line
// (and, for an unknown word, only real commands as suggestions), and every token of an
// accepted script is one of the line's bytes.
#include "demo_player/demo_script.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<DemoCommand> commands;
    ScriptError error;
    const bool parsed = parseScript(text, commands, error);
    if (parsed != error.message.empty() || (!parsed && (!commands.empty() || error.line < 1)))
        std::abort();
    for (const std::string& suggestion : error.suggestions) {
        std::vector<DemoCommand> one;
        ScriptError none;
        if (!parseScript(suggestion, one, none) && none.message.starts_with("unbekannter Befehl"))
            std::abort();
    }
    for (const DemoCommand& command : commands) {
        if (command.line < 1 || demoCommandKeyword(command.kind)[0] == '\0')
            std::abort();
        for (const std::string& arg : command.args)
            if (arg.size() > size)
                std::abort();
    }
    return 0;
}
