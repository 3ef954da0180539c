#pragma once
// DemoPlayer's handlers of compose and compose_end: an input method's composition as SDL
// reports one, for the text control that takes typed text. The commit is typed text
// ("type"). Kept apart from demo_commands.cpp, whose table by kind refers to them.
#include "demo_player/demo_player.h"

#include <string>

// The event SDL sends for a composition: SDL_TEXTEDITING, or SDL_TEXTEDITING_EXT with the
// text on the heap (for the engine to free) when it is longer than the first holds.
SDL_Event compositionEvent(Uint32 windowId, const std::string& text, int cursor);

struct DemoPlayer::CompositionCommands {
    // compose TEXT [CURSOR]: the composition becomes TEXT, its cursor CURSOR characters
    // in (at its end without one).
    static void compose(DemoPlayer& player, const DemoCommand& command);
    // compose_end: the input method drops the composition.
    static void composeEnd(DemoPlayer& player, const DemoCommand& command);
};
