#pragma once
// GuiButton: a push, toggle or press-and-hold auto-repeat button, and the base of the
// check box, the radio button and the image button. Buttons react to the mouse, and in
// keyboard mode to Space (held, as the mouse button is held) and Return as well. A push
// button posts GUI_EVENT_BUTTON; toggle types report to their stateListeners.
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

class GuiButtonGroup;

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
    bool acceptsFocus() override { return true; }
    // A key held down is let go: the button pops up without a click.
    void focusLost(GuiObject* newFocus) override;
    // Inside the bevel.
    void drawFocusIndicator(SDL_Renderer* renderer) override;

    std::string label;
    bool pressed = false; // push button: held down; toggle types: checked
    int flags;
    TTF_Font* font;
    Uint32 repeatDelay = 400;
    Uint32 repeatInterval = 60;
    std::vector<StateListener> stateListeners;
    Uint32 pressTime = 0;
    Uint32 lastRepeatTime = 0;
    bool repeated = false;           // an auto-repeat fired during the current press
    bool keyHeld = false;            // the current press came from Space, which is still down
    GuiButtonGroup* group = nullptr; // set by the group the button joins; not owned

protected:
    void press(Uint32 ticks);
    // The end of a press: a push button pops up and, for a click, posts its event.
    void release(bool click);
    // Keyboard mode: Space presses and its release clicks; Return, where the button takes
    // it, is a whole click at once.
    void handleKey(const SDL_KeyboardEvent& key);
    virtual bool clicksOnReturn() const { return true; }
    // Around the label, which starts at labelX and labelY; around the mark (a square of
    // markSize, its corners rounded by markRadius) without one, or where the scheme draws
    // a solid ring.
    void drawLabelFocus(SDL_Renderer* renderer, int labelX, int labelY, int markSize, int markRadius);
    void notifyListeners();
    // Brings labelTexture up to date with the label; false when the label renders to nothing.
    bool prepareLabel(SDL_Renderer* renderer);

    TextTexture labelTexture;
};

class GuiScheme;

// A button's frame in the scheme's style. The classic one: bevelled (colour alpha 0) or
// flat, with an outline that reaches one pixel beyond the bounds' width and height. The
// others keep within the bounds and fill them with the colour as the scheme shows it
// (the pressed face while pressed), outside rounded corners with the backdrop.
void drawButtonFrame(SDL_Renderer* renderer, const GuiScheme& scheme, const SDL_Rect& bounds, SDL_Color colour,
                     bool pressed, SDL_Color backdrop);

// The rest of the family, for code that includes this header for all of it.
#include "controls/gui_check_box.h"
#include "controls/gui_image_button.h"
#include "controls/gui_radio_button.h"
