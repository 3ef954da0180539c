#pragma once
// A player for a test, whatever the developer's environment says: no trace, no scene
// file, no start gate, no window-id file, no failure picture.
#include "demo_player/demo_player.h"

inline void quietPlayer(DemoPlayer& player)
{
    player.traceEnabled = false;
    player.sceneFilePath.clear();
    player.startGatePath.clear();
    player.windowIdFilePath.clear();
    player.failScreenshotPath.clear();
}
