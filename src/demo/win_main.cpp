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
    if (const std::optional<int> exitCode = runner.applyCommandLine())
        return *exitCode;
    buildDemoMainWindow(*demo);
    runner.run();
    // An attached player hears from the going engine and forgets it, and outlives it for
    // the result; one that is not attached would read the engine when it goes.
    if (demo->scriptPlayer != player.get())
        player.reset();
    demo.reset();
    return runner.finish();
}
