/*
 * Keeps the rows in a vector beside one cached width that holds for a single font. Adding can only
 * raise that width, clearing resets it, and widest rebuilds it when asked for another font. The
 * searches scan from the front and turn the iterator they find into an index.
 */
#include "lists/list_items.h"

#include "core/draw_text.h"

#include <algorithm>

int ListItems::add(int key, const std::string& text, TTF_Font* font)
{
    items.push_back({key, text});
    // Measured with another font the figure is taken again as a whole when asked for.
    if (font && font == measuredFont)
        widestText = std::max(widestText, textSize(font, text).x);
    return count() - 1;
}

void ListItems::clear(TTF_Font* font)
{
    items.clear();
    widestText = 0;
    // An empty list has width 0 in whatever font, so the new font can be recorded without
    // measuring anything.
    measuredFont = font;
}

const GuiListItem* ListItems::at(int index) const
{
    return index >= 0 && index < count() ? &items[static_cast<std::size_t>(index)] : nullptr;
}

std::string ListItems::textAt(int index) const
{
    const GuiListItem* item = at(index);
    return item ? item->text : std::string();
}

int ListItems::findText(const std::string& text) const
{
    const auto found =
        std::find_if(items.begin(), items.end(), [&text](const GuiListItem& i) { return i.text == text; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

int ListItems::findKey(int key) const
{
    const auto found = std::find_if(items.begin(), items.end(), [key](const GuiListItem& i) { return i.key == key; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

bool ListItems::indexOfValue(const std::string& value, int& index) const
{
    // index is written on failure too: an unknown text gives -1 and false, the empty text -1 and
    // true.
    index = value.empty() ? -1 : findText(value);
    return value.empty() || index >= 0;
}

int ListItems::widest(TTF_Font* font)
{
    if (font != measuredFont) {
        widestText = 0;
        for (const GuiListItem& item : items)
            widestText = std::max(widestText, textSize(font, item.text).x);
        measuredFont = font;
    }
    return font ? widestText : 0;
}
