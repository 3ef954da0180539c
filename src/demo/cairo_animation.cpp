#include "demo/cairo_animation.h"

#include "controls/gui_cairo_panel.h"
#include "core/gui_scheme.h"
#include "text/gui_text_ctrl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// In the panel's pixels: a red square in the corner, the two debug lines at the left,
// and a circle swinging on a line from a fixed point above it.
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
// What antialiasing and the line's half width (cairo's default width is 2) add around
// a shape, rounded up.
constexpr double edgeMargin = 2;

SDL_Rect outerPixels(double left, double top, double right, double bottom)
{
    const int x = static_cast<int>(std::floor(left - edgeMargin));
    const int y = static_cast<int>(std::floor(top - edgeMargin));
    return {x, y, static_cast<int>(std::ceil(right + edgeMargin)) - x,
            static_cast<int>(std::ceil(bottom + edgeMargin)) - y};
}

SDL_Rect circleBox(const CairoScene& s)
{
    return outerPixels(s.circleX - circleRadius, s.circleY - circleRadius, s.circleX + circleRadius,
                       s.circleY + circleRadius);
}

SDL_Rect lineBox(const CairoScene& s)
{
    return outerPixels(std::min(s.circleX, anchorX), std::min(s.circleY, anchorY), std::max(s.circleX, anchorX),
                       std::max(s.circleY, anchorY));
}

void selectTextFont(cairo_t* cr)
{
    cairo_select_font_face(cr, "Monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, statusFontSize);
}

void setSource(cairo_t* cr, SDL_Color c) { cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0); }

bool sameColours(const CairoScene& a, const CairoScene& b)
{
    const auto same = [](SDL_Color x, SDL_Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
    return same(a.canvas, b.canvas) && same(a.ink, b.ink);
}

// What stands still: the canvas, the red square, the debug lines.
void paintCairoBackground(cairo_t* cr, const CairoScene& scene)
{
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    setSource(cr, scene.canvas);
    cairo_paint(cr);
    cairo_restore(cr);

    cairo_rectangle(cr, 0, 0, squareSize, squareSize);
    cairo_set_source_rgba(cr, 1, 0, 0, 1);
    cairo_fill(cr);

    if (scene.hasText) {
        setSource(cr, scene.ink);
        selectTextFont(cr);
        cairo_move_to(cr, 0, cursorLineBaseline);
        cairo_show_text(cr, scene.cursorLine.c_str());
        cairo_move_to(cr, 0, scrollLineBaseline);
        cairo_show_text(cr, scene.scrollLine.c_str());
    }
}

// The half-transparent circle and its line to the fixed point, over what stands still.
void paintCairoSwing(cairo_t* cr, const CairoScene& scene)
{
    // The text leaves a current point, which an arc would join with a line.
    cairo_new_path(cr);
    cairo_set_source_rgba(cr, 0, 1, 0, 0.5);
    cairo_arc(cr, scene.circleX, scene.circleY, circleRadius, 0, 2 * std::numbers::pi);
    cairo_fill(cr);

    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_move_to(cr, scene.circleX, scene.circleY);
    cairo_line_to(cr, anchorX, anchorY);
    cairo_stroke(cr);
}

} // namespace

CairoScene cairoSceneAt(double s, const GuiTextCtrl* text, const GuiScheme& scheme)
{
    CairoScene scene;
    scene.canvas = scheme.colour(SchemeRole::field);
    scene.ink = scheme.colour(SchemeRole::text);
    scene.circleX = swingCentreX + swingWidth * s;
    scene.circleY = swingCentreY - swingLift * s * s;
    if (text) {
        const GuiTextCtrl::DebugLines lines = text->debugInfo();
        scene.hasText = true;
        scene.cursorLine = lines.cursor;
        scene.scrollLine = lines.scroll;
    }
    return scene;
}

void paintCairoScene(cairo_t* cr, const CairoScene& scene)
{
    paintCairoBackground(cr, scene);
    paintCairoSwing(cr, scene);
}

void CairoAnimation::paintBackground(const CairoScene& scene, int width, int height)
{
    cairo_surface_t* surface = background.get();
    if (!surface || cairo_image_surface_get_width(surface) != width ||
        cairo_image_surface_get_height(surface) != height)
        background.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    CairoContextPtr cr(cairo_create(background.get()));
    paintCairoBackground(cr.get(), scene);
    selectTextFont(cr.get());
    cairo_font_extents_t extents;
    cairo_font_extents(cr.get(), &extents);
    textAscent = extents.ascent;
    textDescent = extents.descent;
    cairo_surface_flush(background.get());
}

void CairoAnimation::restore(GuiCairoPanel& panel, const SDL_Rect& area) const
{
    cairo_surface_t* target = panel.cairoSurface.get();
    const unsigned char* from = cairo_image_surface_get_data(background.get());
    unsigned char* to = cairo_image_surface_get_data(target);
    const int fromStride = cairo_image_surface_get_stride(background.get());
    const int toStride = cairo_image_surface_get_stride(target);
    constexpr int bytesPerPixel = 4; // ARGB32
    for (int y = area.y; y < area.y + area.h; ++y)
        std::memcpy(to + static_cast<std::ptrdiff_t>(y) * toStride + area.x * bytesPerPixel,
                    from + static_cast<std::ptrdiff_t>(y) * fromStride + area.x * bytesPerPixel,
                    static_cast<std::size_t>(area.w) * bytesPerPixel);
    cairo_surface_mark_dirty_rectangle(target, area.x, area.y, area.w, area.h);
}

std::vector<SDL_Rect> CairoAnimation::changedAreas(const CairoScene& scene, int panelWidth) const
{
    std::vector<SDL_Rect> areas;
    const auto band = [&](double baseline) {
        const SDL_Rect row = outerPixels(0, baseline - textAscent, 0, baseline + textDescent);
        areas.push_back({0, row.y, panelWidth, row.h});
    };
    const bool textShownOrGone = scene.hasText != painted.hasText;
    if (textShownOrGone || scene.cursorLine != painted.cursorLine)
        band(cursorLineBaseline);
    if (textShownOrGone || scene.scrollLine != painted.scrollLine)
        band(scrollLineBaseline);
    // What lies under the circle or its line comes back with them: both are painted
    // whole again over what is restored wherever they were and are.
    if (!areas.empty() || scene.circleX != painted.circleX || scene.circleY != painted.circleY)
        for (const CairoScene* s : {&painted, &scene}) {
            areas.push_back(circleBox(*s));
            areas.push_back(lineBox(*s));
        }
    return areas;
}

void CairoAnimation::paint(GuiCairoPanel& panel, const CairoScene& scene)
{
    cairo_t* cr = panel.cairoContext.get();
    cairo_surface_t* target = panel.cairoSurface.get();
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    if (!cr || width <= 0 || height <= 0)
        return;
    // A new buffer (the panel's first, or one of a new size) holds nothing painted yet;
    // new colours (another scheme) change every pixel.
    if (panel.wholeContentDue() || !sameColours(scene, painted)) {
        paintBackground(scene, width, height);
        cairo_surface_flush(target);
        restore(panel, SDL_Rect{0, 0, width, height});
        paintCairoSwing(cr, scene);
        panel.markContentDirty();
        painted = scene;
        return;
    }
    std::vector<SDL_Rect> areas = changedAreas(scene, width);
    if (scene.hasText != painted.hasText || scene.cursorLine != painted.cursorLine ||
        scene.scrollLine != painted.scrollLine)
        paintBackground(scene, width, height);
    painted = scene;
    if (areas.empty())
        return;
    const SDL_Rect canvas{0, 0, width, height};
    cairo_surface_flush(target);
    for (SDL_Rect& area : areas)
        if (SDL_IntersectRect(&area, &canvas, &area))
            restore(panel, area);
    paintCairoSwing(cr, scene);
    for (const SDL_Rect& area : areas)
        panel.markContentDirty(area);
}
