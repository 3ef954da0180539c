// GuiApp: the standard dialogs in one call. The dialogs keep their protocol: they end
// through accept or cancel and post GUI_EVENT_MODAL_CLOSED, on which the engine queues
// their window for closing; their onEvent, called after that, hands the outcome on.
#include "app/gui_app.h"

#include "app/gui_app_engine.h"
#include "core/gui_dialog.h"
#include "core/gui_event.h"
#include "core/palette.h"
#include "dialogs/dialog_window.h"
#include "dialogs/gui_color_picker_dialog.h"
#include "dialogs/gui_input_dialog.h"
#include "dialogs/gui_message_box.h"
#include "dialogs/gui_open_file_dialog.h"
#include "dialogs/gui_save_file_dialog.h"
#include "engine/translation.h"
#include "text/gui_text_ctrl.h"

#include <utility>

namespace {

constexpr int fileDialogWidth = 480;
constexpr int fileDialogHeight = 420;
constexpr int colourPickerWidth = 320;
constexpr int colourPickerHeight = 310;
// A message box's requested position: centred over the main window.
constexpr int centred = -1;

// Calls closed with the dialog's result once it ends; at once with "cancelled" when there
// is no dialog (it could not open).
void whenClosed(GuiDialog* dialog, std::function<void(int result)> closed)
{
    if (!closed)
        return;
    if (!dialog) {
        closed(GUI_RESULT_CANCEL);
        return;
    }
    dialog->onEvent = [closed = std::move(closed)](const GuiEvent& event) {
        if (event.code == GUI_EVENT_MODAL_CLOSED)
            closed(event.value);
    };
}

template <typename Result>
std::function<void(std::optional<Result>)> orNothing(std::function<void(std::optional<Result>)> done)
{
    return done ? std::move(done) : [](std::optional<Result>) {};
}

void whenFileChosen(GuiFileDialog* dialog, std::function<void(std::optional<std::string>)> done)
{
    done = orNothing(std::move(done));
    whenClosed(dialog, [dialog, done](int result) {
        done(result == GUI_RESULT_OK && dialog && dialog->hasResult ? std::optional(dialog->chosenPath) : std::nullopt);
    });
}

} // namespace

void GuiApp::showOpenFileDialog(std::function<void(std::optional<std::string> path)> done,
                                const FileDialogOptions& options)
{
    const std::string title = options.title.empty() ? tr("Open file") : options.title;
    whenFileChosen(openDialogWindow<GuiOpenFileDialog>(*appEngine, title, fileDialogWidth, fileDialogHeight,
                                                       options.directory, options.filters),
                   std::move(done));
}

void GuiApp::showSaveFileDialog(std::function<void(std::optional<std::string> path)> done,
                                const FileDialogOptions& options)
{
    const std::string title = options.title.empty() ? tr("Save file") : options.title;
    whenFileChosen(openDialogWindow<GuiSaveFileDialog>(*appEngine, title, fileDialogWidth, fileDialogHeight,
                                                       options.directory, options.filters, options.name),
                   std::move(done));
}

void GuiApp::showColourPicker(std::function<void(std::optional<SDL_Color> colour)> done, SDL_Color initial)
{
    auto* picker = openDialogWindow<GuiColorPickerDialog>(*appEngine, tr("Choose colour"), colourPickerWidth,
                                                          colourPickerHeight, packedColour(initial));
    done = orNothing(std::move(done));
    whenClosed(picker, [picker, done](int result) {
        done(result == GUI_RESULT_OK && picker && picker->accepted ? std::optional(picker->pickedColour)
                                                                   : std::nullopt);
    });
}

void GuiApp::showMessageBox(const std::string& text, const std::string& title, int flags,
                            std::function<void(int result)> done)
{
    whenClosed(::showMessageBox(text, title, flags, centred, centred), std::move(done));
}

void GuiApp::showInputDialog(const std::string& prompt, const std::string& title, const std::string& text,
                             std::function<void(std::optional<std::string> text)> done, int flags)
{
    GuiInputDialog* dialog = ::showInputDialog(prompt, title, text, flags);
    done = orNothing(std::move(done));
    whenClosed(dialog, [dialog, done](int result) {
        std::string entered;
        const bool given = result == GUI_RESULT_OK && dialog && dialog->accepted && dialog->textField &&
                           dialog->textField->getValue(entered);
        done(given ? std::optional(entered) : std::nullopt);
    });
}
