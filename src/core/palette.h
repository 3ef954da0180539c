#pragma once
// The toolkit's drawing colours, one name each, and the few primitives every widget
// draws with. Widgets take their colours from here rather than spelling them out.
#include "core/opaque_draw.h"

#include <SDL.h>

#include <cstdint>

namespace palette {

inline constexpr SDL_Color black{0, 0, 0, 255};
inline constexpr SDL_Color white{255, 255, 255, 255};
inline constexpr SDL_Color face{192, 192, 192, 255};   // button face
inline constexpr SDL_Color dialog{200, 200, 200, 255}; // the standard dialogs' background
inline constexpr SDL_Color shadow{128, 128, 128, 255}; // the dark edge of a bevel
inline constexpr SDL_Color tooltip{255, 255, 225, 255};
inline constexpr SDL_Color selection{0, 0, 255, 255};      // selected text and rows
inline constexpr SDL_Color rowSelection{0, 120, 215, 255}; // the selected row of lists and trees
inline constexpr SDL_Color frame{120, 120, 120, 255};      // group frames, tab and sash outlines
inline constexpr SDL_Color fieldBorder{80, 80, 80, 255};   // outline of a field or swatch, its arrow separator
inline constexpr SDL_Color inactiveTab{210, 210, 210, 255};
inline constexpr SDL_Color sash{200, 200, 200, 255};
inline constexpr SDL_Color barTrack{230, 230, 230, 255}; // also the corner between two bars
inline constexpr SDL_Color barThumb{160, 160, 160, 255};
inline constexpr SDL_Color separator{160, 160, 160, 255}; // between status-bar fields
inline constexpr SDL_Color symbol{100, 100, 100, 255};    // drawn symbols: magnifier, clear cross
inline constexpr SDL_Color headerFace{225, 225, 225, 255};
inline constexpr SDL_Color gridLine{210, 210, 210, 255};
inline constexpr SDL_Color expander{90, 90, 90, 255};             // a tree's plus and minus boxes
inline constexpr SDL_Color menuHighlight{0, 0, 150, 255};         // the highlighted entry, the open title
inline constexpr SDL_Color menuHighlightEdge{160, 160, 200, 255}; // their edges
// The keyboard focus indicator's dotted line alternates the two, so it shows on any ground.
inline constexpr SDL_Color focusDot{0, 0, 0, 255};
inline constexpr SDL_Color focusGap{255, 255, 255, 255};

} // namespace palette

// The 32-bit form of a colour: red in the lowest byte, alpha in the highest.
constexpr std::uint32_t packedColour(SDL_Color c)
{
    return std::uint32_t{c.r} | std::uint32_t{c.g} << 8 | std::uint32_t{c.b} << 16 | std::uint32_t{c.a} << 24;
}
constexpr SDL_Color colourFromPacked(std::uint32_t v)
{
    return {static_cast<Uint8>(v), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v >> 16),
            static_cast<Uint8>(v >> 24)};
}

void setDrawColour(SDL_Renderer* renderer, SDL_Color colour);

// These set the colour as the draw colour and draw an opaque one as OpaqueDraw does.
void fillRect(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color colour);
// The one-pixel outline of the rectangle.
void drawRect(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color colour);
void drawLine(SDL_Renderer* renderer, int x1, int y1, int x2, int y2, SDL_Color colour);
