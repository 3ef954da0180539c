#pragma once
// Scoped clipping that nests: a control inside a clipping container keeps to the
// container's clip as well, and the container's clip is back for its later children.
#include <SDL.h>

// Clips to an area within the clip already set and puts the previous clip back after.
class ClipScope {
public:
    ClipScope(SDL_Renderer* renderer, const SDL_Rect& area) : renderer(renderer)
    {
        hadClip = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
        SDL_Rect clip = area;
        if (hadClip) {
            SDL_RenderGetClipRect(renderer, &previous);
            empty = SDL_IntersectRect(&area, &previous, &clip) == SDL_FALSE;
        } else {
            empty = area.w <= 0 || area.h <= 0;
        }
        if (!empty)
            SDL_RenderSetClipRect(renderer, &clip);
    }
    ~ClipScope() { SDL_RenderSetClipRect(renderer, hadClip ? &previous : nullptr); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

    bool empty = false; // nothing of the area is visible

private:
    SDL_Renderer* renderer;
    bool hadClip = false;
    SDL_Rect previous{0, 0, 0, 0};
};
