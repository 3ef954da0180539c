// The monkey's command line: tamsel-monkey EVENTS SEED [--scheme NAME] [--trace]
// scripts/monkey.sh runs it in the sanitizer build with the right environment.
#include "monkey_run.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizers' runtime: called before a report ends the process.
extern "C" void __sanitizer_set_death_callback(void (*callback)());
#endif

namespace {

MonkeyRun* current = nullptr;

[[maybe_unused]] void reportDeath()
{
    if (current) {
        current->printWhereItFailed();
        current->removeHome();
    }
}

template <typename T>
bool parseNumber(const char* text, T& value)
{
    const char* end = text + std::strlen(text);
    const auto [rest, error] = std::from_chars(text, end, value);
    return error == std::errc() && rest == end;
}

} // namespace

int main(int argc, char** argv)
{
    std::size_t events = 0;
    unsigned long long seed = 0;
    bool trace = false;
    const GuiScheme* scheme = &GuiScheme::classic();
    bool understood = argc >= 3 && parseNumber(argv[1], events) && events > 0 && parseNumber(argv[2], seed);
    for (int i = 3; understood && i < argc; ++i) {
        if (std::strcmp(argv[i], "--trace") == 0)
            trace = true;
        else if (std::strcmp(argv[i], "--scheme") == 0 && i + 1 < argc && GuiScheme::named(argv[i + 1]))
            scheme = GuiScheme::named(argv[++i]);
        else
            understood = false;
    }
    if (!understood) {
        std::fprintf(stderr, "usage: tamsel-monkey EVENTS SEED [--scheme %s] [--trace]\n", GuiScheme::names());
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_RENDER_BATCHING", "1", 0);
    // SDL would turn Ctrl-C and SIGTERM into a quit event, which only starts the demo again.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    if (chdir(TAMSEL_RUN_DIR) != 0) {
        std::fprintf(stderr, "tamsel-monkey: cannot enter %s\n", TAMSEL_RUN_DIR);
        return 2;
    }
    MonkeyRun run(events, seed, trace, *scheme);
    current = &run;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(reportDeath);
#endif
    run.play();
    current = nullptr;
    return 0;
}
