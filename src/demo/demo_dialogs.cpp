// The dialog openers of the "Dialoge" menu, the "Datei" menu and the function keys.
#include "controls/gui_button.h"
#include "core/gui_dialog.h"
#include "core/gui_menu.h"
#include "core/palette.h"
#include "demo/demo.h"
#include "demo/demo_menus.h"
#include "demo/demo_state.h"
#include "dialogs/gui_input_dialog.h"
#include "dialogs/gui_message_box.h"
#include "engine/app_window.h"
#include "text/gui_text_ctrl.h"

bool Demo::dispatchMenuCommand(AppWindow* window, int commandId)
{
    switch (commandId) {
    case 258:
    case 8192:
        openFileDialog(*this, window, {});
        return true;
    case 8193:
        openFileDialog(*this, window, {".png"});
        return true;
    case 259:
    case 8194:
        openSaveDialog(*this, window);
        return true;
    case 8195:
        openColorPicker(window);
        return true;
    case 8196:
        openTestDialog(window);
        return true;
    case 8197:
        showMessageBox("Eine Meldung mit nur einem Button.", "Meldung", GUI_MB_ICON_INFORMATION | GUI_MB_CENTER, -1,
                       -1);
        return true;
    case 8198:
        showMessageBox("Mit OK bestätigen oder abbrechen. Enter bricht hier ab.", "Bestätigung",
                       GUI_MB_OK | GUI_MB_CANCEL | GUI_MB_ICON_WARNING | GUI_MB_CENTER | GUI_MB_DEFAULT_2, -1, -1);
        return true;
    case 8199:
        showMessageBox("Soll die Demo wirklich weiterlaufen?", "Frage",
                       GUI_MB_YES | GUI_MB_NO | GUI_MB_ICON_QUESTION | GUI_MB_CENTER, -1, -1);
        return true;
    case 8200:
        showMessageBox("Soll die Demo wirklich weiterlaufen?", "Frage",
                       GUI_MB_YES | GUI_MB_NO | GUI_MB_CANCEL | GUI_MB_ICON_ERROR | GUI_MB_CENTER | GUI_MB_DEFAULT_3,
                       -1, -1);
        return true;
    case 8201:
        showMessageBox("Diese Meldung bleibt über allen Fenstern, wenn der Fenstermanager das unterstützt.",
                       "Im Vordergrund", GUI_MB_ICON_INFORMATION | GUI_MB_CENTER | GUI_MB_ON_TOP, -1, -1);
        return true;
    case 8202:
        showInputDialog("Neuer Name:", "Eingabe", "Rechteck", 0);
        return true;
    case 8203:
        showInputDialog("Beschriftung (Enter beginnt eine neue Zeile):", "Eingabe, mehrzeilig", "Erste Zeile",
                        GUI_INPUT_MULTILINE);
        return true;
    default:
        return false;
    }
}

void Demo::openTestDialog(AppWindow*)
{
    AppWindow* window = createDialogWindow("VezIravav 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480,
                                           SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE, palette::dialog);
    if (!window)
        return;
    auto* dialog = static_cast<GuiDialog*>(window->root.get());
    auto* bar = new GuiMenuBar(nullptr, -1, palette::face, "MenuBar", defaultFont);
    dialog->addChild(bar);
    GuiMenu* file = demoMenu(
        "Datei", 220, "file",
        {{257, "&New", "file_new"}, {258, "Ö&ffnen...", "file_open"}, {0, "Zu&letzt verwendet", "file_recent"}});
    file->items[2]->hasSubmenu = true;
    file->items[2]->onOpen = populateRecentMenu;
    GuiMenu* edit = demoMenu(
        "Bearbeiten", 220, "edit",
        {{2001, "Rückgängig", "edit_undo"}, {2002, "Wiederholen", "edit_redo"}, {0, "Erweitert", "edit_advanced"}});
    bar->addMenu("&Datei", file);
    bar->addMenu("&Bearbeiten", edit);

    auto* ok = new GuiButton(nullptr, 1, 10, 50, 100, 25, palette::face, "Ok", defaultFont, 0);
    ok->tooltip = "Übernehmen und schließen";
    ok->name = "ok";
    dialog->addChild(ok);
    auto* cancel = new GuiButton(nullptr, 0, 10, 80, 100, 25, palette::face, "Cancel", defaultFont, 0);
    cancel->tooltip = "Verwerfen und schließen";
    cancel->name = "cancel";
    dialog->addChild(cancel);
    auto* text = new GuiTextCtrl(nullptr, -1, 10, 220, 1004, 22, palette::white, defaultFace, 0);
    text->tooltip = "Textfeld im Testdialog";
    text->name = "text";
    dialog->addChild(text);

    openModal(dialog);
    dialog->setFocus(text);
    activeEditor = text;
}

// The file dialogs and the colour picker arrive with the dialogs that are still to be
// built; until then their commands are taken and open nothing.
void openFileDialog(Demo&, AppWindow*, const std::vector<std::string>&) {}
void openSaveDialog(Demo&, AppWindow*) {}
void Demo::openColorPicker(AppWindow*) {}
