// GuiHtmlBox: hit tests, the selection and its text, and the input that drives them.
#include "core/gui_event.h"
#include "core/utf8_decode.h"
#include "html/gui_html_box.h"

#include <algorithm>
#include <climits>

namespace {

constexpr long long clickSlop2 = 9; // a press and release this close (squared) click a link

} // namespace

// ---------------------------------------------------------------------------
// Hit tests

int GuiHtmlBox::charCount(std::size_t fragment) const
{
    // Offsets in an HtmlPosition count characters, not bytes, so text length must be measured the
    // same way.
    return static_cast<int>(utf8CharCount(fragments[fragment].text));
}

// Works in two passes: the first finds the line nearest to the point vertically, the second the
// fragment on that line. The character offset then comes from the fragment's edges. A point
// outside the text still gives a position, so a drag can run past the ends of lines.
HtmlPosition GuiHtmlBox::positionAt(int px, int py)
{
    // The passes below need at least one fragment, because they index the nearest one.
    if (fragments.empty())
        return {};
    // The nearest line, then the fragment on it that reaches right of the point.
    const long long d = static_cast<long long>(py) - y + scrollY;
    std::size_t nearest = 0;
    long long nearestDistance = LLONG_MAX;
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        const SDL_Rect& r = fragments[i].rect;
        // The distance is 0 inside the rectangle and counts rows outside it. With top 10 and
        // height 20, d = 9 and d = 30 both give 1; the + 1 keeps the row just below from counting
        // as inside.
        const long long distance = d < r.y ? r.y - d : d < static_cast<long long>(r.y) + r.h ? 0 : d - r.y - r.h + 1;
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    const int lineY = fragments[nearest].rect.y;
    const int localX = px - x;
    std::size_t chosen = nearest;
    // Left of the line this stops at its first fragment, right of it the last one stays chosen. It
    // relies on the fragments of a line sharing one top and being stored from left to right.
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        const SDL_Rect& r = fragments[i].rect;
        if (r.y != lineY)
            continue;
        chosen = i;
        if (r.x + r.w > localX)
            break;
    }
    const std::vector<int>& edges = edgesOf(chosen);
    const int inside = localX - fragments[chosen].rect.x;
    const int count = static_cast<int>(edges.size()) - 1;
    int offset = count;
    // The boundary nearer to the point wins, split at the middle of a character. With edges 0, 8
    // and 20, inside = 3 gives offset 0, 4 gives 1, and 14 gives 2, the end.
    for (int k = 0; k < count; ++k)
        if (inside < (edges[static_cast<std::size_t>(k)] + edges[static_cast<std::size_t>(k) + 1]) / 2) {
            offset = k;
            break;
        }
    return {static_cast<int>(chosen), offset};
}

bool GuiHtmlBox::linkAt(int px, int py, std::string& target) const
{
    // Link boxes are in content coordinates, so without this test a link scrolled out of view
    // could still be hit from outside the box. On a miss the target is left as it was.
    if (!contains(px, py))
        return false;
    const SDL_Point point{px - x, py - y + scrollY};
    for (const HtmlLinkBox& box : links)
        if (SDL_PointInRect(&point, &box.rect)) {
            target = std::string(box.link.target());
            return true;
        }
    return false;
}

// ---------------------------------------------------------------------------
// Selection

std::string_view separatorBefore(const HtmlFragment& fragment)
{
    return fragment.blockStart ? "\n" : fragment.wrapped ? " " : "";
}

bool GuiHtmlBox::hasSelection() const
{
    return !selectionAnchor.none() && !selectionEnd.none() && selectionAnchor != selectionEnd;
}

// A line feed before each block and cell, a blank where a line wrapped.
std::string GuiHtmlBox::selectionText()
{
    if (!hasSelection())
        return {};
    const auto [first, last] = std::minmax(selectionAnchor, selectionEnd);
    const int lastFragment = std::min(last.fragment, static_cast<int>(fragments.size()) - 1);
    std::string text;
    for (int i = first.fragment; i <= lastFragment; ++i) {
        const HtmlFragment& fragment = fragments[static_cast<std::size_t>(i)];
        if (i != first.fragment)
            text += separatorBefore(fragment);
        const int count = charCount(static_cast<std::size_t>(i));
        const int from = std::min(i == first.fragment ? first.offset : 0, count);
        const int to = std::min(i == last.fragment ? last.offset : count, count);
        if (from >= to)
            continue;
        const std::size_t begin = utf8ByteOffset(fragment.text, static_cast<std::size_t>(from));
        text.append(fragment.text, begin, utf8ByteOffset(fragment.text, static_cast<std::size_t>(to)) - begin);
    }
    return text;
}

// ---------------------------------------------------------------------------
// Input

void GuiHtmlBox::handleInput(GuiEvent&, const SDL_Event& s)
{
    switch (s.type) {
    case SDL_KEYDOWN:
        if (focused && (s.key.keysym.mod & KMOD_CTRL) && s.key.keysym.sym == SDLK_c && hasSelection())
            SDL_SetClipboardText(selectionText().c_str());
        else if (keyboardMode())
            handleKey(s.key);
        break;
    case SDL_MOUSEMOTION:
        if (bar.dragging) {
            scrollY = bar.dragTo(s.motion.y, contentHeight, height, -1);
            updateScroll();
            markDirty();
        } else if (selecting) {
            selectionEnd = positionAt(s.motion.x, s.motion.y);
            markDirty();
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        handleMouseDown(s.button);
        break;
    case SDL_MOUSEBUTTONUP:
        handleMouseUp(s.button);
        break;
    case SDL_MOUSEWHEEL:
        if (s.wheel.y != 0) {
            scrollY -= s.wheel.y * wheelStep;
            updateScroll();
            markDirty();
        }
        break;
    default:
        break;
    }
}

void GuiHtmlBox::handleMouseDown(const SDL_MouseButtonEvent& button)
{
    focused = true;
    markDirty();
    if (bar.visible) {
        const ScrollBarHit hit = bar.press(button.x, button.y, scrollY, std::max(height - pageOverlap, 1));
        if (hit == ScrollBarHit::track)
            updateScroll();
        // A press on the bar ends here, so it neither starts a selection nor arms a link.
        if (hit != ScrollBarHit::none)
            return;
    }
    pressX = button.x;
    pressY = button.y;
    // linkAt leaves the string alone on a miss, so the link of an earlier press has to be cleared.
    if (!linkAt(button.x, button.y, pressedLink))
        pressedLink.clear();
    // Equal ends count as no selection, so a plain press drops the old one.
    selectionAnchor = selectionEnd = positionAt(button.x, button.y);
    selecting = true;
}

void GuiHtmlBox::handleMouseUp(const SDL_MouseButtonEvent& button)
{
    bar.dragging = false;
    if (!selecting)
        return;
    selecting = false;
    const long long dx = button.x - pressX;
    const long long dy = button.y - pressY;
    // Offsets of (3, 0) and (2, 2) give 9 and 8 and still click; (3, 1) gives 10 and does not. The
    // link is the one under the press, not looked up again at the release.
    if (dx * dx + dy * dy <= clickSlop2 && !pressedLink.empty() && onLinkClicked)
        onLinkClicked(pressedLink);
}
