#pragma once
// GuiCheckBox: a toggle button drawn as a box with a cross when checked (in the classic
// scheme; a tick on the accent in the others) and its label to the right. A press
// anywhere on it, the label included, flips the state.
#include "controls/gui_button.h"

class GuiCheckBox : public GuiButton {
public:
    // GUI_BUTTON_TOGGLE is added to the flags.
    GuiCheckBox(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, std::string label,
                TTF_Font* font, int flags);

    const char* className() const override { return "GuiCheckBox"; }
    void draw(SDL_Renderer* renderer) override;
    // Around the label.
    void drawFocusIndicator(SDL_Renderer* renderer) override;

protected:
    bool clicksOnReturn() const override { return false; }

private:
    void drawCrossedBox(SDL_Renderer* renderer);
    void drawTickedBox(SDL_Renderer* renderer);
};
