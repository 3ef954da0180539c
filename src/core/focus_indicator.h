#pragma once
// The keyboard focus indicator, in the scheme's style: a dotted rectangle one pixel wide,
// its dots alternating between the focus colour and the gap colour, or a solid ring two
// pixels wide in the focus colour (with rounded corners where the scheme rounds frames).
// Every control draws it through here.
#include <SDL.h>

class GuiScheme;

// How far inside a control's bounds its indicator lies, unless the control says otherwise.
inline constexpr int focusInset = 1;

// The rectangle that lies that far inside the bounds.
SDL_Rect focusRectInside(const SDL_Rect& bounds, int inset = focusInset);

// The indicator along the rectangle's edges (a solid ring reaches one pixel inside it),
// clipped to within (and to the clip set). A solid ring rounds its corners by the
// radius, or where it is negative as the scheme rounds frames.
void drawFocusRect(SDL_Renderer* renderer, const GuiScheme& scheme, const SDL_Rect& rect, const SDL_Rect& within,
                   int radius = -1);
