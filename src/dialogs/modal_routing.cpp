#include "dialogs/modal_routing.h"

#include "controls/gui_button.h"
#include "core/gui_dialog.h"
#include "core/gui_event.h"
#include "dialogs/dialog_layout.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"

void routeModalEvent(VezIravav& engine, AppWindow* window, GuiEvent& event)
{
    auto* dialog = window ? dynamic_cast<GuiDialog*>(window->root.get()) : nullptr;
    if (!dialog)
        return;
    if (event.kind == GUI_EVENT_WIDGET) {
        const bool button = event.code == GUI_EVENT_BUTTON && dynamic_cast<GuiButton*>(event.source);
        if (button && event.value == okButtonId)
            dialog->accept();
        else if (button && event.value == cancelButtonId)
            dialog->cancel();
        else
            dialog->onChildCommand(event);
        return;
    }
    if (dialog != engine.modalDialog || !event.sdlEvent)
        return;
    const SDL_Event& s = *event.sdlEvent;
    if (s.type == SDL_KEYDOWN && s.key.keysym.sym == SDLK_ESCAPE)
        dialog->cancel();
    else if (s.type == SDL_KEYDOWN && s.key.keysym.sym == SDLK_RETURN)
        dialog->accept();
    else
        dialog->handleEvent(event);
}
