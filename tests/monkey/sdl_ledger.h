#pragma once
// What SDL holds for the program, counted behind the toolkit's back: the monkey links
// with --wrap for SDL's create and destroy functions of windows, renderers and textures,
// so every path that makes one is counted, also one nobody remembered. It also stands in
// for SDL_GetTicks with a clock of its own, so that a seed replays the same run.
#include <SDL.h>

#include <cstddef>
#include <unordered_map>
#include <unordered_set>

struct SdlLedger {
    struct Texture {
        SDL_Renderer* renderer;
        std::size_t bytes; // of its pixels
    };
    std::unordered_map<SDL_Texture*, Texture> liveTextures;
    std::size_t liveTextureBytes = 0;
    std::unordered_set<SDL_Renderer*> liveRenderers;
    std::unordered_set<SDL_Window*> liveWindows;
    std::size_t texturesCreated = 0;
    std::size_t texturesDestroyed = 0;
    // Still alive when their renderer went: nobody in the program destroyed them.
    std::size_t texturesLeftToRenderer = 0;

    std::size_t liveTexturesOf(SDL_Renderer* renderer) const;
};

SdlLedger& sdlLedger();

// While set, SDL_GetTicks answers with this value.
void setMonkeyClock(Uint32 ticks);
void releaseMonkeyClock();
