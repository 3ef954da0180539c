// GuiHtmlBox: laying the blocks out for the box's width (fragments, bullets, pictures,
// table rules and link boxes in document coordinates).
#include "core/draw_text.h"
#include "core/utf8_decode.h"
#include "html/gui_html_box.h"
#include "html/html_image.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace {

constexpr int headingTop = 10; // above a heading's first line
constexpr int blockGap = 6;    // below paragraphs, headings and pictures
constexpr int listItemGap = 2; // below a list item
constexpr int tableGap = 8;    // below a table
constexpr int listIndent = 24; // the text of list items; the bullets stand left of it
constexpr int defaultLineSkip = 16;
// A longer word is laid out as consecutive pieces of this many characters on one line,
// so that measuring its character edges and rendering it stay small.
constexpr std::size_t maxFragmentChars = 256;
// Beyond this height no further block is laid out; the arithmetic stays within int.
constexpr int maxContentHeight = 1 << 30;
constexpr int maxCellPadding = 1000;

int styleBits(const HtmlStyle& style)
{
    return (style.bold ? HTML_STYLE_BOLD : 0) | (style.italic ? HTML_STYLE_ITALIC : 0) |
           (style.underline ? HTML_STYLE_UNDERLINE : 0);
}

// The token's first piece of at most maxFragmentChars characters.
std::string_view firstPiece(std::string_view token)
{
    std::size_t end = 0;
    for (std::size_t i = 0; i < maxFragmentChars && end < token.size(); ++i)
        end += static_cast<std::size_t>(decodeUtf8At(token, end).length);
    return token.substr(0, end);
}

SDL_Point measure(TTF_Font* font, std::string_view text) { return textSize(font, std::string(text)); }

// The key of a measured token: the font handle, its style, the text.
std::string measureKey(TTF_Font* font, std::string_view text)
{
    std::string key(sizeof font + 1 + text.size(), '\0');
    std::memcpy(key.data(), &font, sizeof font);
    key[sizeof font] = static_cast<char>(TTF_GetFontStyle(font));
    std::memcpy(key.data() + sizeof font + 1, text.data(), text.size());
    return key;
}

} // namespace

// The pictures of one layout by source: each decoded once, kept within the budget.
struct GuiHtmlBox::PictureCache {
    struct Entry {
        SDL_Point size{0, 0}; // as decoded; 0 when it did not load
        std::shared_ptr<SDL_Surface> kept;
    };
    std::unordered_map<std::string_view, Entry> bySource;
    long long keptPixels = 0;
};

struct GuiHtmlBox::LineState {
    int indent;
    int width;
    int lineSkip;
    int x;
    int y;
    int lineHeight = 0;
    bool blockStart = true;
};

// ---------------------------------------------------------------------------
// The document

void GuiHtmlBox::layoutDocument()
{
    releaseBands();
    fragments.clear();
    images.clear();
    bullets.clear();
    gridLines.clear();
    links.clear();
    selectionAnchor = selectionEnd = HtmlPosition{};
    selecting = false;
    measured.clear();
    ++counters.layouts;

    const int layoutWidth = width < barWidth + 1 ? 1 : width - barWidth;
    PictureCache pictures;
    int y = 0;
    for (const HtmlBlock& block : blocks) {
        if (y > maxContentHeight)
            break;
        switch (block.kind) {
        case HTML_PARAGRAPH:
            y += layoutRuns(block.runs, 0, y, layoutWidth, 0) + blockGap;
            break;
        case HTML_HEADING:
            y += layoutRuns(block.runs, 0, y + headingTop, layoutWidth, block.level) + headingTop + blockGap;
            break;
        case HTML_LIST_ITEM: {
            const int h = layoutRuns(block.runs, listIndent, y, std::max(layoutWidth - listIndent, 1), 0);
            bullets.push_back({{listIndent, y, listIndent, h}, block.ordered, block.number});
            y += h + listItemGap;
            break;
        }
        case HTML_IMAGE: {
            const int h = layoutImage(block, y, layoutWidth, pictures);
            if (h > 0)
                y += h + blockGap;
            break;
        }
        case HTML_TABLE:
            y += layoutTable(block, 0, y, layoutWidth) + tableGap;
            break;
        default:
            break;
        }
    }
    contentHeight = y > 0 ? y : 1;
    measured.clear();
}

// Words recur; a word is measured once per layout and font.
SDL_Point GuiHtmlBox::measureToken(TTF_Font* font, std::string_view text)
{
    auto [entry, isNew] = measured.try_emplace(measureKey(font, text));
    if (isNew)
        entry->second = measure(font, text);
    return entry->second;
}

// Each source is decoded once per layout; the picture is kept at the size it is shown
// at, so rendering only copies it. Pictures beyond the budget are decoded again when drawn.
int GuiHtmlBox::layoutImage(const HtmlBlock& block, int top, int layoutWidth, PictureCache& cache)
{
    auto [entry, isNew] = cache.bySource.try_emplace(block.source);
    PictureCache::Entry& picture = entry->second;
    SdlSurfacePtr decoded;
    if (isNew) {
        ++counters.imageDecodes;
        decoded = loadHtmlImage(block.source);
        if (decoded)
            picture.size = {decoded->w, decoded->h};
    }
    if (picture.size.x <= 0 || picture.size.y <= 0)
        return 0;
    int w = picture.size.x;
    int h = picture.size.y;
    if (w > layoutWidth) {
        h = std::max(1, static_cast<int>(static_cast<double>(layoutWidth) / w * h));
        w = layoutWidth;
    }
    const long long pixels = static_cast<long long>(w) * h;
    if (decoded && cache.keptPixels + pixels <= keptPicturePixels) {
        picture.kept = scaledPicture(decoded.get(), w, h);
        if (picture.kept)
            cache.keptPixels += pixels;
    }
    images.push_back({{0, top, w, h}, block.source, picture.kept});
    return h;
}

// ---------------------------------------------------------------------------
// Text

int GuiHtmlBox::layoutRuns(const std::vector<HtmlRun>& runs, int indent, int top, int width, int fontLevel)
{
    TTF_Font* regular = font(fontLevel);
    if (!regular)
        return 0;
    const int skip = TTF_FontLineSkip(regular);
    LineState line{indent, width, skip > 0 ? skip : defaultLineSkip, indent, top};
    if (runs.empty())
        return line.lineSkip;
    for (const HtmlRun& run : runs) {
        const int style = styleBits(run.style);
        TTF_Font* styled = font(fontLevel, style);
        if (!styled)
            continue;
        applyStyle(styled, style);
        // Tokens: an optional blank and the characters up to the next blank; a blank at
        // the end stands alone.
        const std::string_view text = run.text;
        for (std::size_t pos = 0; pos < text.size();) {
            const std::size_t wordStart = text[pos] == ' ' ? pos + 1 : pos;
            const std::size_t end = std::min(text.find(' ', wordStart), text.size());
            placeToken(text.substr(pos, end - pos), run, styled, line);
            pos = end;
        }
        applyStyle(styled, style & ~HTML_STYLE_UNDERLINE);
    }
    return line.y + (line.lineHeight > 0 ? line.lineHeight : line.lineSkip) - top;
}

void GuiHtmlBox::placeToken(std::string_view token, const HtmlRun& run, TTF_Font* font, LineState& line)
{
    const auto atLineStart = [&] { return line.x == line.indent; };
    const auto dropLeadingBlank = [&] {
        if (!token.empty() && token.front() == ' ')
            token.remove_prefix(1);
    };
    if (atLineStart())
        dropLeadingBlank();
    if (token.empty())
        return;
    // A long word is measured in its pieces; their sum decides whether it wraps.
    std::string_view piece = firstPiece(token);
    SDL_Point size = measureToken(font, piece);
    int tokenWidth = size.x;
    for (std::string_view rest = token.substr(piece.size()); !rest.empty();) {
        const std::string_view next = firstPiece(rest);
        tokenWidth += measureToken(font, next).x;
        rest.remove_prefix(next.size());
    }
    bool wrapped = false;
    if (!atLineStart() && line.x + tokenWidth > line.indent + line.width) {
        line.y += line.lineHeight > 0 ? line.lineHeight : line.lineSkip;
        line.x = line.indent;
        line.lineHeight = 0;
        dropLeadingBlank();
        if (token.empty())
            return;
        piece = firstPiece(token);
        size = measureToken(font, piece);
        wrapped = true;
    }
    for (;;) {
        addFragment(piece, run, font, size, line);
        fragments.back().wrapped = wrapped && !fragments.back().blockStart;
        wrapped = false;
        token.remove_prefix(piece.size());
        if (token.empty())
            return;
        piece = firstPiece(token);
        size = measureToken(font, piece);
    }
}

void GuiHtmlBox::addFragment(std::string_view text, const HtmlRun& run, TTF_Font* font, SDL_Point size, LineState& line)
{
    HtmlFragment fragment;
    fragment.rect = {line.x, line.y, size.x, size.y};
    fragment.text = std::string(text);
    fragment.font = font;
    fragment.style = styleBits(run.style);
    fragment.colour = run.style.colour;
    fragment.blockStart = line.blockStart;
    line.blockStart = false;
    if (!run.link.empty())
        links.push_back({fragment.rect, run.link, fragments.size()});
    fragments.push_back(std::move(fragment));
    line.x += size.x;
    line.lineHeight = std::max(line.lineHeight, size.y);
}

// ---------------------------------------------------------------------------
// Tables

int GuiHtmlBox::layoutTable(const HtmlBlock& block, int x0, int y0, int width)
{
    std::size_t columns = 0;
    for (const HtmlRow& row : block.rows)
        columns = std::max(columns, row.size());
    if (columns == 0)
        return 0;
    const int pad = std::clamp(block.cellpadding, 0, maxCellPadding);
    TTF_Font* normal = font(0);

    // Natural widths: each cell's text on one line.
    std::vector<std::int64_t> natural(columns, 0);
    for (const HtmlRow& row : block.rows)
        for (std::size_t j = 0; j < row.size(); ++j) {
            std::int64_t textWidth = 0;
            for (const HtmlRun& run : row[j])
                textWidth += textSize(normal, run.text).x;
            natural[j] = std::max(natural[j], textWidth + 2 * pad);
        }
    std::int64_t naturalTotal = 0;
    for (std::int64_t w : natural)
        naturalTotal += w;
    // Too wide: equal shares of the width instead.
    const int equalWidth = std::max(width / static_cast<int>(std::min<std::size_t>(columns, INT_MAX)), 1);
    std::vector<int> columnWidth(columns);
    for (std::size_t j = 0; j < columns; ++j)
        columnWidth[j] = naturalTotal > width ? equalWidth : static_cast<int>(natural[j]);
    std::vector<int> columnStart(columns);
    int total = 0;
    for (std::size_t j = 0; j < columns; ++j) {
        columnStart[j] = x0 + total;
        total += columnWidth[j];
    }

    int y = y0;
    for (const HtmlRow& row : block.rows) {
        int rowHeight = 0;
        for (std::size_t j = 0; j < row.size(); ++j)
            rowHeight = std::max(
                rowHeight, layoutRuns(row[j], columnStart[j] + pad, y + pad, std::max(columnWidth[j] - 2 * pad, 1), 0));
        y += rowHeight + 2 * pad;
        if (block.border > 0)
            gridLines.push_back({x0, y, total, 1});
    }
    const int height = y - y0;
    if (block.border > 0) {
        gridLines.push_back({x0, y0, total, 1});
        gridLines.push_back({x0, y0, 1, height});
        gridLines.push_back({x0 + total - 1, y0, 1, height});
        for (int start : columnStart)
            gridLines.push_back({start, y0, 1, height});
    }
    return height;
}

// ---------------------------------------------------------------------------
// Character edges

const std::vector<int>& GuiHtmlBox::edgesOf(std::size_t index)
{
    HtmlFragment& fragment = fragments[index];
    if (!fragment.edges.empty())
        return fragment.edges;
    applyStyle(fragment.font, fragment.style);
    fragment.edges.push_back(0);
    for (std::size_t pos = 0; pos < fragment.text.size();) {
        pos += static_cast<std::size_t>(decodeUtf8At(fragment.text, pos).length);
        fragment.edges.push_back(measure(fragment.font, std::string_view(fragment.text).substr(0, pos)).x);
    }
    applyStyle(fragment.font, fragment.style & ~HTML_STYLE_UNDERLINE);
    return fragment.edges;
}
