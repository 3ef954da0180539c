// The event hook: window bookkeeping and input routing.
#include "core/gui_event.h"
#include "core/gui_window.h"
#include "demo/demo.h"
#include "engine/app_window.h"

void Demo::onGuiEvent(AppWindow* window, GuiEvent& event)
{
    if (event.kind != GUI_EVENT_INPUT || !event.sdlEvent)
        return;
    const SDL_Event& s = *event.sdlEvent;
    // Ctrl+C and SIGTERM arrive as SDL_QUIT; routed to the focus window they would end nothing.
    if (s.type == SDL_QUIT) {
        requestQuit();
        return;
    }
    if (s.type == SDL_WINDOWEVENT) {
        switch (s.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            hasFocus = true;
            focusWindowId = s.window.windowID;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (s.window.windowID == focusWindowId) {
                hasFocus = false;
                focusWindowId = 0;
            }
            break;
        default:
            break;
        }
    } else if (s.type == SDL_MOUSEBUTTONDOWN) {
        focusWindowId = s.button.windowID;
    }
    if (window->root)
        window->root->handleEvent(event);
}
