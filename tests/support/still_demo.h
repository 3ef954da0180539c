#pragma once
// The demo without its animation, for tests that compare pictures: the windows' timers
// tick, the gauges, the swinging picture and the cairo drawing stay where they start.
#include "core/gui_window.h"
#include "demo/demo.h"
#include "engine/app_window.h"

class StillDemo : public Demo {
public:
    void onFrame(AppWindow* window) override
    {
        GuiWindow* root = window->root.get();
        if (!root)
            return;
        root->tick(SDL_GetTicks());
        root->draw(window->renderer.get());
        SDL_RenderPresent(window->renderer.get());
    }
};
