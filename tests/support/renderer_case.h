#pragma once
// The renderers the demo's picture tests run on: SDL's software renderer on the dummy
// driver, and OpenGL through the offscreen driver where it starts, with the children
// drawn through their cached textures as on a GPU. Under the sanitizers only the
// software one: Mesa's own leaks cannot be told apart from ours.
#include <SDL.h>

#include <cstdlib>
#include <ostream>
#include <string>

struct RendererCase {
    const char* name;
    const char* videoDriver;
    const char* renderDriver;
    // Children drawn through their cached textures, as an OpenGL renderer on a GPU does
    // by default (llvmpipe, which stands in for it here, does not).
    bool cachedAsOnAGpu;
    const char* request = nullptr; // TAMSEL_RENDERER; none: the toolkit's own choice
};

inline void PrintTo(const RendererCase& c, std::ostream* out) { *out << c.name; }

inline const RendererCase pictureRenderers[] = {
    {"software", "dummy", "software", false},
    {"opengl", "offscreen", "opengl", true},
};

// Chooses the renderer for the engine the test makes next; false with the reason when
// the case cannot run here.
inline bool chooseRenderer(const RendererCase& c, std::string& whyNot)
{
#if defined(__SANITIZE_ADDRESS__)
    if (std::string(c.videoDriver) != "dummy") {
        whyNot = "OpenGL is checked in the plain build";
        return false;
    }
#endif
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, c.videoDriver, SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, c.renderDriver, SDL_HINT_OVERRIDE);
    if (SDL_VideoInit(nullptr) != 0) {
        whyNot = std::string(c.videoDriver) + ": " + SDL_GetError();
        return false;
    }
    SDL_VideoQuit();
    if (c.request)
        setenv("TAMSEL_RENDERER", c.request, 1);
    else
        unsetenv("TAMSEL_RENDERER");
    return true;
}
