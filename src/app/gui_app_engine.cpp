#include "app/gui_app_engine.h"

#include "core/gui_event.h"
#include "core/gui_window.h"
#include "dialogs/modal_routing.h"
#include "engine/app_window.h"

#include <cstddef>

GuiAppEngine::GuiAppEngine() { redrawOnDemand = true; }

void GuiAppEngine::onFrame(AppWindow* window)
{
    // Before the windows tick and draw, so that they show what the timers changed.
    runTimers(SDL_GetTicks());
    GuiWindow* root = window->root.get();
    if (!root)
        return;
    root->tick(SDL_GetTicks());
    if (!needsRedraw() || !root->frameDue(window->renderer.get()))
        return;
    root->draw(window->renderer.get());
    // Through the window, which hands only what changed to the screen where the CPU draws.
    root->present(window->renderer.get());
}

void GuiAppEngine::onGuiEvent(AppWindow* window, GuiEvent& event)
{
    if (event.kind == GUI_EVENT_WIDGET) {
        if (event.code == GUI_EVENT_MODAL_CLOSED)
            windowsToClose.push_back(static_cast<int>(event.windowId));
        else if (modalDialog)
            routeModalEvent(*this, window, event);
        return;
    }
    if (!event.sdlEvent)
        return;
    const SDL_Event& input = *event.sdlEvent;
    if (input.type == SDL_QUIT) {
        requestQuit();
        return;
    }
    if (input.type == SDL_WINDOWEVENT) {
        // The engine has ended the application already.
        if (input.window.event == SDL_WINDOWEVENT_CLOSE)
            return;
        trackFocus(input.window);
    }
    if (modalDialog) {
        routeModalEvent(*this, window, event);
        return;
    }
    if (onInput && onInput(window, input))
        return;
    if (window->root)
        window->root->handleEvent(event);
}

void GuiAppEngine::every(Uint32 intervalMs, std::function<bool()> call)
{
    if (call)
        timers.push_back({intervalMs, SDL_GetTicks() + intervalMs, std::move(call)});
}

void GuiAppEngine::runTimers(Uint32 now)
{
    // By index: a timer may start others.
    for (std::size_t i = 0; i < timers.size();) {
        if (static_cast<Sint32>(now - timers[i].due) < 0) {
            ++i;
            continue;
        }
        const std::function<bool()> call = timers[i].call;
        if (!call()) {
            timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Timer& timer = timers[i];
        timer.due += timer.interval;
        // A loop that fell behind calls once, not once for every interval it missed.
        if (timer.interval > 0 && static_cast<Sint32>(now - timer.due) >= 0)
            timer.due = now + timer.interval;
        ++i;
    }
    for (const Timer& timer : timers)
        wakeAt(timer.due);
}

// Text fields show their caret only while one of the application's windows has the focus.
void GuiAppEngine::trackFocus(const SDL_WindowEvent& event)
{
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        hasFocus = true;
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST && event.windowID == focusWindowId) {
        // Another of the windows may have gained it just before.
        hasFocus = false;
    }
}
