#pragma once
// GuiRadioButton: a toggle button drawn as a round mark, filled when selected, with its
// label to the right. A second press clears it; a GuiButtonGroup makes several exclusive.
#include "controls/gui_button.h"

class GuiRadioButton : public GuiButton {
public:
    // GUI_BUTTON_TOGGLE is added to the flags.
    GuiRadioButton(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, std::string label,
                   TTF_Font* font, int flags);

    const char* className() const override { return "GuiRadioButton"; }
    void draw(SDL_Renderer* renderer) override;
};
