#pragma once
// The HTML subset the HTML view shows, read into a flat list of blocks (paragraphs,
// headings, list items, images, tables) whose text is split into styled runs. The
// parser is forgiving: it never fails, and whatever it cannot read it drops or keeps
// as text.
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct HtmlStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    SDL_Color colour{0, 0, 0, 255};
};

// A link target. The runs, style frames and link boxes that carry one share a single
// copy, so a long target is held once however much text it spans.
class HtmlLink {
public:
    HtmlLink() = default;
    explicit HtmlLink(std::string target) : shared(std::make_shared<const std::string>(std::move(target))) {}

    std::string_view target() const { return shared ? std::string_view(*shared) : std::string_view(); }
    bool empty() const { return target().empty(); }

private:
    std::shared_ptr<const std::string> shared;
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

// An entry of the parser's style stack: what the tag that pushed it replaced.
struct HtmlStyleFrame {
    std::string tag;
    HtmlStyle style;
    HtmlLink link;
};

std::vector<HtmlBlock> parseHtml(std::string_view text);
