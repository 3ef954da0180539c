#pragma once
// RendererChoice: which renderer a new window gets, decided in one place. An accelerated
// renderer where a GPU draws the pixels; SDL's software renderer, drawing into the
// window's own surface, where the accelerated one would rasterize on the CPU anyway
// (llvmpipe and its kind) or cannot be made at all.
//
// TAMSEL_RENDERER=software or =accelerated in the environment forces either path;
// WINEUSERNAME (running under Wine) and a driver named by SDL_RENDER_DRIVER are taken
// as given.
#include "engine/sdl_handles.h"

#include <SDL.h>

enum class RenderRequest { Automatic, Software, Accelerated };

// TAMSEL_RENDERER's value: "software", "accelerated", or anything else (automatic).
RenderRequest renderRequestFrom(const char* value);

class RendererChoice {
public:
    // The renderer for a new window; none, with SDL's error, when not even the software
    // renderer can be made.
    SdlRendererPtr createFor(SDL_Window* window);

private:
    // What the first attempt at an accelerated renderer showed: later windows decide
    // without making one to look at.
    enum class Accelerated { Untried, OnGpu, OnCpu, Missing };
    Accelerated found = Accelerated::Untried;
    bool fallbackTold = false;
};

// SDL's software renderer for the window, whatever SDL_RENDER_DRIVER names.
SdlRendererPtr createSoftwareRenderer(SDL_Window* window);
