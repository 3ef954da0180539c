#pragma once
// How key handlers read a key event: from the event itself, never from the keyboard's
// state, so that a script player's synthetic keys act as real ones.
#include <SDL.h>

// Neither Ctrl, Alt nor GUI is held; Shift may be.
inline bool withoutCommandKeys(const SDL_KeyboardEvent& key)
{
    return (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0;
}

// Ctrl is held, and neither Alt nor GUI; Shift may be.
inline bool withCtrlOnly(const SDL_KeyboardEvent& key)
{
    return (key.keysym.mod & KMOD_CTRL) != 0 && (key.keysym.mod & (KMOD_ALT | KMOD_GUI)) == 0;
}

// Return or the keypad's Enter.
inline bool isEnterKey(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

// A first press of Space, Return or the keypad's Enter without Ctrl, Alt or GUI: what
// clicks a control that has the focus.
inline bool isActivationKey(const SDL_KeyboardEvent& key)
{
    return key.type == SDL_KEYDOWN && !key.repeat && withoutCommandKeys(key) &&
           (key.keysym.sym == SDLK_SPACE || isEnterKey(key.keysym.sym));
}
