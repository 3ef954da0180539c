// GuiTextCtrl: mouse input: presses, drags and releases on the text and the bars, and
// the wheel.
#include "text/gui_text_ctrl.h"

#include "core/gui_window.h"
#include "engine/vez_iravav.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr Uint32 doubleClickTime = 399;
constexpr int doubleClickDistance = 3;
constexpr int fallbackWheelStep = 16; // pixels a wheel step scrolls when the face has no line height

} // namespace

bool GuiTextCtrl::pressScrollBar(GuiScrollBar& bar, int px, int py, int& offset, int page)
{
    const int coord = bar.horizontal() ? px : py;
    if (bar.thumbContains(px, py)) {
        barPressed = true;
        bar.beginDrag(coord);
        return true;
    }
    if (!bar.trackContains(px, py))
        return false;
    barPressed = true;
    offset = bar.pageClick(coord, offset, page);
    markDirty();
    updateScrollMetrics();
    return true;
}

void GuiTextCtrl::handleMouseDown(const SDL_MouseButtonEvent& button)
{
    if (button.button != SDL_BUTTON_LEFT)
        return;
    if (window && window->engine)
        window->engine->activeEditor = this;
    focused = true;
    const int px = button.x;
    const int py = button.y;
    const int lineHeight = metrics().lineHeight;
    if (verticalBar.visible && pressScrollBar(verticalBar, px, py, scrollY, std::max(1, viewHeight() - lineHeight)))
        return;
    if (horizontalBar.visible && pressScrollBar(horizontalBar, px, py, scrollX, std::max(1, viewWidth() - pageOverlap)))
        return;
    barPressed = false;
    endComposition(true);

    // The press's own time where the event has one: the gap the user made, not the
    // gap at which the presses were handled.
    const Uint32 pressTime = button.timestamp ? button.timestamp : now();
    const bool doubleClick = pressTime - static_cast<Uint32>(lastClickTime) <= doubleClickTime &&
                             std::abs(px - lastClickX) <= doubleClickDistance &&
                             std::abs(py - lastClickY) <= doubleClickDistance;
    lastClickTime = static_cast<int>(pressTime);
    lastClickX = px;
    lastClickY = py;
    if (doubleClick) {
        const auto [start, end] = wordBoundsAt(indexAt(px, py));
        selectionStart = start;
        selectionEnd = end;
        selectionByteStart = byteOffsetOf(start);
        selectionByteEnd = byteOffsetOf(end);
        caretIndex = end;
        wordSelected = true;
        normalizeSelection();
    } else {
        const int index = indexAt(px, py);
        selectionStart = selectionEnd = caretIndex = index;
        selectionByteStart = selectionByteEnd = byteOffsetOf(index);
        wordSelected = false;
    }
    lastInputTime = now();
    caretVisible = true;
    markDirty();
}

void GuiTextCtrl::handleMouseMotion(const SDL_MouseMotionEvent& motion)
{
    if (verticalBar.dragging) {
        scrollY = floorToLines(verticalBar.dragTo(motion.y, contentHeight(), viewHeight(), maxScrollY()));
        markDirty();
        updateScrollMetrics();
        return;
    }
    if (horizontalBar.dragging) {
        const int content = contentWidth();
        scrollX = horizontalBar.dragTo(motion.x, content, viewWidth(), maxScrollX(content));
        markDirty();
        updateScrollMetrics();
        return;
    }
    // Only a drag that began with a press on the text selects: after a press on a bar,
    // or with no press at all, an end without its anchor would become a selection from
    // the start that nobody sees, and copy and cut would take it.
    if (!focused || barPressed || selectionStart < 0 || !(motion.state & SDL_BUTTON_LMASK))
        return;
    dragAutoScroll(motion.x, motion.y);
    selectionEnd = indexAt(motion.x, motion.y);
    selectionByteEnd = byteOffsetOf(selectionEnd);
    lastInputTime = now();
    caretVisible = true;
    markDirty();
}

void GuiTextCtrl::handleMouseUp(const SDL_MouseButtonEvent& button)
{
    if (button.button == SDL_BUTTON_LEFT) {
        verticalBar.dragging = false;
        horizontalBar.dragging = false;
        if (barPressed) {
            barPressed = false;
            return;
        }
    }
    if (wordSelected) {
        wordSelected = false;
        return;
    }
    // A press here ends a composition, so one still shown means the press was made
    // elsewhere: its release must not move the caret out from under the composition.
    if (composing())
        return;
    selectionEnd = indexAt(button.x, button.y);
    selectionByteEnd = byteOffsetOf(selectionEnd);
    normalizeSelection();
    caretIndex = selectionEnd; // after any drag the caret stands at the right end
    markDirty();
}

void GuiTextCtrl::handleWheel(const SDL_MouseWheelEvent& wheel)
{
    if (!multiLine)
        return;
    const int lineHeight = metrics().lineHeight;
    scrollY -= wheel.y * (lineHeight < 1 ? fallbackWheelStep : lineHeight);
    if (wheel.x != 0)
        scrollX -= sideStep * wheel.x;
    else if (SDL_GetModState() & KMOD_SHIFT)
        scrollX -= sideStep * wheel.y;
    markDirty();
    updateScrollMetrics();
}
