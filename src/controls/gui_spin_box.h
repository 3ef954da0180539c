#pragma once
// GuiSpinBox: a number with "+" and "-" arrows at its right (chevrons where the scheme
// draws them). A press on an arrow steps
// once; held, it steps again every repeatInterval after repeatDelay. It posts no event:
// applications read its value.
#include "controls/gui_value_control.h"
#include "core/kept_shapes.h"
#include "core/text_texture.h"

#include <SDL_ttf.h>

#include <string>

class GuiSpinBox : public GuiValueControl {
public:
    // The background colour is also the object's colour; the font is borrowed. Crossed
    // or equal ends give the range min … min + 1, a step that is not positive becomes 1.
    GuiSpinBox(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color background, SDL_Color border,
               SDL_Color text, TTF_Font* font, double min, double max, double initial, double step);

    // Only a positive finite step is taken.
    void setStep(double s);
    double step() const { return stepSize; }
    void stepUp();
    void stepDown();
    // "%.2f" when the step has a fractional part, else "%.0f".
    std::string valueText() const;
    void setColours(SDL_Color background, SDL_Color border, SDL_Color text);
    void setFont(TTF_Font* newFont);

    // The arrows as NAME.up and NAME.down.
    bool itemRect(const std::string& item, SDL_Rect& rect) override;
    bool itemNameAt(int px, int py, std::string& name) override;
    const char* className() const override { return "GuiSpinBox"; }
    void tick(Uint32 now) override;
    void draw(SDL_Renderer* renderer) override;
    // In keyboard mode also Up and Down, a step, and Page Up and Page Down, ten steps.
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    void relayout() override;
    bool acceptsFocus() override { return true; }
    // Around the number.
    void drawFocusIndicator(SDL_Renderer* renderer) override;

    SDL_Color backgroundColour;
    SDL_Color borderColour;
    SDL_Color textColour;
    TTF_Font* font;
    int spinArrowWidth = 16;
    SDL_Rect upArrowRect{0, 0, 0, 0};
    SDL_Rect downArrowRect{0, 0, 0, 0};
    SDL_Rect valueTextRect{0, 0, 0, 0};
    bool upPressed = false;
    bool downPressed = false;
    Uint32 pressTime = 0;
    Uint32 lastRepeatTime = 0;
    Uint32 repeatDelay = 400;
    Uint32 repeatInterval = 60;

private:
    void stepBy(double delta);
    // One step of a held arrow when its time has come.
    void repeatHeld(Uint32 now);
    void press(int px, int py);
    void drawArrowChevron(SDL_Renderer* renderer, const SDL_Rect& arrow, ShapeMark mark, SDL_Color colour,
                          SDL_Color background);

    double stepSize = 1;
    TextTexture valueTexture;
    TextTexture plusTexture;
    TextTexture minusTexture;
};
