// The benchmark runner: picks the video driver, runs the benchmarks of every file of
// bench/ in one process, and names the renderer in the report's context.
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// A local static is built on the first call, so a registration finds the list ready even if it
// comes from another file's static initialisation.
std::vector<std::function<void()>>& cleanUps()
{
    static std::vector<std::function<void()>> list;
    return list;
}

std::vector<std::function<void()>>& shutdowns()
{
    static std::vector<std::function<void()>> list;
    return list;
}

// Each entry runs while still last in the list and is popped afterwards, so a clean-up must not
// register another in the same list.
void runInReverse(std::vector<std::function<void()>>& list)
{
    while (!list.empty()) {
        list.back()();
        list.pop_back();
    }
}

} // namespace

// Reads the environment on each call, so the answer holds for the default driver only once main
// has set it; an unset variable counts as accelerated.
bool benchSoftwareRenderer()
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::strcmp(driver, "dummy") == 0;
}

Uint32 benchRendererFlags() { return benchSoftwareRenderer() ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED; }

void atBenchEnd(std::function<void()> cleanUp) { cleanUps().push_back(std::move(cleanUp)); }

void atBenchShutdown(std::function<void()> cleanUp) { shutdowns().push_back(std::move(cleanUp)); }

int main(int argc, char** argv)
{
    // The last argument 0 keeps a value the caller has set. It must come before SDL_Init, which
    // reads the variable.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (benchSoftwareRenderer()) {
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_RENDER_BATCHING", "1", 0);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    benchmark::AddCustomContext("renderer", benchSoftwareRenderer() ? "software" : "accelerated");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    runInReverse(cleanUps());
    runInReverse(shutdowns());
    SDL_Quit();
    return 0;
}
