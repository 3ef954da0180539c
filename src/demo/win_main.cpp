// Start-up of the demo application.
#include "core/gui_window.h"
#include "demo/demo.h"
#include "demo_player/demo_player.h"
#include "demo_player/script_options.h"
#include "engine/app_window.h"
#include "platform/platform.h"

int WinMain(HINSTANCE, HINSTANCE, char*, int)
{
    auto demo = std::make_unique<Demo>();
    auto player = std::make_unique<DemoPlayer>(demo.get());
    if (const std::optional<int> exitCode = applyScriptOptions(*demo, *player))
        return *exitCode;
    mainWindow = demo->createWindow("VezIravav", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1900, 960,
                                    SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE, SDL_Color{200, 200, 200, 255});
    demo->run();
    demo.reset();
    return scriptExitCode(*player);
}
