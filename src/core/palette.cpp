#include "core/palette.h"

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
