// The demo application's entry point.
#include "demo/demo.h"
#include "demo_player/demo_player.h"
#include "demo_player/script_runner.h"
#include "platform/platform.h"

#if TAMSEL_ACCESSIBILITY
#include "access/access_bridge.h"
#endif

int WinMain(HINSTANCE, HINSTANCE, char*, int)
{
    auto demo = std::make_unique<Demo>();
#if TAMSEL_ACCESSIBILITY
    // Screen readers see the demo; it only reports until one of them acts.
    auto access = std::make_unique<AccessBridge>(*demo, "tamsel-demo");
#endif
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
