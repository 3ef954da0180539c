#pragma once
// What every benchmark file shares: the renderer flags of the chosen video driver (the
// dummy driver and the software renderer by default; SDL_VIDEODRIVER=offscreen or x11
// under Xvfb for the OpenGL renderer) and clean-up run before SDL shuts down.
#include <SDL.h>

#include <functional>

Uint32 benchRendererFlags();
bool benchSoftwareRenderer();
// Runs after the last benchmark, in reverse order of registration.
void atBenchEnd(std::function<void()> cleanUp);
// Runs after every atBenchEnd clean-up: for set-ups whose end shuts SDL down (an engine).
void atBenchShutdown(std::function<void()> cleanUp);

// A file's set-up (window, renderer, fonts): made by its first benchmark, kept for the
// rest of the run and destroyed after the last one, through atBenchEnd unless another
// registration is given.
template <typename T>
T& benchSetUp(void (*registerCleanUp)(std::function<void()>) = atBenchEnd)
{
    static T* instance = nullptr;
    if (!instance) {
        instance = new T;
        registerCleanUp([] { delete instance; });
    }
    return *instance;
}
