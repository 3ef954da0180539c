#include "lists/gui_list_ctrl.h"

#include "core/clip_scope.h"

#include <algorithm>
#include <utility>

GuiListCtrl::GuiListCtrl(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                         TTF_Font* font)
    : GuiRowView(parent, id, x, y, width, height, colour, font), items(font)
{
    updateLayout();
}

int GuiListCtrl::addItem(int key, const std::string& text)
{
    const int index = items.add(key, text, font);
    // Multiplied in long long, since 20 pixels times 200 million rows no longer fits an int.
    contentHeight = clampExtent(static_cast<long long>(rowHeight) * itemCount());
    maxTextWidth = items.widest(font);
    layoutPending = true;
    markDirty();
    return index;
}

void GuiListCtrl::setItems(ListItems newItems)
{
    items = std::move(newItems);
    // The kept textures go by row number, and those numbers now mean other items.
    rowTexts.clear();
    selected = -1;
    scrollX = scrollY = 0;
    updateLayout();
    markDirty();
}

void GuiListCtrl::clear() { setItems(ListItems(font)); }

int GuiListCtrl::contentWidth()
{
    maxTextWidth = items.widest(font);
    return maxTextWidth;
}

void GuiListCtrl::setSelection(int index)
{
    selected = itemAt(index) ? index : -1;
    ensureVisible();
    markDirty();
}

int GuiListCtrl::selectedKey() const
{
    const GuiListItem* item = selectedItem();
    return item ? item->key : -1;
}

void GuiListCtrl::ensureVisible()
{
    if (selectedItem())
        scrollRowIntoView(selected);
}

void GuiListCtrl::pressRow(int row, int) { setSelection(row); }

void GuiListCtrl::handleKey(const SDL_KeyboardEvent& key)
{
    if (const int row = rowForKey(key, selected); row >= 0 && row != selected)
        pressRow(row, x);
}

bool GuiListCtrl::getValue(std::string& value)
{
    value = items.textAt(selected);
    return true;
}

bool GuiListCtrl::setValue(const std::string& value)
{
    int index = -1;
    if (!items.indexOfValue(value, index))
        return false;
    setSelection(index);
    return true;
}

bool GuiListCtrl::itemRect(const std::string& item, SDL_Rect& r)
{
    std::string_view text;
    const std::string control = rowNamesControl();
    return itemOfControl(control, item, text) && shownRowRect(items.findText(std::string(text)), r);
}

bool GuiListCtrl::itemNameAt(int px, int py, std::string& found)
{
    const GuiListItem* item = itemAt(rowAt(px, py));
    return item && nameIfItemAt(rowNamesControl(), item->text, px, py, found);
}

void GuiListCtrl::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    drawBackground(renderer);
    syncLayout();
    rowTexts.beginPass();
    {
        const ClipScope clip(renderer, {x, y, viewWidth(), viewHeight()});
        const RowSpan span = font && !clip.empty ? rowSpan() : RowSpan{};
        for (int row = span.first; row <= span.last; ++row) {
            const int rowTop = span.firstTop + (row - span.first) * rowHeight;
            const SDL_Color colour = drawRowFill(renderer, rowTop, row == selected);
            TextTexture& text = rowTexts.cell(static_cast<std::size_t>(row));
            if (text.update(renderer, font, items.at(row)->text, colour))
                text.draw(renderer, x - scrollX + textInset, rowTop + (rowHeight - text.height()) / 2);
        }
    }
    rowTexts.endPass();
    drawBars(renderer);
    drawFrame(renderer);
}
