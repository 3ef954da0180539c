// GuiHtmlBox: keyboard mode: the focus on its links and scrolling by keys.
#include "core/focus_indicator.h"
#include "core/key_event.h"
#include "html/gui_html_box.h"

#include <algorithm>

std::vector<std::size_t> GuiHtmlBox::linkStarts() const
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < links.size(); ++i)
        if (i == 0 || links[i].link.target() != links[i - 1].link.target())
            starts.push_back(i);
    return starts;
}

int GuiHtmlBox::linkCount() const { return static_cast<int>(linkStarts().size()); }

std::string GuiHtmlBox::focusedLinkTarget() const
{
    const std::vector<std::size_t> starts = linkStarts();
    if (focusedLink < 0 || focusedLink >= static_cast<int>(starts.size()))
        return {};
    return std::string(links[starts[static_cast<std::size_t>(focusedLink)]].link.target());
}

void GuiHtmlBox::focusLink(int index)
{
    const std::vector<std::size_t> starts = linkStarts();
    focusedLink = index >= 0 && index < static_cast<int>(starts.size()) ? index : -1;
    if (focusedLink >= 0) {
        const SDL_Rect& box = links[starts[static_cast<std::size_t>(focusedLink)]].rect;
        if (box.y + box.h > scrollY + height)
            scrollY = box.y + box.h - height;
        scrollY = std::min(scrollY, box.y);
        updateScroll();
    }
    markDirty();
}

bool GuiHtmlBox::moveInnerFocus(bool forward)
{
    const int next = focusedLink + (forward ? 1 : -1);
    if (next >= linkCount() || next < -1)
        return false;
    focusLink(next);
    return true;
}

void GuiHtmlBox::focusArrived(bool forward) { focusLink(forward ? -1 : linkCount() - 1); }

void GuiHtmlBox::focusLost(GuiObject*)
{
    if (focusedLink >= 0)
        focusLink(-1);
}

void GuiHtmlBox::handleKey(const SDL_KeyboardEvent& key)
{
    if (!withoutCommandKeys(key))
        return;
    const SDL_Keycode sym = key.keysym.sym;
    if (isEnterKey(sym)) {
        const std::string target = focusedLinkTarget();
        if (!target.empty() && onLinkClicked)
            onLinkClicked(target);
        return;
    }
    const int page = std::max(height - pageOverlap, 1);
    switch (sym) {
    case SDLK_UP:
        scrollY -= wheelStep;
        break;
    case SDLK_DOWN:
        scrollY += wheelStep;
        break;
    case SDLK_PAGEUP:
        scrollY -= page;
        break;
    case SDLK_PAGEDOWN:
        scrollY += page;
        break;
    case SDLK_HOME:
        scrollY = 0;
        break;
    case SDLK_END:
        scrollY = contentHeight;
        break;
    default:
        return;
    }
    updateScroll();
    markDirty();
}

void GuiHtmlBox::drawFocusIndicator(SDL_Renderer* renderer)
{
    const std::vector<std::size_t> starts = linkStarts();
    if (focusedLink < 0 || focusedLink >= static_cast<int>(starts.size())) {
        GuiObject::drawFocusIndicator(renderer);
        return;
    }
    const std::size_t first = starts[static_cast<std::size_t>(focusedLink)];
    const std::string_view target = links[first].link.target();
    for (std::size_t i = first; i < links.size() && links[i].link.target() == target; ++i) {
        const SDL_Rect& box = links[i].rect;
        // One pixel around the word, in window coordinates.
        drawFocusRect(renderer, scheme(), {x + box.x - 1, y + box.y - scrollY - 1, box.w + 2, box.h + 2}, rect());
    }
}
