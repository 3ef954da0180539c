#include "demo_player/move_target.h"

#include "controls/gui_button.h"
#include "controls/gui_color_swatch.h"
#include "controls/gui_image_panel.h"
#include "controls/gui_slider.h"
#include "core/gui_window.h"
#include "html/gui_html_box.h"
#include "layout/gui_splitter_window.h"
#include "lists/gui_combo_box.h"
#include "lists/gui_property_grid.h"

namespace {

// A press anywhere on these does what a press at their centre does.
bool pressActsAlikeEverywhere(GuiObject* object)
{
    return dynamic_cast<GuiButton*>(object) || dynamic_cast<GuiComboBox*>(object) ||
           dynamic_cast<GuiColorSwatch*>(object) || dynamic_cast<GuiImagePanel*>(object);
}

// A left press on the value cell opens the in-place editor with its caret under the press.
bool editsOnPress(const PropertyRow& row)
{
    return !row.readOnly && row.kind != GUI_PROPERTY_BOOL && row.kind != GUI_PROPERTY_CHOICE;
}

// How a press on a sub-item of the owner, at the point, plays back. Rows, boxes, arrows,
// menus and tabs act alike all over; the exceptions are here.
PressAim itemAim(GuiObject* owner, SDL_Point at)
{
    // The press puts the thumb's middle under the pointer, and a drag follows the pointer.
    if (dynamic_cast<GuiSlider*>(owner))
        return PressAim::point;
    // The sash moves by the distance from the press.
    if (dynamic_cast<GuiSplitterWindow*>(owner))
        return PressAim::handle;
    // A link opens from anywhere on it, but a selection begins where the press lands.
    if (auto* html = dynamic_cast<GuiHtmlBox*>(owner)) {
        std::string link;
        return html->linkAt(at.x, at.y, link) ? PressAim::clickName : PressAim::point;
    }
    if (auto* grid = dynamic_cast<GuiPropertyGrid*>(owner)) {
        const PropertyRow* row = grid->row(grid->rowAt(at.y - grid->y));
        return row && editsOnPress(*row) ? PressAim::point : PressAim::name;
    }
    return PressAim::name;
}

// The centre move_to NAME goes to, when the name leads to the object (to any object
// for a sub-item's name, which the window has already checked) and the centre is free.
bool reachableByName(GuiWindow* root, const std::string& name, const GuiObject* object, MoveTarget& found,
                     SDL_Point& centre)
{
    return findMoveTarget(root, name, found) && (!object || found.object == object) &&
           reachablePoint(root, found, centre);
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

PressTarget pressTargetAt(GuiWindow* root, SDL_Point at)
{
    if (!root)
        return {};
    PressTarget target;
    MoveTarget found;
    if (root->itemNameAt(at.x, at.y, target.name)) {
        if (!reachableByName(root, target.name, nullptr, found, target.centre))
            return {};
        target.aim = itemAim(found.object, at);
        return target.aim == PressAim::point ? PressTarget{} : target;
    }
    for (GuiObject* object = root->hitTest(at.x, at.y); object && object != root; object = object->parent) {
        if (object->name.empty())
            continue;
        if (!pressActsAlikeEverywhere(object) || !reachableByName(root, object->name, object, found, target.centre))
            return {};
        target.name = object->name;
        target.aim = PressAim::name;
        return target;
    }
    return {};
}
