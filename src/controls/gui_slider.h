#pragma once
// GuiSlider: a horizontal or vertical slider dragged with the mouse (any button). The
// value follows the pointer during the drag, with the mouse captured so the drag goes
// on outside the window; the release posts GUI_EVENT_SLIDER_CHANGED, and so does every
// setValue whose text parses.
#include "controls/gui_value_control.h"

class GuiSlider : public GuiValueControl {
public:
    // The background colour is also the object's colour. Crossed or equal ends give the
    // range min … min + 1; the initial value is clamped.
    GuiSlider(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color background, SDL_Color groove,
              SDL_Color thumb, double min, double max, double initial, bool vertical);
    ~GuiSlider() override;

    using GuiValueControl::fraction;
    using GuiValueControl::setFraction;
    void setVertical(bool isVertical);
    void setColours(SDL_Color background, SDL_Color groove, SDL_Color thumb);
    // The thumb's side: the width less 4 when vertical, the height less 4 when horizontal.
    int thumbSize() const;
    SDL_Rect thumbRect() const;
    // The value under the pointer, the thumb's centre following it (window coordinates).
    void setFromPoint(int px, int py);

    bool setValue(const std::string& text) override;
    // The thumb as NAME.thumb.
    bool itemRect(const std::string& item, SDL_Rect& rect) override;
    bool itemNameAt(int px, int py, std::string& name) override;
    const char* className() const override { return "GuiSlider"; }
    void draw(SDL_Renderer* renderer) override;
    // In keyboard mode also the keys: the arrows by one, Page Up and Page Down by a tenth
    // of the range, Home and End to the ends, each posting what a drag's end posts. A
    // vertical slider has its minimum at the top, where Up goes.
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    bool acceptsFocus() override { return true; }

    SDL_Color backgroundColour;
    SDL_Color grooveColour;
    SDL_Color thumbColour;
    int vertical;
    bool tracking = false;
    SDL_Point lastPoint{0, 0};

private:
    void drawKnob(SDL_Renderer* renderer, SDL_Color background);
    void endTracking();
    void postChanged();
    void handleKey(const SDL_KeyboardEvent& key);
};
