#pragma once
// Points the tests aim at, taken from a control's geometry instead of written out, so
// that they follow the control when its place or size changes.
#include "core/gui_object.h"
#include "lists/gui_row_view.h"
#include "lists/gui_tree_list_ctrl.h"

#include <SDL.h>

#include <string>

inline SDL_Point centreOf(const SDL_Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
inline SDL_Point centreOf(const GuiObject* o) { return centreOf(o->rect()); }

// The point dx, dy in from the object's top-left corner.
inline SDL_Point pointIn(const GuiObject* o, int dx, int dy) { return {o->x + dx, o->y + dy}; }

// The middle of a row of rows rowHeight high that begin at window y top, dx in from the
// object's left edge.
inline SDL_Point pointInRow(const GuiObject* o, int top, int rowHeight, int row, int dx)
{
    return {o->x + dx, top + row * rowHeight + rowHeight / 2};
}

// The middle of a row of a list or tree list as it is scrolled, dx in from its left edge.
inline SDL_Point rowPoint(const GuiRowView* view, int row, int dx)
{
    return pointInRow(view, view->y + view->headerHeight() - view->scrollY, view->rowHeight, row, dx);
}

// The middle of the plus/minus box of the node shown in a row, at its depth; the box
// stands a text inset into the first column.
inline SDL_Point expanderPoint(const GuiTreeListCtrl* tree, int row, int depth)
{
    constexpr int textInset = 4;
    const SDL_Point rowMiddle = rowPoint(tree, row, 0);
    return {rowMiddle.x - tree->scrollX + textInset + depth * GuiTreeListCtrl::indent +
                GuiTreeListCtrl::expanderSize / 2,
            rowMiddle.y};
}

// The rectangle of a named object below root, or else of a named sub-item (a menu title
// or entry, a tab); w = 0 when there is neither.
inline SDL_Rect rectOfName(GuiObject* root, const std::string& name)
{
    if (GuiObject* object = root->findByName(name))
        return object->rect();
    SDL_Rect r{0, 0, 0, 0};
    GuiObject* owner = nullptr;
    if (!root->findItem(name, owner, r))
        return {0, 0, 0, 0};
    return r;
}
