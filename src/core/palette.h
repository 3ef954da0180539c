#pragma once
// The toolkit's drawing colours, one name each, and the few primitives every widget
// draws with. Widgets take their colours from here rather than spelling them out.
#include <SDL.h>

namespace palette {

inline constexpr SDL_Color black{0, 0, 0, 255};
inline constexpr SDL_Color white{255, 255, 255, 255};
inline constexpr SDL_Color face{192, 192, 192, 255};   // button face, the dialogs' grey
inline constexpr SDL_Color shadow{128, 128, 128, 255}; // the dark edge of a bevel
inline constexpr SDL_Color tooltip{255, 255, 225, 255};
inline constexpr SDL_Color selection{0, 0, 255, 255}; // selected text and rows
inline constexpr SDL_Color frame{120, 120, 120, 255}; // group frames, tab and sash outlines
inline constexpr SDL_Color inactiveTab{210, 210, 210, 255};
inline constexpr SDL_Color sash{200, 200, 200, 255};

} // namespace palette

void setDrawColour(SDL_Renderer* renderer, SDL_Color colour);
void fillRect(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color colour);
// The one-pixel outline of the rectangle.
void drawRect(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color colour);
void drawLine(SDL_Renderer* renderer, int x1, int y1, int x2, int y2, SDL_Color colour);
