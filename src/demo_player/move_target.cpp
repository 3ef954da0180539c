#include "demo_player/move_target.h"

#include "controls/gui_button.h"
#include "controls/gui_color_swatch.h"
#include "controls/gui_image_panel.h"
#include "core/gui_menu.h"
#include "core/gui_window.h"
#include "layout/gui_notebook.h"
#include "lists/gui_combo_box.h"

namespace {

bool containsPoint(const SDL_Rect& r, SDL_Point p) { return SDL_PointInRect(&p, &r) == SDL_TRUE; }

// The named sub-item of the object under the point, with its rectangle.
bool subItemAt(GuiObject* object, SDL_Point at, std::string& name, SDL_Rect& rect)
{
    if (auto* menu = dynamic_cast<GuiMenu*>(object)) {
        for (const auto& item : menu->items)
            if (item && !item->name.empty() && menu->itemRect(item->name, rect) && containsPoint(rect, at)) {
                name = item->name;
                return true;
            }
        return false;
    }
    if (auto* bar = dynamic_cast<GuiMenuBar*>(object)) {
        const int title = bar->titleAt(at.x, at.y);
        if (title < 0 || !bar->entries[static_cast<std::size_t>(title)].menu)
            return false;
        name = bar->entries[static_cast<std::size_t>(title)].menu->name;
        return !name.empty() && bar->itemRect(name, rect);
    }
    if (auto* notebook = dynamic_cast<GuiNotebook*>(object)) {
        const int tab = notebook->tabAt(at.x, at.y);
        if (tab < 0)
            return false;
        name = notebook->pages[static_cast<std::size_t>(tab)].name;
        return !name.empty() && notebook->itemRect(name, rect);
    }
    return false;
}

// A press anywhere on these does what a press at their centre does.
bool pressActsAlikeEverywhere(GuiObject* object)
{
    return dynamic_cast<GuiButton*>(object) || dynamic_cast<GuiComboBox*>(object) ||
           dynamic_cast<GuiColorSwatch*>(object) || dynamic_cast<GuiImagePanel*>(object);
}

} // namespace

bool findMoveTarget(GuiWindow* root, const std::string& name, MoveTarget& target)
{
    if (!root)
        return false;
    if (GuiObject* object = root->findByName(name)) {
        target = {object, object->rect()};
        return true;
    }
    GuiObject* owner = nullptr;
    SDL_Rect rect{0, 0, 0, 0};
    if (!root->findItem(name, owner, rect) || !owner)
        return false;
    target = {owner, rect};
    return true;
}

bool reachablePoint(GuiWindow* root, const MoveTarget& target, SDL_Point& point)
{
    SDL_Rect rect = target.rect;
    GuiObject* top = target.object;
    for (GuiObject* ancestor = target.object->parent; ancestor; ancestor = ancestor->parent) {
        const SDL_Rect bounds = ancestor->rect();
        if (!SDL_IntersectRect(&rect, &bounds, &rect))
            return false;
        top = ancestor;
    }
    if (rect.w <= 0 || rect.h <= 0 || top != root)
        return false;
    const SDL_Point centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    for (GuiObject* hit = root->hitTest(centre.x, centre.y); hit; hit = hit->parent) {
        if (hit == target.object) {
            point = centre;
            return true;
        }
    }
    return false;
}

std::string moveToNameAt(GuiWindow* root, SDL_Point at, SDL_Point& centre)
{
    if (!root)
        return {};
    for (GuiObject* object = root->hitTest(at.x, at.y); object && object != root; object = object->parent) {
        std::string name;
        MoveTarget pointed{object, object->rect()};
        if (!subItemAt(object, at, name, pointed.rect)) {
            if (object->name.empty())
                continue;
            if (!pressActsAlikeEverywhere(object))
                return {};
            name = object->name;
        }
        // The name must lead back here: another object of the same name comes first.
        MoveTarget found;
        if (!findMoveTarget(root, name, found) || found.object != object ||
            !SDL_RectEquals(&found.rect, &pointed.rect) || !reachablePoint(root, found, centre))
            return {};
        return name;
    }
    return {};
}
