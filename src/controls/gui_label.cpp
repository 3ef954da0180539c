#include "controls/gui_label.h"

#include "core/draw_text.h"
#include "core/gui_scheme.h"
#include "core/palette.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const std::string ellipsis = "\xE2\x80\xA6"; // U+2026

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Where a cut may fall: every character start but the first.
std::vector<std::size_t> innerCharacterStarts(const std::string& text)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!isContinuationByte(text[i]))
            starts.push_back(i);
    return starts;
}

} // namespace

std::string shortenPath(const std::string& text, int width, const TextMeasure& measure)
{
    int full = 0;
    if (measure(text, full) && width >= full)
        return text;
    // A tail is never wider than a longer one, so the tails that fit are those from some
    // character on; halving finds the first of them in a few measures, also for a path
    // thousands of bytes long.
    const std::vector<std::size_t> starts = innerCharacterStarts(text);
    const auto fits = [&](std::size_t start) {
        int tailWidth = 0;
        return measure(ellipsis + text.substr(start), tailWidth) && width >= tailWidth;
    };
    const auto first = std::partition_point(starts.begin(), starts.end(), [&](std::size_t i) { return !fits(i); });
    if (first == starts.end())
        return ellipsis;
    const std::size_t i = *first;
    std::size_t start = text.find_first_of("/\\", i);
    if (start == std::string::npos || start == text.size() - 1)
        start = i;
    return ellipsis + text.substr(start);
}

std::string shortenEnd(const std::string& text, int width, const TextMeasure& measure)
{
    int full = 0;
    if (measure(text, full) && width >= full)
        return text;
    // Heads grow with their length, so the ones that fit are those up to some cut.
    const std::vector<std::size_t> cuts = innerCharacterStarts(text);
    const auto fits = [&](std::size_t cut) {
        int headWidth = 0;
        return measure(text.substr(0, cut) + ellipsis, headWidth) && width >= headWidth;
    };
    const auto past = std::partition_point(cuts.begin(), cuts.end(), fits);
    if (past == cuts.begin())
        return ellipsis;
    return text.substr(0, *(past - 1)) + ellipsis;
}

GuiLabel::GuiLabel(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, std::string text,
                   TTF_Font* font, int flags)
    : GuiObject(parent, id, x, y, width, height, colour), text(std::move(text)), font(font), flags(flags)
{
}

bool GuiLabel::getValue(std::string& value)
{
    value = text;
    return true;
}

bool GuiLabel::setValue(const std::string& value)
{
    if (value != text)
        markDirty();
    text = value;
    return true;
}

void GuiLabel::handleEvent(GuiEvent&) {}

const std::string& GuiLabel::displayText()
{
    const int elide = flags & (GUI_LABEL_ELIDE_PATH | GUI_LABEL_ELIDE_END);
    if (!elide || !font)
        return text;
    if (elideWidth == width && elideSource == text)
        return elideText;
    elideSource = text;
    elideWidth = width;
    TTF_Font* measured = font;
    const TextMeasure measure = [measured](const std::string& candidate, int& w) {
        return measureText(measured, candidate, &w, nullptr);
    };
    elideText = (elide & GUI_LABEL_ELIDE_PATH) ? shortenPath(text, width, measure) : shortenEnd(text, width, measure);
    return elideText;
}

void GuiLabel::draw(SDL_Renderer* renderer)
{
    if (!renderer || !textTexture.update(renderer, font, displayText(), scheme().colour(SchemeRole::text)))
        return;
    const int tx = (flags & GUI_LABEL_LEFT) ? x : x + (width - textTexture.width()) / 2;
    textTexture.draw(renderer, tx, y + (height - textTexture.height()) / 2);
}
