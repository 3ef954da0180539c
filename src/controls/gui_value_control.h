#pragma once
// GuiValueControl: the base of the gauge, the slider and the spin box. It keeps one
// number inside a range (minimum below maximum, the value between them) and gives its
// text form; the window draws these controls through their cached textures.
#include "core/gui_object.h"

#include <string>

class GuiValueControl : public GuiObject {
public:
    double minValue() const { return minimum; }
    double maxValue() const { return maximum; }
    double numericValue() const { return value; }

    // Ignored unless both ends and their distance are finite; equal or crossed ends give
    // the range min … min + 1. The value is clamped into the new range.
    void setRange(double min, double max);
    // NaN is ignored; anything else is clamped into the range.
    void setNumericValue(double x);

    // The value in the 15-digit text form.
    bool getValue(std::string& text) override;
    // True when the whole text is one number; that number is then clamped and stored.
    bool setValue(const std::string& text) override;
    bool isCached() override { return true; }

protected:
    // Ends that setRange would ignore give 0 … 100; a NaN value gives the minimum.
    GuiValueControl(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, double min,
                    double max, double initial);

    // Where the value lies in the range, 0 … 1.
    double fraction() const;
    // NaN is ignored; f is clamped to 0 … 1.
    void setFraction(double f);

private:
    double minimum = 0;
    double maximum = 100;
    double value = 0;
};
