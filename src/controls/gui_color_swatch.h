#pragma once
// GuiColorSwatch: a clickable square of its colour; a click posts GUI_EVENT_BUTTON.
#include "core/gui_object.h"

class GuiColorSwatch : public GuiObject {
public:
    GuiColorSwatch(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour);

    const char* className() const override { return "GuiColorSwatch"; }
    void draw(SDL_Renderer* renderer) override;
    // A press, then a release inside the bounds, is a click; in keyboard mode Space and
    // Return are one too.
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    bool acceptsFocus() override { return true; }

    bool pressed = false;
};
