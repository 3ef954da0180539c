#pragma once
// GuiGauge: a progress bar over the range 0 … 100 by default, horizontal or growing
// upward, with the percentage centred on it when a font is set.
#include "controls/gui_value_control.h"
#include "core/text_texture.h"

#include <SDL_ttf.h>

class GuiGauge : public GuiValueControl {
public:
    // The background colour is also the object's colour; the font is borrowed and may
    // be null (no text).
    GuiGauge(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color background, SDL_Color bar,
             SDL_Color border, TTF_Font* font, bool vertical);

    // Below 0 the minimum, above 100 the maximum; NaN is ignored.
    void setPercent(double p);
    double percent() const { return fraction() * 100; }
    using GuiValueControl::fraction;
    using GuiValueControl::setFraction;

    void setColours(SDL_Color background, SDL_Color bar, SDL_Color border);
    void setFont(TTF_Font* font);
    void setShowText(bool show);
    void setVertical(bool vertical);
    // The bar's rectangle for the current value; empty sides when there is no bar.
    SDL_Rect barRect() const;
    // The percentage as shown, "42%".
    std::string percentText() const;

    const char* className() const override { return "GuiGauge"; }
    void draw(SDL_Renderer* renderer) override;
    void handleEvent(GuiEvent& event) override;
    // The bounds and the centred percentage, which a narrow gauge does not hold.
    SDL_Rect drawnArea() override;

    SDL_Color backgroundColour;
    SDL_Color barColour;
    SDL_Color borderColour;
    int showText = 1;
    int vertical;
    TTF_Font* font;

private:
    // Measuring shapes the text with SDL_ttf: the size of the text last measured is kept,
    // for the window asks for the drawn area more than once a frame.
    SDL_Point percentTextSize();

    TextTexture text;
    TextTexture textOnBar; // where the bar lies under it, unless both are drawn alike
    TTF_Font* measuredFont = nullptr;
    std::string measuredText;
    SDL_Point measuredSize{0, 0};
};
