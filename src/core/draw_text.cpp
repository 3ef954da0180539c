/*
 * Measures text and renders it into blended textures through SDL_ttf. drawText makes a texture for
 * each call and queues it for deferred release after copying it, while a direct caller of
 * renderTextTexture gets the texture to keep and release.
 */
#include "core/draw_text.h"

#include "engine/texture_release_ring.h"

SDL_Point textSize(TTF_Font* font, const std::string& text)
{
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        return {0, 0};
    return {w, h};
}

SDL_Texture* renderTextTexture(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_Color colour,
                               int* width, int* height)
{
    if (!renderer || !font || text.empty())
        return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), colour);
    if (!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    // The sizes are written only on success, so a caller that reads them regardless must
    // initialise them.
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (width)
            *width = surface->w;
        if (height)
            *height = surface->h;
    }
    // The texture has its own copy of the pixels, so the surface goes whether or not creation
    // worked.
    SDL_FreeSurface(surface);
    return texture;
}

SDL_Point drawText(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_Color colour, int x, int y)
{
    int w = 0, h = 0;
    SDL_Texture* texture = renderTextTexture(renderer, font, text, colour, &w, &h);
    if (!texture)
        return {0, 0};
    const SDL_Rect target{x, y, w, h};
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    deferTextureRelease(renderer, texture);
    return {w, h};
}
