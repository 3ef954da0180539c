#include "layout/gui_scrolled_panel.h"

#include "core/gui_event.h"
#include "core/palette.h"

#include <algorithm>

namespace {

constexpr int minThumb = 16; // the shortest thumb either bar draws

GuiScrollBar makeBar(int orientation)
{
    GuiScrollBar bar;
    bar.orientation = orientation;
    bar.minThumb = minThumb;
    return bar;
}

} // namespace

// The content starts as large as the panel, so no bar is needed at first.
GuiScrolledPanel::GuiScrolledPanel(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour)
    : GuiContainer(parent, id, x, y, width, height, colour),
      contentWidth(width),
      contentHeight(height),
      verticalBar(makeBar(GUI_SCROLLBAR_VERTICAL)),
      horizontalBar(makeBar(GUI_SCROLLBAR_HORIZONTAL))
{
}

// ---------------------------------------------------------------------------
// Content and scrolling

void GuiScrolledPanel::setSizer(std::unique_ptr<GuiSizer> newSizer)
{
    sizer = std::move(newSizer);
    layoutContent();
}

// With a sizer set, layoutContent overwrites these values with the sizer's minimum size.
void GuiScrolledPanel::setContentSize(int newWidth, int newHeight)
{
    contentWidth = std::max(0, newWidth);
    contentHeight = std::max(0, newHeight);
    layoutContent();
}

void GuiScrolledPanel::scrollTo(int newX, int newY)
{
    const int vw = viewWidth();
    const int vh = viewHeight();
    // The inner max keeps the upper limit at 0 when the content is smaller than the view;
    // std::clamp requires that it is not below the lower limit.
    newX = std::clamp(newX, 0, std::max(0, contentWidth - vw));
    newY = std::clamp(newY, 0, std::max(0, contentHeight - vh));
    if (newX != scrollX || newY != scrollY) {
        const int dx = newX - scrollX;
        const int dy = newY - scrollY;
        scrollX = newX;
        scrollY = newY;
        // Children hold window coordinates, so scrolling down by 40 moves them up by 40.
        moveChildren(-dx, -dy);
        markDirty();
    }
    // The bars are placed even if the offsets stayed the same, because the panel's position, size
    // or content may have changed.
    if (verticalBar.visible)
        verticalBar.setGeometry(x + vw, y, barThickness, vh, contentHeight, vh, scrollY, -1);
    if (horizontalBar.visible)
        horizontalBar.setGeometry(x, y + vh, vw, barThickness, contentWidth, vw, scrollX, -1);
}

// Example: a panel of 200 by 100 with content 190 by 150 needs the vertical bar, which leaves 186
// pixels of width, so the horizontal bar appears too.
void GuiScrolledPanel::updateScrollbars()
{
    // A bar takes room from the other direction, which may then need its bar too.
    if (contentHeight > height) {
        verticalBar.visible = true;
        horizontalBar.visible = contentWidth > width - barThickness;
    } else if (contentWidth > width) {
        horizontalBar.visible = true;
        verticalBar.visible = contentHeight > height - barThickness;
    } else {
        verticalBar.visible = false;
        horizontalBar.visible = false;
    }
    // handleEvent looks only at the dragging flags, so a bar hidden in mid-drag would otherwise go
    // on taking mouse motion.
    for (GuiScrollBar* bar : {&verticalBar, &horizontalBar})
        if (!bar->visible)
            bar->dragging = false;
    scrollTo(scrollX, scrollY);
}

void GuiScrolledPanel::layoutContent()
{
    followContainer();
    if (sizer)
        sizer->calcMinSize(contentWidth, contentHeight);
    // This must precede the layout below, which uses the final view size and the clamped offsets.
    updateScrollbars();
    // The content fills at least the visible area.
    if (sizer)
        sizer->layout(x - scrollX, y - scrollY, std::max(viewWidth(), contentWidth),
                      std::max(viewHeight(), contentHeight));
}

void GuiScrolledPanel::setSize(SDL_Renderer*, int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
    layoutContent();
}

void GuiScrolledPanel::relayout()
{
    GuiContainer::relayout();
    updateScrollbars();
}

GuiObject* GuiScrolledPanel::childAt(int px, int py)
{
    if (px < x || px >= x + viewWidth() || py < y || py >= y + viewHeight())
        return nullptr;
    return GuiContainer::childAt(px, py);
}

// ---------------------------------------------------------------------------
// Events

bool GuiScrolledPanel::pressBar(int px, int py)
{
    // press changes the offset it is given only on a track hit, so the other direction keeps its
    // current value. The page is at least 1, so a click still moves when the view has no room.
    int newX = scrollX;
    int newY = scrollY;
    ScrollBarHit hit = ScrollBarHit::none;
    if (verticalBar.visible)
        hit = verticalBar.press(px, py, newY, std::max(1, viewHeight()));
    if (hit == ScrollBarHit::none && horizontalBar.visible)
        hit = horizontalBar.press(px, py, newX, std::max(1, viewWidth()));
    if (hit == ScrollBarHit::track)
        scrollTo(newX, newY);
    return hit != ScrollBarHit::none;
}

// Called only while one of the bars is being dragged, hence the plain else for the horizontal one.
void GuiScrolledPanel::dragBar(const SDL_Event& s)
{
    if (verticalBar.dragging)
        scrollTo(scrollX, verticalBar.dragTo(s.motion.y, contentHeight, viewHeight(), -1));
    else
        scrollTo(horizontalBar.dragTo(s.motion.x, contentWidth, viewWidth(), -1), scrollY);
}

void GuiScrolledPanel::handleInput(GuiEvent& event, const SDL_Event& s)
{
    switch (s.type) {
    case SDL_MOUSEMOTION:
        if (verticalBar.dragging || horizontalBar.dragging) {
            dragBar(s);
            return;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (pressBar(s.button.x, s.button.y))
            return;
        break;
    case SDL_MOUSEBUTTONUP:
        verticalBar.dragging = false;
        horizontalBar.dragging = false;
        break;
    case SDL_MOUSEWHEEL:
        // Positive amounts (wheel away from the user) scroll toward the start.
        if (s.wheel.y != 0)
            scrollTo(scrollX, scrollY - wheelStep * s.wheel.y);
        if (s.wheel.x != 0)
            scrollTo(scrollX - wheelStep * s.wheel.x, scrollY);
        return;
    default:
        break;
    }
    GuiContainer::handleInput(event, s);
}

// ---------------------------------------------------------------------------
// Drawing

void GuiScrolledPanel::draw(SDL_Renderer* renderer)
{
    GuiObject::draw(renderer);
    drawChildren(renderer, SDL_Rect{x, y, viewWidth(), viewHeight()});
    renderScrollBars(renderer, scheme(), verticalBar, horizontalBar, barThickness);
}

namespace {

// The offset along one axis that shows [start, start + length) in a view of that size.
int offsetShowing(int offset, int start, int length, int view)
{
    if (start + length > offset + view)
        offset = start + length - view;
    return std::min(offset, start);
}

} // namespace

void GuiScrolledPanel::scrollIntoView(GuiObject* inner)
{
    if (!inner)
        return;
    // In content coordinates.
    const int left = inner->x - x + scrollX;
    const int top = inner->y - y + scrollY;
    scrollTo(offsetShowing(scrollX, left, inner->width, viewWidth()),
             offsetShowing(scrollY, top, inner->height, viewHeight()));
}
