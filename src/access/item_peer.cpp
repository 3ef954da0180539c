// ItemPeer: rows, entries, tabs, cells and links, read from their control by key.
#include "access/item_peer.h"

#include "access/client_input.h"
#include "access/control_peer.h"
#include "access/html_text.h"
#include "access/peer_registry.h"
#include "core/gui_menu.h"
#include "core/gui_menu_bar.h"
#include "core/gui_window.h"
#include "core/mnemonic.h"
#include "engine/vez_iravav.h"
#include "html/gui_html_box.h"
#include "layout/gui_notebook.h"
#include "lists/gui_combo_box.h"
#include "lists/gui_list_ctrl.h"
#include "lists/gui_property_grid.h"
#include "lists/gui_tree_list_ctrl.h"

#include <algorithm>

namespace {

template <typename T>
T* as(GuiObject* object)
{
    return dynamic_cast<T*>(object);
}

constexpr int propertyCells = 2; // a row's name and its value

std::string treeCell(GuiTreeListCtrl* tree, int node, int column)
{
    const TreeNode* n = tree->nodeAt(node);
    if (!n || column < 0 || column >= static_cast<int>(n->cells.size()))
        return {};
    return n->cells[static_cast<std::size_t>(column)];
}

// The visible row of a node, -1 while a closed parent hides it.
const GuiMenuItem* entryOf(GuiObject* control, int index)
{
    auto* menu = as<GuiMenu>(control);
    if (!menu || index < 0 || index >= static_cast<int>(menu->items.size()))
        return nullptr;
    return menu->items[static_cast<std::size_t>(index)].get();
}

// An entry is chosen in its open menu by the keys: highlighted, then Return.
void chooseEntry(ClientInput& input, GuiMenu* menu, int index)
{
    menu->highlighted = index;
    menu->markDirty();
    input.key(menu->window, SDLK_RETURN);
}

} // namespace

AtkRole itemRole(const ItemKey& key, GuiObject* control)
{
    switch (key.kind) {
    case ItemKind::listItem:
        return ATK_ROLE_LIST_ITEM;
    case ItemKind::menuEntry: {
        const GuiMenuItem* entry = entryOf(control, key.index);
        return !entry ? ATK_ROLE_SEPARATOR : entry->hasSubmenu ? ATK_ROLE_MENU : ATK_ROLE_MENU_ITEM;
    }
    case ItemKind::treeRow:
    case ItemKind::propertyRow:
        return ATK_ROLE_TABLE_ROW;
    case ItemKind::treeCell:
    case ItemKind::propertyCell:
        return ATK_ROLE_TABLE_CELL;
    case ItemKind::pageTab:
        return ATK_ROLE_PAGE_TAB;
    case ItemKind::link:
        return ATK_ROLE_LINK;
    }
    return ATK_ROLE_UNKNOWN;
}

unsigned itemInterfaces(const ItemKey& key)
{
    const bool cell = key.kind == ItemKind::treeCell || key.kind == ItemKind::propertyCell;
    return cell ? unsigned{PEER_COMPONENT} : unsigned{PEER_COMPONENT | PEER_ACTION};
}

ItemPeer::ItemPeer(ControlPeer& owner, ItemKey key)
    : Peer(itemInterfaces(key), itemRole(key, owner.control())), owner(owner), itemKey(key)
{
}

GuiObject* ItemPeer::control() const { return valid ? owner.control() : nullptr; }

bool ItemPeer::alive() const { return control() != nullptr; }

std::string ItemPeer::name()
{
    GuiObject* c = control();
    switch (itemKey.kind) {
    case ItemKind::listItem:
        if (auto* combo = as<GuiComboBox>(c))
            return combo->itemAt(itemKey.index) ? combo->itemAt(itemKey.index)->text : std::string();
        if (auto* list = as<GuiListCtrl>(c))
            return list->itemAt(itemKey.index) ? list->itemAt(itemKey.index)->text : std::string();
        return {};
    case ItemKind::menuEntry: {
        const GuiMenuItem* entry = entryOf(c, itemKey.index);
        return entry ? withoutMnemonic(entry->text) : std::string();
    }
    case ItemKind::treeRow:
        return treeCell(as<GuiTreeListCtrl>(c), itemKey.index, 0);
    case ItemKind::treeCell:
        return treeCell(as<GuiTreeListCtrl>(c), itemKey.index, itemKey.column);
    case ItemKind::pageTab: {
        auto* notebook = as<GuiNotebook>(c);
        return itemKey.index < static_cast<int>(notebook->pages.size())
                   ? notebook->pages[static_cast<std::size_t>(itemKey.index)].title
                   : std::string();
    }
    case ItemKind::propertyRow:
    case ItemKind::propertyCell: {
        const PropertyRow* row = as<GuiPropertyGrid>(c)->row(itemKey.index);
        if (!row)
            return {};
        return itemKey.column == 1 ? row->value : row->name;
    }
    case ItemKind::link: {
        const HtmlText text = htmlText(*as<GuiHtmlBox>(c));
        return itemKey.index < static_cast<int>(text.links.size()) ? text.links[static_cast<std::size_t>(itemKey.index)].words
                                                                   : std::string();
    }
    }
    return {};
}

std::string ItemPeer::scriptName()
{
    GuiObject* c = control();
    if (!c || itemKey.column >= 0)
        return {};
    switch (itemKey.kind) {
    case ItemKind::menuEntry: {
        const GuiMenuItem* entry = entryOf(c, itemKey.index);
        return entry ? entry->name : std::string();
    }
    case ItemKind::pageTab: {
        auto* notebook = as<GuiNotebook>(c);
        return itemKey.index < static_cast<int>(notebook->pages.size())
                   ? notebook->pages[static_cast<std::size_t>(itemKey.index)].name
                   : std::string();
    }
    case ItemKind::propertyRow: {
        const PropertyRow* row = as<GuiPropertyGrid>(c)->row(itemKey.index);
        return row ? row->name : std::string();
    }
    default:
        return {};
    }
}

std::string ItemPeer::description()
{
    if (itemKey.kind != ItemKind::link)
        return {};
    const HtmlText text = htmlText(*as<GuiHtmlBox>(control()));
    return itemKey.index < static_cast<int>(text.links.size()) ? text.links[static_cast<std::size_t>(itemKey.index)].target
                                                               : std::string();
}

Peer* ItemPeer::parent()
{
    if (!alive())
        return nullptr;
    if (itemKey.column >= 0)
        return owner.item({itemKey.kind == ItemKind::treeCell ? ItemKind::treeRow : ItemKind::propertyRow, itemKey.index});
    return &owner;
}

int ItemPeer::childCount()
{
    GuiObject* c = control();
    switch (itemKey.kind) {
    case ItemKind::treeRow:
        return std::max(as<GuiTreeListCtrl>(c)->columnCount(), 1);
    case ItemKind::propertyRow:
        return propertyCells;
    case ItemKind::pageTab:
        return as<GuiNotebook>(c)->pagePanel(itemKey.index) ? 1 : 0;
    default:
        return 0;
    }
}

Peer* ItemPeer::child(int index)
{
    if (index < 0 || index >= childCount())
        return nullptr;
    switch (itemKey.kind) {
    case ItemKind::treeRow:
        return owner.item({ItemKind::treeCell, itemKey.index, index});
    case ItemKind::propertyRow:
        return owner.item({ItemKind::propertyCell, itemKey.index, index});
    case ItemKind::pageTab:
        return owner.registry().peerFor(as<GuiNotebook>(control())->pagePanel(itemKey.index));
    default:
        return nullptr;
    }
}

int ItemPeer::indexInParent()
{
    if (!alive())
        return -1;
    if (itemKey.column >= 0)
        return itemKey.column;
    const int controls = owner.controlChildCount();
    if (itemKey.kind == ItemKind::treeRow) {
        const int row = as<GuiTreeListCtrl>(control())->visibleRowOf(itemKey.index);
        return row < 0 ? -1 : controls + row;
    }
    return controls + itemKey.index;
}

bool ItemPeer::expandable()
{
    if (itemKey.kind != ItemKind::treeRow)
        return false;
    const TreeNode* node = as<GuiTreeListCtrl>(control())->nodeAt(itemKey.index);
    return node && !node->children.empty();
}

bool ItemPeer::expanded() { return expandable() && as<GuiTreeListCtrl>(control())->isExpanded(itemKey.index); }

void ItemPeer::addStates(AtkStateSet* set)
{
    GuiObject* c = control();
    for (AtkStateType state : {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE})
        atk_state_set_add_state(set, state);
    SDL_Rect r{0, 0, 0, 0};
    if (bounds(r) && r.w > 0 && r.h > 0)
        atk_state_set_add_state(set, ATK_STATE_SHOWING);
    if (itemKey.column >= 0)
        return;
    atk_state_set_add_state(set, ATK_STATE_SELECTABLE);
    if (itemKey.kind != ItemKind::treeRow && owner.selectedItem() == itemKey.index) {
        atk_state_set_add_state(set, ATK_STATE_SELECTED);
    } else if (auto* tree = as<GuiTreeListCtrl>(c); tree && tree->selected == itemKey.index) {
        atk_state_set_add_state(set, ATK_STATE_SELECTED);
    }
    if (expandable()) {
        atk_state_set_add_state(set, ATK_STATE_EXPANDABLE);
        if (expanded())
            atk_state_set_add_state(set, ATK_STATE_EXPANDED);
    }
    if (auto* menu = as<GuiMenu>(c); menu && menu->highlighted == itemKey.index)
        atk_state_set_add_state(set, ATK_STATE_FOCUSED);
}

bool ItemPeer::bounds(SDL_Rect& r)
{
    GuiObject* c = control();
    if (!c)
        return false;
    switch (itemKey.kind) {
    case ItemKind::listItem:
        if (auto* list = as<GuiListCtrl>(c))
            return list->shownRowRect(itemKey.index, r);
        return false;
    case ItemKind::menuEntry: {
        auto* menu = as<GuiMenu>(c);
        if (!objectShowing(menu))
            return false;
        r = {menu->x, menu->y + itemKey.index * menu->itemHeight(), menu->width, menu->itemHeight()};
        return true;
    }
    case ItemKind::treeRow:
    case ItemKind::treeCell: {
        auto* tree = as<GuiTreeListCtrl>(c);
        const int row = tree->visibleRowOf(itemKey.index);
        if (row < 0 || !tree->shownRowRect(row, r))
            return false;
        if (itemKey.column >= 0 && tree->columnAt(itemKey.column)) {
            int left = tree->x - tree->scrollX;
            for (int i = 0; i < itemKey.column; ++i)
                left += tree->columnAt(i)->width;
            r.x = left;
            r.w = tree->columnAt(itemKey.column)->width;
        }
        return true;
    }
    case ItemKind::pageTab: {
        auto* notebook = as<GuiNotebook>(c);
        if (itemKey.index >= static_cast<int>(notebook->pages.size()))
            return false;
        const NotebookPage& page = notebook->pages[static_cast<std::size_t>(itemKey.index)];
        r = {notebook->x + page.tabX, notebook->y, page.tabWidth, GuiNotebook::tabHeight};
        return true;
    }
    case ItemKind::propertyRow:
    case ItemKind::propertyCell:
        r = as<GuiPropertyGrid>(c)->rowRect(itemKey.index);
        return r.w > 0 && r.h > 0;
    case ItemKind::link: {
        auto* html = as<GuiHtmlBox>(c);
        const HtmlText text = htmlText(*html);
        if (itemKey.index >= static_cast<int>(text.links.size()))
            return false;
        const SDL_Rect& box = html->links[text.links[static_cast<std::size_t>(itemKey.index)].firstBox].rect;
        r = {html->x + box.x, html->y + box.y - html->scrollY, box.w, box.h};
        return true;
    }
    }
    return false;
}

SDL_Point ItemPeer::screenOrigin() { return owner.screenOrigin(); }

bool ItemPeer::grabFocus() { return itemKey.column < 0 && choose(); }

// ---------------------------------------------------------------------------
// Actions

int ItemPeer::actionCount() { return itemKey.column >= 0 ? 0 : expandable() ? 2 : 1; }

const char* ItemPeer::actionName(int index)
{
    if (index == 1)
        return expanded() ? "collapse" : "expand";
    switch (itemKey.kind) {
    case ItemKind::menuEntry:
    case ItemKind::pageTab:
    case ItemKind::link:
        return "click";
    default:
        return "activate";
    }
}

std::string ItemPeer::actionKeys(int index)
{
    if (index == 1)
        return expanded() ? "Left" : "Right";
    if (const GuiMenuItem* entry = itemKey.kind == ItemKind::menuEntry ? entryOf(control(), itemKey.index) : nullptr) {
        const Mnemonic m = parseMnemonic(entry->text);
        return m.offset < 0 ? std::string() : m.text.substr(static_cast<std::size_t>(m.offset), static_cast<std::size_t>(m.length));
    }
    return itemKey.kind == ItemKind::link ? "Return" : std::string();
}

bool ItemPeer::doAction(int index)
{
    if (!alive())
        return false;
    if (index == 1) {
        auto* tree = as<GuiTreeListCtrl>(control());
        // What a press on the row's expander does.
        tree->setExpanded(itemKey.index, !tree->isExpanded(itemKey.index), true);
        return true;
    }
    return choose();
}

bool ItemPeer::choose()
{
    GuiObject* c = control();
    ClientInput& input = owner.registry().input();
    switch (itemKey.kind) {
    case ItemKind::listItem:
        // What a press on the row does.
        if (auto* combo = as<GuiComboBox>(c))
            combo->selectAndClose(itemKey.index);
        else
            as<GuiListCtrl>(c)->setSelection(itemKey.index);
        return true;
    case ItemKind::treeRow:
        as<GuiTreeListCtrl>(c)->setSelection(itemKey.index, true);
        return true;
    case ItemKind::pageTab:
        as<GuiNotebook>(c)->setCurrentPage(itemKey.index);
        return true;
    case ItemKind::menuEntry: {
        auto* menu = as<GuiMenu>(c);
        const GuiMenuItem* entry = entryOf(c, itemKey.index);
        if (!entry)
            return false;
        if (!objectShowing(menu)) {
            int title = -1;
            GuiMenuBar* bar = menuBarOf(menu, title);
            if (!bar || !bar->openMenu(title))
                return false;
        }
        const int at = itemKey.index;
        input.then([menu, at, &input, life = owner.life()] {
            if (!life.expired() && objectShowing(menu))
                chooseEntry(input, menu, at);
        });
        return true;
    }
    case ItemKind::propertyRow: {
        auto* grid = as<GuiPropertyGrid>(c);
        grid->ensureRowVisible(itemKey.index);
        const SDL_Rect row = grid->rowRect(itemKey.index);
        SDL_Point middle{0, 0};
        // The name's cell: a press there selects the row without editing it.
        const SDL_Rect nameCell{row.x, row.y, std::max(row.w / 4, 1), row.h};
        if (!ClientInput::shownMiddle(grid, nameCell, middle))
            return false;
        input.click(grid->window, middle);
        return true;
    }
    case ItemKind::link: {
        auto* html = as<GuiHtmlBox>(c);
        if (!html->window)
            return false;
        ClientInput::reveal(html);
        html->focusLink(itemKey.index);
        if (owner.registry().engine()->keyboardNavigation) {
            html->window->setFocus(html);
            html->focusLink(itemKey.index);
            input.key(html->window, SDLK_RETURN);
            return true;
        }
        SDL_Rect r{0, 0, 0, 0};
        SDL_Point middle{0, 0};
        if (!bounds(r) || !ClientInput::shownMiddle(html, r, middle))
            return false;
        input.click(html->window, middle);
        return true;
    }
    default:
        return false;
    }
}
