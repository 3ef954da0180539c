#pragma once
// GuiSizer: the base of the sizers, which arrange objects that already belong to a
// container inside a rectangle (GuiBoxSizer in one row or column, GuiGridSizer in rows
// and columns). It holds the items; sizers are never drawn and get no events.
#include <memory>
#include <vector>

class GuiObject;
class GuiSizer;

// Item flags.
enum : int {
    GUI_SIZER_LEFT = 1,    // keep the border free on the left
    GUI_SIZER_RIGHT = 2,   // ... on the right
    GUI_SIZER_TOP = 4,     // ... above
    GUI_SIZER_BOTTOM = 8,  // ... below
    GUI_SIZER_EXPAND = 16, // fill the slot across the direction (grid: both ways)
};

// One placed object or one nested sizer (owned); exactly one of the two is set.
struct GuiSizerItem {
    GuiObject* object = nullptr;
    std::unique_ptr<GuiSizer> sizer;
    int proportion = 0; // share of a box sizer's spare room; <= 0: none
    int border = 0;
    int flags = 0;
};

// Minimum size of an item: its borders plus the nested sizer's minimum or the object's
// current size.
int itemMinWidth(const GuiSizerItem& item);
int itemMinHeight(const GuiSizerItem& item);
// Removes the borders, then lays out a nested sizer on the rest, or writes the object's
// bounds (centred at its own size in a dimension it does not fill) and runs its relayout.
void placeItem(const GuiSizerItem& item, int x, int y, int width, int height, bool fillWidth, bool fillHeight);

class GuiSizer {
public:
    GuiSizer() = default;
    virtual ~GuiSizer() = default;
    GuiSizer(const GuiSizer&) = delete;
    GuiSizer& operator=(const GuiSizer&) = delete;

    virtual void calcMinSize(int& width, int& height) = 0;
    // Window coordinates, like the objects' positions.
    virtual void layout(int x, int y, int width, int height) = 0;

    // Note the order: flags before border.
    void add(GuiObject* object, int proportion, int flags, int border);
    void add(std::unique_ptr<GuiSizer> sizer, int proportion, int flags, int border);
    // Drops the items of objects that are part of the given one, in nested sizers too.
    void detach(const GuiObject* doomed);

    std::vector<GuiSizerItem> items; // in insertion order
};

// The concrete sizers, for code that includes this header for them.
#include "layout/gui_box_sizer.h"
#include "layout/gui_grid_sizer.h"
