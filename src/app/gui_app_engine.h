#pragma once
// GuiAppEngine: the engine of an application on GuiApp. It draws a window only when a
// frame would show something new, ends on SDL_QUIT (how Ctrl+C and SIGTERM arrive),
// keeps hasFocus, routes input to the windows' controls or, while a dialog is modal, to
// the dialog, and queues a dialog's window for closing when the dialog ends.
#include "engine/vez_iravav.h"

#include <SDL.h>

#include <functional>

class GuiAppEngine : public VezIravav {
public:
    GuiAppEngine();

    void onFrame(AppWindow* window) override;
    void onGuiEvent(AppWindow* window, GuiEvent& event) override;

    // Sees each input event before the window's controls do, unless a dialog is modal;
    // true keeps it from them.
    std::function<bool(AppWindow* window, const SDL_Event& event)> onInput;

private:
    void trackFocus(const SDL_WindowEvent& event);
};
