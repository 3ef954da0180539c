#include "lists/gui_row_view.h"

#include "core/gui_event.h"
#include "core/key_event.h"
#include "core/field_frame.h"
#include "core/gui_scheme.h"
#include "core/kept_shapes.h"
#include "core/palette.h"

#include <algorithm>

namespace {

constexpr int barMinThumb = 16;
constexpr int rowPadding = 4;         // a row's height beyond the font's line
constexpr int fallbackRowHeight = 24; // for a font that gives no line height
constexpr int fallbackWheelStep = 16; // pixels a wheel step scrolls without a row height

// The inner max keeps the upper bound at 0 or more, as std::clamp needs: content 100 in a view of
// 300 gives the range 0 to 0, so short content sits at its start.
int clampOffset(int offset, int content, int view) { return std::clamp(offset, 0, std::max(content - view, 0)); }

} // namespace

GuiRowView::GuiRowView(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, TTF_Font* font)
    : GuiObject(parent, id, x, y, width, height, colour), font(font), backgroundColour(colour)
{
    verticalBar.orientation = GUI_SCROLLBAR_VERTICAL;
    verticalBar.minThumb = barMinThumb;
    horizontalBar.orientation = GUI_SCROLLBAR_HORIZONTAL;
    horizontalBar.minThumb = barMinThumb;
    updateRowHeight();
}

void GuiRowView::updateRowHeight()
{
    if (!font)
        return;
    if (const int skip = TTF_FontLineSkip(font); skip > 0)
        rowHeight = skip + rowPadding;
    else if (const int fontHeight = TTF_FontHeight(font); fontHeight > 0)
        rowHeight = fontHeight + rowPadding;
    else
        rowHeight = fallbackRowHeight;
}

void GuiRowView::updateLayout()
{
    if (font)
        updateRowHeight();
    const int rows = rowCount();
    contentHeight = clampExtent(static_cast<long long>(rowHeight) * rows);
    const int content = contentHeight;
    const int textWidth = clampExtent(contentWidth());
    const int body = height - headerHeight();
    const int t = barThickness;
    bool vertical = false;
    bool horizontal = false;
    // Showing one bar takes space from the other direction, so the second test uses the reduced
    // size. With width 200, body 100, content 95 and text 210, the horizontal bar shows first; it
    // leaves 86 pixels of height, so the vertical bar shows too.
    if (content > body) {
        vertical = true;
        horizontal = textWidth > width - t;
    } else if (textWidth > width) {
        horizontal = true;
        vertical = content > body - t;
    }
    verticalBar.visible = vertical;
    horizontalBar.visible = horizontal;
    verticalBar.dragging = verticalBar.dragging && vertical;
    horizontalBar.dragging = horizontalBar.dragging && horizontal;

    // viewWidth and viewHeight read the visible flags, so they are asked only after both flags are
    // set.
    const int viewW = viewWidth();
    const int viewH = viewHeight();
    scrollY = clampOffset(scrollY, content, viewH);
    scrollX = clampOffset(scrollX, textWidth, viewW);
    const int top = y + headerHeight();
    verticalBar.setGeometry(x + viewW, top, t, viewH, content, viewH, scrollY, -1);
    horizontalBar.setGeometry(x, top + viewH, viewW, t, textWidth, viewW, scrollX, -1);
    layoutPending = false;
}

void GuiRowView::scrollToTop()
{
    scrollY = 0;
    updateLayout();
    markDirty();
}

void GuiRowView::relayout()
{
    updateRowHeight();
    updateLayout();
}

int GuiRowView::rowAt(int px, int py)
{
    syncLayout();
    const int top = y + headerHeight();
    if (px < x || px >= x + viewWidth() || py < top || py >= top + viewHeight())
        return -1;
    // With the view scrolled by 30 and rows of 20, a point 15 pixels below the header gives 45 /
    // 20, row 2.
    const long long row = (static_cast<long long>(py) - top + scrollY) / rowStep();
    return row < rowCount() ? static_cast<int>(row) : -1;
}

bool GuiRowView::shownRowRect(int row, SDL_Rect& r)
{
    syncLayout();
    if (row < 0 || row >= rowCount())
        return false;
    const int top = y + headerHeight();
    const long long rowY = rowTop(row);
    const long long shownTop = std::max<long long>(rowY, top);
    const long long shownBottom = std::min<long long>(rowY + rowHeight, static_cast<long long>(top) + viewHeight());
    if (shownBottom <= shownTop || viewWidth() <= 0)
        return false;
    r = {x, static_cast<int>(shownTop), viewWidth(), static_cast<int>(shownBottom - shownTop)};
    return true;
}

void GuiRowView::scrollRowIntoView(int row)
{
    syncLayout();
    const int view = viewHeight();
    if (view <= 0)
        return;
    const long long top = static_cast<long long>(row) * rowHeight;
    // A row above the view is aligned with its top, one below with its bottom: row 10 of height 20
    // in a view of 100 at offset 0 gives 220 - 100 = 120. A row already in full view leaves the
    // offset alone.
    if (top < scrollY)
        scrollY = clampExtent(top);
    else if (scrollY + view < top + rowHeight)
        scrollY = clampExtent(top + rowHeight - view);
    updateLayout();
    markDirty();
}

GuiRowView::RowSpan GuiRowView::rowSpan()
{
    syncLayout();
    RowSpan span;
    const int rows = rowCount();
    // The default span has last below first, so a loop over it does nothing.
    if (rows == 0 || viewHeight() <= 0)
        return span;
    const int step = rowStep();
    span.first = scrollY / step;
    // The last row may be cut off by the view's edge. View 100, offset 30 and step 20 give rows 1
    // to 6, with the first one starting 10 pixels above the view.
    span.last =
        static_cast<int>(std::min<long long>((static_cast<long long>(viewHeight()) + scrollY) / step, rows - 1));
    span.firstTop = y + headerHeight() - scrollY % step;
    return span;
}

SDL_Color GuiRowView::drawRowFill(SDL_Renderer* renderer, int rowTop, bool isSelected) const
{
    const GuiScheme& look = scheme();
    // An opaque background is already there: the control was filled with it.
    if (isSelected || backgroundColour.a != SDL_ALPHA_OPAQUE)
        fillRect(renderer, {x, rowTop, viewWidth(), rowHeight},
                 isSelected ? look.shown(selectionColour, SchemeRole::rowSelection) : look.shown(backgroundColour));
    return isSelected ? look.shown(selectedTextColour, SchemeRole::selectionText)
                      : look.shown(textColour, SchemeRole::text);
}

void GuiRowView::drawBars(SDL_Renderer* renderer) const
{
    renderScrollBars(renderer, scheme(), verticalBar, horizontalBar, barThickness);
}

void GuiRowView::drawBackground(SDL_Renderer* renderer) const
{
    fillRect(renderer, rect(), scheme().shown(backgroundColour));
}

void GuiRowView::drawFrame(SDL_Renderer* renderer) const
{
    const GuiScheme& look = scheme();
    drawFieldFrame(renderer, look, rect(), transparent, look.colour(SchemeRole::border), backdrop());
}

// ---------------------------------------------------------------------------
// Mouse

void GuiRowView::handleInput(GuiEvent&, const SDL_Event& s)
{
    syncLayout();
    switch (s.type) {
    case SDL_MOUSEMOTION:
        dragBar(s.motion.x, s.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
        focused = true;
        if (!pressBar(s.button.x, s.button.y))
            if (const int row = rowAt(s.button.x, s.button.y); row >= 0)
                pressRow(row, s.button.x);
        break;
    case SDL_MOUSEBUTTONUP:
        verticalBar.dragging = false;
        horizontalBar.dragging = false;
        break;
    case SDL_MOUSEWHEEL:
        wheel(s.wheel);
        break;
    case SDL_KEYDOWN:
        if (keyboardMode())
            handleKey(s.key);
        break;
    default:
        break;
    }
}

bool GuiRowView::pressBar(int px, int py)
{
    ScrollBarHit hit = ScrollBarHit::none;
    // The step is the track less one row, at least 1, so a track of 200 with rows of 20 gives 180
    // and one row of overlap.
    if (verticalBar.visible)
        hit = verticalBar.press(px, py, scrollY, std::max(verticalBar.track.h - rowHeight, 1));
    if (hit == ScrollBarHit::none && horizontalBar.visible)
        hit = horizontalBar.press(px, py, scrollX, std::max(horizontalBar.track.w - sideStep, 1));
    if (hit == ScrollBarHit::track) {
        updateLayout();
        markDirty();
    }
    return hit != ScrollBarHit::none;
}

void GuiRowView::dragBar(int px, int py)
{
    if (verticalBar.dragging)
        scrollY = verticalBar.dragTo(py, contentHeight, verticalBar.track.h, -1);
    else if (horizontalBar.dragging)
        scrollX = horizontalBar.dragTo(px, clampExtent(contentWidth()), horizontalBar.track.w, -1);
    else
        return;
    updateLayout();
    markDirty();
}

void GuiRowView::wheel(const SDL_MouseWheelEvent& w)
{
    // Wheel events carry no modifiers: the keyboard state says whether Shift is held.
    const long long down = w.y;
    const long long side = w.x != 0 ? w.x : (SDL_GetModState() & KMOD_SHIFT) ? down : 0;
    scrollY = clampExtent(scrollY - down * (rowHeight > 0 ? rowHeight : fallbackWheelStep));
    scrollX = clampExtent(scrollX - side * sideStep);
    updateLayout();
    markDirty();
}

int GuiRowView::rowForKey(const SDL_KeyboardEvent& key, int current)
{
    const int count = rowCount();
    if (count <= 0 || !withoutCommandKeys(key))
        return -1;
    const int last = count - 1;
    const int page = std::max(viewHeight() / rowStep(), 1);
    const SDL_Keycode sym = key.keysym.sym;
    const bool known = sym == SDLK_UP || sym == SDLK_DOWN || sym == SDLK_HOME || sym == SDLK_END ||
                       sym == SDLK_PAGEUP || sym == SDLK_PAGEDOWN;
    if (!known)
        return -1;
    if (current < 0 || current > last)
        return sym == SDLK_END ? last : 0;
    switch (sym) {
    case SDLK_UP:
        return std::max(current - 1, 0);
    case SDLK_DOWN:
        return std::min(current + 1, last);
    case SDLK_HOME:
        return 0;
    case SDLK_END:
        return last;
    case SDLK_PAGEUP:
        return std::max(current - page, 0);
    default: // Page Down
        return std::min(current + page, last);
    }
}
