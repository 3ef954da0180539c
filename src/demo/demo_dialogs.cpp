// The dialog openers of the "Dialoge" menu, the "Datei" menu and the function keys.
#include "controls/gui_button.h"
#include "core/gui_dialog.h"
#include "core/gui_menu.h"
#include "core/gui_menu_bar.h"
#include "core/palette.h"
#include "demo/demo.h"
#include "demo/demo_menus.h"
#include "demo/demo_state.h"
#include "dialogs/dialog_window.h"
#include "dialogs/gui_color_picker_dialog.h"
#include "dialogs/gui_input_dialog.h"
#include "dialogs/gui_message_box.h"
#include "dialogs/gui_open_file_dialog.h"
#include "dialogs/gui_save_file_dialog.h"
#include "engine/app_window.h"
#include "text/gui_text_ctrl.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

constexpr int fileDialogWidth = 480;
constexpr int fileDialogHeight = 420;
constexpr int colorPickerWidth = 320;
constexpr int colorPickerHeight = 310;

// The test dialog: its two buttons one above the other below the menu bar, and a text
// field lower down that is wider than the window.
constexpr int testDialogWidth = 640;
constexpr int testDialogHeight = 480;
constexpr int testInset = 10;
constexpr int okTop = 50;
constexpr int cancelTop = 80;
constexpr int testButtonWidth = 100;
constexpr int testButtonHeight = 25;
constexpr int testFieldTop = 220;
constexpr int testFieldWidth = 1004;
constexpr int testFieldHeight = 22;

template <typename Dialog, typename... Arguments>
void openOnOwnWindow(VezIravav* engine, const std::string& title, int width, int height, Arguments&&... arguments)
{
    if (engine)
        openDialogWindow<Dialog>(*engine, title, width, height, std::forward<Arguments>(arguments)...);
}

std::string fileDialogStart()
{
    // getenv returns null when HOME is not set, and a std::string must not be built from null; the
    // root directory then takes its place.
    const char* home = std::getenv("HOME");
    return home ? home : "/";
}

} // namespace

// Returns true only for an id with a case here. onWidgetEvent stops on true and goes on to its
// quit check on false: 258 and 8192 both open the file dialog, while 2001 and 0xFFFE end in the
// default branch.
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
        // GUI_MB_DEFAULT_2 makes the second button, Cancel, the default, which is what the text
        // tells the user about Enter. Changing the set of buttons can shift what this flag refers
        // to.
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
    AppWindow* window =
        createDialogWindow("VezIravav 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, testDialogWidth,
                           testDialogHeight, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE, palette::dialog);
    if (!window)
        return;
    auto* dialog = static_cast<GuiDialog*>(window->root.get());
    auto* bar = new GuiMenuBar(nullptr, -1, palette::face, "MenuBar", defaultFont);
    dialog->addChild(bar);
    GuiMenu* file = demoMenu(
        "Datei", menuWidth, "file",
        {{257, "&New", "file_new"}, {258, "Ö&ffnen...", "file_open"}, {0, "Zu&letzt verwendet", "file_recent"}});
    file->items[2]->hasSubmenu = true;
    file->items[2]->onOpen = populateRecentMenu;
    GuiMenu* edit = demoMenu(
        "Bearbeiten", menuWidth, "edit",
        {{2001, "Rückgängig", "edit_undo"}, {2002, "Wiederholen", "edit_redo"}, {0, "Erweitert", "edit_advanced"}});
    bar->addMenu("&Datei", file);
    bar->addMenu("&Bearbeiten", edit);

    auto* ok = new GuiButton(nullptr, 1, testInset, okTop, testButtonWidth, testButtonHeight, palette::face, "Ok",
                             defaultFont, 0);
    ok->tooltip = "Übernehmen und schließen";
    ok->name = "ok";
    dialog->addChild(ok);
    auto* cancel = new GuiButton(nullptr, 0, testInset, cancelTop, testButtonWidth, testButtonHeight, palette::face,
                                 "Cancel", defaultFont, 0);
    cancel->tooltip = "Verwerfen und schließen";
    cancel->name = "cancel";
    dialog->addChild(cancel);
    auto* text = new GuiTextCtrl(nullptr, -1, testInset, testFieldTop, testFieldWidth, testFieldHeight, palette::white,
                                 defaultFace, 0);
    text->tooltip = "Textfeld im Testdialog";
    text->name = "text";
    dialog->addChild(text);

    openModal(dialog);
    dialog->setFocus(text);
    activeEditor = text;
}

void openFileDialog(Demo& demo, AppWindow* window, const std::vector<std::string>& filters)
{
    // Without a window the demo itself serves as the engine, so the dialog can also be opened when
    // no window is at hand.
    openOnOwnWindow<GuiOpenFileDialog>(window ? window->engine : &demo, "Datei öffnen", fileDialogWidth,
                                       fileDialogHeight, fileDialogStart(), filters);
}

void openSaveDialog(Demo& demo, AppWindow* window)
{
    openOnOwnWindow<GuiSaveFileDialog>(window ? window->engine : &demo, "Datei speichern", fileDialogWidth,
                                       fileDialogHeight, fileDialogStart(), std::vector<std::string>{},
                                       "unbenannt.txt");
}

void Demo::openColorPicker(AppWindow* window)
{
    constexpr std::uint32_t initialColour = packedColour(SDL_Color{40, 90, 220, 255});
    openOnOwnWindow<GuiColorPickerDialog>(window ? window->engine : this, "Farbe wählen", colorPickerWidth,
                                          colorPickerHeight, initialColour);
}
