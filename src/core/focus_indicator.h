#pragma once
// The keyboard focus indicator: a dotted rectangle, one pixel wide, its dots alternating
// between palette::focusDot and palette::focusGap. Every control draws it through here.
#include <SDL.h>

// How far inside a control's bounds its indicator lies, unless the control says otherwise.
inline constexpr int focusInset = 1;

// The rectangle that lies that far inside the bounds.
SDL_Rect focusRectInside(const SDL_Rect& bounds, int inset = focusInset);

// The indicator along the rectangle's edges, clipped to within (and to the clip set).
void drawFocusRect(SDL_Renderer* renderer, const SDL_Rect& rect, const SDL_Rect& within);
