#pragma once
// GuiSaveFileDialog: the file dialog that accepts a new name at once and an existing
// file after a second OK for the same path.
#include "dialogs/gui_file_dialog.h"

#include <string>
#include <vector>

class GuiSaveFileDialog : public GuiFileDialog {
public:
    GuiSaveFileDialog(AppWindow* appWindow, int id, int x, int y, int width, int height, SDL_Color colour,
                      const std::string& startDirectory, std::vector<std::string> filters,
                      const std::string& defaultName);

    const char* className() const override { return "GuiSaveFileDialog"; }
    // A new name is chosen at once; an existing file only by an OK for the same path
    // while the overwrite warning for it is still shown.
    bool confirmPath(const std::string& path) override;

    std::string pendingOverwrite; // the path the overwrite warning was last shown for
};
