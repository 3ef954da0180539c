// The demo's menus: the main window's menu bar and the recent-files submenu.
#include "demo/demo_menus.h"

#include "core/gui_menu_bar.h"
#include "core/gui_window.h"
#include "core/palette.h"
#include "demo/demo_state.h"
#include "engine/vez_iravav.h"

GuiMenu* demoMenu(const char* text, int width, const char* name, std::initializer_list<MenuEntry> entries)
{
    auto* menu = new GuiMenu(nullptr, -1, 0, 0, width, 0, palette::white, text, defaultFont);
    menu->persistent = true;
    menu->name = name;
    for (const MenuEntry& e : entries) {
        auto item = std::make_unique<GuiMenuItem>(e.id, e.label);
        item->name = e.name;
        menu->items.push_back(std::move(item));
    }
    return menu;
}

void buildMainMenus(GuiWindow* root)
{
    mainMenuBar = new GuiMenuBar(nullptr, -1, palette::face, "MenuBar", defaultFont);
    root->addChild(mainMenuBar);

    GuiMenu* file = demoMenu("Datei", menuWidth, "file",
                             {{257, "&Neu", "file_new"},
                              {258, "Ö&ffnen...", "file_open"},
                              {0, "Zu&letzt verwendet", "file_recent"},
                              {259, "&Speichern...", "file_save"},
                              {quitCommand, "Beenden", "file_quit"}});
    file->items[2]->hasSubmenu = true;
    file->items[2]->onOpen = populateRecentMenu;
    GuiMenu* edit = demoMenu(
        "Bearbeiten", menuWidth, "edit",
        {{2001, "Rückgängig", "edit_undo"}, {2002, "Wiederholen", "edit_redo"}, {0, "Erweitert", "edit_advanced"}});
    GuiMenu* dialogs = demoMenu("Dialoge", dialogsMenuWidth, "dialogs",
                                {{8192, "Datei öffnen... (F7)", "dlg_open"},
                                 {8193, "Datei öffnen, nur .png...", "dlg_open_png"},
                                 {8194, "Datei speichern... (F8)", "dlg_save"},
                                 {8195, "Farbe wählen... (F9)", "dlg_color"},
                                 {8196, "Testdialog... (F3)", "dlg_test"},
                                 {8197, "Meldung: Information, OK", "dlg_msg_ok"},
                                 {8198, "Meldung: Warnung, Enter bricht ab", "dlg_msg_ok_cancel"},
                                 {8199, "Meldung: Frage, Ja/Nein", "dlg_msg_yes_no"},
                                 {8200, "Meldung: Fehler, Ja/Nein/Abbrechen", "dlg_msg_yes_no_cancel"},
                                 {8201, "Meldung: im Vordergrund", "dlg_msg_on_top"},
                                 {8202, "Eingabe...", "dlg_input"},
                                 {8203, "Eingabe, mehrzeilig...", "dlg_input_multi"}});
    GuiMenu* help = demoMenu(
        "Help", menuWidth, "help",
        {{2003, "Rückgängig", "help_undo"}, {2004, "Wiederholen", "help_redo"}, {0, "Erweitert", "help_advanced"}});
    mainMenuBar->addMenu("&Datei", file);
    mainMenuBar->addMenu("&Bearbeiten", edit);
    mainMenuBar->addMenu("D&ialoge", dialogs);
    mainMenuBar->addMenu("&Hilfe", help);
}

void populateRecentMenu(GuiMenu* submenu)
{
    constexpr int recentCount = 3;
    constexpr int firstRecentId = 1100;
    submenu->items.clear();
    for (int i = 1; i <= recentCount; ++i) {
        auto item = std::make_unique<GuiMenuItem>(firstRecentId + i - 1, "Didel &" + std::to_string(i));
        item->name = "recent" + std::to_string(i);
        submenu->items.push_back(std::move(item));
    }
}
