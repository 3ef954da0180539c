// The HTML subset parser: one pass over the text, tags changing the style stack, the
// block settings and the table state, text between tags becoming runs.
//
// [SECTION] Characters, numbers, colours, attributes
// [SECTION] Parser state and text
// [SECTION] Tags
// [SECTION] Main loop
#include "html/html_parser.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

// ---------------------------------------------------------------------------
// [SECTION] Characters, numbers, colours, attributes

// The white space that text collapses.
bool isTextSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The white space that ends tag and attribute names.
bool isTagSpace(char c) { return isTextSpace(c) || c == '\f' || c == '\v'; }

// Bytes outside A to Z pass unchanged, so the bytes of a multi-byte UTF-8 character are kept and
// no locale has a say.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lowerAscii);
    return result;
}

// Only the first argument is folded, so the second must already be lower case. The sizes are
// compared first because std::equal would otherwise read past the end of a shorter second
// argument.
bool equalsLowered(std::string_view text, std::string_view lower)
{
    return text.size() == lower.size() &&
           std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) { return lowerAscii(a) == b; });
}

// Leading blanks, an optional sign, then digits; 0 without digits. Saturates at the int range.
int leadingInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isTagSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // The value is capped at INT_MAX + 1 after each digit, so the next multiplication by ten
    // cannot overflow 64 bits. The one above INT_MAX lets a negative number reach INT_MIN:
    // "99999999999" gives 2147483647 and "-99999999999" gives -2147483648.
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), std::int64_t{INT_MAX} + 1);
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// The digit's value from 0 to 15 in either case, or -1 for another character, which applyColour
// takes as a reason to give up.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = lowerAscii(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "#RRGGBB" or "#RRGGBBAA", the "#" optional; anything else leaves the colour as it was.
void applyColour(std::string_view value, SDL_Color& colour)
{
    if (!value.empty() && value.front() == '#')
        value.remove_prefix(1);
    // An even length of at most eight keeps value[i + 1] inside the text and i / 2 within the four
    // channels.
    if (value.size() != 6 && value.size() != 8)
        return;
    // The digits are gathered here and copied only at the end, so a bad digit in the last pair
    // cannot leave the colour half changed. Alpha starts at 255 for the six-digit form: "#FF8000"
    // gives 255, 128, 0, 255.
    Uint8 channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < value.size(); i += 2) {
        const int high = hexDigit(value[i]);
        const int low = hexDigit(value[i + 1]);
        if (high < 0 || low < 0)
            return;
        channels[i / 2] = static_cast<Uint8>(high * 16 + low);
    }
    colour = {channels[0], channels[1], channels[2], channels[3]};
}

// A tag's attributes: names lower-cased, values as written; a later duplicate wins.
class Attributes {
public:
    explicit Attributes(std::string_view text)
    {
        std::size_t i = 0;
        const auto skipSpace = [&] {
            while (i < text.size() && isTagSpace(text[i]))
                ++i;
        };
        // Each turn moves i forward, even at a stray "=": the name is then empty, but the sign is
        // consumed below, so the loop ends for any input.
        for (;;) {
            skipSpace();
            if (i == text.size())
                return;
            const std::size_t nameStart = i;
            while (i < text.size() && text[i] != '=' && !isTagSpace(text[i]))
                ++i;
            std::string name = lowered(text.substr(nameStart, i - nameStart));
            // Blanks may stand on both sides of the "=", so "color = red" reads like "color=red".
            // Without a "=" the value stays empty and i already stands at the next name.
            skipSpace();
            std::string_view value;
            if (i < text.size() && text[i] == '=') {
                ++i;
                skipSpace();
                value = readValue(text, i);
            }
            entries.emplace_back(std::move(name), value);
        }
    }

    // The value is a view of the tag's text, so it outlives this object.
    std::optional<std::string_view> find(std::string_view name) const
    {
        // The names were stored in lower case, so the name asked for must be lower case too. An
        // attribute without a value is found as an empty view, which differs from nullopt for a
        // missing one.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->first == name)
                return it->second;
        return std::nullopt;
    }

private:
    // A quoted value runs to the same quote (or the end); any other to the next blank.
    static std::string_view readValue(std::string_view text, std::size_t& i)
    {
        if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
            const std::size_t start = i + 1;
            // Without a closing quote find returns npos, and the minimum turns that into the end
            // of the text. For "red" in double quotes at i = 0, start is 1, end is 4 and i becomes
            // 5, just behind the quote.
            const std::size_t end = std::min(text.find(text[i], start), text.size());
            i = std::min(end + 1, text.size());
            return text.substr(start, end - start);
        }
        const std::size_t start = i;
        while (i < text.size() && !isTagSpace(text[i]))
            ++i;
        return text.substr(start, i - start);
    }

    std::vector<std::pair<std::string, std::string_view>> entries;
};

struct Entity {
    std::string_view name;
    char replacement;
};

// Names are matched exactly, case included. A decoded "nbsp" is a plain blank and collapses with
// its neighbours.
constexpr Entity entities[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}};

// The longest entity, "&" and ";" included.
constexpr std::size_t maxEntityLength = 9;

// ---------------------------------------------------------------------------
// [SECTION] Parser state and text

class HtmlParser {
public:
    explicit HtmlParser(std::string_view text) : text(text) {}

    std::vector<HtmlBlock> run();

private:
    void addText(std::string_view raw);
    void flush();
    std::size_t handleTag(std::string_view inner, std::size_t after);
    std::size_t skipRawText(std::size_t from, std::string_view name) const;
    void openTag(const std::string& name, std::string_view attributeText);
    void closeTag(const std::string& name);
    // Must be called before the tag changes style or link, because the frame holds what popStyle
    // brings back.
    void pushStyle(const std::string& tag) { styleStack.push_back({tag, style, link}); }
    void popStyle(const std::string& tag);
    void closeTable();
    void finish();

    std::string_view text;
    std::vector<HtmlBlock> blocks;

    HtmlStyle style;
    HtmlLink link;
    std::vector<HtmlStyleFrame> styleStack;
    // Runs read outside table cells that no block holds yet; flush turns them into one block.
    std::vector<HtmlRun> pending;

    // The settings for the next block that flush makes. An opening tag calls flush before it
    // changes them, so the text already read keeps the settings it was read under.
    int blockKind = HTML_PARAGRAPH;
    int blockLevel = 0;
    bool blockOrdered = false;
    int blockNumber = 0;
    bool listOrdered = false;
    int listCounter = 0;

    bool inTable = false;
    bool inRow = false;
    bool inCell = false;
    // Tables fill from the inside out: text goes into cell, a finished cell into row, a finished
    // row into rows, and closeTable moves rows into the block.
    HtmlCell cell;
    HtmlRow row;
    std::vector<HtmlRow> rows;
    int border = 0;
    int cellpadding = 2;
};

// Entities decoded, then every run of white space made one blank.
void HtmlParser::addText(std::string_view raw)
{
    std::string out;
    out.reserve(raw.size());
    // Starts anew with each call, so white space is collapsed within one piece of text only. White
    // space alone still gives a run of one blank, which keeps the words apart in "<b>a</b>
    // <i>b</i>".
    bool afterSpace = false;
    const auto put = [&](char c) {
        if (isTextSpace(c)) {
            if (!afterSpace)
                out += ' ';
            afterSpace = true;
        } else {
            out += c;
            afterSpace = false;
        }
    };
    for (std::size_t i = 0; i < raw.size();) {
        if (raw[i] == '&') {
            // The search looks at most eight characters past the "&", so a text full of "&"
            // without ";" stays linear. The view is cut at its end only, so the position found is
            // an index into raw. For "&quot;" at i = 10 the semicolon is found at 15.
            const std::size_t semicolon = raw.substr(0, i + maxEntityLength).find(';', i + 1);
            if (semicolon != std::string_view::npos) {
                const std::string_view name = raw.substr(i + 1, semicolon - i - 1);
                const auto entity = std::find_if(std::begin(entities), std::end(entities),
                                                 [&](const Entity& e) { return e.name == name; });
                if (entity != std::end(entities)) {
                    put(entity->replacement);
                    i = semicolon + 1;
                    continue;
                }
            }
        }
        // An "&" that starts no known entity is kept as written, and the characters after it are
        // read in the normal way.
        put(raw[i++]);
    }
    if (out.empty())
        return;
    (inCell ? cell : pending).push_back({std::move(out), style, link});
}

void HtmlParser::flush()
{
    // Without runs no block is made, so tags that follow each other directly, as in "</p><p>", add
    // no empty paragraph.
    if (pending.empty())
        return;
    HtmlBlock block;
    block.kind = blockKind;
    block.runs = std::move(pending);
    block.level = blockLevel;
    block.ordered = blockOrdered;
    block.number = blockNumber;
    blocks.push_back(std::move(block));
    // A moved-from vector has no guaranteed content; clearing it makes it surely empty for the
    // next block.
    pending.clear();
}

// ---------------------------------------------------------------------------
// [SECTION] Tags

// Handles the tag between "<" and ">"; returns where reading goes on.
std::size_t HtmlParser::handleTag(std::string_view inner, std::size_t after)
{
    // The slashes at both ends are cut before the name is read, so "br/" and "br /" both give
    // "br". A tag without a name is skipped.
    const bool closing = !inner.empty() && inner.front() == '/';
    if (closing)
        inner.remove_prefix(1);
    if (!inner.empty() && inner.back() == '/')
        inner.remove_suffix(1);
    const std::size_t nameEnd = std::min(
        static_cast<std::size_t>(std::find_if(inner.begin(), inner.end(), isTagSpace) - inner.begin()), inner.size());
    const std::string name = lowered(inner.substr(0, nameEnd));
    if (name.empty())
        return after;
    // Closing tags are sorted out first, so a stray "</style>" reaches closeTag, where it has no
    // effect, and does not start skipping text.
    if (closing)
        closeTag(name);
    else if (name == "style" || name == "script")
        return skipRawText(after, name);
    else
        openTag(name, inner.substr(nameEnd));
    return after;
}

// Behind the closing tag of a style or script element, or the end of the text. The
// ">" found for one "<" serves every later "<" before it, so this stays linear.
std::size_t HtmlParser::skipRawText(std::size_t from, std::string_view name) const
{
    const std::string closing = "/" + std::string(name);
    std::size_t greater = std::string_view::npos;
    for (std::size_t pos = from;;) {
        const std::size_t less = text.find('<', pos);
        if (less == std::string_view::npos)
            return text.size();
        if (greater == std::string_view::npos || greater < less) {
            greater = text.find('>', less + 1);
            if (greater == std::string_view::npos)
                return text.size();
        }
        if (equalsLowered(text.substr(less + 1, greater - less - 1), closing))
            return greater + 1;
        // Goes on behind this "<" and not behind the ">", since a lone "<" may stand before the
        // real end. In "a<b </script>" the first "<" pairs with the final ">" and does not match;
        // the second shares that ">" and does.
        pos = less + 1;
    }
}

void HtmlParser::openTag(const std::string& name, std::string_view attributeText)
{
    if (name == "b" || name == "strong") {
        pushStyle(name);
        style.bold = true;
    } else if (name == "i" || name == "em") {
        pushStyle(name);
        style.italic = true;
    } else if (name == "u") {
        pushStyle(name);
        style.underline = true;
    } else if (name == "font") {
        // The frame is pushed even when no colour follows, so that the matching "</font>" removes
        // this frame and not that of an outer font tag.
        pushStyle(name);
        if (const std::optional<std::string_view> colour = Attributes(attributeText).find("color"))
            applyColour(*colour, style.colour);
    } else if (name == "a") {
        pushStyle(name);
        style.underline = true;
        style.colour = {0, 0, 238, 255};
        // Without an href the link stays as it was, while the underline and the colour still apply
        // until the tag is closed.
        if (const std::optional<std::string_view> href = Attributes(attributeText).find("href"))
            link = HtmlLink(std::string(*href));
    } else if (name == "p") {
        flush();
        blockKind = HTML_PARAGRAPH;
        blockLevel = 0;
    } else if (name == "h1" || name == "h2" || name == "h3") {
        flush();
        blockKind = HTML_HEADING;
        blockLevel = name[1] - '0';
    } else if (name == "ul" || name == "ol") {
        flush();
        listOrdered = name == "ol";
        listCounter = 0;
    } else if (name == "li") {
        // Ends the item before, so items need no closing tag: "<ol><li>a<li>b" gives two items
        // numbered 1 and 2.
        flush();
        blockKind = HTML_LIST_ITEM;
        blockNumber = ++listCounter;
        blockOrdered = listOrdered;
    } else if (name == "br") {
        flush();
    } else if (name == "img") {
        // Text read before the picture must become a block first, or it would come after the
        // picture in the document.
        flush();
        if (const std::optional<std::string_view> source = Attributes(attributeText).find("src")) {
            HtmlBlock block;
            block.kind = HTML_IMAGE;
            block.source = std::string(*source);
            blocks.push_back(std::move(block));
        }
    } else if (name == "table") {
        flush();
        rows.clear();
        const Attributes attributes(attributeText);
        const std::optional<std::string_view> borderValue = attributes.find("border");
        const std::optional<std::string_view> paddingValue = attributes.find("cellpadding");
        // A missing attribute takes the default, but one without digits counts as 0. Negative
        // numbers are stored as they are; layoutTable clamps the padding and draws lines only for
        // a border above 0.
        border = borderValue ? leadingInteger(*borderValue) : 0;
        cellpadding = paddingValue ? leadingInteger(*paddingValue) : 2;
        inTable = true;
    } else if (name == "tr") {
        if (!inTable)
            return;
        row.clear();
        inRow = true;
    } else if (name == "td" || name == "th") {
        if (!inTable || !inRow)
            return;
        cell.clear();
        inCell = true;
    }
}

void HtmlParser::popStyle(const std::string& tag)
{
    // Searches from the innermost frame outwards; a closing tag that was never opened changes
    // nothing.
    const auto frame =
        std::find_if(styleStack.rbegin(), styleStack.rend(), [&](const HtmlStyleFrame& f) { return f.tag == tag; });
    if (frame == styleStack.rend())
        return;
    style = frame->style;
    link = frame->link;
    // Frames opened inside the closed tag go with it. In "<b><i>x</b>y" the y is neither bold nor
    // italic, and a later "</i>" finds no frame. The base of a reverse iterator lies one past its
    // element, hence std::prev.
    styleStack.erase(std::prev(frame.base()), styleStack.end());
}

void HtmlParser::closeTag(const std::string& name)
{
    if (name == "b" || name == "strong" || name == "i" || name == "em" || name == "u" || name == "font" ||
        name == "a") {
        popStyle(name);
    } else if (name == "p" || name == "h1" || name == "h2" || name == "h3" || name == "li") {
        flush();
    } else if (name == "td" || name == "th") {
        if (!inCell)
            return;
        row.push_back(std::move(cell));
        cell.clear();
        inCell = false;
    } else if (name == "tr") {
        if (!inRow)
            return;
        rows.push_back(std::move(row));
        row.clear();
        inRow = false;
    } else if (name == "table") {
        if (inTable)
            closeTable();
    }
}

// An unfinished row or cell is dropped with the table's end, so that the text after
// the table is read as text again rather than into a cell that no table will hold.
void HtmlParser::closeTable()
{
    HtmlBlock block;
    block.kind = HTML_TABLE;
    block.rows = std::move(rows);
    block.border = border;
    block.cellpadding = cellpadding;
    blocks.push_back(std::move(block));
    rows.clear();
    row.clear();
    cell.clear();
    border = 0;
    cellpadding = 2;
    inTable = inRow = inCell = false;
}

// ---------------------------------------------------------------------------
// [SECTION] Main loop

void HtmlParser::finish()
{
    // When the text ends inside a table, the open cell and row are kept, unlike at a closing table
    // tag. The order matters: cell into row, row into rows, and only then closeTable, which clears
    // all three.
    if (inCell)
        row.push_back(std::move(cell));
    if (inRow)
        rows.push_back(std::move(row));
    if (inTable)
        closeTable();
    flush();
}

std::vector<HtmlBlock> HtmlParser::run()
{
    std::size_t p = 0;
    while (p < text.size()) {
        if (text[p] != '<') {
            const std::size_t next = std::min(text.find('<', p), text.size());
            addText(text.substr(p, next - p));
            p = next;
        } else if (text.substr(p, 4) == "<!--") {
            // Searching from p + 4 keeps the dashes of the opening "<!--" from counting as the
            // end. An unclosed comment hides the rest of the text, but finish still delivers what
            // was read before it.
            const std::size_t end = text.find("-->", p + 4);
            if (end == std::string_view::npos)
                break;
            p = end + 3;
        } else {
            const std::size_t end = text.find('>', p);
            // No tag can end any more, so the rest is read as text with its "<" included.
            if (end == std::string_view::npos) {
                addText(text.substr(p));
                break;
            }
            p = handleTag(text.substr(p + 1, end - p - 1), end + 1);
        }
    }
    finish();
    // This empties the member, so a parser object serves for one run.
    return std::move(blocks);
}

} // namespace

// The parser views the text without copying it, so the text must stay valid during the call; runs,
// sources and links are built from strings of their own.
std::vector<HtmlBlock> parseHtml(std::string_view text) { return HtmlParser(text).run(); }
