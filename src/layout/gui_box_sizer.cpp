#include "layout/gui_box_sizer.h"

#include <algorithm>
#include <vector>

GuiBoxSizer::GuiBoxSizer(int vertical, int gap) : vertical(vertical), gap(gap) {}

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
    const int spare = std::max(avail - minSum - gap * (count - 1), 0);

    int pos = vertical ? y : x;
    int given = 0;
    for (int i = 0; i < count; ++i) {
        const GuiSizerItem& item = items[i];
        int size = minAlong[i];
        if (total >= 1 && item.proportion >= 1) {
            int share = 0;
            if (i == last) {
                share = spare - given;
                given = spare;
            } else {
                share = item.proportion * spare / total;
                given += share;
            }
            size += share;
        }
        const bool expand = (item.flags & GUI_SIZER_EXPAND) != 0;
        if (vertical)
            placeItem(item, x, pos, width, size, expand, true);
        else
            placeItem(item, pos, y, size, height, true, expand);
        pos += size + gap;
    }
}
