#pragma once
// The HTML subset the HTML view shows, read into a flat list of blocks (paragraphs,
// headings, list items, images, tables) whose text is split into styled runs. The
// parser is forgiving: it never fails, and whatever it cannot read it drops or keeps
// as text.
#include "html/html_block.h"

#include <string>
#include <string_view>
#include <vector>

// An entry of the parser's style stack: what the tag that pushed it replaced.
struct HtmlStyleFrame {
    std::string tag;
    HtmlStyle style;
    HtmlLink link;
};

std::vector<HtmlBlock> parseHtml(std::string_view text);
