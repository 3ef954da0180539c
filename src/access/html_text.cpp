#include "access/html_text.h"

#include "access/utf8_offsets.h"
#include "html/gui_html_box.h"

HtmlText htmlText(const GuiHtmlBox& box)
{
    HtmlText result;
    std::vector<int> starts; // each fragment's first character
    starts.reserve(box.fragments.size() + 1);
    int length = 0;
    for (std::size_t i = 0; i < box.fragments.size(); ++i) {
        const HtmlFragment& fragment = box.fragments[i];
        if (i > 0) {
            const std::string_view separator = separatorBefore(fragment);
            result.text += separator;
            length += utf8Length(separator);
        }
        starts.push_back(length);
        result.text += fragment.text;
        length += utf8Length(fragment.text);
    }
    starts.push_back(length);
    for (std::size_t box0 = 0; box0 < box.links.size();) {
        std::size_t end = box0;
        while (end < box.links.size() && box.links[end].link.sameLink(box.links[box0].link))
            ++end;
        const std::size_t first = box.links[box0].fragment, last = box.links[end - 1].fragment;
        HtmlTextLink link;
        link.start = starts[first];
        // A fragment after a blank keeps the blank at its front; the link's words do not.
        if (!box.fragments[first].text.empty() && box.fragments[first].text.front() == ' ')
            ++link.start;
        link.end = starts[last] + utf8Length(box.fragments[last].text);
        link.words = utf8Slice(result.text, link.start, link.end);
        link.target = std::string(box.links[box0].link.target());
        link.firstBox = box0;
        result.links.push_back(std::move(link));
        box0 = end;
    }
    return result;
}
