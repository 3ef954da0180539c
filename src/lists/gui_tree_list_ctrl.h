#pragma once
// GuiTreeListCtrl: a tree of nodes shown as rows under a header of columns, in the
// manner of a file explorer. The first column is indented by depth and carries a
// plus/minus box for nodes with children. A click selects a node and posts
// GUI_EVENT_TREELIST_SELECTED; a click on the box expands or collapses it and posts
// GUI_EVENT_TREELIST_EXPANDED. Scrolling is the list's.
#include "core/palette.h"
#include "core/row_text_cache.h"
#include "core/text_texture.h"
#include "lists/gui_row_view.h"

#include <string>
#include <string_view>
#include <vector>

struct TreeColumn {
    std::string title;
    int width;
};

struct TreeNode {
    int key;                        // the caller's
    std::vector<std::string> cells; // one per column, may be fewer
    int parent = -1;                // -1 for a root
    std::vector<int> children;      // in insertion order
    bool expanded = true;
    int depth = 0;
};

class GuiTreeListCtrl : public GuiRowView {
public:
    static constexpr int indent = 16; // per level, and the expander's room
    static constexpr int expanderSize = 8;
    static constexpr int textInset = 4; // from a cell's left edge, and the first column's indent

    GuiTreeListCtrl(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, TTF_Font* font);

    int addColumn(const std::string& title, int width);
    // Ignored for an invalid index.
    void setColumnWidth(int index, int width);
    int columnsWidth() const;
    int columnCount() const { return static_cast<int>(columns.size()); }
    const TreeColumn* columnAt(int index) const;

    // A parent index outside the nodes makes a root. Nodes start expanded; adding posts nothing.
    int addNode(int parent, int key, std::vector<std::string> cells);
    int nodeCount() const { return static_cast<int>(nodes.size()); }
    const TreeNode* nodeAt(int index) const;
    // Removes every node; the columns stay.
    void clear();

    // Nothing for an invalid index or an unchanged flag.
    void setExpanded(int index, bool expanded, bool notify);
    bool isExpanded(int index) const;
    // An invalid index selects nothing and posts nothing; a valid one posts even when
    // the node was selected already.
    void setSelection(int index, bool notify);
    const TreeNode* selectedNode() const { return nodeAt(selected); }
    int selectedKey() const;
    // Scrolls the selected node's row into view; nothing while it is hidden.
    void ensureVisible();

    // The rows in display order: every root, and below an expanded node its children.
    void rebuildVisibleRows();
    int visibleRowCount() const { return visibleCount; }
    // The node of a visible row, -1 out of range.
    int visibleNodeAt(int row);
    // The visible row that shows the node, -1 when none does.
    int visibleRowOf(int node);
    // The first cells from the root down, joined by "/"; a "/" or "\" in a cell is
    // preceded by a "\". Empty for an invalid index.
    std::string nodePath(int index) const;

    int headerHeight() const override { return columns.empty() ? 0 : rowHeight; }
    // The first node whose path is exactly the text, -1 for none.
    int nodeByPath(const std::string& path) const;

    bool getValue(std::string& value) override;
    // Selects the first node whose path is exactly the text, expanding its ancestors
    // (each posts GUI_EVENT_TREELIST_EXPANDED when it was collapsed).
    bool setValue(const std::string& value) override;
    // While a node's row shows: TREE.PATH, the row from where its text begins (a click
    // there selects), and TREE.expander:PATH, its plus/minus box (a click there toggles).
    // A node whose own path is the second form is that node.
    bool itemRect(const std::string& item, SDL_Rect& rect) override;
    bool itemNameAt(int px, int py, std::string& name) override;
    const char* className() const override { return "GuiTreeListCtrl"; }
    void draw(SDL_Renderer* renderer) override;

    SDL_Color headerBackground = palette::headerFace;
    SDL_Color headerTextColour{0, 0, 0, 255};
    SDL_Color gridLineColour = palette::gridLine;
    SDL_Color expanderColour = palette::expander;
    int selected = -1;

protected:
    int rowCount() override { return visibleCount; }
    int contentWidth() override { return columnsWidth(); }
    // On the box of a node with children (with columns only) toggles it, elsewhere selects.
    void pressRow(int row, int px) override;
    // Up, Down, Home, End and the page keys select a row as a click on it does; Right
    // expands a node or goes to its first child, Left collapses it or goes to its parent;
    // Return and Space select the selected node again, as a click and a double click do.
    void handleKey(const SDL_KeyboardEvent& key) override;

private:
    void syncRows()
    {
        if (rowsStale)
            rebuildVisibleRows();
    }
    // The left edge of a node's plus/minus box as scrolled.
    long long expanderLeft(const TreeNode& node) const;
    // Whether a press at px on the node's row toggles it.
    bool onExpander(const TreeNode& node, int px) const;
    // The node (and whether its box) that an item name's part after TREE. names.
    bool itemTarget(std::string_view part, int& node, bool& expander) const;
    void drawHeader(SDL_Renderer* renderer);
    void drawRow(SDL_Renderer* renderer, int row, int rowTop);
    void drawCell(SDL_Renderer* renderer, int nodeIndex, int column, SDL_Rect cell, SDL_Color colour);
    void drawExpander(SDL_Renderer* renderer, int boxX, int boxY, bool collapsed, bool onSelection) const;
    void drawBodyGrid(SDL_Renderer* renderer);

    std::vector<TreeColumn> columns;
    std::vector<TreeNode> nodes;
    std::vector<int> roots;
    std::vector<int> visibleRows;
    std::vector<bool> shown; // per node: in visibleRows
    int visibleCount = 0;    // kept as nodes are added, before visibleRows is rebuilt
    bool rowsStale = false;  // nodes were added since visibleRows was built
    std::vector<TextTexture> headerTexts;
    RowTextCache cellTexts; // keyed by node and column
};
