#include "controls/gui_gauge.h"

#include "core/clip_scope.h"
#include "core/draw_text.h"
#include "core/gui_scheme.h"
#include "core/kept_shapes.h"
#include "core/palette.h"

#include <cmath>

GuiGauge::GuiGauge(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color background, SDL_Color bar,
                   SDL_Color border, TTF_Font* font, bool vertical)
    : GuiValueControl(parent, id, x, y, width, height, background, 0, 100, 0),
      backgroundColour(background),
      barColour(bar),
      borderColour(border),
      vertical(vertical),
      font(font)
{
}

// Maps the percentage onto the range: over 20 … 70, a p of 50 sets 20 + 50 * 50 / 100 = 45.
void GuiGauge::setPercent(double p)
{
    if (std::isnan(p))
        return;
    if (p < 0)
        setNumericValue(minValue());
    else if (p > 100)
        setNumericValue(maxValue());
    else
        setNumericValue(minValue() + (maxValue() - minValue()) * p / 100);
}

void GuiGauge::setColours(SDL_Color background, SDL_Color bar, SDL_Color border)
{
    backgroundColour = colour = background;
    barColour = bar;
    borderColour = border;
    markDirty();
}

void GuiGauge::setFont(TTF_Font* newFont)
{
    font = newFont;
    markDirty();
}

void GuiGauge::setShowText(bool show)
{
    showText = show;
    markDirty();
}

void GuiGauge::setVertical(bool isVertical)
{
    vertical = isVertical;
    markDirty();
}

SDL_Rect GuiGauge::barRect() const
{
    const double f = fraction();
    if (vertical) {
        // The lower end stays fixed and the top moves: at height 102 and fraction 0.5 the length
        // is 50 and the top y + 51, which leaves the bottom border row free.
        const int length = static_cast<int>((height - 2) * f);
        return {x + 1, y + height - length - 1, width - 2, length};
    }
    return {x + 1, y + 1, static_cast<int>((width - 2) * f), height - 2};
}

std::string GuiGauge::percentText() const { return formatFixed(fraction() * 100, 0) + "%"; }

void GuiGauge::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    const GuiScheme& look = scheme();
    const SDL_Rect bounds = rect();
    const SDL_Color background = look.shown(backgroundColour);
    const SDL_Color bar = look.shown(barColour);
    const int radius = look.frameRadius();
    drawRoundedBox(renderer, bounds, radius, background, look.shown(borderColour, SchemeRole::outline), backdrop());
    const SDL_Rect filled = barRect();
    if (filled.w > 0 && filled.h > 0)
        drawRoundedBox(renderer, filled, radius - 1, bar, transparent, background);
    if (!showText || !font)
        return;
    const SDL_Color ink = look.colour(SchemeRole::text);
    const SDL_Color inkOnBar = look.colour(SchemeRole::selectionText);
    if (!text.update(renderer, font, percentText(), ink))
        return;
    const int tx = x + (width - text.width()) / 2, ty = y + (height - text.height()) / 2;
    if (look.frames == FrameStyle::bevel || packedColour(ink) == packedColour(inkOnBar)) {
        text.draw(renderer, tx, ty);
        return;
    }
    // Over the bar in the colour of text on the accent, beside it in the text's.
    const SDL_Rect beside = vertical ? SDL_Rect{x, y, width, filled.y - y}
                                     : SDL_Rect{filled.x + filled.w, y, x + width - filled.x - filled.w, height};
    {
        const ClipScope clip(renderer, beside);
        if (!clip.empty)
            text.draw(renderer, tx, ty);
    }
    const ClipScope clip(renderer, filled);
    if (!clip.empty && textOnBar.update(renderer, font, percentText(), inkOnBar))
        textOnBar.draw(renderer, tx, ty);
}

void GuiGauge::handleEvent(GuiEvent&) {}

SDL_Rect GuiGauge::drawnArea()
{
    SDL_Rect area = rect();
    if (!showText || !font)
        return area;
    const SDL_Point size = percentTextSize();
    const SDL_Rect label{x + (width - size.x) / 2, y + (height - size.y) / 2, size.x, size.y};
    SDL_UnionRect(&area, &label, &area);
    return area;
}

SDL_Point GuiGauge::percentTextSize()
{
    std::string shown = percentText();
    if (font != measuredFont || shown != measuredText) {
        measuredSize = textSize(font, shown);
        measuredFont = font;
        measuredText = std::move(shown);
    }
    return measuredSize;
}
