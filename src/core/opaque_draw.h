#pragma once
// OpaqueDraw: for its lifetime, sets the draw colour and, for an opaque one, turns
// blending off. SDL's software renderer blends every pixel of a fill or line drawn in
// blend mode, even in an opaque colour: unblended, the same pixels cost a fraction. The
// renderer's blend mode comes back at the end.
#include <SDL.h>

class OpaqueDraw {
public:
    OpaqueDraw(SDL_Renderer* renderer, SDL_Color colour);
    ~OpaqueDraw();
    OpaqueDraw(const OpaqueDraw&) = delete;
    OpaqueDraw& operator=(const OpaqueDraw&) = delete;

private:
    SDL_Renderer* renderer;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    bool unblended = false;
};
