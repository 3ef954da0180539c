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

// A white canvas with a red square, the two status lines of the multi-line field, and a
// half-transparent circle swinging on a line from a fixed point; s is the swing's sine.
void drawCairoAnimation(cairo_t* cr, double s)
{
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_paint(cr);
    cairo_restore(cr);

    cairo_rectangle(cr, 0, 0, 50, 50);
    cairo_set_source_rgba(cr, 1, 0, 0, 1);
    cairo_fill(cr);

    if (multiLineText) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_select_font_face(cr, "Monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 15);
        const GuiTextCtrl::DebugLines lines = multiLineText->debugInfo();
        cairo_move_to(cr, 0, 210);
        cairo_show_text(cr, lines.cursor);
        cairo_move_to(cr, 0, 230);
        cairo_show_text(cr, lines.scroll);
    }

    const double cx = 300 + 100 * s;
    const double cy = 200 - 30 * s * s;
    // The text leaves a current point, which an arc would join with a line.
    cairo_new_path(cr);
    cairo_set_source_rgba(cr, 0, 1, 0, 0.5);
    cairo_arc(cr, cx, cy, 40, 0, 2 * std::numbers::pi);
    cairo_fill(cr);

    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, 300, 30);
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
    SDL_RenderPresent(window->renderer.get());
}

void Demo::animateFrame(AppWindow* window)
{
    GuiWindow* root = window->root.get();
    if (root)
        root->tick(SDL_GetTicks());
    const double t = static_cast<Uint32>(SDL_GetTicks() - loopStartTicks) / 300.0;
    const double s = std::sin(t);

    // Once per call, so with a dialog open the gauges go two steps a frame.
    if (verticalGauge)
        verticalGauge->setPercent(gaugeValue);
    if (horizontalGauge)
        horizontalGauge->setPercent(gaugeValue);
    gaugeValue += 1;
    if (gaugeValue > 100)
        gaugeValue = 0;

    // Only the position moves; the window finds the move by itself.
    if (imagePanel)
        imagePanel->x = imagePanelRestX + static_cast<int>(std::lround(-imagePanelSwing * s));
    if (cairoPanel && cairoPanel->isFrameDue())
        drawCairoAnimation(cairoPanel->cairoContext.get(), s);
}
