// GuiHtmlBox: its links and places of its text as named items, for scripts.
#include "html/gui_html_box.h"

#include <algorithm>

namespace {

constexpr std::string_view linkItem = "link:";
constexpr std::string_view textItem = "text:";
// A name for a place grows word by word until it is the first of its kind; past this
// many words the place gets none.
constexpr int longestPhraseWords = 8;

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

} // namespace

bool GuiHtmlBox::shownPart(const SDL_Rect& documentRect, SDL_Rect& shown) const
{
    const SDL_Rect onScreen{x + documentRect.x, y + documentRect.y - scrollY, documentRect.w, documentRect.h};
    const SDL_Rect bounds = rect();
    return SDL_IntersectRect(&onScreen, &bounds, &shown);
}

// ---------------------------------------------------------------------------
// Links

std::string GuiHtmlBox::linkText(std::size_t firstBox, std::size_t& end) const
{
    std::string text;
    end = firstBox;
    for (; end < links.size() && links[end].link.sameLink(links[firstBox].link); ++end) {
        const HtmlFragment& fragment = fragments[links[end].fragment];
        std::string_view words = fragment.text;
        if (end == firstBox)
            words.remove_prefix(static_cast<std::size_t>(std::max(phraseOffset(links[end].fragment), 0)));
        else
            text += separatorBefore(fragment);
        text += words;
    }
    return text;
}

std::size_t GuiHtmlBox::linkNamed(std::string_view text) const
{
    std::size_t end = 0;
    for (std::size_t box = 0; box < links.size(); box = end)
        if (linkText(box, end) == text)
            return box;
    return links.size();
}

// ---------------------------------------------------------------------------
// Places of the text

int GuiHtmlBox::phraseOffset(std::size_t fragment) const
{
    const std::string& text = fragments[fragment].text;
    const int lead = !text.empty() && text.front() == ' ' ? 1 : 0;
    return static_cast<std::size_t>(lead) < text.size() ? lead : -1;
}

std::string GuiHtmlBox::blockTextFrom(std::size_t fragment, std::size_t limit) const
{
    std::string text = fragments[fragment].text.substr(static_cast<std::size_t>(std::max(phraseOffset(fragment), 0)));
    for (std::size_t i = fragment + 1; i < fragments.size() && text.size() < limit && !fragments[i].blockStart; ++i) {
        text += separatorBefore(fragments[i]);
        text += fragments[i].text;
    }
    return text;
}

std::size_t GuiHtmlBox::phraseStart(std::string_view phrase) const
{
    if (phrase.empty())
        return fragments.size();
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        const int offset = phraseOffset(i);
        if (offset >= 0 && fragments[i].text[static_cast<std::size_t>(offset)] == phrase.front() &&
            startsWith(blockTextFrom(i, phrase.size()), phrase))
            return i;
    }
    return fragments.size();
}

// ---------------------------------------------------------------------------
// Items

bool GuiHtmlBox::itemRect(const std::string& item, SDL_Rect& r)
{
    std::string_view part;
    if (!itemOfControl(name, item, part))
        return false;
    if (startsWith(part, linkItem)) {
        std::size_t end = 0;
        const std::size_t first = linkNamed(part.substr(linkItem.size()));
        if (first < links.size())
            linkText(first, end);
        for (std::size_t box = first; box < end; ++box)
            if (shownPart(links[box].rect, r))
                return true;
        return false;
    }
    if (!startsWith(part, textItem))
        return false;
    const std::size_t start = phraseStart(part.substr(textItem.size()));
    if (start >= fragments.size())
        return false;
    // One pixel wide at the first character's left edge: a press there lands before it.
    const std::vector<int>& edges = edgesOf(start);
    const HtmlFragment& fragment = fragments[start];
    const int left = edges[static_cast<std::size_t>(phraseOffset(start))];
    return shownPart({fragment.rect.x + left, fragment.rect.y, 1, fragment.rect.h}, r);
}

bool GuiHtmlBox::itemNameAt(int px, int py, std::string& found)
{
    const SDL_Point point{px, py};
    if (!contains(px, py) || (bar.visible && SDL_PointInRect(&point, &bar.track)))
        return false;
    const SDL_Point inDocument{px - x, py - y + scrollY};
    for (std::size_t box = 0; box < links.size(); ++box) {
        if (!SDL_PointInRect(&inDocument, &links[box].rect))
            continue;
        std::size_t start = box;
        while (start > 0 && links[start - 1].link.sameLink(links[box].link))
            --start;
        std::size_t end = 0;
        const std::string text = linkText(start, end);
        return linkNamed(text) == start && controlItemName(name, std::string(linkItem) + text, found);
    }
    // A place that a press puts right before a character where a phrase may begin.
    const HtmlPosition at = positionAt(px, py);
    if (at.none() || at.offset != phraseOffset(static_cast<std::size_t>(at.fragment)))
        return false;
    const auto fragment = static_cast<std::size_t>(at.fragment);
    const std::string rest = blockTextFrom(fragment, std::string::npos);
    std::size_t end = 0;
    for (int words = 0; words < longestPhraseWords && end < rest.size(); ++words) {
        end = std::min(rest.find(' ', end + 1), rest.size());
        if (phraseStart(std::string_view(rest).substr(0, end)) == fragment)
            return controlItemName(name, std::string(textItem) + rest.substr(0, end), found);
    }
    return false;
}
