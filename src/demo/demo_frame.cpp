// The frame hook: timers, drawing and presenting of one application window.
#include "controls/gui_button_group.h"
#include "core/gui_window.h"
#include "demo/demo.h"
#include "engine/app_window.h"

Demo::Demo() = default;
Demo::~Demo() = default;

void Demo::onFrame(AppWindow* window)
{
    if (!window->root)
        return;
    window->root->tick(SDL_GetTicks());
    window->root->draw(window->renderer.get());
    SDL_RenderPresent(window->renderer.get());
}
