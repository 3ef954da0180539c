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
    // Around the label.
    void drawFocusIndicator(SDL_Renderer* renderer) override;
    // A group is one stop: its checked member, or its first while none is checked.
    bool acceptsFocus() override;
    // Keyboard mode: the arrows select the member before or after in the group, wrapping.
    void handleInput(GuiEvent& event, const SDL_Event& input) override;

protected:
    bool clicksOnReturn() const override { return false; }

private:
    int labelTop() const;
    void drawSmoothMark(SDL_Renderer* renderer);
};
