#pragma once
// The demo's menus: entries by table, the main window's menu bar, the recent submenu.
#include "core/gui_menu.h"

#include <initializer_list>

class GuiWindow;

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
