#pragma once
// DemoPlayer's handler of the scheme command, kept apart from demo_commands.cpp, whose
// table by kind refers to it.
#include "demo_player/demo_player.h"

struct DemoPlayer::SchemeCommands {
    // Gives the engine the scheme the command names (the parser has checked the name).
    static void chooseScheme(DemoPlayer& player, const DemoCommand& command);
};
