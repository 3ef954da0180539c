// The event hook: widget events (log, dialog results, menu commands) and input events
// (window bookkeeping, modal routing, shortcuts, handing on to the window).
#include "controls/gui_label.h"
#include "core/gui_event.h"
#include "core/gui_menu_bar.h"
#include "core/gui_window.h"
#include "demo/demo.h"
#include "demo/demo_menus.h"
#include "demo/demo_state.h"
#include "dialogs/gui_color_picker_dialog.h"
#include "dialogs/gui_file_dialog.h"
#include "dialogs/gui_input_dialog.h"
#include "dialogs/gui_message_box.h"
#include "dialogs/modal_routing.h"
#include "engine/app_window.h"
#include "text/gui_text_ctrl.h"

#include <algorithm>

namespace {

// A command id sits in the low 16 bits of an event's value.
constexpr int commandMask = 0xFFFF;
// Where the F4 sample box asks to be placed; it is centred all the same.
constexpr int sampleBoxX = 200;
constexpr int sampleBoxY = 800;

const char* const sampleBoxText =
    "Das ist nur eine simple MessageBox mit einem sehr langen Text um zu sehen ob die Zeilentrennung gut "
    "funktioniert!\n\nHier geht es weiter!";

// Tries the dialog types that carry a value first and falls back to the plain result code, which
// covers the message boxes. A value is shown only if the result is OK and the dialog itself
// reports one; otherwise the line says "abgebrochen".
std::string resultLine(GuiObject* source, int result)
{
    const bool chosen = result == GUI_RESULT_OK;
    if (auto* file = dynamic_cast<GuiFileDialog*>(source))
        return std::string(file->className()) + ": " + (chosen && file->hasResult ? file->chosenPath : "abgebrochen");
    if (auto* picker = dynamic_cast<GuiColorPickerDialog*>(source))
        return std::string(picker->className()) + ": " +
               (chosen && picker->accepted ? formatHexColour(picker->pickedColour) : "abgebrochen");
    if (auto* input = dynamic_cast<GuiInputDialog*>(source)) {
        std::string text;
        // The order matters: textField is tested before it is used, and getValue comes last
        // because it fills text.
        if (!chosen || !input->accepted || !input->textField || !input->textField->getValue(text))
            return std::string(input->className()) + ": abgebrochen";
        // Keeps a multi-line input on one log line: "a", newline, "b" becomes "a|b".
        std::replace(text.begin(), text.end(), '\n', '|');
        return std::string(input->className()) + ": " + text;
    }
    switch (result) {
    case GUI_RESULT_YES:
        return "Dialog: Ja";
    case GUI_RESULT_NO:
        return "Dialog: Nein";
    case GUI_RESULT_OK:
        return "Dialog: OK";
    default:
        return "Dialog: Abbrechen";
    }
}

} // namespace

void Demo::onGuiEvent(AppWindow* window, GuiEvent& event)
{
    if (event.kind == GUI_EVENT_WIDGET)
        onWidgetEvent(window, event);
    else if (event.sdlEvent)
        onInputEvent(window, event);
}

void Demo::onWidgetEvent(AppWindow* window, GuiEvent& event)
{
    logEvent(event);
    if (event.code == GUI_EVENT_MODAL_CLOSED) {
        appendLog(resultLine(event.source, event.value));
        windowsToClose.push_back(static_cast<int>(event.windowId));
        return;
    }
    if (event.code == GUI_EVENT_BUTTON && event.value == repeatButtonId) {
        ++clickCount;
        if (counterLabel)
            counterLabel->setValue(std::to_string(clickCount));
    }
    if (modalDialog) {
        routeModalEvent(*this, window, event);
        return;
    }
    if (!event.source)
        return;
    const bool quit = (event.value & commandMask) == quitCommand;
    if (mainWindow && event.windowId == mainWindow->id) {
        if (event.code == GUI_EVENT_MENU && dispatchMenuCommand(window, event.value))
            return;
        if (quit)
            quitRequested = true;
        return;
    }
    if (quit)
        windowsToClose.push_back(static_cast<int>(event.windowId));
}

void Demo::onInputEvent(AppWindow* window, GuiEvent& event)
{
    const SDL_Event& s = *event.sdlEvent;
    // Ctrl+C and SIGTERM arrive as SDL_QUIT; routed to the focus window they would end nothing.
    if (s.type == SDL_QUIT) {
        requestQuit();
        return;
    }
    if (s.type == SDL_WINDOWEVENT) {
        switch (s.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            hasFocus = true;
            focusWindowId = s.window.windowID;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Ignores a late loss: if window B gains the focus before A reports losing it,
            // focusWindowId is already B and must stay.
            if (s.window.windowID == focusWindowId) {
                hasFocus = false;
                focusWindowId = 0;
            }
            break;
        default:
            break;
        }
    } else if (s.type == SDL_MOUSEBUTTONDOWN) {
        focusWindowId = s.button.windowID;
    }
    // Placed after the focus bookkeeping, so that stays current while a dialog is open, and before
    // the shortcuts, so F3 cannot open a second dialog from here.
    if (modalDialog) {
        routeModalEvent(*this, window, event);
        return;
    }
    // The shortcut does not use up the key; the root below still gets the same event.
    if (s.type == SDL_KEYDOWN)
        onShortcut(window, s.key);
    if (window->root)
        window->root->handleEvent(event);
}

void Demo::onShortcut(AppWindow* window, const SDL_KeyboardEvent& key)
{
    switch (key.keysym.sym) {
    case SDLK_F3:
        openTestDialog(window);
        break;
    case SDLK_F4:
        showMessageBox(sampleBoxText, "Caption", GUI_MB_CENTER, sampleBoxX, sampleBoxY);
        break;
    case SDLK_F7:
        openFileDialog(*this, window, {});
        break;
    case SDLK_F8:
        openSaveDialog(*this, window);
        break;
    case SDLK_F9:
        openColorPicker(window);
        break;
    case SDLK_d:
        if ((key.keysym.mod & KMOD_ALT) && mainMenuBar)
            mainMenuBar->openMenuByTitle("&Datei");
        break;
    default:
        break;
    }
}
