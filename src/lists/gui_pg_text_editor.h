#pragma once
// GuiPGTextEditor: the property grid's in-place editor, a single-line text field over a
// value cell. Return and a focus change store the text, Escape drops it, the wheel
// scrolls the grid (which stores it too). Once its grid has let it go it shows nothing
// and takes no input until the window deletes it.
#include "text/gui_text_ctrl.h"

class GuiPropertyGrid;

class GuiPGTextEditor : public GuiTextCtrl {
public:
    GuiPGTextEditor(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, FT_Face face,
                    unsigned flags, GuiPropertyGrid* owner);
    ~GuiPGTextEditor() override;

    bool isScrollable() override { return true; }
    const char* className() const override { return "GuiPGTextEditor"; }
    void draw(SDL_Renderer* renderer) override;
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    void focusLost(GuiObject* newFocus) override;
    // No stop of its own: traversal counts from its grid.
    bool acceptsFocus() override { return false; }
    GuiObject* traversalAnchor() override;

    GuiPropertyGrid* owner; // the grid that opened it; null once detached
};
