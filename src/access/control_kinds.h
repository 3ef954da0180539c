#pragma once
// What each class of control is on the bus: its role, its interfaces, the text that
// names it, the controls below it and the items it holds (rows, entries, tabs, links).
#include <atk/atk.h>

#include <string>
#include <vector>

class GuiMenu;
class GuiMenuBar;
class GuiObject;

// The kinds of items inside controls; a cell is an item inside a row.
enum class ItemKind { listItem, menuEntry, treeRow, treeCell, pageTab, propertyRow, propertyCell, link };

struct ItemKey {
    ItemKind kind = ItemKind::listItem;
    int index = 0;   // the item (a tree's node, a grid's row, a link by its order)
    int column = -1; // a cell's column, -1 for an item itself
    friend auto operator<=>(const ItemKey&, const ItemKey&) = default;
};

AtkRole controlRole(GuiObject* control);
unsigned controlInterfaces(GuiObject* control);
// The object a client sees for an object of the toolkit: a search field's editor is the
// field itself.
GuiObject* exposedObject(GuiObject* object);
// The visible text or label of the control; empty where it shows none.
std::string ownName(GuiObject* control);
// Else the text of the label just before it in its container, to its left or right above it.
std::string labelBefore(GuiObject* control);
// The controls below it that a client sees, in order.
std::vector<GuiObject*> childControls(GuiObject* control);
// The items below the controls: how many, and the key of each.
int itemCount(GuiObject* control);
ItemKey itemAt(GuiObject* control, int index);
// The text of a label as shown, without the '&' of its mnemonic.
std::string withoutMnemonic(const std::string& label);
// The menu bar that holds the menu as one of its titles' menus, with the title's index;
// none for a menu of no bar (a submenu).
GuiMenuBar* menuBarOf(const GuiMenu* menu, int& index);
// Whether each ancestor shows the object: the current page of a notebook, an open menu.
bool objectShowing(GuiObject* object);
