#pragma once
// The standard dialogs keep pointers to the children they read and write. When one of
// them is deleted, the dialog's detach drops the pointer; the dialog then does without.
#include "core/gui_object.h"

template <typename Part>
void forgetDoomed(Part*& part, const GuiObject* doomed)
{
    if (part && part->isPartOf(doomed))
        part = nullptr;
}
