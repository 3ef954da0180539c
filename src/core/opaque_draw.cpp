#include "core/opaque_draw.h"

#include "core/palette.h"

OpaqueDraw::OpaqueDraw(SDL_Renderer* renderer, SDL_Color colour) : renderer(renderer)
{
    setDrawColour(renderer, colour);
    unblended = colour.a == 255 && SDL_GetRenderDrawBlendMode(renderer, &mode) == 0 && mode == SDL_BLENDMODE_BLEND &&
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE) == 0;
}

OpaqueDraw::~OpaqueDraw()
{
    if (unblended)
        SDL_SetRenderDrawBlendMode(renderer, mode);
}
