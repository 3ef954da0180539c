#pragma once
// The demo's menus: entries by table, the main window's menu bar, the recent submenu.
#include "core/gui_menu.h"

#include <initializer_list>

class GuiWindow;

// The width of the demo's menus; the "Dialoge" menu's longer labels take more.
constexpr int menuWidth = 220;
constexpr int dialogsMenuWidth = 300;

// The command of "Beenden", which ends the application.
constexpr int quitCommand = 0xFFFE;

struct MenuEntry {
    int id;
    const char* label;
    const char* name;
};

// A white, persistent menu of the given width with one entry per row.
GuiMenu* demoMenu(const char* text, int width, const char* name, std::initializer_list<MenuEntry> entries);
// Adds the menu bar with "&Datei", "&Bearbeiten", "D&ialoge" and "&Hilfe" to the window.
void buildMainMenus(GuiWindow* root);
// Fills the recent-files submenu afresh each time it opens.
void populateRecentMenu(GuiMenu* submenu);
