/*
 * Keeps a number clamped inside a finite, non-empty range and converts it to and from text and a 0
 * to 1 fraction. New values from text, fractions and the constructor all pass through
 * setNumericValue, which clamps them and marks the control for redrawing.
 */
#include "controls/gui_value_control.h"

#include <algorithm>
#include <cmath>

namespace {

bool usableRange(double min, double max)
{
    // Two finite ends can still be too far apart: 1e308 - (-1e308) overflows to infinity and would
    // spoil the division in fraction().
    return std::isfinite(min) && std::isfinite(max) && std::isfinite(max - min);
}

} // namespace

GuiValueControl::GuiValueControl(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                                 double min, double max, double initial)
    : GuiObject(parent, id, x, y, width, height, colour)
{
    // An ignored range leaves the member defaults, so the clamps below have valid ends either way.
    setRange(min, max);
    value = minimum;
    setNumericValue(initial);
}

void GuiValueControl::setRange(double min, double max)
{
    if (!usableRange(min, max))
        return;
    // min + 1 rounds back to min for very large numbers; the next double above still
    // keeps the range non-empty.
    if (min >= max)
        max = std::max(min + 1, std::nextafter(min, HUGE_VAL));
    // When min is the largest double, the next one up is infinity; the old range then stays.
    if (!std::isfinite(max))
        return;
    minimum = min;
    maximum = max;
    value = std::clamp(value, minimum, maximum);
    markDirty();
}

void GuiValueControl::setNumericValue(double x)
{
    if (std::isnan(x))
        return;
    value = std::clamp(x, minimum, maximum);
    markDirty();
}

bool GuiValueControl::getValue(std::string& text)
{
    text = formatDouble(value);
    return true;
}

bool GuiValueControl::setValue(const std::string& text)
{
    double parsed = 0;
    if (!parseDouble(text, parsed))
        return false;
    setNumericValue(parsed);
    return true;
}

double GuiValueControl::fraction() const { return std::clamp((value - minimum) / (maximum - minimum), 0.0, 1.0); }

void GuiValueControl::setFraction(double f)
{
    if (std::isnan(f))
        return;
    setNumericValue(minimum + (maximum - minimum) * std::clamp(f, 0.0, 1.0));
}
