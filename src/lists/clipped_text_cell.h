#pragma once
// ClippedTextCell: a text cell's kept texture with the text it was shortened from, so
// that a table drawn every frame measures and renders a cell again only when its text,
// font, width or colour change. clipText is the shortening itself: the longest prefix
// of whole characters that fits with "..." after it.
#include "controls/gui_label.h"
#include "core/text_texture.h"

#include <SDL_ttf.h>

#include <string>

struct ClippedTextCell {
    TextTexture texture;
    std::string source;
    std::string shown;
    TTF_Font* font = nullptr;
    int maxWidth = -1;
};

// The text as drawn within maxWidth: whole when it fits, else the longest prefix of
// whole UTF-8 characters that fits with "..." after it; empty when nothing fits.
std::string clipText(const std::string& text, int maxWidth, const TextMeasure& measure);

// Draws clipText of the text with its top-left corner at (x, y), through the cell's kept
// texture: it is measured and rendered again only when text, font, width or colour change.
void drawClippedText(SDL_Renderer* renderer, ClippedTextCell& cell, TTF_Font* font, const std::string& text,
                     SDL_Color colour, int x, int y, int maxWidth);
