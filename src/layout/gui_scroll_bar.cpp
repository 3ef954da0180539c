#include "layout/gui_scroll_bar.h"

#include "core/palette.h"
#include "core/rounding.h"

#include <algorithm>

namespace {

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
    const int thumbLen = std::max(roundHalfAway(static_cast<float>(length) * ratio), minThumb);
    if (maxOffset < 0)
        maxOffset = content - view;
    int position = 0;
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

bool GuiScrollBar::thumbContains(int px, int py) const { return rectContains(thumb, px, py); }
bool GuiScrollBar::trackContains(int px, int py) const { return rectContains(track, px, py); }

int GuiScrollBar::beginDrag(int coord)
{
    dragging = true;
    dragStart = coord;
    dragThumbStart = thumbStart();
    return dragThumbStart;
}

int GuiScrollBar::dragTo(int coord, int content, int view, int maxOffset) const
{
    int p = coord - dragStart + dragThumbStart;
    p = std::min(p, trackStart() + trackLength() - thumbLength());
    p = std::max(p, trackStart());
    if (maxOffset < 0)
        maxOffset = content - view;
    maxOffset = std::max(maxOffset, 0);
    return roundHalfAway(static_cast<float>(p - trackStart()) /
                         static_cast<float>(std::max(trackLength() - thumbLength(), 1)) *
                         static_cast<float>(maxOffset));
}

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
    if (thumbContains(px, py)) {
        beginDrag(coord);
        return ScrollBarHit::thumb;
    }
    if (!trackContains(px, py))
        return ScrollBarHit::none;
    offset = pageClick(coord, offset, page);
    return ScrollBarHit::track;
}

void renderScrollBars(SDL_Renderer* renderer, const GuiScrollBar& vertical, const GuiScrollBar& horizontal,
                      int thickness)
{
    constexpr std::uint32_t track = packedColour(palette::barTrack);
    constexpr std::uint32_t thumb = packedColour(palette::barThumb);
    if (vertical.visible)
        vertical.render(renderer, track, thumb);
    if (horizontal.visible)
        horizontal.render(renderer, track, thumb);
    if (vertical.visible && horizontal.visible)
        fillRect(renderer, {vertical.track.x, horizontal.track.y, thickness, thickness}, palette::barTrack);
}
