#pragma once
// GuiComboBox: a one-line field showing the selected item and an arrow. A click or a
// key opens GuiComboBoxDropDown, a list shown as a popup of the window that lives only
// while open and hands the chosen row back. Every change of selection through the user
// or setValue posts GUI_EVENT_COMBOBOX_CHANGED, also when the same item is chosen again.
#include "core/text_texture.h"
#include "lists/gui_combo_box_drop_down.h"
#include "lists/gui_list_ctrl.h"

#include <string>

class GuiComboBox : public GuiObject {
public:
    GuiComboBox(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color background, SDL_Color text,
                TTF_Font* font, int dropHeight);
    ~GuiComboBox() override;

    // Appends and returns the new index; the first item is selected silently.
    int addItem(int key, const std::string& text);
    // An open drop-down is left as it is.
    void clear();
    int itemCount() const { return items.count(); }
    const GuiListItem* itemAt(int index) const { return items.at(index); }

    // An index out of range selects nothing and posts nothing.
    void setSelection(int index, bool notify);
    void selectByKey(int key, bool notify);
    int selectedKey() const;
    std::string selectedText() const;

    void openDropDown();
    void closeDropDown();
    void selectAndClose(int index);
    GuiComboBoxDropDown* dropDown() const { return dropDownList; }

    bool getValue(std::string& value) override;
    bool setValue(const std::string& value) override;
    bool isCached() override { return true; }
    const char* className() const override { return "GuiComboBox"; }
    void tick(Uint32 ticks) override;
    void draw(SDL_Renderer* renderer) override;
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    void focusLost(GuiObject* newFocus) override;
    bool acceptsFocus() override { return true; }
    void relayout() override {}

    int selected = -1;
    TTF_Font* font;
    SDL_Color backgroundColour;
    SDL_Color textColour;
    SDL_Color borderColour = palette::fieldBorder;
    // Set while the drop-down shows. When the window closes it on a press, the flag
    // stays until the next tick, so that a press on the field itself closes and does
    // not open again.
    bool isOpen = false;
    int dropHeight;
    int arrowWidth = 18;

private:
    friend class GuiComboBoxDropDown;

    void drawSelectedText(SDL_Renderer* renderer);
    void drawArrow(SDL_Renderer* renderer, int arrowX, SDL_Color background);

    ListItems items;                             // measured as they are added, handed to the drop-down
    GuiComboBoxDropDown* dropDownList = nullptr; // owned by the window while open
    TextTexture shownText;
};
