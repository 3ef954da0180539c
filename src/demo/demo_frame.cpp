// The frame hook: timers, drawing and presenting of one application window.
#include "controls/gui_button_group.h"
#include "core/gui_window.h"
#include "demo/demo.h"
#include "demo/demo_state.h"
#include "engine/app_window.h"

Demo::Demo() = default;

// The state points into the main window, which goes with the engine.
Demo::~Demo()
{
    mainMenuBar = nullptr;
    eventLog = nullptr;
    counterLabel = nullptr;
    imagePanel = nullptr;
    cairoPanel = nullptr;
    multiLineText = nullptr;
    statusBar = nullptr;
}

void Demo::onFrame(AppWindow* window)
{
    if (!window->root)
        return;
    window->root->tick(SDL_GetTicks());
    window->root->draw(window->renderer.get());
    SDL_RenderPresent(window->renderer.get());
}
