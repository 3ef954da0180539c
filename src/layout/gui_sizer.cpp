#include "layout/gui_sizer.h"

#include "core/gui_object.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// Items

namespace {

// The borders named in the flags plus the nested sizer's minimum or the object's size.
int itemMinExtent(const GuiSizerItem& item, bool horizontal)
{
    // A border counts only on the sides named in the flags: border 5 with left and right around an
    // object 40 wide gives 50, with left alone 45.
    int extent = 0;
    if (item.flags & (horizontal ? GUI_SIZER_LEFT : GUI_SIZER_TOP))
        extent += item.border;
    if (item.flags & (horizontal ? GUI_SIZER_RIGHT : GUI_SIZER_BOTTOM))
        extent += item.border;
    if (item.sizer) {
        int sw = 0, sh = 0;
        item.sizer->calcMinSize(sw, sh);
        extent += horizontal ? sw : sh;
    } else if (item.object) {
        extent += horizontal ? item.object->width : item.object->height;
    }
    return extent;
}

} // namespace

int itemMinWidth(const GuiSizerItem& item) { return itemMinExtent(item, true); }
int itemMinHeight(const GuiSizerItem& item) { return itemMinExtent(item, false); }

// Example: a slot 100 wide at x 0 with a border of 10 on both sides leaves 80 from x 10; an object
// 50 wide that does not fill it is centred at 10 + 15 = 25.
void placeItem(const GuiSizerItem& item, int x, int y, int width, int height, bool fillWidth, bool fillHeight)
{
    if (item.flags & GUI_SIZER_LEFT) {
        x += item.border;
        width -= item.border;
    }
    if (item.flags & GUI_SIZER_RIGHT)
        width -= item.border;
    if (item.flags & GUI_SIZER_TOP) {
        y += item.border;
        height -= item.border;
    }
    if (item.flags & GUI_SIZER_BOTTOM)
        height -= item.border;
    // Borders wider than the slot would leave a negative size.
    width = std::max(width, 0);
    height = std::max(height, 0);

    // A nested sizer gets the whole remaining rectangle; the fill arguments apply to objects only.
    if (item.sizer) {
        item.sizer->layout(x, y, width, height);
        return;
    }
    GuiObject* object = item.object;
    if (!object)
        return;
    // An object larger than its slot gets a negative offset and overlaps its neighbours.
    if (!fillWidth) {
        x += (width - object->width) / 2;
        width = object->width;
    }
    if (!fillHeight) {
        y += (height - object->height) / 2;
        height = object->height;
    }
    object->x = x;
    object->y = y;
    object->width = width;
    object->height = height;
    // The bounds are complete before relayout runs, so the object can arrange its own contents
    // from them.
    object->relayout();
}

// ---------------------------------------------------------------------------
// GuiSizer

void GuiSizer::add(GuiObject* object, int proportion, int flags, int border)
{
    items.push_back(GuiSizerItem{object, nullptr, proportion, border, flags});
}

void GuiSizer::add(std::unique_ptr<GuiSizer> sizer, int proportion, int flags, int border)
{
    items.push_back(GuiSizerItem{nullptr, std::move(sizer), proportion, border, flags});
}

// The objects must still be alive here, since each is asked whether it is part of the given one. A
// nested sizer left empty stays as an item.
void GuiSizer::detach(const GuiObject* doomed)
{
    std::erase_if(items, [doomed](const GuiSizerItem& item) { return item.object && item.object->isPartOf(doomed); });
    for (GuiSizerItem& item : items)
        if (item.sizer)
            item.sizer->detach(doomed);
}
