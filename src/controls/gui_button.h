#pragma once
// GuiButton: a push, toggle or press-and-hold auto-repeat button, and the base of the
// check box, the radio button and the image button. Buttons react to the mouse only. A
// push button posts GUI_EVENT_BUTTON; toggle types report to their stateListeners.
#include "core/gui_object.h"
#include "core/text_texture.h"

#include <SDL_ttf.h>

#include <functional>
#include <string>
#include <vector>

enum : int {
    GUI_BUTTON_TOGGLE = 1,     // a press flips the state; nothing is posted
    GUI_BUTTON_AUTOREPEAT = 2, // a held push button posts again every repeatInterval
};

class GuiButton : public GuiObject {
public:
    using StateListener = std::function<void(GuiButton* button, bool pressed)>;

    // The colour's alpha is cleared: alpha 0 selects the bevelled grey look, a colour
    // with alpha set later gives a flat button of that colour.
    GuiButton(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, std::string label,
              TTF_Font* font, int flags);

    bool isToggle() const { return (flags & GUI_BUTTON_TOGGLE) != 0; }

    bool getValue(std::string& value) override;
    bool setValue(const std::string& value) override;
    bool isCached() override { return true; }
    const char* className() const override { return "GuiButton"; }
    void tick(Uint32 ticks) override;
    void draw(SDL_Renderer* renderer) override;
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    // The frame's outline reaches one pixel past the right and bottom edges.
    SDL_Rect drawnArea() override { return {x, y, width + 1, height + 1}; }

    std::string label;
    bool pressed = false; // push button: held down; toggle types: checked
    int flags;
    TTF_Font* font;
    Uint32 repeatDelay = 400;
    Uint32 repeatInterval = 60;
    std::vector<StateListener> stateListeners;
    Uint32 pressTime = 0;
    Uint32 lastRepeatTime = 0;
    bool repeated = false; // an auto-repeat fired during the current press

protected:
    void press(Uint32 ticks);
    void release(int px, int py);
    void notifyListeners();
    // Brings labelTexture up to date with the label; false when the label renders to nothing.
    bool prepareLabel(SDL_Renderer* renderer);

    TextTexture labelTexture;
};

// The bevelled (colour alpha 0) or flat frame of a button, with a black outline that
// reaches one pixel beyond the bounds' width and height.
void drawButtonFrame(SDL_Renderer* renderer, const SDL_Rect& bounds, SDL_Color colour, bool pressed);

// The rest of the family, for code that includes this header for all of it.
#include "controls/gui_check_box.h"
#include "controls/gui_image_button.h"
#include "controls/gui_radio_button.h"
