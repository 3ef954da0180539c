#pragma once
// DemoPlayer's handlers of the pointer commands beyond the first set (double_click),
// kept apart from demo_commands.cpp, whose table by kind refers to them.
#include "demo_player/demo_player.h"

// How long a click holds its press before the release.
inline constexpr double clickHoldSeconds = 0.12;

// The button of a command with an optional button name; the parser has checked it.
int commandButton(const DemoCommand& command);

struct DemoPlayer::PointerCommands {
    // Two presses at the pointer, with click counts 1 and 2, each held as a click's.
    static void doubleClick(DemoPlayer& player, const DemoCommand& command);
    static bool doubleClickStep(DemoPlayer& player, const DemoCommand& command, double p);
};
