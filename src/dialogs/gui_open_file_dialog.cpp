#include "dialogs/gui_open_file_dialog.h"

#include "engine/translation.h"
#include "platform/platform.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

GuiOpenFileDialog::GuiOpenFileDialog(AppWindow* appWindow, int id, int x, int y, int width, int height,
                                     SDL_Color colour, const std::string& startDirectory,
                                     std::vector<std::string> filters)
    : GuiFileDialog(appWindow, id, x, y, width, height, colour, startDirectory, std::move(filters), tr("Open"))
{
}

bool GuiOpenFileDialog::confirmPath(const std::string& path)
{
    if (nameFieldText().empty()) {
        showStatus(tr("Please choose a file."));
        return false;
    }
    std::error_code error;
    const fs::file_status status = fs::status(nativePath(path), error);
    if (error || !fs::exists(status)) {
        showStatus(tr("File not found."));
        return false;
    }
    if (fs::is_directory(status)) {
        navigate(path);
        return false;
    }
    chosenPath = path;
    return true;
}
