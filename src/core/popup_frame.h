#pragma once
// The frame of a popup (a menu, a combo box's drop-down) in the scheme's style: none, a
// one-pixel border inside its bounds, or that border and a soft shadow to the right and
// below, beyond the bounds, which is then part of what the popup draws.
#include <SDL.h>

class GuiScheme;

inline constexpr int popupShadowWidth = 4;

void drawPopupFrame(SDL_Renderer* renderer, const GuiScheme& scheme, const SDL_Rect& bounds);
// The bounds and the shadow.
SDL_Rect popupDrawnArea(const GuiScheme& scheme, const SDL_Rect& bounds);
