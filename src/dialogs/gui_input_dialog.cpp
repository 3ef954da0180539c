#include "dialogs/gui_input_dialog.h"

#include "controls/gui_label.h"
#include "core/gui_event.h"
#include "core/palette.h"
#include "dialogs/dialog_layout.h"
#include "engine/app_window.h"
#include "engine/translation.h"
#include "engine/vez_iravav.h"
#include "text/gui_text_ctrl.h"

namespace {

constexpr int dialogWidth = 420;
constexpr int margin = 12;           // from the edges to the prompt, the field and the buttons
constexpr int promptHeight = 20;     // the prompt's line
constexpr int singleLineHeight = 24; // the field, one line
constexpr int multiLineHeight = 120; // the field, several lines
constexpr int fieldToButtons = 16;   // from the field's bottom to the buttons

} // namespace

GuiInputDialog* showInputDialog(const std::string& prompt, const std::string& title, const std::string& initialText,
                                int flags)
{
    if (!mainWindow || !mainWindow->engine)
        return nullptr;
    VezIravav* engine = mainWindow->engine;
    const bool multiline = flags & GUI_INPUT_MULTILINE;
    const int fieldHeight = multiline ? multiLineHeight : singleLineHeight;
    const int fieldY = margin + promptHeight + dialogSpacing;
    const int width = dialogWidth;
    const int height = fieldY + fieldHeight + fieldToButtons + dialogButtonHeight + margin;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    centreOnMainWindow(x, y, width, height);

    std::unique_ptr<AppWindow> window = newAppWindow(engine, title, x, y, width, height, SDL_WINDOW_SHOWN);
    auto* dialog = new GuiInputDialog(window.get(), -1, 0, 0, width, height, palette::dialog, flags);
    window->root.reset(dialog);

    const int inner = width - 2 * margin;
    dialog->addChild(
        new GuiLabel(nullptr, -1, margin, margin, inner, promptHeight, palette::black, prompt, defaultFont, 0));
    dialog->textField = new GuiTextCtrl(nullptr, -1, margin, fieldY, inner, fieldHeight, palette::white, defaultFace,
                                        multiline ? GUI_TEXT_MULTILINE : 0u);
    dialog->textField->name = "input";
    dialog->addChild(dialog->textField);
    const OkCancelButtons buttons = addOkCancelButtons(*dialog, tr("OK"), margin);
    dialog->okButton = buttons.ok;
    dialog->cancelButton = buttons.cancel;
    dialog->textField->appendText(initialText);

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
