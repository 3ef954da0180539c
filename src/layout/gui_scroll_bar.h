#pragma once
// GuiScrollBar: the scroll-bar record that scrolling controls embed by value. It turns
// content, view and offset into a thumb rectangle and a pointer position back into an
// offset; the offset itself lives in the owner.
#include <SDL.h>

#include <cstdint>

class GuiScheme;

// Orientations: every test compares with GUI_SCROLLBAR_HORIZONTAL, any other value is vertical.
enum : int {
    GUI_SCROLLBAR_VERTICAL = 0,
    GUI_SCROLLBAR_HORIZONTAL = 1,
};

// Where a press fell on a bar.
enum class ScrollBarHit { none, thumb, track };

struct GuiScrollBar {
    bool visible = false;
    int orientation = GUI_SCROLLBAR_VERTICAL;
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
    // In the scheme's style: a square thumb, or a rounded one narrower than the track.
    void render(SDL_Renderer* renderer, const GuiScheme& scheme, SDL_Color trackColour, SDL_Color thumbColour) const;
    bool thumbContains(int px, int py) const;
    bool trackContains(int px, int py) const;
    int beginDrag(int coord);
    int dragTo(int coord, int content, int view, int maxOffset) const;
    int pageClick(int coord, int offset, int page) const;
    // A press at the point: on the thumb a drag begins; elsewhere on the track the offset
    // moves by a page as pageClick says.
    ScrollBarHit press(int px, int py, int& offset, int page);

    bool horizontal() const { return orientation == GUI_SCROLLBAR_HORIZONTAL; }
    int trackStart() const { return horizontal() ? track.x : track.y; }
    int trackLength() const { return horizontal() ? track.w : track.h; }
    int thumbStart() const { return horizontal() ? thumb.x : thumb.y; }
    int thumbLength() const { return horizontal() ? thumb.w : thumb.h; }
};

// A control's shown bars in the scheme's track and thumb colours; with both shown, the
// square of the given thickness where they meet is filled like a track.
void renderScrollBars(SDL_Renderer* renderer, const GuiScheme& scheme, const GuiScrollBar& vertical,
                      const GuiScrollBar& horizontal, int thickness);
