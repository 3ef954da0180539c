// Control classes as the bus sees them: roles, interfaces, names, children and items.
#include "access/control_kinds.h"

#include "access/peer.h"
#include "controls/gui_button.h"
#include "controls/gui_cairo_panel.h"
#include "controls/gui_color_swatch.h"
#include "controls/gui_gauge.h"
#include "controls/gui_image_panel.h"
#include "controls/gui_label.h"
#include "controls/gui_slider.h"
#include "controls/gui_spin_box.h"
#include "controls/gui_status_bar.h"
#include "core/gui_dialog.h"
#include "core/gui_menu.h"
#include "core/gui_menu_bar.h"
#include "core/mnemonic.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"
#include "html/gui_html_box.h"
#include "layout/gui_container.h"
#include "layout/gui_notebook.h"
#include "layout/gui_scrolled_panel.h"
#include "layout/gui_splitter_window.h"
#include "lists/gui_combo_box.h"
#include "lists/gui_combo_box_drop_down.h"
#include "lists/gui_list_ctrl.h"
#include "lists/gui_pg_text_editor.h"
#include "lists/gui_property_grid.h"
#include "lists/gui_tree_list_ctrl.h"
#include "text/gui_search_ctrl.h"
#include "text/gui_text_ctrl.h"

#include <algorithm>

namespace {

template <typename T>
T* as(GuiObject* object)
{
    return dynamic_cast<T*>(object);
}

AtkRole buttonRole(GuiButton* button)
{
    if (as<GuiCheckBox>(button))
        return ATK_ROLE_CHECK_BOX;
    if (as<GuiRadioButton>(button))
        return ATK_ROLE_RADIO_BUTTON;
    return button->isToggle() ? ATK_ROLE_TOGGLE_BUTTON : ATK_ROLE_PUSH_BUTTON;
}

AtkRole textRole(GuiTextCtrl* text)
{
    if (text->password)
        return ATK_ROLE_PASSWORD_TEXT;
    return text->multiLine ? ATK_ROLE_TEXT : ATK_ROLE_ENTRY;
}

// A label that names the control: beside it on its left (its middle within the
// control's rows) or right above it.
constexpr int aboveReach = 30; // how far above a label may end

bool labelsControl(const GuiObject& label, const GuiObject& control)
{
    const int middle = label.y + label.height / 2;
    const bool left = label.x + label.width <= control.x + 1 && middle >= control.y && middle < control.y + control.height;
    const bool above = label.y + label.height <= control.y && control.y - (label.y + label.height) <= aboveReach &&
                       label.x < control.x + control.width && control.x < label.x + label.width;
    return left || above;
}

const std::vector<std::unique_ptr<GuiObject>>* siblingsOf(GuiObject* control)
{
    if (auto* container = as<GuiContainer>(control->parent))
        return &container->children;
    if (auto* window = as<GuiWindow>(control->parent))
        return &window->children;
    return nullptr;
}

} // namespace

GuiObject* exposedObject(GuiObject* object)
{
    if (auto* search = object ? as<GuiSearchCtrl>(object->parent) : nullptr; search && search->editor.get() == object)
        return search;
    return object;
}

AtkRole controlRole(GuiObject* c)
{
    if (as<GuiDialog>(c))
        return ATK_ROLE_DIALOG;
    if (as<GuiWindow>(c))
        return ATK_ROLE_FRAME;
    if (auto* button = as<GuiButton>(c))
        return buttonRole(button);
    if (as<GuiColorSwatch>(c))
        return ATK_ROLE_PUSH_BUTTON;
    if (as<GuiLabel>(c))
        return ATK_ROLE_LABEL;
    if (as<GuiStatusBar>(c))
        return ATK_ROLE_STATUSBAR;
    if (as<GuiImagePanel>(c))
        return ATK_ROLE_IMAGE;
    if (as<GuiCairoPanel>(c))
        return ATK_ROLE_CANVAS;
    if (as<GuiGauge>(c))
        return ATK_ROLE_PROGRESS_BAR;
    if (as<GuiSlider>(c))
        return ATK_ROLE_SLIDER;
    if (as<GuiSpinBox>(c))
        return ATK_ROLE_SPIN_BUTTON;
    if (auto* text = as<GuiTextCtrl>(c))
        return textRole(text);
    if (as<GuiSearchCtrl>(c))
        return ATK_ROLE_ENTRY;
    if (as<GuiComboBox>(c))
        return ATK_ROLE_COMBO_BOX;
    if (as<GuiListCtrl>(c))
        return ATK_ROLE_LIST;
    if (as<GuiTreeListCtrl>(c))
        return ATK_ROLE_TREE_TABLE;
    if (as<GuiPropertyGrid>(c))
        return ATK_ROLE_TABLE;
    if (as<GuiHtmlBox>(c))
        return ATK_ROLE_DOCUMENT_WEB;
    if (as<GuiNotebook>(c))
        return ATK_ROLE_PAGE_TAB_LIST;
    if (as<GuiSplitterWindow>(c))
        return ATK_ROLE_SPLIT_PANE;
    if (as<GuiScrolledPanel>(c))
        return ATK_ROLE_SCROLL_PANE;
    if (as<GuiMenuBar>(c))
        return ATK_ROLE_MENU_BAR;
    if (as<GuiMenu>(c))
        return ATK_ROLE_MENU;
    if (as<GuiContainer>(c))
        return ATK_ROLE_PANEL;
    return ATK_ROLE_UNKNOWN;
}

unsigned controlInterfaces(GuiObject* c)
{
    unsigned interfaces = PEER_COMPONENT;
    if (as<GuiWindow>(c))
        return interfaces | PEER_WINDOW;
    if (as<GuiButton>(c) || as<GuiColorSwatch>(c) || as<GuiImagePanel>(c) || as<GuiComboBox>(c) || as<GuiMenu>(c))
        interfaces |= PEER_ACTION;
    if (as<GuiValueControl>(c))
        interfaces |= PEER_VALUE;
    if (auto* text = as<GuiTextCtrl>(c); text || as<GuiSearchCtrl>(c)) {
        interfaces |= PEER_TEXT;
        if (!text || !text->readOnly)
            interfaces |= PEER_EDITABLE_TEXT;
    }
    if (as<GuiListCtrl>(c) || as<GuiComboBox>(c) || as<GuiTreeListCtrl>(c) || as<GuiNotebook>(c) ||
        as<GuiPropertyGrid>(c))
        interfaces |= PEER_SELECTION;
    if (as<GuiHtmlBox>(c))
        interfaces |= PEER_TEXT | PEER_HYPERTEXT;
    return interfaces;
}

std::string withoutMnemonic(const std::string& label) { return parseMnemonic(label).text; }

std::string ownName(GuiObject* c)
{
    if (auto* window = as<GuiWindow>(c))
        return window->appWindow ? window->appWindow->title : std::string();
    if (auto* button = as<GuiButton>(c))
        return button->label;
    if (auto* label = as<GuiLabel>(c))
        return label->text;
    if (auto* bar = as<GuiStatusBar>(c)) {
        std::string text;
        for (const GuiStatusField& field : bar->fields)
            if (!field.text.empty())
                text += (text.empty() ? "" : " ") + field.text;
        return text;
    }
    if (auto* menu = as<GuiMenu>(c)) {
        int index = -1;
        GuiMenuBar* bar = menuBarOf(menu, index);
        return withoutMnemonic(bar ? bar->entries[static_cast<std::size_t>(index)].title : menu->caption);
    }
    return {};
}

std::string labelBefore(GuiObject* control)
{
    const auto* siblings = siblingsOf(control);
    if (!siblings)
        return {};
    GuiObject* before = nullptr;
    for (const auto& sibling : *siblings) {
        if (sibling.get() == control)
            break;
        before = sibling.get();
    }
    auto* label = as<GuiLabel>(before);
    return label && labelsControl(*label, *control) ? label->text : std::string();
}

std::vector<GuiObject*> childControls(GuiObject* c)
{
    std::vector<GuiObject*> children;
    if (auto* window = as<GuiWindow>(c)) {
        // Open popups are shown by what opens them: a bar's menus below the bar, a combo
        // box's drop-down as its expanded state. A submenu has nothing to hang below: it
        // is the window's while it is open.
        for (const auto& child : window->children)
            if (!window->isOpenPopup(child.get()))
                children.push_back(child.get());
        for (GuiObject* popup : window->popups) {
            int title = -1;
            if (auto* menu = as<GuiMenu>(popup); menu && !menuBarOf(menu, title))
                children.push_back(menu);
        }
    } else if (auto* bar = as<GuiMenuBar>(c)) {
        for (const GuiMenuBarEntry& entry : bar->entries)
            if (entry.menu)
                children.push_back(entry.menu.get());
    } else if (auto* container = as<GuiContainer>(c)) {
        for (const auto& child : container->children)
            children.push_back(child.get());
    } else if (auto* splitter = as<GuiSplitterWindow>(c)) {
        for (GuiPanel* pane : {splitter->firstPane.get(), splitter->secondPane.get()})
            if (pane)
                children.push_back(pane);
    } else if (auto* grid = as<GuiPropertyGrid>(c); grid && grid->editor) {
        children.push_back(grid->editor);
    }
    return children;
}

int itemCount(GuiObject* c)
{
    if (auto* combo = as<GuiComboBox>(c))
        return combo->itemCount();
    if (auto* list = as<GuiListCtrl>(c))
        return list->itemCount();
    if (auto* menu = as<GuiMenu>(c))
        return static_cast<int>(menu->items.size());
    if (auto* tree = as<GuiTreeListCtrl>(c))
        return tree->visibleRowCount();
    if (auto* notebook = as<GuiNotebook>(c))
        return static_cast<int>(notebook->pages.size());
    if (auto* grid = as<GuiPropertyGrid>(c))
        return grid->rowCount();
    if (auto* html = as<GuiHtmlBox>(c))
        return html->linkCount();
    return 0;
}

ItemKey itemAt(GuiObject* c, int index)
{
    if (as<GuiListCtrl>(c) || as<GuiComboBox>(c))
        return {ItemKind::listItem, index};
    if (as<GuiMenu>(c))
        return {ItemKind::menuEntry, index};
    if (auto* tree = as<GuiTreeListCtrl>(c))
        return {ItemKind::treeRow, tree->visibleNodeAt(index)};
    if (as<GuiNotebook>(c))
        return {ItemKind::pageTab, index};
    if (as<GuiPropertyGrid>(c))
        return {ItemKind::propertyRow, index};
    return {ItemKind::link, index};
}

GuiMenuBar* menuBarOf(const GuiMenu* menu, int& index)
{
    // A bar's menu has no parent until it first opens, and its window while open.
    for (AppWindow* window : windowList) {
        GuiMenuBar* bar = window->root ? window->root->findMenuBar() : nullptr;
        for (std::size_t i = 0; bar && i < bar->entries.size(); ++i) {
            if (bar->entries[i].menu.get() == menu) {
                index = static_cast<int>(i);
                return bar;
            }
        }
    }
    index = -1;
    return nullptr;
}

bool objectShowing(GuiObject* object)
{
    if (auto* menu = as<GuiMenu>(object)) {
        int index = -1;
        GuiMenuBar* bar = menuBarOf(menu, index);
        GuiWindow* window = bar ? bar->window : menu->window;
        return window && window->isOpenPopup(menu);
    }
    for (GuiObject* o = object; o && o->parent; o = o->parent) {
        GuiObject* up = o->parent;
        if (auto* window = as<GuiWindow>(up)) {
            if (as<GuiMenu>(o) || as<GuiComboBoxDropDown>(o))
                return window->isOpenPopup(o);
            continue;
        }
        if (auto* bar = as<GuiMenuBar>(up)) {
            if (!bar->window || !bar->window->isOpenPopup(o))
                return false;
            continue;
        }
        if (auto* notebook = as<GuiNotebook>(up); notebook && notebook->currentPanel() != o)
            return false;
        if (o->width <= 0 || o->height <= 0)
            return false;
    }
    return object && object->width > 0 && object->height > 0;
}
