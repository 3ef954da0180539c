#include "core/focus_indicator.h"

#include "core/clip_scope.h"
#include "core/gui_scheme.h"
#include "core/kept_shapes.h"
#include "core/opaque_draw.h"
#include "core/palette.h"

#include <vector>

SDL_Rect focusRectInside(const SDL_Rect& bounds, int inset)
{
    return {bounds.x + inset, bounds.y + inset, bounds.w - 2 * inset, bounds.h - 2 * inset};
}

namespace {

void drawSolidRing(SDL_Renderer* renderer, const GuiScheme& scheme, const SDL_Rect& rect, int radius)
{
    const SDL_Color colour = scheme.colour(SchemeRole::focus);
    if (radius < 0)
        radius = scheme.frameRadius();
    drawRoundedBox(renderer, rect, radius, transparent, colour, transparent);
    const SDL_Rect inner = focusRectInside(rect, 1);
    if (inner.w > 0 && inner.h > 0)
        drawRoundedBox(renderer, inner, radius - 1, transparent, colour, transparent);
}

} // namespace

void drawFocusRect(SDL_Renderer* renderer, const GuiScheme& scheme, const SDL_Rect& rect, const SDL_Rect& within,
                   int radius)
{
    if (!renderer || rect.w <= 0 || rect.h <= 0)
        return;
    const ClipScope clip(renderer, within);
    if (clip.empty)
        return;
    if (scheme.focusStyle == FocusStyle::solid) {
        drawSolidRing(renderer, scheme, rect, radius);
        return;
    }
    // Around the edge once, every pixel to one of the two colours by the parity of its place.
    std::vector<SDL_Point> dots, gaps;
    const int right = rect.x + rect.w - 1;
    const int bottom = rect.y + rect.h - 1;
    int step = 0;
    const auto put = [&](int px, int py) { (step++ % 2 == 0 ? dots : gaps).push_back({px, py}); };
    for (int px = rect.x; px <= right; ++px)
        put(px, rect.y);
    for (int py = rect.y + 1; py <= bottom; ++py)
        put(right, py);
    if (rect.h > 1)
        for (int px = right - 1; px >= rect.x; --px)
            put(px, bottom);
    if (rect.w > 1)
        for (int py = bottom - 1; py > rect.y; --py)
            put(rect.x, py);
    for (const auto& [points, colour] : {std::pair{&dots, scheme.colour(SchemeRole::focus)},
                                         std::pair{&gaps, scheme.colour(SchemeRole::focusGap)}}) {
        const OpaqueDraw ink(renderer, colour);
        SDL_RenderDrawPoints(renderer, points->data(), static_cast<int>(points->size()));
    }
}
