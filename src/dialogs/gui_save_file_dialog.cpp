#include "dialogs/gui_save_file_dialog.h"

#include "platform/platform.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

const char* const enterNameMessage = "Bitte einen Dateinamen eingeben.";
const char* const folderNameMessage = "Das ist ein Ordner, kein Dateiname.";
const char* const overwriteMessage = "Datei existiert bereits - nochmal auf \"Speichern\" klicken zum Überschreiben.";

} // namespace

GuiSaveFileDialog::GuiSaveFileDialog(AppWindow* appWindow, int id, int x, int y, int width, int height,
                                     SDL_Color colour, const std::string& startDirectory,
                                     std::vector<std::string> filters, const std::string& defaultName)
    : GuiFileDialog(appWindow, id, x, y, width, height, colour, startDirectory, std::move(filters), "Speichern")
{
    if (!defaultName.empty())
        setNameField(defaultName);
}

bool GuiSaveFileDialog::confirmPath(const std::string& path)
{
    if (nameFieldText().empty()) {
        showStatus(enterNameMessage);
        pendingOverwrite.clear();
        return false;
    }
    std::error_code error;
    const fs::file_status status = fs::status(nativePath(path), error);
    const bool exists = !error && fs::exists(status);
    // A path that ends in a separator names a folder, whether or not there is one.
    if ((exists && fs::is_directory(status)) || !nativePath(path).has_filename()) {
        showStatus(folderNameMessage);
        pendingOverwrite.clear();
        return false;
    }
    if (!exists || (pendingOverwrite == path && statusShows(overwriteMessage))) {
        chosenPath = path;
        return true;
    }
    pendingOverwrite = path;
    showStatus(overwriteMessage);
    return false;
}
