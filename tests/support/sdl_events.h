#pragma once
// SDL events as the tests feed them, built the way SDL and the player build them. A
// window id of 0 is filled in by EngineTest::forWindow, or routed to the focus window.
#include <SDL.h>

#include <string>

inline SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 windowId = 0)
{
    SDL_Event e{};
    e.type = type;
    e.button.windowID = windowId;
    e.button.button = button;
    // Derived from the type, so that the two cannot disagree. The click count below is 1; for a
    // double click the caller overwrites it.
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return e;
}

inline SDL_Event mouseButton(Uint32 type, SDL_Point at, Uint8 button = SDL_BUTTON_LEFT, Uint32 windowId = 0)
{
    return mouseButton(type, at.x, at.y, button, windowId);
}

inline SDL_Event mouseMotion(int x, int y, Uint32 windowId = 0)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = windowId;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

inline SDL_Event mouseMotion(SDL_Point at, Uint32 windowId = 0) { return mouseMotion(at.x, at.y, windowId); }

inline SDL_Event keyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint32 windowId = 0, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = windowId;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat;
    e.key.keysym.sym = key;
    // Looked up in SDL's current key map; a key without an entry there gets SDL_SCANCODE_UNKNOWN.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.keysym.mod = mod;
    return e;
}

inline SDL_Event keyUp(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint32 windowId = 0)
{
    SDL_Event e = keyDown(key, mod, windowId);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    return e;
}

inline SDL_Event textInput(const std::string& text, Uint32 windowId = 0)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = windowId;
    // The event holds a fixed buffer, so longer text is cut to fit with its terminator, possibly
    // inside a multi-byte character.
    SDL_strlcpy(e.text.text, text.c_str(), sizeof e.text.text);
    return e;
}

// The position is that of the pointer; only steps scrolls, and only vertically, with positive
// values away from the user.
inline SDL_Event mouseWheel(int x, int y, int steps, Uint32 windowId = 0)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = windowId;
    e.wheel.y = steps;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    return e;
}

inline SDL_Event mouseWheel(SDL_Point at, int steps, Uint32 windowId = 0)
{
    return mouseWheel(at.x, at.y, steps, windowId);
}

inline SDL_Event windowEvent(Uint8 which, Uint32 windowId, int data1 = 0, int data2 = 0)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId;
    e.window.event = which;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}
