#pragma once
// GuiScrollBar: the scroll-bar record that scrolling controls embed by value. It turns
// content, view and offset into a thumb rectangle and a pointer position back into an
// offset; the offset itself lives in the owner.
#include <SDL.h>

#include <cstdint>

// Where a press fell on a bar.
enum class ScrollBarHit { none, thumb, track };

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
    // A press at the point: on the thumb a drag begins; elsewhere on the track the offset
    // moves by a page as pageClick says.
    ScrollBarHit press(int px, int py, int& offset, int page);

    bool horizontal() const { return orientation == 1; }
    int trackStart() const { return horizontal() ? track.x : track.y; }
    int trackLength() const { return horizontal() ? track.w : track.h; }
    int thumbStart() const { return horizontal() ? thumb.x : thumb.y; }
    int thumbLength() const { return horizontal() ? thumb.w : thumb.h; }
};

// Nearest integer, halves away from zero, in single precision.
int roundHalfAway(float value);
