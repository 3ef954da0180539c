#include "demo_player/pointer_commands.h"

int commandButton(const DemoCommand& command)
{
    int button = SDL_BUTTON_LEFT;
    parseMouseButton(command.args, button);
    return button;
}

void DemoPlayer::PointerCommands::doubleClick(DemoPlayer& player, const DemoCommand& command)
{
    player.receivedCommands.clear();
    player.injectButton(commandButton(command), true, 1);
    player.doubleClickPresses = 1;
    player.duration = 2 * clickHoldSeconds / player.speedFactor;
}

// The first click ends half way; a long frame may end both in one step, in order.
bool DemoPlayer::PointerCommands::doubleClickStep(DemoPlayer& player, const DemoCommand& command, double p)
{
    const int button = commandButton(command);
    if (p >= 0.5 && player.doubleClickPresses == 1) {
        player.injectButton(button, false, 1);
        player.injectButton(button, true, 2);
        player.doubleClickPresses = 2;
    }
    if (p < 1)
        return false;
    player.injectButton(button, false, 2);
    return true;
}
