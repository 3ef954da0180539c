#pragma once
// GuiOpenFileDialog: the file dialog that accepts only an existing file; an existing
// directory named in the name field is entered instead.
#include "dialogs/gui_file_dialog.h"

#include <string>
#include <vector>

class GuiOpenFileDialog : public GuiFileDialog {
public:
    GuiOpenFileDialog(AppWindow* appWindow, int id, int x, int y, int width, int height, SDL_Color colour,
                      const std::string& startDirectory, std::vector<std::string> filters);

    const char* className() const override { return "GuiOpenFileDialog"; }
    // An existing file is chosen, an existing directory entered.
    bool confirmPath(const std::string& path) override;
};
