#include "controls/gui_gauge.h"

#include "core/draw_text.h"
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
    const SDL_Rect bounds = rect();
    fillRect(renderer, bounds, backgroundColour);
    drawRect(renderer, bounds, borderColour);
    const SDL_Rect bar = barRect();
    if (bar.w > 0 && bar.h > 0)
        fillRect(renderer, bar, barColour);
    if (!showText || !font)
        return;
    if (text.update(renderer, font, percentText(), palette::black))
        text.draw(renderer, x + (width - text.width()) / 2, y + (height - text.height()) / 2);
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
