// The demo application's entry point.
#include "demo/demo.h"
#include "demo_player/demo_player.h"
#include "demo_player/script_options.h"
#include "platform/platform.h"

int WinMain(HINSTANCE, HINSTANCE, char*, int)
{
    auto demo = std::make_unique<Demo>();
    auto player = std::make_unique<DemoPlayer>(demo.get());
    if (const std::optional<int> exitCode = applyScriptOptions(*demo, *player))
        return *exitCode;
    buildDemoMainWindow(*demo);
    demo->run();
    demo.reset(); // the player outlives the engine
    return scriptExitCode(*player);
}
