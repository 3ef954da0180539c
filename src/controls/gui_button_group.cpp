#include "controls/gui_button_group.h"

#include "controls/gui_button.h"

void GuiButtonGroup::add(GuiButton* button)
{
    if (!button)
        return;
    members.push_back(button);
    button->group = this;
    button->stateListeners.push_back([this, button](GuiButton*, bool) {
        for (GuiButton* member : members) {
            if (member == button)
                continue;
            member->pressed = false;
            member->markDirty();
        }
    });
}

GuiButton* GuiButtonGroup::checkedButton() const
{
    for (GuiButton* member : members)
        if (member->pressed)
            return member;
    return nullptr;
}
