#pragma once
// GuiScrollBar: the scroll-bar record that scrolling controls embed by value. It turns
// content, view and offset into a thumb rectangle and a pointer position back into an
// offset; the offset itself lives in the owner.
#include <SDL.h>

#include <cstdint>

struct GuiScrollBar {
    bool visible = false;
    int orientation = 0; // 1 horizontal, anything else vertical
    int minThumb = 0;
    SDL_Rect track{0, 0, 0, 0};
    SDL_Rect thumb{0, 0, 0, 0};
    bool dragging = false;
    int dragStart = 0;
    int dragThumbStart = 0;

    // A negative maxOffset stands for content minus view.
    void setGeometry(int x, int y, int w, int h, int content, int view, int offset, int maxOffset);
    // Colours are 32-bit values, red in the lowest byte, alpha in the highest.
    void render(SDL_Renderer* renderer, std::uint32_t trackColour, std::uint32_t thumbColour) const;
    bool thumbContains(int px, int py) const;
    bool trackContains(int px, int py) const;
    int beginDrag(int coord);
    int dragTo(int coord, int content, int view, int maxOffset) const;
    int pageClick(int coord, int offset, int page) const;

    bool horizontal() const { return orientation == 1; }
    int trackStart() const { return horizontal() ? track.x : track.y; }
    int trackLength() const { return horizontal() ? track.w : track.h; }
    int thumbStart() const { return horizontal() ? thumb.x : thumb.y; }
    int thumbLength() const { return horizontal() ? thumb.w : thumb.h; }
};

// The colours every scrolling control paints its bars in.
inline constexpr std::uint32_t scrollBarTrackColour = 0xFFE6E6E6; // (230, 230, 230, 255)
inline constexpr std::uint32_t scrollBarThumbColour = 0xFFA0A0A0; // (160, 160, 160, 255)

// Nearest integer, halves away from zero, in single precision.
int roundHalfAway(float value);
