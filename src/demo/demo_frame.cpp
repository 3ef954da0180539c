// The frame hook: timers, the showcase's animation, drawing and presenting of one
// application window.
#include "controls/gui_button_group.h"
#include "controls/gui_cairo_panel.h"
#include "controls/gui_gauge.h"
#include "controls/gui_image_panel.h"
#include "core/gui_window.h"
#include "demo/demo.h"
#include "demo/demo_state.h"
#include "engine/app_window.h"
#include "text/gui_text_ctrl.h"

#include <cmath>

namespace {

// Milliseconds per radian of the animation's phase.
constexpr double msPerRadian = 300.0;
// The gauges count up to this percentage, then start again from 0.
constexpr double fullGauge = 100;

} // namespace

Demo::Demo() = default;

// The state points into the main window, which goes with the engine.
Demo::~Demo()
{
    mainMenuBar = nullptr;
    eventLog = nullptr;
    counterLabel = nullptr;
    imagePanel = nullptr;
    cairoPanel = nullptr;
    multiLineText = nullptr;
    statusBar = nullptr;
}

void Demo::onFrame(AppWindow* window)
{
    animateFrame(window);
    GuiWindow* root = window->root.get();
    if (!root)
        return;
    root->draw(window->renderer.get());
    root->present(window->renderer.get());
}

void Demo::animateFrame(AppWindow* window)
{
    GuiWindow* root = window->root.get();
    if (root)
        root->tick(SDL_GetTicks());
    const double t = static_cast<Uint32>(SDL_GetTicks() - loopStartTicks) / msPerRadian;
    const double s = std::sin(t);

    // Once per call, so with a dialog open the gauges go two steps a frame.
    if (verticalGauge)
        verticalGauge->setPercent(gaugeValue);
    if (horizontalGauge)
        horizontalGauge->setPercent(gaugeValue);
    gaugeValue += 1;
    if (gaugeValue > fullGauge)
        gaugeValue = 0;

    // Only the position moves; the window finds the move by itself.
    if (imagePanel)
        imagePanel->x = imagePanelRestX + static_cast<int>(std::lround(-imagePanelSwing * s));
    if (cairoPanel && cairoPanel->isFrameDue())
        cairoAnimation.paint(*cairoPanel, cairoSceneAt(s, multiLineText, scheme()));
}
