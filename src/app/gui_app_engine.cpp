#include "app/gui_app_engine.h"

#include "core/gui_event.h"
#include "core/gui_window.h"
#include "dialogs/modal_routing.h"
#include "engine/app_window.h"

GuiAppEngine::GuiAppEngine() { redrawOnDemand = true; }

void GuiAppEngine::onFrame(AppWindow* window)
{
    GuiWindow* root = window->root.get();
    if (!root)
        return;
    root->tick(SDL_GetTicks());
    if (!needsRedraw() || !root->frameDue(window->renderer.get()))
        return;
    root->draw(window->renderer.get());
    SDL_RenderPresent(window->renderer.get());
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
