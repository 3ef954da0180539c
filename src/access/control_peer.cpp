// ControlPeer: the object, its place in the tree, its states and extents, its actions,
// its items and their selection. Text and value are in control_peer_text.cpp.
#include "access/control_peer.h"

#include "access/client_input.h"
#include "access/control_kinds.h"
#include "access/item_peer.h"
#include "access/peer_registry.h"
#include "controls/gui_button.h"
#include "controls/gui_color_swatch.h"
#include "controls/gui_image_panel.h"
#include "controls/gui_slider.h"
#include "core/gui_dialog.h"
#include "core/gui_menu.h"
#include "core/gui_menu_bar.h"
#include "core/mnemonic.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"
#include "layout/gui_notebook.h"
#include "lists/gui_combo_box.h"
#include "lists/gui_list_ctrl.h"
#include "lists/gui_property_grid.h"
#include "lists/gui_tree_list_ctrl.h"
#include "text/gui_search_ctrl.h"
#include "text/gui_text_ctrl.h"

namespace {

template <typename T>
T* as(GuiObject* object)
{
    return dynamic_cast<T*>(object);
}

// "<Alt>d" for a label whose mnemonic is d.
std::string altMnemonicKeys(const std::string& label)
{
    const Mnemonic m = parseMnemonic(label);
    if (m.offset < 0)
        return {};
    std::string key = m.text.substr(static_cast<std::size_t>(m.offset), static_cast<std::size_t>(m.length));
    if (key.size() == 1)
        key[0] = static_cast<char>(SDL_tolower(static_cast<unsigned char>(key[0])));
    return "<Alt>" + key;
}

} // namespace

ControlPeer::ControlPeer(PeerRegistry& registry, GuiObject* control)
    : Peer(controlInterfaces(control), controlRole(control)), owner(registry), object(control)
{
    control->accessiblePeer = this;
}

ControlPeer::~ControlPeer()
{
    dropItems();
    if (object)
        object->accessiblePeer = nullptr;
}

GuiWindow* ControlPeer::window() const
{
    if (!object)
        return nullptr;
    return object->window ? object->window : as<GuiWindow>(object);
}

void ControlPeer::objectChanged() { owner.changed(this); }

void ControlPeer::objectGone()
{
    // The object is being deleted, and perhaps its container with it: nothing of either
    // is read any more, bar the container's peer link, which lives in its base.
    GuiObject* const was = object;
    GuiObject* up = object->parent;
    object->accessiblePeer = nullptr;
    object = nullptr;
    token.reset();
    for (auto& [key, peer] : items)
        peer->invalidate();
    reportDefunct();
    if (up && up->accessiblePeer)
        up->accessiblePeer->objectChanged();
    owner.gone(this, was);
}

// ---------------------------------------------------------------------------
// The tree

std::string ControlPeer::name()
{
    if (!object)
        return {};
    std::string text = ownName(object);
    if (text.empty())
        text = labelBefore(object);
    // A notebook's page is named by its tab.
    if (auto* notebook = as<GuiNotebook>(object->parent); notebook && text.empty())
        for (const NotebookPage& page : notebook->pages)
            if (page.panel.get() == object)
                text = page.title;
    return text.empty() ? object->name : text;
}

std::string ControlPeer::description()
{
    return object ? object->tooltip : std::string();
}

Peer* ControlPeer::parent()
{
    if (!object)
        return nullptr;
    if (as<GuiWindow>(object))
        return owner.rootPeer();
    if (auto* menu = as<GuiMenu>(object)) {
        int index = -1;
        if (GuiMenuBar* bar = menuBarOf(menu, index))
            return owner.peerFor(bar);
    }
    GuiObject* up = exposedObject(object->parent);
    if (auto* notebook = as<GuiNotebook>(up)) {
        ControlPeer* tabs = owner.peerFor(notebook);
        for (std::size_t i = 0; i < notebook->pages.size(); ++i)
            if (notebook->pages[i].panel.get() == object)
                return tabs->item({ItemKind::pageTab, static_cast<int>(i)});
        return tabs;
    }
    return owner.peerFor(up);
}

int ControlPeer::controlChildCount() { return object ? static_cast<int>(childControls(object).size()) : 0; }

int ControlPeer::childCount() { return object ? controlChildCount() + itemCount(object) : 0; }

Peer* ControlPeer::child(int index)
{
    if (!object || index < 0)
        return nullptr;
    const std::vector<GuiObject*> controls = childControls(object);
    if (index < static_cast<int>(controls.size()))
        return owner.peerFor(controls[static_cast<std::size_t>(index)]);
    const int inner = index - static_cast<int>(controls.size());
    if (inner >= itemCount(object))
        return nullptr;
    return item(itemAt(object, inner));
}

ItemPeer* ControlPeer::item(const ItemKey& key)
{
    auto found = items.find(key);
    if (found == items.end())
        found = items.emplace(key, std::make_unique<ItemPeer>(*this, key)).first;
    return found->second.get();
}

std::map<ItemKey, std::unique_ptr<ItemPeer>> ControlPeer::dropItems()
{
    std::map<ItemKey, std::unique_ptr<ItemPeer>> dropped;
    dropped.swap(items);
    for (auto& [key, peer] : dropped) {
        peer->invalidate();
        peer->reportDefunct();
    }
    return dropped;
}

ItemPeer* ControlPeer::existingItem(const ItemKey& key)
{
    const auto found = items.find(key);
    return found == items.end() ? nullptr : found->second.get();
}

int ControlPeer::itemIdentity()
{
    if (auto* tree = as<GuiTreeListCtrl>(object))
        return tree->nodeCount();
    return object ? itemCount(object) : 0;
}

int ControlPeer::selectedItem()
{
    if (auto* combo = as<GuiComboBox>(object))
        return combo->selected;
    if (auto* list = as<GuiListCtrl>(object))
        return list->selected;
    if (auto* notebook = as<GuiNotebook>(object))
        return notebook->currentPage;
    if (auto* menu = as<GuiMenu>(object))
        return objectShowing(menu) ? menu->highlighted : -1;
    if (auto* grid = as<GuiPropertyGrid>(object))
        return grid->selected;
    if (auto* tree = as<GuiTreeListCtrl>(object))
        return tree->visibleRowOf(tree->selected);
    return -1;
}

void ControlPeer::reportItemStates()
{
    for (auto& [key, peer] : items) {
        if (key.kind != ItemKind::treeRow || !peer->alive())
            continue;
        AtkStateSet* set = atk_object_ref_state_set(peer->atk());
        const bool open = atk_state_set_contains_state(set, ATK_STATE_EXPANDED);
        g_object_unref(set);
        if (open != peer->seenExpanded)
            atk_object_notify_state_change(peer->atk(), ATK_STATE_EXPANDED, open);
        peer->seenExpanded = open;
    }
}

// ---------------------------------------------------------------------------
// States and extents

void ControlPeer::addStates(AtkStateSet* set)
{
    GuiObject* o = object;
    GuiWindow* w = window();
    VezIravav* engine = owner.engine();
    const bool windowActive = w && w->appWindow && engine && engine->focusWindowId == w->appWindow->id;
    for (AtkStateType state : {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE})
        atk_state_set_add_state(set, state);
    if (o == w) {
        if (windowActive)
            atk_state_set_add_state(set, ATK_STATE_ACTIVE);
        if (engine && engine->modalDialog == w)
            atk_state_set_add_state(set, ATK_STATE_MODAL);
        atk_state_set_add_state(set, ATK_STATE_SHOWING);
        return;
    }
    if (objectShowing(o))
        atk_state_set_add_state(set, ATK_STATE_SHOWING);
    if (o->acceptsFocus() || as<GuiTextCtrl>(o) || as<GuiSearchCtrl>(o))
        atk_state_set_add_state(set, ATK_STATE_FOCUSABLE);
    if (w && exposedObject(w->focusObject) == o && windowActive)
        atk_state_set_add_state(set, ATK_STATE_FOCUSED);
    if (auto* button = as<GuiButton>(o)) {
        if (button->isToggle())
            atk_state_set_add_state(set, ATK_STATE_CHECKABLE);
        if (button->pressed)
            atk_state_set_add_state(set, button->isToggle() ? ATK_STATE_CHECKED : ATK_STATE_PRESSED);
    }
    if (auto* combo = as<GuiComboBox>(o)) {
        atk_state_set_add_state(set, ATK_STATE_EXPANDABLE);
        if (combo->isOpen)
            atk_state_set_add_state(set, ATK_STATE_EXPANDED);
    }
    if (auto* menu = as<GuiMenu>(o)) {
        atk_state_set_add_state(set, ATK_STATE_SELECTABLE);
        if (objectShowing(menu))
            atk_state_set_add_state(set, ATK_STATE_SELECTED);
    }
    if (auto* slider = as<GuiSlider>(o))
        atk_state_set_add_state(set, slider->vertical ? ATK_STATE_VERTICAL : ATK_STATE_HORIZONTAL);
    GuiTextCtrl* text = as<GuiTextCtrl>(o);
    if (auto* search = as<GuiSearchCtrl>(o))
        text = search->editor.get();
    if (text) {
        atk_state_set_add_state(set, text->multiLine ? ATK_STATE_MULTI_LINE : ATK_STATE_SINGLE_LINE);
        atk_state_set_add_state(set, ATK_STATE_SELECTABLE_TEXT);
        if (!text->readOnly)
            atk_state_set_add_state(set, ATK_STATE_EDITABLE);
    }
}

bool ControlPeer::bounds(SDL_Rect& r)
{
    if (!object)
        return false;
    r = object->rect();
    return true;
}

SDL_Point ControlPeer::screenOrigin()
{
    SDL_Point origin{0, 0};
    GuiWindow* w = window();
    if (w && w->appWindow && w->appWindow->sdlWindow)
        SDL_GetWindowPosition(w->appWindow->sdlWindow.get(), &origin.x, &origin.y);
    return origin;
}

bool ControlPeer::grabFocus()
{
    GuiWindow* w = window();
    if (!object || !w)
        return false;
    if (w->appWindow && w->appWindow->sdlWindow)
        SDL_RaiseWindow(w->appWindow->sdlWindow.get());
    if (object == w)
        return true;
    GuiObject* target = object;
    if (auto* search = as<GuiSearchCtrl>(object))
        target = search->editor.get();
    ClientInput::reveal(target);
    if (owner.engine() && owner.engine()->keyboardNavigation)
        w->focusByKeyboard(target, true);
    else
        w->setFocus(target);
    return true;
}

// ---------------------------------------------------------------------------
// Actions: a click where the pointer would give one, the key where the keyboard would

int ControlPeer::actionCount() { return actionName(0) ? 1 : 0; }

const char* ControlPeer::actionName(int index)
{
    if (index != 0 || !object)
        return nullptr;
    if (auto* button = as<GuiButton>(object))
        return button->isToggle() ? "toggle" : "click";
    if (as<GuiColorSwatch>(object) || as<GuiImagePanel>(object) || as<GuiMenu>(object))
        return "click";
    if (as<GuiComboBox>(object))
        return "press";
    return nullptr;
}

std::string ControlPeer::actionKeys(int)
{
    if (auto* menu = as<GuiMenu>(object)) {
        int index = -1;
        GuiMenuBar* bar = menuBarOf(menu, index);
        return bar ? altMnemonicKeys(bar->entries[static_cast<std::size_t>(index)].title) : std::string();
    }
    return as<GuiComboBox>(object) ? "Down" : "space";
}

bool ControlPeer::doAction(int)
{
    if (auto* menu = as<GuiMenu>(object)) {
        // What F10 or the title's mnemonic does.
        int index = -1;
        GuiMenuBar* bar = menuBarOf(menu, index);
        return bar && bar->openMenu(index);
    }
    if (!object || !object->window)
        return false;
    ClientInput& input = owner.input();
    if (auto* combo = as<GuiComboBox>(object)) {
        // Space opens the drop-down in keyboard mode, a click anywhere else.
        if (combo->isOpen)
            input.key(combo->window, SDLK_ESCAPE);
        else
            input.activate(combo, SDLK_SPACE);
        return true;
    }
    input.activate(object, SDLK_SPACE);
    return true;
}

// ---------------------------------------------------------------------------
// Selection: the items, chosen as a press on them chooses them

bool ControlPeer::childSelected(int index)
{
    const int inner = index - controlChildCount();
    return inner >= 0 && inner == selectedItem();
}

bool ControlPeer::selectChild(int index)
{
    const int inner = index - controlChildCount();
    if (!object || inner < 0 || inner >= itemCount(object))
        return false;
    Peer* chosen = item(itemAt(object, inner));
    return chosen && chosen->doAction(0);
}
