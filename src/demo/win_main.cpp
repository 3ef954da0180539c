// The demo application's entry point.
#include "demo/demo.h"
#include "demo_player/demo_player.h"
#include "demo_player/script_runner.h"
#include "platform/platform.h"

int WinMain(HINSTANCE, HINSTANCE, char*, int)
{
    auto demo = std::make_unique<Demo>();
    auto player = std::make_unique<DemoPlayer>(demo.get());
    ScriptRunner runner(*demo, *player);
    // A value means the run is already decided by the command line: the program ends with that
    // code and builds no window. An empty optional carries on.
    if (const std::optional<int> exitCode = runner.applyCommandLine())
        return *exitCode;
    buildDemoMainWindow(*demo);
    runner.run();
    demo.reset(); // the player outlives the engine
    return runner.finish();
}
