#include "core/popup_frame.h"

#include "core/gui_scheme.h"
#include "core/palette.h"

namespace {

// Each step further out, lighter.
constexpr Uint8 shadowAlpha[popupShadowWidth] = {56, 36, 20, 8};

} // namespace

void drawPopupFrame(SDL_Renderer* renderer, const GuiScheme& scheme, const SDL_Rect& bounds)
{
    if (!renderer || scheme.popups == PopupStyle::plain || bounds.w <= 0 || bounds.h <= 0)
        return;
    drawRect(renderer, bounds, scheme.colour(SchemeRole::border));
    if (scheme.popups != PopupStyle::shadowed)
        return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const int right = bounds.x + bounds.w, bottom = bounds.y + bounds.h;
    // Column i and row i of the shadow meet nowhere, so that no pixel darkens twice.
    for (int i = 0; i < popupShadowWidth; ++i) {
        const SDL_Color shade{0, 0, 0, shadowAlpha[i]};
        drawLine(renderer, right + i, bounds.y + 2 + i, right + i, bottom + i, shade);
        drawLine(renderer, bounds.x + 2 + i, bottom + i, right + i - 1, bottom + i, shade);
    }
}

SDL_Rect popupDrawnArea(const GuiScheme& scheme, const SDL_Rect& bounds)
{
    if (scheme.popups != PopupStyle::shadowed)
        return bounds;
    return {bounds.x, bounds.y, bounds.w + popupShadowWidth, bounds.h + popupShadowWidth};
}
