#pragma once
// Which window an SDL event belongs to: its own window id, or 0 for events that
// carry none (quit, device and keymap events).
#include <SDL.h>

Uint32 eventWindowId(const SDL_Event& event);
