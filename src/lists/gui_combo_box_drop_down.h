#pragma once
// GuiComboBoxDropDown: the list a combo box shows as a popup of its window while it is
// open. It lives only while open and hands the chosen row back to its combo box. Its
// rows are named after the combo box: COMBO.TEXT.
#include "lists/gui_list_ctrl.h"

class GuiComboBox;

class GuiComboBoxDropDown : public GuiListCtrl {
public:
    using GuiListCtrl::GuiListCtrl;
    ~GuiComboBoxDropDown() override;

    const char* className() const override { return "GuiComboBoxDropDown"; }
    // Return or keypad Enter (and in keyboard mode Space) chooses the selected row,
    // Escape closes, a press on another row chooses it; the list's keys move the row.
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    // With the scheme's shadow.
    SDL_Rect drawnArea() override;

    GuiComboBox* owner = nullptr; // not owned

protected:
    // The rows go by the combo box's name.
    std::string rowNamesControl() const override;
    // A popup's frame rather than a field's.
    void drawFrame(SDL_Renderer* renderer) const override;
};
