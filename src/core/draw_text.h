#pragma once
// Blended UTF-8 text through SDL_ttf, the way every control draws its labels.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

// Width and height of the text in the font; {0, 0} without a font or on failure.
SDL_Point textSize(TTF_Font* font, const std::string& text);

// Renders the text at (x, y) at its own size; the texture goes to the deferred release.
// Returns the drawn size, {0, 0} when nothing was drawn (no font, empty text, failure).
SDL_Point drawText(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_Color colour, int x, int y);

// Renders the text into a new texture with alpha blending; nullptr on failure.
SDL_Texture* renderTextTexture(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_Color colour,
                               int* width = nullptr, int* height = nullptr);
