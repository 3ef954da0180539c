#pragma once
// GuiListCtrl: a scrolling list of text rows with one selected row. It reports nothing
// itself; its owner reads the selection when it needs it. Only the rows in view are
// drawn, each with its kept text texture.
#include "core/row_text_cache.h"
#include "lists/gui_row_view.h"
#include "lists/list_items.h"

#include <string>

class GuiListCtrl : public GuiRowView {
public:
    GuiListCtrl(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, TTF_Font* font);

    // Appends and returns the new index; the selection stays as it is.
    int addItem(int key, const std::string& text);
    // Replaces every item at once, as clear and adding them one by one would.
    void setItems(ListItems newItems);
    void clear();
    int itemCount() const { return items.count(); }
    // None for an index out of range.
    const GuiListItem* itemAt(int index) const { return items.at(index); }

    // An index out of range selects nothing; a valid one is scrolled into view.
    void setSelection(int index);
    const GuiListItem* selectedItem() const { return itemAt(selected); }
    int selectedKey() const;
    void ensureVisible();

    bool getValue(std::string& value) override;
    // Selects the first row with exactly this text; the empty text selects nothing.
    bool setValue(const std::string& value) override;
    // Rows as CONTROL.TEXT: the first row with that text, while it shows in the view.
    bool itemRect(const std::string& item, SDL_Rect& rect) override;
    bool itemNameAt(int px, int py, std::string& name) override;
    const char* className() const override { return "GuiListCtrl"; }
    void draw(SDL_Renderer* renderer) override;

    int maxTextWidth = 0; // widest item text, as the font measures it
    int selected = -1;

protected:
    // The CONTROL of the rows' names.
    virtual std::string rowNamesControl() const { return name; }
    int rowCount() override { return itemCount(); }
    int contentWidth() override;
    void pressRow(int row, int px) override;
    // The keys move the selection as a click on the row does.
    void handleKey(const SDL_KeyboardEvent& key) override;

private:
    ListItems items;
    RowTextCache rowTexts;
};
