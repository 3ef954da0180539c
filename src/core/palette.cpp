#include "core/palette.h"

namespace {

// SDL's software renderer blends every pixel of a fill or line drawn in blend mode, even
// in an opaque colour. Drawn without blending, an opaque colour gives the same pixels at
// a fraction of the cost; the renderer's blend mode is restored afterwards.
class OpaqueDraw {
public:
    OpaqueDraw(SDL_Renderer* renderer, SDL_Color colour) : renderer(renderer)
    {
        setDrawColour(renderer, colour);
        unblended = colour.a == 255 && SDL_GetRenderDrawBlendMode(renderer, &mode) == 0 &&
                    mode == SDL_BLENDMODE_BLEND && SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE) == 0;
    }
    ~OpaqueDraw()
    {
        if (unblended)
            SDL_SetRenderDrawBlendMode(renderer, mode);
    }
    OpaqueDraw(const OpaqueDraw&) = delete;
    OpaqueDraw& operator=(const OpaqueDraw&) = delete;

private:
    SDL_Renderer* renderer;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    bool unblended = false;
};

} // namespace

void setDrawColour(SDL_Renderer* renderer, SDL_Color colour)
{
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
}

void fillRect(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color colour)
{
    const OpaqueDraw draw(renderer, colour);
    SDL_RenderFillRect(renderer, &rect);
}

void drawRect(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color colour)
{
    const OpaqueDraw draw(renderer, colour);
    SDL_RenderDrawRect(renderer, &rect);
}

void drawLine(SDL_Renderer* renderer, int x1, int y1, int x2, int y2, SDL_Color colour)
{
    const OpaqueDraw draw(renderer, colour);
    SDL_RenderDrawLine(renderer, x1, y1, x2, y2);
}
