#pragma once
// Demo: the demo application's engine. It draws every window once per frame and
// routes every event: input to the windows, widget events to the log and to the
// dialogs, menu commands to their actions.
#include "demo/cairo_animation.h"
#include "engine/vez_iravav.h"

#include <memory>
#include <string>
#include <vector>

class GuiButtonGroup;
class GuiGauge;

class Demo : public VezIravav {
public:
    Demo();
    ~Demo() override;

    // Animates (animateFrame), then draws and presents the window.
    void onFrame(AppWindow* window) override;
    // The frame hook's first half: the window's timers and the showcase's animation.
    void animateFrame(AppWindow* window);
    void onGuiEvent(AppWindow* window, GuiEvent& event) override;

    void logEvent(const GuiEvent& event);
    bool dispatchMenuCommand(AppWindow* window, int commandId);
    void openTestDialog(AppWindow* window);
    void openColorPicker(AppWindow* window);

    std::unique_ptr<GuiButtonGroup> toggleGroup; // "button2" and "image_toggle"
    std::unique_ptr<GuiButtonGroup> radioGroup;  // "radio1" and "radio2"
    GuiGauge* horizontalGauge = nullptr;
    GuiGauge* verticalGauge = nullptr;
    CairoAnimation cairoAnimation; // the cairo panel's drawing

private:
    void onWidgetEvent(AppWindow* window, GuiEvent& event);
    void onInputEvent(AppWindow* window, GuiEvent& event);
    void onShortcut(AppWindow* window, const SDL_KeyboardEvent& key);
};

// Builds the main window with its menu bar, the showcase and the status bar, and
// focuses the multi-line field (start-up steps 2 to 7).
AppWindow* buildDemoMainWindow(Demo& demo);

void openFileDialog(Demo& demo, AppWindow* window, const std::vector<std::string>& filters);
void openSaveDialog(Demo& demo, AppWindow* window);
