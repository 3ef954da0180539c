// The demo application's entry point.
#include "demo/demo.h"
#include "platform/platform.h"

int WinMain(HINSTANCE, HINSTANCE, char*, int)
{
    auto demo = std::make_unique<Demo>();
    buildDemoMainWindow(*demo);
    demo->run();
    demo.reset();
    return 0;
}
