// GuiTreeListCtrl: drawing the header, the rows with their expanders, and the grid.
#include "lists/gui_tree_list_ctrl.h"

#include "core/clip_scope.h"
#include "core/gui_scheme.h"
#include "core/kept_shapes.h"

#include <algorithm>

namespace {

constexpr int chevronGrowth = 3; // a chevron expander reaches this far past its box on every side

} // namespace

void GuiTreeListCtrl::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    drawBackground(renderer);
    syncLayout();
    syncRows();
    if (!columns.empty())
        drawHeader(renderer);
    cellTexts.beginPass();
    {
        const ClipScope body(renderer, {x, y + headerHeight(), viewWidth(), viewHeight()});
        const RowSpan span = body.empty ? RowSpan{} : rowSpan();
        for (int row = span.first; row <= span.last; ++row)
            drawRow(renderer, row, span.firstTop + (row - span.first) * rowHeight);
        if (!body.empty)
            drawBodyGrid(renderer);
    }
    cellTexts.endPass();
    drawBars(renderer);
    drawFrame(renderer);
}

void GuiTreeListCtrl::drawHeader(SDL_Renderer* renderer)
{
    const int headerWidth = viewWidth();
    const int right = x + headerWidth;
    const ClipScope clip(renderer, {x, y, headerWidth, rowHeight});
    if (clip.empty)
        return;
    const GuiScheme& look = scheme();
    const SDL_Color gridLine = look.shown(gridLineColour, SchemeRole::gridLine);
    fillRect(renderer, {x, y, headerWidth, rowHeight}, look.shown(headerBackground, SchemeRole::header));
    long long start = static_cast<long long>(x) - scrollX;
    for (std::size_t c = 0; c < columns.size() && start < right; ++c) {
        const long long end = start + columns[c].width;
        // A title may run on past its column: only the header clips it.
        TextTexture& title = headerTexts[c];
        const long long titleX = start + textInset;
        if (font && !columns[c].title.empty() &&
            title.update(renderer, font, columns[c].title, look.shown(headerTextColour, SchemeRole::text)) &&
            titleX + title.width() > x)
            title.draw(renderer, static_cast<int>(titleX), y + (rowHeight - title.height()) / 2);
        if (end - 1 >= x && end - 1 < right)
            drawLine(renderer, static_cast<int>(end - 1), y, static_cast<int>(end - 1), y + rowHeight - 1, gridLine);
        start = end;
    }
    drawLine(renderer, x, y + rowHeight - 1, right, y + rowHeight - 1, gridLine);
}

void GuiTreeListCtrl::drawRow(SDL_Renderer* renderer, int row, int rowTop)
{
    const int index = visibleRows[static_cast<std::size_t>(row)];
    const SDL_Color colour = drawRowFill(renderer, rowTop, index == selected);
    const int viewW = viewWidth();
    // Without columns one column as wide as the view.
    const std::size_t count = std::max<std::size_t>(columns.size(), 1);
    long long start = static_cast<long long>(x) - scrollX;
    for (std::size_t c = 0; c < count && start < x + viewW; ++c) {
        const int columnWidth = columns.empty() ? viewW : columns[c].width;
        if (start + columnWidth > x)
            drawCell(renderer, index, static_cast<int>(c), {static_cast<int>(start), rowTop, columnWidth, rowHeight},
                     colour);
        start += columnWidth;
    }
}

void GuiTreeListCtrl::drawCell(SDL_Renderer* renderer, int index, int column, SDL_Rect cell, SDL_Color colour)
{
    const ClipScope clip(renderer, cell);
    if (clip.empty)
        return;
    const TreeNode& node = nodes[static_cast<std::size_t>(index)];
    long long textX = static_cast<long long>(cell.x) + textInset;
    if (column == 0) {
        textX += static_cast<long long>(node.depth) * indent;
        if (!node.children.empty() && textX < cell.x + cell.w)
            drawExpander(renderer, static_cast<int>(textX), cell.y + (rowHeight - expanderSize) / 2, !node.expanded,
                         index == selected);
        textX += indent;
    }
    const auto c = static_cast<std::size_t>(column);
    if (!font || c >= node.cells.size() || node.cells[c].empty() || textX >= cell.x + cell.w)
        return;
    TextTexture& text = cellTexts.cell(static_cast<std::size_t>(index), column);
    if (text.update(renderer, font, node.cells[c], colour))
        text.draw(renderer, static_cast<int>(textX), cell.y + (rowHeight - text.height()) / 2);
}

// A plus when collapsed, a minus when expanded; where the scheme draws chevrons, one that
// points right or down, in the colour of the row's text.
void GuiTreeListCtrl::drawExpander(SDL_Renderer* renderer, int boxX, int boxY, bool collapsed, bool onSelection) const
{
    const GuiScheme& look = scheme();
    const SDL_Rect box{boxX, boxY, expanderSize, expanderSize};
    if (look.arrows == ArrowStyle::chevron) {
        const SDL_Color ink = onSelection ? look.shown(selectedTextColour, SchemeRole::selectionText)
                                          : look.shown(expanderColour, SchemeRole::expander);
        // A chevron larger than the box it stands for, around the box's centre.
        const SDL_Rect around{boxX - chevronGrowth, boxY - chevronGrowth, expanderSize + 2 * chevronGrowth,
                              expanderSize + 2 * chevronGrowth};
        drawShapeMark(renderer, around, collapsed ? ShapeMark::chevronRight : ShapeMark::chevronDown, ink,
                      transparent);
        return;
    }
    const SDL_Color ink = look.shown(expanderColour, SchemeRole::expander);
    drawRect(renderer, box, ink);
    drawLine(renderer, boxX + 2, boxY + 4, boxX + 6, boxY + 4, ink);
    if (collapsed)
        drawLine(renderer, boxX + 4, boxY + 2, boxX + 4, boxY + 6, ink);
}

void GuiTreeListCtrl::drawBodyGrid(SDL_Renderer* renderer)
{
    const int top = y + headerHeight();
    const int bottom = top + viewHeight() - 1;
    const int right = x + viewWidth();
    long long end = static_cast<long long>(x) - scrollX;
    for (const TreeColumn& column : columns) {
        end += column.width;
        if (end - 1 >= right)
            break;
        if (end - 1 >= x)
            drawLine(renderer, static_cast<int>(end - 1), top, static_cast<int>(end - 1), bottom,
                     scheme().shown(gridLineColour, SchemeRole::gridLine));
    }
}
