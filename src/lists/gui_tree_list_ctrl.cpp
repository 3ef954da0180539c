// GuiTreeListCtrl.
//
// [SECTION] Columns and nodes
// [SECTION] Expanding and selecting, keys
// [SECTION] Paths and values
// [SECTION] Items
// Drawing is in tree_list_drawing.cpp.
#include "lists/gui_tree_list_ctrl.h"

#include "core/gui_event.h"
#include "core/gui_window.h"
#include "core/key_event.h"
#include "lists/pixel_extent.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr std::string_view expanderItem = "expander:"; // before a node's path: its box

void appendEscaped(std::string& path, const std::string& cell)
{
    for (const char c : cell) {
        // A slash inside a cell must not read as a level separator, and a backslash must not read
        // as an escape: "a/b" becomes "a\/b", and a single backslash becomes two.
        if (c == '/' || c == '\\')
            path += '\\';
        path += c;
    }
}

int separatorCount(const std::string& path)
{
    int count = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Skips the escaped character, so "a\/b/c" counts one separator. A backslash at the very
        // end just ends the loop.
        if (path[i] == '\\')
            ++i;
        else if (path[i] == '/')
            ++count;
    }
    return count;
}

} // namespace

GuiTreeListCtrl::GuiTreeListCtrl(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                                 TTF_Font* font)
    : GuiRowView(parent, id, x, y, width, height, colour, font)
{
    // The first layout runs here and not in the base constructor, because it calls virtual
    // functions this class has to supply.
    updateLayout();
}

// ---------------------------------------------------------------------------
// [SECTION] Columns and nodes

int GuiTreeListCtrl::addColumn(const std::string& title, int width)
{
    columns.push_back({title, width});
    // headerTexts keeps one entry per column in the same order, since drawHeader indexes both with
    // the same number.
    headerTexts.emplace_back();
    updateLayout();
    markDirty();
    return columnCount() - 1;
}

void GuiTreeListCtrl::setColumnWidth(int index, int width)
{
    if (index < 0 || index >= columnCount())
        return;
    columns[static_cast<std::size_t>(index)].width = width;
    updateLayout();
    markDirty();
}

int GuiTreeListCtrl::columnsWidth() const
{
    long long sum = 0;
    for (const TreeColumn& column : columns)
        sum += column.width;
    // The sum is built in 64 bits and then limited to the int range, so very wide columns cannot
    // overflow it.
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const TreeColumn* GuiTreeListCtrl::columnAt(int index) const
{
    // The pointer leads into the vector, so adding a column can make it stale.
    return index >= 0 && index < columnCount() ? &columns[static_cast<std::size_t>(index)] : nullptr;
}

int GuiTreeListCtrl::addNode(int parent, int key, std::vector<std::string> cells)
{
    const int index = nodeCount();
    TreeNode node;
    node.key = key;
    node.cells = std::move(cells);
    // A parent index that is negative or not yet in use makes the node a root. A parent therefore
    // has a lower index than its children, which rules out cycles.
    const bool isRoot = parent < 0 || parent >= index;
    bool visible = true;
    if (isRoot) {
        roots.push_back(index);
    } else {
        TreeNode& parentNode = nodes[static_cast<std::size_t>(parent)];
        node.parent = parent;
        node.depth = parentNode.depth + 1;
        parentNode.children.push_back(index);
        // A node has a row only when its parent has one and is expanded. This must be read before
        // the push_back below, which may move the nodes and leave parentNode dangling.
        visible = shown[static_cast<std::size_t>(parent)] && parentNode.expanded;
    }
    nodes.push_back(std::move(node));
    shown.push_back(visible);
    // The count is kept current at once while the ordered row list is only marked stale, so adding
    // many nodes does not walk the tree each time. A node under a collapsed branch changes
    // neither.
    if (visible) {
        ++visibleCount;
        rowsStale = true;
    }
    updateLayout();
    markDirty();
    return index;
}

const TreeNode* GuiTreeListCtrl::nodeAt(int index) const
{
    return index >= 0 && index < nodeCount() ? &nodes[static_cast<std::size_t>(index)] : nullptr;
}

void GuiTreeListCtrl::clear()
{
    nodes.clear();
    roots.clear();
    visibleRows.clear();
    shown.clear();
    visibleCount = 0;
    rowsStale = false;
    // Cell textures are kept by node index, and the next nodes start again from index 0. Columns
    // and their header textures stay.
    cellTexts.clear();
    selected = -1;
    scrollX = scrollY = 0;
    updateLayout();
    markDirty();
}

void GuiTreeListCtrl::rebuildVisibleRows()
{
    visibleRows.clear();
    std::fill(shown.begin(), shown.end(), false);
    // Pre-order without recursion: a deep chain of nodes must not exhaust the stack.
    std::vector<int> pending(roots.rbegin(), roots.rend());
    // The pending list is a stack, filled in reverse so that the first child is taken first. With
    // roots 0 and 3, and 0 expanded over 1 and 2, it goes from 3, 0 to 3, 2, 1, and the rows come
    // out as 0, 1, 2, 3.
    while (!pending.empty()) {
        const int index = pending.back();
        pending.pop_back();
        visibleRows.push_back(index);
        shown[static_cast<std::size_t>(index)] = true;
        const TreeNode& node = nodes[static_cast<std::size_t>(index)];
        // Children of a collapsed node are not pushed, so everything below it keeps the shown
        // value of false set at the start.
        if (node.expanded)
            pending.insert(pending.end(), node.children.rbegin(), node.children.rend());
    }
    visibleCount = static_cast<int>(visibleRows.size());
    rowsStale = false;
}

int GuiTreeListCtrl::visibleNodeAt(int row)
{
    // visibleCount can be ahead of visibleRows after addNode, so the list is brought up to date
    // before it is indexed.
    syncRows();
    return row >= 0 && row < visibleCount ? visibleRows[static_cast<std::size_t>(row)] : -1;
}

// ---------------------------------------------------------------------------
// [SECTION] Expanding and selecting, keys

void GuiTreeListCtrl::setExpanded(int index, bool expanded, bool notify)
{
    // An unknown index or an unchanged state returns before any rebuild or event.
    if (!nodeAt(index) || nodes[static_cast<std::size_t>(index)].expanded == expanded)
        return;
    TreeNode& node = nodes[static_cast<std::size_t>(index)];
    node.expanded = expanded;
    // The rows are rebuilt before the layout, which clamps the scroll offset if a collapse has
    // shortened the content. The selection is kept even when its node loses its row.
    rebuildVisibleRows();
    updateLayout();
    markDirty();
    if (notify && window)
        window->postEvent(GUI_EVENT_TREELIST_EXPANDED, id, static_cast<std::uint64_t>(node.key), this);
}

bool GuiTreeListCtrl::isExpanded(int index) const
{
    const TreeNode* node = nodeAt(index);
    return node && node->expanded;
}

void GuiTreeListCtrl::setSelection(int index, bool notify)
{
    const TreeNode* node = nodeAt(index);
    // An index outside the nodes clears the selection and posts nothing. Selecting the node that
    // is already selected posts again when notify is set.
    selected = node ? index : -1;
    ensureVisible();
    markDirty();
    if (node && notify && window)
        window->postEvent(GUI_EVENT_TREELIST_SELECTED, id, static_cast<std::uint64_t>(node->key), this);
}

int GuiTreeListCtrl::selectedKey() const
{
    const TreeNode* node = selectedNode();
    return node ? node->key : -1;
}

void GuiTreeListCtrl::ensureVisible()
{
    if (!selectedNode())
        return;
    if (const int row = visibleRowOf(selected); row >= 0)
        scrollRowIntoView(row);
}

int GuiTreeListCtrl::visibleRowOf(int node)
{
    syncRows();
    const auto found = std::find(visibleRows.begin(), visibleRows.end(), node);
    return found == visibleRows.end() ? -1 : static_cast<int>(found - visibleRows.begin());
}

long long GuiTreeListCtrl::expanderLeft(const TreeNode& node) const
{
    return static_cast<long long>(x) - scrollX + static_cast<long long>(node.depth) * indent + textInset;
}

bool GuiTreeListCtrl::onExpander(const TreeNode& node, int px) const
{
    const long long boxX = expanderLeft(node);
    return !node.children.empty() && !columns.empty() && px >= boxX && px < boxX + expanderSize;
}

void GuiTreeListCtrl::pressRow(int row, int px)
{
    const int index = visibleNodeAt(row);
    if (index < 0)
        return;
    const TreeNode& node = nodes[static_cast<std::size_t>(index)];
    if (onExpander(node, px))
        setExpanded(index, !node.expanded, true);
    else
        setSelection(index, true);
}

void GuiTreeListCtrl::handleKey(const SDL_KeyboardEvent& key)
{
    const int current = visibleRowOf(selected);
    if (const int row = rowForKey(key, current); row >= 0) {
        if (row != current)
            setSelection(visibleNodeAt(row), true);
        return;
    }
    const TreeNode* node = selectedNode();
    if (!node || !withoutCommandKeys(key))
        return;
    const bool hasChildren = !node->children.empty();
    switch (key.keysym.sym) {
    case SDLK_RIGHT:
        if (hasChildren && !node->expanded)
            setExpanded(selected, true, true);
        else if (hasChildren)
            setSelection(node->children.front(), true);
        break;
    case SDLK_LEFT:
        if (hasChildren && node->expanded)
            setExpanded(selected, false, true);
        else if (node->parent >= 0)
            setSelection(node->parent, true);
        break;
    default:
        if (isActivationKey(key))
            setSelection(selected, true);
        break;
    }
}

// ---------------------------------------------------------------------------
// [SECTION] Paths and values

std::string GuiTreeListCtrl::nodePath(int index) const
{
    std::vector<int> chain;
    // Walks from the node up to its root, so the chain is leaf first and is read backwards below.
    // An unknown index leaves it empty and gives an empty path.
    for (int at = nodeAt(index) ? index : -1; at >= 0; at = nodes[static_cast<std::size_t>(at)].parent)
        chain.push_back(at);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin())
            path += '/';
        const TreeNode& node = nodes[static_cast<std::size_t>(*it)];
        // A node without cells adds no text but keeps its separator, so the number of separators
        // equals the depth, which setValue relies on. "A/B" over "C" gives "A\/B/C".
        if (!node.cells.empty())
            appendEscaped(path, node.cells.front());
    }
    return path;
}

int GuiTreeListCtrl::nodeByPath(const std::string& path) const
{
    // A path has one unescaped "/" per level: only nodes that deep need their path built.
    const int depth = separatorCount(path);
    for (int index = 0; index < nodeCount(); ++index)
        if (nodes[static_cast<std::size_t>(index)].depth == depth && nodePath(index) == path)
            return index;
    return -1;
}

bool GuiTreeListCtrl::getValue(std::string& value)
{
    // Without a selection the value is empty, and setValue takes an empty value as clearing the
    // selection, so the two round-trip.
    value = nodePath(selected);
    return true;
}

bool GuiTreeListCtrl::setValue(const std::string& value)
{
    if (value.empty()) {
        selected = -1;
        markDirty();
        return true;
    }
    const int found = nodeByPath(value);
    if (found < 0)
        return false;
    std::vector<int> ancestors;
    for (int at = nodes[static_cast<std::size_t>(found)].parent; at >= 0;
         at = nodes[static_cast<std::size_t>(at)].parent)
        ancestors.push_back(at);
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
        setExpanded(*it, true, true);
    setSelection(found, true);
    return true;
}

// ---------------------------------------------------------------------------
// [SECTION] Items

bool GuiTreeListCtrl::itemTarget(std::string_view part, int& node, bool& expander) const
{
    node = nodeByPath(std::string(part));
    expander = false;
    if (node >= 0)
        return true;
    if (part.substr(0, expanderItem.size()) != expanderItem)
        return false;
    node = nodeByPath(std::string(part.substr(expanderItem.size())));
    expander = true;
    return node >= 0 && !nodes[static_cast<std::size_t>(node)].children.empty() && !columns.empty();
}

bool GuiTreeListCtrl::itemRect(const std::string& item, SDL_Rect& r)
{
    std::string_view part;
    int index = -1;
    bool expander = false;
    if (!itemOfControl(name, item, part) || !itemTarget(part, index, expander))
        return false;
    syncRows();
    if (!shown[static_cast<std::size_t>(index)])
        return false;
    const int row = static_cast<int>(std::find(visibleRows.begin(), visibleRows.end(), index) - visibleRows.begin());
    SDL_Rect shownRow{0, 0, 0, 0};
    if (!shownRowRect(row, shownRow))
        return false;
    const TreeNode& node = nodes[static_cast<std::size_t>(index)];
    const long long boxX = expanderLeft(node);
    SDL_Rect wanted{0, 0, 0, 0};
    if (expander) {
        // Within the first column, as drawn.
        const long long columnLeft = static_cast<long long>(x) - scrollX;
        const SDL_Rect column{clampPosition(columnLeft), shownRow.y, columns.front().width, shownRow.h};
        const SDL_Rect box{clampPosition(boxX), clampPosition(rowTop(row) + (rowHeight - expanderSize) / 2),
                           expanderSize, expanderSize};
        SDL_IntersectRect(&box, &column, &wanted);
    } else {
        const long long textLeft = boxX + indent;
        const long long right = static_cast<long long>(shownRow.x) + shownRow.w;
        wanted = shownRow;
        wanted.x = clampPosition(std::clamp<long long>(textLeft, shownRow.x, right));
        wanted.w = static_cast<int>(right - wanted.x);
    }
    return SDL_IntersectRect(&wanted, &shownRow, &r);
}

bool GuiTreeListCtrl::itemNameAt(int px, int py, std::string& found)
{
    const int index = visibleNodeAt(rowAt(px, py));
    if (index < 0)
        return false;
    const bool expander = onExpander(nodes[static_cast<std::size_t>(index)], px);
    std::string part = expander ? std::string(expanderItem) : std::string();
    part += nodePath(index);
    // The name must lead back to this node: not to an earlier one of the same path.
    int target = -1;
    bool targetExpander = false;
    if (!itemTarget(part, target, targetExpander) || target != index || targetExpander != expander)
        return false;
    return controlItemName(name, part, found);
}
