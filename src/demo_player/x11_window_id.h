#pragma once
// The X11 window id of an SDL window, for tools that record or address the window
// from outside (screen recorders, xdotool). Kept apart: SDL_syswm.h brings in Xlib.
#include <SDL.h>

// False where the window is not an X11 window (other video drivers, dummy).
bool x11WindowId(SDL_Window* window, unsigned long& id);
