#include "dialogs/gui_save_file_dialog.h"

#include "engine/translation.h"
#include "platform/platform.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// TRANSLATORS: "Save" is the label of the dialog's button.
const char* overwriteMessage() { return tr("File already exists - click \"Save\" again to overwrite."); }

} // namespace

GuiSaveFileDialog::GuiSaveFileDialog(AppWindow* appWindow, int id, int x, int y, int width, int height,
                                     SDL_Color colour, const std::string& startDirectory,
                                     std::vector<std::string> filters, const std::string& defaultName)
    : GuiFileDialog(appWindow, id, x, y, width, height, colour, startDirectory, std::move(filters), tr("Save"))
{
    if (!defaultName.empty())
        setNameField(defaultName);
}

bool GuiSaveFileDialog::confirmPath(const std::string& path)
{
    if (nameFieldText().empty()) {
        showStatus(tr("Please enter a file name."));
        pendingOverwrite.clear();
        return false;
    }
    std::error_code error;
    const fs::file_status status = fs::status(nativePath(path), error);
    const bool exists = !error && fs::exists(status);
    // A path that ends in a separator names a folder, whether or not there is one.
    if ((exists && fs::is_directory(status)) || !nativePath(path).has_filename()) {
        showStatus(tr("That is a folder, not a file name."));
        pendingOverwrite.clear();
        return false;
    }
    if (!exists || (pendingOverwrite == path && statusShows(overwriteMessage()))) {
        chosenPath = path;
        return true;
    }
    pendingOverwrite = path;
    showStatus(overwriteMessage());
    return false;
}
