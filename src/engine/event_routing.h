#pragma once
// Which window an SDL event belongs to: its own window id, or 0 for events that
// carry none (quit, device and keymap events).
#include <SDL.h>

Uint32 eventWindowId(const SDL_Event& event);

// A long composition of an input method (SDL_TEXTEDITING_EXT) carries its text on the
// heap; whoever takes such an event from SDL or injects one hands that to the engine,
// which frees it here once the event has been routed or dropped.
void releaseEventText(SDL_Event& event);
