#include "core/field_frame.h"

#include "core/gui_scheme.h"
#include "core/kept_shapes.h"
#include "core/palette.h"

void drawFieldFrame(SDL_Renderer* renderer, const GuiScheme& scheme, const SDL_Rect& bounds, SDL_Color classic,
                    SDL_Color border, SDL_Color backdrop)
{
    switch (scheme.frames) {
    case FrameStyle::bevel:
        if (classic.a != 0)
            drawRect(renderer, bounds, classic);
        return;
    case FrameStyle::flat:
        drawRect(renderer, bounds, border);
        return;
    case FrameStyle::rounded:
        drawRoundedBox(renderer, bounds, scheme.cornerRadius, transparent, border, backdrop);
        return;
    }
}
