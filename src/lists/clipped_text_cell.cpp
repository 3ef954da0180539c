#include "lists/clipped_text_cell.h"

#include "core/draw_text.h"

#include <vector>

namespace {

const std::string ellipsis = "...";

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

std::string clipText(const std::string& text, int maxWidth, const TextMeasure& measure)
{
    if (text.empty() || maxWidth <= 0)
        return {};
    int width = 0;
    if (measure(text, width) && width <= maxWidth)
        return text;
    int ellipsisWidth = 0;
    if (!measure(ellipsis, ellipsisWidth))
        ellipsisWidth = 0;
    if (ellipsisWidth >= maxWidth)
        return {};
    // Byte offsets of the prefixes of 0, 1, 2, ... whole characters.
    std::vector<std::size_t> ends{0};
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!isContinuationByte(text[i]))
            ends.push_back(i);
    ends.push_back(text.size());
    int low = 0, high = static_cast<int>(ends.size()) - 1, best = 0;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const std::string candidate = text.substr(0, ends[static_cast<std::size_t>(middle)]) + ellipsis;
        if (measure(candidate, width) && width <= maxWidth) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return text.substr(0, ends[static_cast<std::size_t>(best)]) + ellipsis;
}

void drawClippedText(SDL_Renderer* renderer, ClippedTextCell& cell, TTF_Font* font, const std::string& text,
                     SDL_Color colour, int x, int y, int maxWidth)
{
    if (!font || text.empty() || maxWidth <= 0)
        return;
    if (cell.font != font || cell.maxWidth != maxWidth || cell.source != text) {
        cell.shown = clipText(text, maxWidth, [font](const std::string& candidate, int& width) {
            return measureText(font, candidate, &width, nullptr);
        });
        cell.source = text;
        cell.font = font;
        cell.maxWidth = maxWidth;
    }
    if (cell.texture.update(renderer, font, cell.shown, colour))
        cell.texture.draw(renderer, x, y);
}
