#pragma once
// Menus from one table: each title of a menu bar with its entries, each entry with its
// label, the name scripts use and what choosing it does. An entry with entries of its own
// opens them as a submenu; an entry without a label is an empty row.
#include <functional>
#include <string>
#include <vector>

class GuiMenuBar;

// Every member has its default, so that a table may leave out what it does not need.
struct GuiMenuEntry {
    std::string label{}; // '&' before the mnemonic, "&&" for an ampersand
    std::string name{};
    std::function<void()> onChosen{};
    std::vector<GuiMenuEntry> submenu{};
};

struct GuiMenuTitle {
    std::string label{}; // '&' before the mnemonic
    std::string name{};  // the menu's, for scripts ("move_to file")
    std::vector<GuiMenuEntry> entries{};
};

// Appends the titles with their menus to the bar, in the default font. Every entry gets a
// command id of its own, counted on from nextId, which GUI_EVENT_MENU carries.
void addMenuTable(GuiMenuBar& bar, const std::vector<GuiMenuTitle>& titles, int& nextId);
