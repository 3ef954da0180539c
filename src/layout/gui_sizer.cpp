/*
 * Computes minimum sizes and positions for items in a row, a column or a grid. The container first
 * asks for the minimum size and then passes a rectangle to layout, which measures the items again
 * itself and so does not rely on the earlier call. Both layouts cut the rectangle into slots and
 * hand each to placeItem, which writes an object's bounds or recurses into a nested sizer. Objects
 * are referred to by plain pointer, so detach has to remove them from the whole tree before they
 * are destroyed.
 */
#include "layout/gui_sizer.h"

#include "core/gui_object.h"

#include <algorithm>
#include <numeric>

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

// ---------------------------------------------------------------------------
// GuiBoxSizer

GuiBoxSizer::GuiBoxSizer(int vertical, int gap) : vertical(vertical), gap(gap) {}

// Minimum sizes add up along the direction, with a gap between neighbours, and the largest one
// counts across it. A row of items 30 and 50 wide with gap 5 needs 85.
void GuiBoxSizer::calcMinSize(int& width, int& height)
{
    width = 0;
    height = 0;
    if (items.empty())
        return;
    int along = gap * (static_cast<int>(items.size()) - 1);
    int across = 0;
    for (const GuiSizerItem& item : items) {
        const int w = itemMinWidth(item);
        const int h = itemMinHeight(item);
        along += vertical ? h : w;
        across = std::max(across, vertical ? w : h);
    }
    width = vertical ? across : along;
    height = vertical ? along : across;
}

// Each item gets its minimum along the direction, plus a share of the spare room if its proportion
// is positive. Example: a width of 200, gap 10 and minimums 30 and 50 leave 110 spare; proportions
// 1 and 2 give 36 and 74, so the items become 66 and 124 wide and end exactly at 200.
void GuiBoxSizer::layout(int x, int y, int width, int height)
{
    if (items.empty())
        return;
    const int count = static_cast<int>(items.size());
    // A proportion <= 0 means no share, so it must not lower the total either: a negative
    // one would hand out more than the spare room and leave the last item a negative size.
    int total = 0;
    int last = -1;
    std::vector<int> minAlong(items.size());
    int minSum = 0;
    for (int i = 0; i < count; ++i) {
        const GuiSizerItem& item = items[i];
        if (item.proportion > 0) {
            total += item.proportion;
            last = i;
        }
        minAlong[i] = vertical ? itemMinHeight(item) : itemMinWidth(item);
        minSum += minAlong[i];
    }
    const int avail = vertical ? height : width;
    // When the minimums do not fit, the spare room is 0 and the items keep their minimum size,
    // running past the end of the rectangle.
    const int spare = std::max(avail - minSum - gap * (count - 1), 0);

    int pos = vertical ? y : x;
    int given = 0;
    for (int i = 0; i < count; ++i) {
        const GuiSizerItem& item = items[i];
        int size = minAlong[i];
        if (total >= 1 && item.proportion >= 1) {
            int share = 0;
            // The last sharing item takes what integer division left over, so no pixels remain
            // unused.
            if (i == last) {
                share = spare - given;
                given = spare;
            } else {
                share = item.proportion * spare / total;
                given += share;
            }
            size += share;
        }
        // Along the direction the item fills its slot in either case; the flag decides only about
        // the other one.
        const bool expand = (item.flags & GUI_SIZER_EXPAND) != 0;
        if (vertical)
            placeItem(item, x, pos, width, size, expand, true);
        else
            placeItem(item, pos, y, size, height, true, expand);
        pos += size + gap;
    }
}

// ---------------------------------------------------------------------------
// GuiGridSizer

namespace {

// Rounds up for a >= 0 and b >= 1: 7 items in 3 rows give (7 + 2) / 3 = 3 columns.
int ceilDiv(int a, int b) { return (a + b - 1) / b; }

// Adds the spare room evenly to the sizes (the first ones take the remainder) and
// returns where each one starts.
std::vector<int> spreadTracks(std::vector<int>& sizes, int start, int avail, int gap)
{
    // Example: three sizes of 20 with gap 5 from 0 in 80 pixels leave 10 spare, so they become 24,
    // 23 and 23 and start at 0, 29 and 57. The sizes are changed in place.
    const int n = static_cast<int>(sizes.size());
    const int used = std::accumulate(sizes.begin(), sizes.end(), 0) + gap * std::max(n - 1, 0);
    const int spare = std::max(0, avail - used);
    std::vector<int> starts(sizes.size());
    int pos = start;
    for (int i = 0; i < n; ++i) {
        sizes[i] += spare / n + (i < spare % n ? 1 : 0);
        starts[i] = pos;
        pos += sizes[i] + gap;
    }
    return starts;
}

} // namespace

GuiGridSizer::GuiGridSizer(int rows, int cols, int rowGap, int colGap)
    : rows(rows), cols(cols), rowGap(rowGap), colGap(colGap)
{
}

// The result is at least 1, since callers divide by it. With neither count given, all items share
// one row.
int GuiGridSizer::columnCount() const
{
    if (cols > 0)
        return cols;
    const int n = static_cast<int>(items.size());
    return std::max(ceilDiv(n, std::max(rows, 1)), 1);
}

// A given row count holds even if there are more items than cells; the surplus ones are not
// placed.
int GuiGridSizer::rowCount() const
{
    if (rows > 0)
        return rows;
    const int n = static_cast<int>(items.size());
    const int c = cols > 0 ? cols : (n > 0 ? n : 1);
    return std::max(ceilDiv(n, c), 1);
}

std::vector<int> GuiGridSizer::columnWidths() const
{
    const int columns = columnCount();
    std::vector<int> widths(static_cast<std::size_t>(columns), 0);
    // Every item counts here, also those beyond the last row.
    for (std::size_t i = 0; i < items.size(); ++i) {
        int& w = widths[i % columns];
        w = std::max(w, itemMinWidth(items[i]));
    }
    return widths;
}

std::vector<int> GuiGridSizer::rowHeights() const
{
    const int columns = columnCount();
    const std::size_t rowTotal = static_cast<std::size_t>(rowCount());
    std::vector<int> heights(rowTotal, 0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t row = i / columns;
        // With 2 rows and 2 columns a fifth item falls in row 2, which does not exist, so its
        // height is left out.
        if (row >= rowTotal)
            continue;
        heights[row] = std::max(heights[row], itemMinHeight(items[i]));
    }
    return heights;
}

// Fixed counts take their gaps even without items: 3 columns with gap 5 and no items are 10 wide.
void GuiGridSizer::calcMinSize(int& width, int& height)
{
    const std::vector<int> widths = columnWidths();
    const std::vector<int> heights = rowHeights();
    width = std::accumulate(widths.begin(), widths.end(), 0) + colGap * (columnCount() - 1);
    height = std::accumulate(heights.begin(), heights.end(), 0) + rowGap * (rowCount() - 1);
}

void GuiGridSizer::layout(int x, int y, int width, int height)
{
    if (items.empty())
        return;
    std::vector<int> widths = columnWidths();
    std::vector<int> heights = rowHeights();
    const std::vector<int> left = spreadTracks(widths, x, width, colGap);
    const std::vector<int> top = spreadTracks(heights, y, height, rowGap);
    const std::size_t columns = widths.size();
    for (std::size_t k = 0; k < items.size(); ++k) {
        const std::size_t row = k / columns;
        const std::size_t col = k % columns;
        // Rows only grow with k, so all later items are beyond the grid too; they keep their old
        // bounds.
        if (row >= heights.size())
            break;
        const bool expand = (items[k].flags & GUI_SIZER_EXPAND) != 0;
        placeItem(items[k], left[col], top[row], widths[col], heights[row], expand, expand);
    }
}
