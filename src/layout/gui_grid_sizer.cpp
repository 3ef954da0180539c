#include "layout/gui_grid_sizer.h"

#include <algorithm>
#include <numeric>

namespace {

int ceilDiv(int a, int b) { return (a + b - 1) / b; }

// Adds the spare room evenly to the sizes (the first ones take the remainder) and
// returns where each one starts.
std::vector<int> spreadTracks(std::vector<int>& sizes, int start, int avail, int gap)
{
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

int GuiGridSizer::columnCount() const
{
    if (cols > 0)
        return cols;
    const int n = static_cast<int>(items.size());
    return std::max(ceilDiv(n, std::max(rows, 1)), 1);
}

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
        if (row >= rowTotal)
            continue;
        heights[row] = std::max(heights[row], itemMinHeight(items[i]));
    }
    return heights;
}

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
        if (row >= heights.size())
            break;
        const bool expand = (items[k].flags & GUI_SIZER_EXPAND) != 0;
        placeItem(items[k], left[col], top[row], widths[col], heights[row], expand, expand);
    }
}
