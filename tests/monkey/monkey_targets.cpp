/*
 * Walks a window on a grid of points and turns what the hit tests return into sorted lists of
 * names without duplicates. Each hit, and then each of the root's popups, goes through one
 * Collector, which climbs from the object to the root and takes sub-items along the way. No object
 * pointer leaves the discovery, so a later aim has to resolve the name afresh, which locateTarget
 * does.
 */
#include "monkey_targets.h"

#include "core/gui_menu.h"
#include "core/gui_window.h"
#include "layout/gui_notebook.h"

#include <set>

namespace {

// Compared with the low 16 bits of an item's id, so 0x1FFFE matches as well as 0xFFFE.
constexpr int quitCommand = 0xFFFE;

struct Collector {
    std::set<std::string> controls;
    std::set<std::string> items;
    std::set<std::string> quitItems;
    std::set<const GuiObject*> seen;

    void addMenuItems(const GuiMenu& menu)
    {
        for (const auto& item : menu.items) {
            if (!item || item->name.empty())
                continue;
            ((item->id & 0xFFFF) == quitCommand ? quitItems : items).insert(item->name);
        }
    }

    // The object and what it lies in, up to the root.
    void add(const GuiObject* object)
    {
        // A seen object ends the climb: its ancestors were entered when it was first met, so
        // neighbouring grid points cost little.
        for (; object && seen.insert(object).second; object = object->parent) {
            if (!object->name.empty())
                controls.insert(object->name);
            if (auto* bar = dynamic_cast<const GuiMenuBar*>(object)) {
                for (const GuiMenuBarEntry& entry : bar->entries) {
                    if (!entry.menu)
                        continue;
                    if (!entry.menu->name.empty())
                        items.insert(entry.menu->name);
                    addMenuItems(*entry.menu);
                }
            } else if (auto* menu = dynamic_cast<const GuiMenu*>(object)) {
                addMenuItems(*menu);
            } else if (auto* notebook = dynamic_cast<const GuiNotebook*>(object)) {
                for (const NotebookPage& page : notebook->pages)
                    if (!page.name.empty())
                        items.insert(page.name);
            }
        }
    }
};

std::vector<std::string> sorted(const std::set<std::string>& names) { return {names.begin(), names.end()}; }

} // namespace

MonkeyTargets discoverTargets(GuiWindow* root, int step)
{
    Collector collector;
    if (!root || step < 1)
        return {};
    // With step 10 and height 25 the rows are 0, 10 and 20; a control smaller than the step can
    // lie between the points.
    for (int y = 0; y < root->height; y += step)
        for (int x = 0; x < root->width; x += step)
            collector.add(root->hitTest(x, y));
    for (GuiObject* popup : root->popups)
        collector.add(popup);
    return {sorted(collector.controls), sorted(collector.items), sorted(collector.quitItems)};
}

bool locateTarget(GuiWindow* root, const std::string& name, SDL_Rect& rect)
{
    if (!root)
        return false;
    if (GuiObject* object = root->findByName(name)) {
        rect = object->rect();
        return true;
    }
    GuiObject* owner = nullptr;
    return root->findItem(name, owner, rect) && owner;
}
