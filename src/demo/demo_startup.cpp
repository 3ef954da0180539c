// Start-up of the demo's main window: menu bar and menus, showcase, layout check,
// status bar and the initial focus.
#include "controls/gui_button_group.h"
#include "controls/gui_status_bar.h"
#include "core/gui_menu.h"
#include "core/gui_window.h"
#include "demo/demo.h"
#include "demo/demo_state.h"
#include "engine/app_window.h"
#include "text/gui_text_ctrl.h"

namespace {

constexpr SDL_Color white{255, 255, 255, 255};

struct MenuEntry {
    int id;
    const char* label;
    const char* name;
};

GuiMenu* demoMenu(const char* text, int width, const char* name, std::initializer_list<MenuEntry> entries)
{
    auto* menu = new GuiMenu(nullptr, -1, 0, 0, width, 0, white, text, defaultFont);
    menu->persistent = true;
    menu->name = name;
    for (const MenuEntry& e : entries) {
        auto item = std::make_unique<GuiMenuItem>(e.id, e.label);
        item->name = e.name;
        menu->items.push_back(std::move(item));
    }
    return menu;
}

void buildMenus(GuiWindow* root)
{
    mainMenuBar = new GuiMenuBar(nullptr, -1, SDL_Color{192, 192, 192, 255}, "MenuBar", defaultFont);
    root->addChild(mainMenuBar);

    GuiMenu* file = demoMenu("Datei", 220, "file",
                             {{257, "&Neu", "file_new"},
                              {258, "Ö&ffnen...", "file_open"},
                              {0, "Zu&letzt verwendet", "file_recent"},
                              {259, "&Speichern...", "file_save"},
                              {0xFFFE, "Beenden", "file_quit"}});
    file->items[2]->hasSubmenu = true;
    file->items[2]->onOpen = populateRecentMenu;
    GuiMenu* edit = demoMenu("Bearbeiten", 220, "edit",
                             {{2001, "Rückgängig", "edit_undo"},
                              {2002, "Wiederholen", "edit_redo"},
                              {0, "Erweitert", "edit_advanced"}});
    GuiMenu* dialogs = demoMenu("Dialoge", 300, "dialogs",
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
    GuiMenu* help = demoMenu("Help", 220, "help",
                             {{2003, "Rückgängig", "help_undo"},
                              {2004, "Wiederholen", "help_redo"},
                              {0, "Erweitert", "help_advanced"}});
    mainMenuBar->addMenu("&Datei", file);
    mainMenuBar->addMenu("&Bearbeiten", edit);
    mainMenuBar->addMenu("D&ialoge", dialogs);
    mainMenuBar->addMenu("&Hilfe", help);
}

GuiTextCtrl* textField(GuiWindow* root, int x, int y, int w, int h, unsigned style, const char* tooltip,
                       const char* name)
{
    auto* field = new GuiTextCtrl(nullptr, -1, x, y, w, h, white, defaultFace, style);
    field->tooltip = tooltip;
    field->name = name;
    root->addChild(field);
    return field;
}

// The parts of the showcase the frame needs: the multi-line field and the event log.
void buildShowcase(GuiWindow* root)
{
    multiLineText = textField(root, 610, 79, 620, 100, GUI_TEXT_MULTILINE, "Mehrzeiliges Textfeld", "text_multiline");
    multiLineText->setText("Das ist ein langer Text mit einem Tab\tund einiges Newlines.\n"
                           "Ich hoffe dies funktioniert problemlos!");
    eventLog = textField(root, 610, 513, 620, 100, GUI_TEXT_MULTILINE | GUI_TEXT_READONLY,
                         "Was die Controls melden (appendText)", "log");
}

void checkLayout()
{
    constexpr int columnBottoms[] = {712, 805, 928, 928};
    constexpr int contentBottom = 928;
    constexpr int statusBarTop = 938;
    for (int bottom : columnBottoms)
        if (bottom > statusBarTop)
            SDL_Log("Demo-Layout: Spalte endet bei y=%d, unter dem Inhaltsbereich (%d)", bottom, contentBottom);
}

void buildStatusBar(GuiWindow* root)
{
    statusBar = new GuiStatusBar(nullptr, -1, SDL_Color{240, 240, 240, 255}, defaultFont);
    root->addChild(statusBar);
    statusBar->tooltip = "Statusleiste";
    statusBar->name = "statusbar";
    statusBar->y = 938;
    statusBar->setFields({-1, 200});
    statusBar->setFieldText("Bereit", 0);
    statusBar->setFieldText("rurivever Demo", 1);
}

} // namespace

void populateRecentMenu(GuiMenu* submenu)
{
    submenu->items.clear();
    for (int i = 1; i <= 3; ++i) {
        auto item = std::make_unique<GuiMenuItem>(1099 + i, "Didel &" + std::to_string(i));
        item->name = "recent" + std::to_string(i);
        submenu->items.push_back(std::move(item));
    }
}

AppWindow* buildDemoMainWindow(Demo& demo)
{
    mainWindow = demo.createWindow("VezIravav", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1900, 960,
                                   SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE, SDL_Color{200, 200, 200, 255});
    if (!mainWindow)
        return nullptr;
    GuiWindow* root = mainWindow->root.get();
    demo.toggleGroup = std::make_unique<GuiButtonGroup>();
    buildMenus(root);
    buildShowcase(root);
    checkLayout();
    buildStatusBar(root);
    root->setFocus(multiLineText);
    demo.activeEditor = multiLineText;
    return mainWindow;
}
