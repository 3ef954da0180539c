#include "core/mnemonic.h"

#include "core/draw_text.h"
#include "core/palette.h"

#include <algorithm>

namespace {

constexpr int underlineRise = 2; // the underline's row above the text's bottom row

int utf8Length(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

} // namespace

Mnemonic parseMnemonic(const std::string& label)
{
    Mnemonic result;
    std::size_t i = 0;
    while (i < label.size()) {
        const unsigned char c = static_cast<unsigned char>(label[i]);
        if (c == '&') {
            if (i + 1 < label.size() && label[i + 1] == '&') {
                result.text += '&';
                i += 2;
                continue;
            }
            ++i; // a single '&' marks the next character
            if (i >= label.size())
                break;
            const std::size_t n =
                std::min<std::size_t>(utf8Length(static_cast<unsigned char>(label[i])), label.size() - i);
            result.offset = static_cast<int>(result.text.size());
            result.length = static_cast<int>(n);
            result.text.append(label, i, n);
            i += n;
            continue;
        }
        const std::size_t n = std::min<std::size_t>(utf8Length(c), label.size() - i);
        result.text.append(label, i, n);
        i += n;
    }
    return result;
}

void drawMnemonicLabel(SDL_Renderer* r, TTF_Font* font, TextTexture& texture, const Mnemonic& label, SDL_Color colour,
                       SDL_Color underline, int x, int rowTop, int rowHeight)
{
    if (!texture.update(r, font, label.text, colour))
        return;
    const int y = rowTop + (rowHeight - texture.height()) / 2;
    texture.draw(r, x, y);
    if (label.offset < 0 || underline.a == 0)
        return;
    const int before = textSize(font, label.text.substr(0, label.offset)).x;
    const int glyph = textSize(font, label.text.substr(label.offset, label.length)).x;
    const int underlineY = y + texture.height() - underlineRise;
    drawLine(r, x + before, underlineY, x + before + glyph - 1, underlineY, underline);
}
