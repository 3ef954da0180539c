#pragma once
// Blended UTF-8 text through SDL_ttf, the way every control draws its labels. Characters
// the font lacks are drawn from a fallback font that has them (see FallbackFonts): the
// text is cut into runs by the font that draws them, each run measured and rendered by
// its own font, all of them on the font's baseline and within its line's height. A text
// the font draws whole is measured and rendered by the font alone, as SDL_ttf does it.
#include "engine/sdl_handles.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

// As TTF_SizeUTF8: false without a font or when a run cannot be measured; either
// pointer may be none.
bool measureText(TTF_Font* font, const std::string& text, int* width, int* height);

// Width and height of the text in the font; {0, 0} without a font or on failure.
SDL_Point textSize(TTF_Font* font, const std::string& text);

// The blended rendering; none without a font, for an empty text or on failure.
SdlSurfacePtr renderTextSurface(TTF_Font* font, const std::string& text, SDL_Color colour);

// Renders the text at (x, y) at its own size; the texture goes to the deferred release.
// Returns the drawn size, {0, 0} when nothing was drawn (no font, empty text, failure).
SDL_Point drawText(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_Color colour, int x, int y);

// Renders the text into a new texture with alpha blending; nullptr on failure.
SDL_Texture* renderTextTexture(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_Color colour,
                               int* width = nullptr, int* height = nullptr);
