#pragma once
// Mnemonic labels of menu entries and titles: '&' marks the character that chooses the
// label from the keyboard, drawn underlined; "&&" stands for a literal ampersand.
#include "core/text_texture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

// The display text of a label and where its mnemonic character lies in it.
struct Mnemonic {
    std::string text;
    int offset = -1; // byte offset in text, -1 when there is none
    int length = 0;  // byte length of the mnemonic character
};
Mnemonic parseMnemonic(const std::string& label);

// Draws a label's display text at x, centred in a row of the given height, with its
// mnemonic underlined in the underline colour (a transparent one: not underlined). The
// texture is kept between drawings.
void drawMnemonicLabel(SDL_Renderer* renderer, TTF_Font* font, TextTexture& texture, const Mnemonic& label,
                       SDL_Color colour, SDL_Color underline, int x, int rowTop, int rowHeight);
