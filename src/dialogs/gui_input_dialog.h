#pragma once
// GuiInputDialog: a modal dialog that asks for one line or several lines of text.
// The result arrives as GUI_EVENT_MODAL_CLOSED (1 accepted, 2 cancelled); the text is
// read afterwards from the text field.
#include "core/gui_dialog.h"

#include <string>

class GuiButton;
class GuiTextCtrl;

constexpr int GUI_INPUT_MULTILINE = 0x1;

class GuiInputDialog : public GuiDialog {
public:
    GuiInputDialog(AppWindow* appWindow, int id, int x, int y, int width, int height, SDL_Color colour, int flags);

    const char* className() const override { return "GuiInputDialog"; }
    void handleEvent(GuiEvent& event) override;
    // Return in a focused multi-line field inserts a line break instead of accepting.
    void accept() override;
    void cancel() override;

    int flags;
    bool accepted = false;
    bool inOwnHandling = false;
    GuiTextCtrl* textField = nullptr;
    GuiButton* okButton = nullptr;
    GuiButton* cancelButton = nullptr;
};

// Opens the dialog centred over the main window, with the focus in its text field.
GuiInputDialog* showInputDialog(const std::string& prompt, const std::string& title, const std::string& initialText,
                                int flags);
