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

#include <cairo.h>

#include <cmath>
#include <numbers>

namespace {

// Milliseconds per radian of the animation's phase.
constexpr double msPerRadian = 300.0;
// The gauges count up to this percentage, then start again from 0.
constexpr double fullGauge = 100;

// The drawing, in the panel's pixels: a red square in the corner, the two status lines
// at the left, and a circle swinging on a line from a fixed point above it.
constexpr double squareSize = 50;
constexpr double statusFontSize = 15;
constexpr double cursorLineBaseline = 210;
constexpr double scrollLineBaseline = 230;
constexpr double swingCentreX = 300;
constexpr double swingCentreY = 200;
constexpr double swingWidth = 100; // to either side
constexpr double swingLift = 30;   // at either end
constexpr double circleRadius = 40;
constexpr double anchorX = 300;
constexpr double anchorY = 30;

// A white canvas with a red square, the two status lines of the multi-line field, and a
// half-transparent circle swinging on a line from a fixed point; s is the swing's sine.
void drawCairoAnimation(cairo_t* cr, double s)
{
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_paint(cr);
    cairo_restore(cr);

    cairo_rectangle(cr, 0, 0, squareSize, squareSize);
    cairo_set_source_rgba(cr, 1, 0, 0, 1);
    cairo_fill(cr);

    if (multiLineText) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_select_font_face(cr, "Monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, statusFontSize);
        const GuiTextCtrl::DebugLines lines = multiLineText->debugInfo();
        cairo_move_to(cr, 0, cursorLineBaseline);
        cairo_show_text(cr, lines.cursor);
        cairo_move_to(cr, 0, scrollLineBaseline);
        cairo_show_text(cr, lines.scroll);
    }

    const double cx = swingCentreX + swingWidth * s;
    const double cy = swingCentreY - swingLift * s * s;
    // The text leaves a current point, which an arc would join with a line.
    cairo_new_path(cr);
    cairo_set_source_rgba(cr, 0, 1, 0, 0.5);
    cairo_arc(cr, cx, cy, circleRadius, 0, 2 * std::numbers::pi);
    cairo_fill(cr);

    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, anchorX, anchorY);
    cairo_stroke(cr);
}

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
        drawCairoAnimation(cairoPanel->cairoContext.get(), s);
}
