#pragma once
// HtmlBlock: one block of a parsed HTML document (a paragraph, heading, list item,
// picture or table) with its text as runs of one style and link each.
#include "html/html_link.h"

#include <SDL.h>

#include <string>
#include <vector>

struct HtmlStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    SDL_Color colour{0, 0, 0, 255};
};

struct HtmlRun {
    std::string text; // entities decoded, white space collapsed, never empty
    HtmlStyle style;
    HtmlLink link;
};

using HtmlCell = std::vector<HtmlRun>;
using HtmlRow = std::vector<HtmlCell>;

enum : int {
    HTML_PARAGRAPH = 0,
    HTML_HEADING = 1,
    HTML_LIST_ITEM = 2,
    HTML_IMAGE = 3,
    HTML_TABLE = 4,
};

struct HtmlBlock {
    int kind = HTML_PARAGRAPH;
    std::vector<HtmlRun> runs; // paragraphs, headings, list items
    int level = 0;             // headings: 1 to 3
    bool ordered = false;      // list items
    int number = 0;            // list items: position in the list, from 1
    std::string source;        // images: the src attribute as written
    std::vector<HtmlRow> rows; // tables
    int border = 0;            // tables
    int cellpadding = 2;       // tables
};
