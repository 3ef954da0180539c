#pragma once
// GuiMessageBoxDialog: a modal box with a wrapped text, an optional drawn icon and one
// to three buttons. showMessageBox builds, sizes, places and opens it; the result
// arrives as GUI_EVENT_MODAL_CLOSED (1 OK, 2 Cancel, 3 Yes, 4 No).
#include "core/gui_dialog.h"

#include <string>
#include <vector>

class GuiButton;

enum : int {
    GUI_MB_OK = 0x1,                 // OK button (also whenever neither Yes nor No is asked for)
    GUI_MB_CANCEL = 0x2,             // Cancel button
    GUI_MB_YES = 0x4,                // Yes button
    GUI_MB_NO = 0x8,                 // No button
    GUI_MB_ICON_INFORMATION = 0x100, // information icon
    GUI_MB_ICON_WARNING = 0x200,     // warning icon
    GUI_MB_ICON_ERROR = 0x400,       // error icon
    GUI_MB_ICON_QUESTION = 0x800,    // question icon
    GUI_MB_CENTER = 0x1000,          // centre over the main window, ignore the position
    GUI_MB_ON_TOP = 0x2000,          // keep above all other windows
    GUI_MB_DEFAULT_2 = 0x20000,      // the second button is the default
    GUI_MB_DEFAULT_3 = 0x40000,      // the third button is the default
};
constexpr int GUI_MB_ICON_MASK = 0xF00;

struct MessageBoxButton {
    int id; // also the GuiButton's id
    const char* label;
    const char* name;
};

// The layout arithmetic, free of any window.
std::vector<std::string> messageBoxLines(const std::string& text);
std::vector<MessageBoxButton> messageBoxButtons(int flags);
int messageBoxButtonResult(int buttonId);
int messageBoxDefaultIndex(int flags, int buttonCount);
struct MessageBoxSize {
    int width;
    int height;
    int textLeft;
    int buttonsWidth;
};
MessageBoxSize messageBoxSize(const std::vector<std::string>& lines, int flags, int buttonCount);

class GuiMessageBoxDialog : public GuiDialog {
public:
    GuiMessageBoxDialog(AppWindow* appWindow, int id, int x, int y, int width, int height, SDL_Color colour, int flags);
    ~GuiMessageBoxDialog() override;

    const char* className() const override { return "GuiMessageBoxDialog"; }
    void handleEvent(GuiEvent& event) override;
    void accept() override;
    void cancel() override;
    void onChildCommand(GuiEvent& event) override;

    int flags;
    int result = 0;
    int defaultResult = 1;
    int escapeResult = 2;
    GuiButton* defaultButton = nullptr;
    bool focusRingShown = false;
    bool inOwnHandling = false;
    SDL_Texture* iconTexture = nullptr;

protected:
    void drawAboveChildren(SDL_Renderer* renderer) override;
    // The ringed default button has its mark; the keyboard's indicator is not added to it.
    bool marksFocusItself(const GuiObject* focus) const override;

private:
    void close(int closingResult);
    void drawIcon(SDL_Renderer* renderer);
};

// Opens the box on a window of its own; x, y negative means centred. The box closes itself.
GuiMessageBoxDialog* showMessageBox(const std::string& text, const std::string& title, int flags, int x, int y);
