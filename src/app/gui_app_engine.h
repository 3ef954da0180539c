#pragma once
// GuiAppEngine: the engine of an application on GuiApp. It draws a window only when a
// frame would show something new, ends on SDL_QUIT (how Ctrl+C and SIGTERM arrive),
// keeps hasFocus, routes input to the windows' controls or, while a dialog is modal, to
// the dialog, queues a dialog's window for closing when the dialog ends, and calls the
// application's timers.
#include "engine/vez_iravav.h"

#include <SDL.h>

#include <functional>
#include <vector>

class GuiAppEngine : public VezIravav {
public:
    GuiAppEngine();

    void onFrame(AppWindow* window) override;
    void onGuiEvent(AppWindow* window, GuiEvent& event) override;

    // Sees each input event before the window's controls do, unless a dialog is modal;
    // true keeps it from them.
    std::function<bool(AppWindow* window, const SDL_Event& event)> onInput;

    // Calls `call` every intervalMs from the loop, the first time one interval from now,
    // until it returns false.
    void every(Uint32 intervalMs, std::function<bool()> call);

private:
    struct Timer {
        Uint32 interval;
        Uint32 due;
        std::function<bool()> call;
    };
    // Calls the timers that are due and asks to be woken for the next one.
    void runTimers(Uint32 now);

    std::vector<Timer> timers;
    void trackFocus(const SDL_WindowEvent& event);
};
