#include "lists/gui_combo_box_drop_down.h"

#include "core/gui_event.h"
#include "core/popup_frame.h"
#include "lists/gui_combo_box.h"

GuiComboBoxDropDown::~GuiComboBoxDropDown()
{
    // Closed by the window rather than by its combo box.
    if (owner && owner->dropDownList == this)
        owner->dropDownList = nullptr;
}

std::string GuiComboBoxDropDown::rowNamesControl() const { return owner ? owner->name : std::string(); }

void GuiComboBoxDropDown::drawFrame(SDL_Renderer* renderer) const { drawPopupFrame(renderer, scheme(), rect()); }

SDL_Rect GuiComboBoxDropDown::drawnArea() { return popupDrawnArea(scheme(), rect()); }

void GuiComboBoxDropDown::handleInput(GuiEvent& event, const SDL_Event& s)
{
    if (!owner) {
        GuiListCtrl::handleInput(event, s);
        return;
    }
    if (s.type == SDL_KEYDOWN) {
        const SDL_Keycode key = s.key.keysym.sym;
        // In keyboard mode Space chooses as well: in a dialog, Return is the dialog's.
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER || (key == SDLK_SPACE && keyboardMode())) {
            if (selectedItem())
                owner->setSelection(selected, true);
            owner->closeDropDown();
            return;
        }
        if (key == SDLK_ESCAPE) {
            owner->closeDropDown();
            return;
        }
    }
    const int before = selected;
    GuiListCtrl::handleInput(event, s);
    const bool chosen = s.type == SDL_MOUSEBUTTONDOWN && s.button.button == SDL_BUTTON_LEFT;
    if (chosen && selected >= 0 && selected != before)
        owner->selectAndClose(selected);
}
