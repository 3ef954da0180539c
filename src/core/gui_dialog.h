#pragma once
// GuiDialog: a GuiWindow that can be modal. It ends through accept or cancel, which
// clear the engine's modal state and post GUI_EVENT_MODAL_CLOSED with the result.
#include "core/gui_window.h"

class GuiDialog : public GuiWindow {
public:
    using GuiWindow::GuiWindow;

    virtual void accept();
    virtual void cancel();
    // Widget events of the dialog's own controls that are neither OK nor Cancel.
    virtual void onChildCommand(GuiEvent& event);

protected:
    // The closing sequence shared by every dialog: only while modal.
    bool finishModal(int result);
    // For a dialog's detach: drops its pointer to one of its children when that child,
    // or what holds it, is being deleted; the dialog then does without the child.
    template <typename Part>
    static void forgetDoomed(Part*& part, const GuiObject* doomed)
    {
        if (part && part->isPartOf(doomed))
            part = nullptr;
    }
};
