#pragma once
// DemoPlayer's checks beyond values, for the command table of demo_commands.cpp: a
// control's picture against a reference picture, the items of a list, combo box or
// tree, and the fields of a status bar. Defined in demo_commands_checks.cpp.
#include "demo_player/demo_player.h"

struct DemoPlayer::CheckHandlers {
    static void expectImage(DemoPlayer& player, const DemoCommand& command);
    static bool imageCompared(DemoPlayer& player, const DemoCommand& command, double p);
    static void expectCount(DemoPlayer& player, const DemoCommand& command);
    static void expectItem(DemoPlayer& player, const DemoCommand& command);
    static void expectField(DemoPlayer& player, const DemoCommand& command);

private:
    static GuiObject* checkedControl(DemoPlayer& player, const std::string& reference);
    static GuiObject* itemsControl(DemoPlayer& player, const std::string& reference, int& count);
    static bool matchesReference(DemoPlayer& player, const DemoCommand& command, SDL_Surface* actual,
                                 const std::string& path);
    static bool updateReference(DemoPlayer& player, SDL_Surface* actual, const std::string& path);
    static void writeBeside(DemoPlayer& player, SDL_Surface* picture, const std::string& path);
    static void expectText(DemoPlayer& player, const std::string& what, const DemoCommand& command,
                           const std::string& actual);
};
