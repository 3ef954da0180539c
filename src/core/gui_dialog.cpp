/*
 * Ends a modal dialog: accept and cancel both run finishModal, which acts only while this dialog
 * is the engine's modal one and clears that pointer before posting.
 */
#include "core/gui_dialog.h"

#include "core/gui_event.h"
#include "engine/vez_iravav.h"

bool GuiDialog::finishModal(int result)
{
    if (!engine || engine->modalDialog != this)
        return false;
    engine->modalDialog = nullptr;
    requestRedraw();
    postEvent(GUI_EVENT_MODAL_CLOSED, result, 0, this);
    engine->activeEditor = engine->savedEditor;
    return true;
}

void GuiDialog::accept() { finishModal(GUI_RESULT_OK); }
void GuiDialog::cancel() { finishModal(GUI_RESULT_CANCEL); }
void GuiDialog::onChildCommand(GuiEvent&) {}
