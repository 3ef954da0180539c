/*
 * Builds the text prompt over the main window and turns its keys and clicks into a result.
 * showInputDialog creates the window and its widgets, registers the window, and only then opens
 * the dialog modally and sets the focus. From then on routeModalEvent drives it through
 * handleEvent, accept and cancel. handleEvent and accept share inOwnHandling, by which accept
 * tells a click on OK from the Return key.
 */
#include "dialogs/gui_input_dialog.h"

#include "controls/gui_button.h"
#include "controls/gui_label.h"
#include "core/gui_event.h"
#include "core/palette.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"
#include "text/gui_text_ctrl.h"

GuiInputDialog* showInputDialog(const std::string& prompt, const std::string& title, const std::string& initialText,
                                int flags)
{
    if (!mainWindow || !mainWindow->engine)
        return nullptr;
    VezIravav* engine = mainWindow->engine;
    const bool multiline = flags & GUI_INPUT_MULTILINE;
    const int width = 420;
    const int height = multiline ? 213 : 117;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    centreOnMainWindow(x, y, width, height);

    std::unique_ptr<AppWindow> window = newAppWindow(engine, title, x, y, width, height, SDL_WINDOW_SHOWN);
    auto* dialog = new GuiInputDialog(window.get(), -1, 0, 0, width, height, palette::dialog, flags);
    window->root.reset(dialog);

    dialog->addChild(new GuiLabel(nullptr, -1, 12, 12, width - 24, 20, palette::black, prompt, defaultFont, 0));
    dialog->textField = new GuiTextCtrl(nullptr, -1, 12, 40, width - 24, multiline ? 120 : 24, palette::white,
                                        defaultFace, multiline ? GUI_TEXT_MULTILINE : 0u);
    dialog->textField->name = "input";
    dialog->addChild(dialog->textField);
    dialog->okButton =
        new GuiButton(nullptr, 1, width - 220, height - 37, 100, 25, palette::face, "OK", defaultFont, 0);
    dialog->okButton->name = "ok";
    dialog->addChild(dialog->okButton);
    dialog->cancelButton =
        new GuiButton(nullptr, 0, width - 112, height - 37, 100, 25, palette::face, "Abbrechen", defaultFont, 0);
    dialog->cancelButton->name = "cancel";
    dialog->addChild(dialog->cancelButton);
    dialog->textField->appendText(initialText);

    // registerWindow takes the window over, and with it the dialog as its root. When it returns
    // null both are already destroyed, so dialog must not be touched any more.
    AppWindow* registered = engine->registerWindow(std::move(window), title, width, height);
    if (!registered)
        return nullptr;
    setModalForMain(registered);
    engine->openModal(dialog);
    dialog->setFocus(dialog->textField);
    return dialog;
}

GuiInputDialog::GuiInputDialog(AppWindow* appWindow, int id, int x, int y, int width, int height, SDL_Color colour,
                               int flags)
    : GuiDialog(appWindow, id, x, y, width, height, colour), flags(flags)
{
}

void GuiInputDialog::handleEvent(GuiEvent& event)
{
    inOwnHandling = true;
    GuiDialog::handleEvent(event);
    inOwnHandling = false;
}

void GuiInputDialog::accept()
{
    // Return arrived directly while the multi-line field has the focus, so it belongs to the text.
    // Without the inOwnHandling test a click on OK could end here too, with the focus still in the
    // field, and add a line break instead of accepting.
    if (!inOwnHandling && (flags & GUI_INPUT_MULTILINE) && textField && focusObject == textField) {
        SDL_Event returnKey{};
        // routeModalEvent used up the key itself, so a Return press is made up for the field. It
        // lives only for this call.
        returnKey.type = SDL_KEYDOWN;
        returnKey.key.keysym.sym = SDLK_RETURN;
        GuiEvent event;
        event.sdlEvent = &returnKey;
        textField->handleEvent(event);
        return;
    }
    accepted = true;
    finishModal(GUI_RESULT_OK);
}

void GuiInputDialog::cancel()
{
    accepted = false;
    finishModal(GUI_RESULT_CANCEL);
}
