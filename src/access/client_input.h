#pragma once
// ClientInput: what a client of the bus asks a control to do, done as a person does it:
// input queued for the engine, which routes it like real input in the turns after, and
// steps that wait until the input before them was routed (a menu that must be open
// before its entry is chosen).
#include <SDL.h>

#include <deque>
#include <functional>
#include <string>

class GuiObject;
class GuiWindow;
class VezIravav;

class ClientInput {
public:
    explicit ClientInput(VezIravav& engine) : engine(engine) {}

    // A press and release of the key, with the modifiers, to the window.
    void key(GuiWindow* window, SDL_Keycode key, Uint16 modifiers = KMOD_NONE);
    // Typed text, a line break as Return.
    void type(GuiWindow* window, const std::string& text);
    // A left click at the point of the window, the pointer moved there first.
    void click(GuiWindow* window, SDL_Point point);
    // Activates a control as the person at it would: in keyboard mode the focus goes to
    // it and the key is pressed there, else the control is brought into view and clicked.
    void activate(GuiObject* control, SDL_Keycode key);
    // Brings the control into view: the pages and scrolled panels around it show it.
    static void reveal(GuiObject* control);
    // Runs once everything queued before it was routed.
    void then(std::function<void()> step);
    // Once per turn: the next steps whose input went.
    void pump();
    // A control or item the pointer can hit: the middle of what shows of the rectangle.
    static bool shownMiddle(GuiObject* control, const SDL_Rect& area, SDL_Point& middle);

private:
    void queue(GuiWindow* window, SDL_Event event);

    VezIravav& engine;
    std::deque<std::function<void()>> steps;
};
