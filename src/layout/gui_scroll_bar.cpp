#include "layout/gui_scroll_bar.h"

#include "core/gui_scheme.h"
#include "core/kept_shapes.h"
#include "core/palette.h"
#include "core/rounding.h"

#include <algorithm>

namespace {

constexpr int roundThumbInset = 3; // a rounded thumb keeps this far from the track's long sides

bool rectContains(const SDL_Rect& r, int px, int py)
{
    return px >= r.x && px < r.x + r.w && py >= r.y && py < r.y + r.h;
}

void fillPacked(SDL_Renderer* renderer, const SDL_Rect& r, std::uint32_t c)
{
    fillRect(renderer, r, colourFromPacked(c));
}

} // namespace

void GuiScrollBar::setGeometry(int x, int y, int w, int h, int content, int view, int offset, int maxOffset)
{
    track = {x, y, w, h};
    const int length = horizontal() ? w : h;
    const float ratio = content > 0 ? static_cast<float>(view) / static_cast<float>(content) : 1.0f;
    // With a length of 100, content 400 and view 100 the thumb is 25 long; an offset of 100 out of
    // 300 then puts it at 100 / 300 * 75 = 25.
    const int thumbLen = std::max(roundHalfAway(static_cast<float>(length) * ratio), minThumb);
    if (maxOffset < 0)
        maxOffset = content - view;
    int position = 0;
    // A thumb that fills or exceeds the track has no room to travel and stays at the start.
    if (thumbLen < length)
        position = roundHalfAway(static_cast<float>(offset) / static_cast<float>(std::max(maxOffset, 1)) *
                                 static_cast<float>(length - thumbLen));
    thumb = horizontal() ? SDL_Rect{x + position, y, thumbLen, h} : SDL_Rect{x, y + position, w, thumbLen};
}

void GuiScrollBar::render(SDL_Renderer* renderer, std::uint32_t trackColour, std::uint32_t thumbColour) const
{
    fillPacked(renderer, track, trackColour);
    fillPacked(renderer, thumb, thumbColour);
}

void GuiScrollBar::render(SDL_Renderer* renderer, const GuiScheme& scheme, SDL_Color trackColour,
                          SDL_Color thumbColour) const
{
    if (scheme.thumbs == ThumbStyle::square) {
        render(renderer, packedColour(trackColour), packedColour(thumbColour));
        return;
    }
    fillRect(renderer, track, trackColour);
    const int across = horizontal() ? thumb.h : thumb.w;
    const int inset = std::min(roundThumbInset, (across - 1) / 2);
    const SDL_Rect pill = horizontal() ? SDL_Rect{thumb.x + 1, thumb.y + inset, thumb.w - 2, thumb.h - 2 * inset}
                                       : SDL_Rect{thumb.x + inset, thumb.y + 1, thumb.w - 2 * inset, thumb.h - 2};
    drawRoundedBox(renderer, pill, std::min(pill.w, pill.h) / 2, thumbColour, transparent, trackColour);
}

bool GuiScrollBar::thumbContains(int px, int py) const { return rectContains(thumb, px, py); }
bool GuiScrollBar::trackContains(int px, int py) const { return rectContains(track, px, py); }

int GuiScrollBar::beginDrag(int coord)
{
    dragging = true;
    dragStart = coord;
    dragThumbStart = thumbStart();
    return dragThumbStart;
}

// Inverse of the position step in setGeometry. It changes nothing in the bar; the caller applies
// the result.
int GuiScrollBar::dragTo(int coord, int content, int view, int maxOffset) const
{
    int p = coord - dragStart + dragThumbStart;
    p = std::min(p, trackStart() + trackLength() - thumbLength());
    // The lower limit comes last: with a thumb longer than the track the upper limit lies before
    // the track start, and this brings p back to it.
    p = std::max(p, trackStart());
    if (maxOffset < 0)
        maxOffset = content - view;
    maxOffset = std::max(maxOffset, 0);
    return roundHalfAway(static_cast<float>(p - trackStart()) /
                         static_cast<float>(std::max(trackLength() - thumbLength(), 1)) *
                         static_cast<float>(maxOffset));
}

// Only the backward step is limited, at 0; the caller must clamp the forward one to its largest
// offset.
int GuiScrollBar::pageClick(int coord, int offset, int page) const
{
    const int s = thumbStart();
    const int t = thumbLength();
    if (coord < s)
        return std::max(offset - page, 0);
    // The thumb covers [s, s + t): its first pixel beyond pages forward.
    if (coord >= s + t)
        return offset + page;
    return offset;
}

ScrollBarHit GuiScrollBar::press(int px, int py, int& offset, int page)
{
    const int coord = horizontal() ? px : py;
    // The thumb lies over the track, so it has to be tested first or a press on it would page.
    if (thumbContains(px, py)) {
        beginDrag(coord);
        return ScrollBarHit::thumb;
    }
    if (!trackContains(px, py))
        return ScrollBarHit::none;
    offset = pageClick(coord, offset, page);
    return ScrollBarHit::track;
}

void renderScrollBars(SDL_Renderer* renderer, const GuiScheme& scheme, const GuiScrollBar& vertical,
                      const GuiScrollBar& horizontal, int thickness)
{
    const SDL_Color track = scheme.colour(SchemeRole::track);
    const SDL_Color thumb = scheme.colour(SchemeRole::thumb);
    if (vertical.visible)
        vertical.render(renderer, scheme, track, thumb);
    if (horizontal.visible)
        horizontal.render(renderer, scheme, track, thumb);
    if (vertical.visible && horizontal.visible)
        fillRect(renderer, {vertical.track.x, horizontal.track.y, thickness, thickness}, track);
}
