// GuiTextCtrl: glyph layout, hit testing and scrolling.
//
// [SECTION] Font metrics and derived measures
// [SECTION] Layout
// [SECTION] Hit testing
// [SECTION] Scroll bars and scrolling
#include "core/utf8_decode.h"
#include "text/glyph_cache.h"
#include "text/gui_text_ctrl.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr int fixedPointShift = 6; // FreeType's metrics are 26.6 fixed point

FontMetrics metricsOf(FT_Face face)
{
    if (!face || !face->size)
        return {};
    const FT_Size_Metrics& m = face->size->metrics;
    return {static_cast<int>(m.ascender >> fixedPointShift), static_cast<int>(m.descender >> fixedPointShift),
            static_cast<int>(m.height >> fixedPointShift)};
}

int floorDiv(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

constexpr char32_t maskBullet = 0x2022;
constexpr int tabWidth = 40;
// A wrapped line keeps both insets and the vertical bar free, so it never runs under the bar.
constexpr int wrapMargin = 2 * GuiTextCtrl::textInset + GuiTextCtrl::scrollBarThickness;

// Within this far of an edge a selecting drag scrolls: vertically a line per 8 pixels of
// depth into the zone (1 to 4 lines), sideways a quarter of the depth (4 to 40 pixels).
constexpr int zone = 24;
constexpr int zonePixelsPerLine = 8;
constexpr int zoneMostLines = 4;
constexpr int zoneSideDivisor = 4;
constexpr int zoneLeastSide = 4;
constexpr int zoneMostSide = 40;

} // namespace

// ---------------------------------------------------------------------------
// [SECTION] Font metrics and derived measures

FontMetrics GuiTextCtrl::metrics() const { return metricsOf(fontFace); }

int GuiTextCtrl::charCount() const { return static_cast<int>(utf8CharCount(text)); }

int GuiTextCtrl::byteOffsetOf(int index) const
{
    return index <= 0 ? 0 : static_cast<int>(utf8ByteOffset(text, static_cast<std::size_t>(index)));
}

int GuiTextCtrl::floorToLines(int offset) const
{
    const int lineHeight = metrics().lineHeight;
    return lineHeight < 1 ? offset : floorDiv(offset, lineHeight) * lineHeight;
}

// Distance to the next glyph on the same line, or the glyph's own (at least 1 pixel) width.
int GuiTextCtrl::glyphSpan(std::size_t index) const
{
    const GuiGlyph& g = glyphs[index];
    if (index + 1 < glyphs.size() && glyphs[index + 1].baseline == g.baseline)
        return glyphs[index + 1].x - g.x;
    return std::max(1, g.cellWidth);
}

void GuiTextCtrl::extendExtent(Extent& extent, std::size_t to) const
{
    for (std::size_t i = extent.end; i < to; ++i) {
        const GuiGlyph& g = glyphs[i];
        const bool nextOnLine = i + 1 < glyphs.size() && glyphs[i + 1].baseline == g.baseline;
        extent.right = std::max(extent.right, nextOnLine ? glyphs[i + 1].x : g.x + std::max(1, g.cellWidth));
        extent.lowest = std::max(extent.lowest, g.baseline);
    }
    extent.end = std::max(extent.end, to);
}

std::size_t GuiTextCtrl::endOfLastBreak(std::size_t floor) const
{
    std::size_t end = glyphs.size();
    while (end > floor && glyphs[end - 1].codePoint != 10)
        --end;
    return end;
}

// Up to and including the last line break: nothing an append adds changes those edges.
void GuiTextCtrl::settleExtent() { extendExtent(settled, endOfLastBreak(settled.end)); }

GuiTextCtrl::ContentSize GuiTextCtrl::contentSize() const
{
    if (glyphs.empty())
        return {0, 0};
    Extent extent = settled.end <= glyphs.size() ? settled : Extent{};
    extendExtent(extent, glyphs.size());
    return {std::max(0, extent.right - x), std::max(0, extent.lowest - metrics().descender - y + contentBottom)};
}

int GuiTextCtrl::contentWidth() const { return contentSize().width; }
int GuiTextCtrl::contentHeight() const { return contentSize().height; }

// The caret after the last glyph of the longest line stands on the content's right
// edge; the extra caret width keeps it inside the view when scrolled to the end.
int GuiTextCtrl::maxScrollX(int contentW) const { return std::max(0, contentW - viewWidth() + caretWidth); }

int GuiTextCtrl::maxScrollY() const { return floorToLines(std::max(0, contentHeight() - viewHeight())); }

// The limit the line and page keys scroll to: the last line at the field's bottom.
int GuiTextCtrl::lowestScrollByKeys() const
{
    if (glyphs.empty())
        return 0;
    return glyphs.back().baseline - metrics().descender - height - y + contentBottom;
}

// Caret as (x, baseline): the glyph at the caret (inside a composition, at its cursor),
// or just right of the last glyph.
SDL_Point GuiTextCtrl::caretPoint() const
{
    if (glyphs.empty())
        return {x + textInset, y + metrics().ascender + textInset};
    const int caret = shownCaret();
    if (caret >= 0 && static_cast<std::size_t>(caret) < glyphs.size())
        return {glyphs[caret].x, glyphs[caret].baseline};
    const GuiGlyph& last = glyphs.back();
    return {last.x + last.cellWidth, last.baseline};
}

// The glyph on the line with this baseline (within 1 pixel) nearest to px; -1 if none.
int GuiTextCtrl::nearestOnLine(int baseline, int px) const
{
    int best = -1;
    int bestDistance = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (std::abs(glyphs[i].baseline - baseline) > 1)
            continue;
        const int distance = std::abs(glyphs[i].x - px);
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

// ---------------------------------------------------------------------------
// [SECTION] Layout

void GuiTextCtrl::layoutGlyphs(FT_Face face, const std::string& source)
{
    glyphs.clear();
    glyphs.reserve(source.size() + 1);
    settled = {};
    layoutFrom(face, source, 0, y + metricsOf(face).ascender + textInset);
}

void GuiTextCtrl::layoutAppended(FT_Face face, std::size_t oldSize)
{
    // Masked text has no line breaks; the end marker of a final break goes, as the new
    // text continues after it.
    const std::size_t lastBreak = oldSize == 0 || password ? std::string::npos : text.rfind('\n', oldSize - 1);
    if (!glyphs.empty() && glyphs.back().codePoint == 32 && glyphs.back().cellWidth == 0)
        glyphs.pop_back();
    const std::size_t breakGlyph = endOfLastBreak(0);
    if (lastBreak == std::string::npos || breakGlyph == 0 || settled.end > breakGlyph) {
        layoutGlyphs(face, text);
        return;
    }
    const int baseline = glyphs[breakGlyph - 1].baseline + metricsOf(face).lineHeight;
    glyphs.resize(breakGlyph);
    layoutFrom(face, text, lastBreak + 1, baseline);
}

// Lays out source from a byte offset where a line starts, at that baseline, after the
// glyphs already there.
void GuiTextCtrl::layoutFrom(FT_Face face, const std::string& source, std::size_t fromByte, int startBaseline)
{
    GlyphSource fontGlyphs(face);
    const FontMetrics fm = metricsOf(face);
    const int lineStart = x + textInset;
    const int wrapLimit = lineStart + std::max(1, width - wrapMargin);
    const char32_t mask = face && fontGlyphs.charIndex(maskBullet) != 0 ? maskBullet : U'*';

    int pen = lineStart;
    int baseline = startBaseline;
    int lastSpaceEnd = 0;
    int lastSpaceIndex = -1;
    int lineStartIndex = static_cast<int>(glyphs.size());
    bool afterBreak = false;
    FoundGlyph previous{nullptr, 0};
    const auto count = [this] { return static_cast<int>(glyphs.size()); };

    for (std::size_t pos = fromByte; pos < source.size();) {
        const Utf8Char decoded = decodeUtf8At(source, pos);
        pos += static_cast<std::size_t>(decoded.length);
        char32_t c = decoded.codePoint;
        if (password) {
            c = mask;
        } else if (c == U'\t') {
            glyphs.push_back({pen, baseline, tabWidth, 9});
            pen += tabWidth;
            lastSpaceEnd = pen;
            lastSpaceIndex = count();
            afterBreak = true;
            previous = {nullptr, 0};
            continue;
        } else if (c == U'\n') {
            glyphs.push_back({pen, baseline, 0, 10});
            lastSpaceIndex = -1;
            baseline += fm.lineHeight;
            lineStartIndex = count();
            pen = lineStart;
            afterBreak = true;
            previous = {nullptr, 0};
            continue;
        }
        const bool isSpace = c == U' ';
        // Kerning pairs lie within one face.
        const FoundGlyph glyph = fontGlyphs.find(c);
        if (previous.index && previous.source == glyph.source && glyph.source->hasKerning() && !isSpace && !afterBreak)
            pen += glyph.source->kerningX(previous.index, glyph.index);
        const GlyphImage& image = glyph.source->image(glyph.index);
        const int advance = image.loaded ? image.advance : 0;
        const int cellWidth = image.loaded ? std::max(advance, image.width) : 0;
        const int bearing = image.loaded ? image.bitmapLeft : 0;

        if (wordWrap && !isSpace && pen + advance > wrapLimit) {
            bool fits = false;
            if (lineStartIndex < lastSpaceIndex) {
                // Move the word after the last space to a new line.
                const int shift = lastSpaceEnd - lineStart;
                for (std::size_t i = static_cast<std::size_t>(lastSpaceIndex); i < glyphs.size(); ++i) {
                    glyphs[i].x -= shift;
                    glyphs[i].baseline += fm.lineHeight;
                }
                pen -= shift;
                baseline += fm.lineHeight;
                lineStartIndex = lastSpaceIndex;
                lastSpaceIndex = -1;
                fits = pen + advance <= wrapLimit;
            }
            if (!fits && count() > lineStartIndex) {
                // A word longer than the line breaks between characters.
                pen = lineStart;
                baseline += fm.lineHeight;
                lineStartIndex = count();
                lastSpaceIndex = -1;
            }
        }
        glyphs.push_back({pen + bearing, baseline, cellWidth, static_cast<unsigned>(c)});
        if (isSpace) {
            lastSpaceEnd = pen + advance;
            lastSpaceIndex = count();
        }
        afterBreak = isSpace;
        previous = glyph;
        pen += advance;
    }
    // The end marker lets the caret stand on the empty line after a final line break.
    if (!password && !source.empty() && source.back() == '\n')
        glyphs.push_back({pen, baseline, 0, 32});
    settleExtent();

    markDirty();
    if (multiLine)
        updateScrollMetrics();
    else
        clampSingleLineScroll();
    markDirty();
}

// A single-line field has no bars to clamp its offsets: without this, a text that got
// shorter (cleared, replaced, its selection deleted) would stay scrolled out of sight.
void GuiTextCtrl::clampSingleLineScroll()
{
    const ContentSize content = contentSize();
    scrollX = std::clamp(scrollX, 0, maxScrollX(content.width));
    scrollY = std::clamp(scrollY, 0, floorToLines(std::max(0, content.height - viewHeight())));
}

// ---------------------------------------------------------------------------
// [SECTION] Hit testing

int GuiTextCtrl::indexAt(int px, int py) const
{
    // While composing, the glyphs hold the composition too: the hit is found among them
    // and given as an index of the text, a point on the composition as the caret.
    const int composed = static_cast<int>(utf8CharCount(composition));
    const int characters = charCount() + composed;
    const auto ofText = [this, composed](int shown) {
        return shown < caretIndex ? shown : std::max(caretIndex, shown - composed);
    };
    const FontMetrics fm = metrics();
    const int qx = px + scrollX;
    const int qy = py + scrollY;
    std::size_t first = glyphs.size();
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const int top = glyphs[i].baseline - fm.ascender - lineLift;
        if (qy >= top && qy <= top + fm.lineHeight) {
            first = i;
            break;
        }
    }
    if (first == glyphs.size())
        return ofText(characters);

    const int baseline = glyphs[first].baseline;
    std::size_t last = first;
    for (std::size_t i = first; i < glyphs.size() && glyphs[i].baseline == baseline; ++i) {
        last = i;
        const GuiGlyph& g = glyphs[i];
        const bool nextOnLine = i + 1 < glyphs.size() && glyphs[i + 1].baseline == baseline;
        const int mid = nextOnLine ? (g.x + glyphs[i + 1].x) / 2 : g.x + g.cellWidth / 2;
        if (qx < mid)
            return ofText(static_cast<int>(i));
    }
    // Right of the line: after its last glyph, but before a line break and, on a
    // wrapped line, before the trailing space.
    const bool stayBefore = glyphs[last].codePoint == 10 || (wordWrap && last + 1 != glyphs.size());
    return ofText(std::min(static_cast<int>(last) + (stayBefore ? 0 : 1), characters));
}

// ---------------------------------------------------------------------------
// [SECTION] Scroll bars and scrolling

void GuiTextCtrl::updateScrollMetrics()
{
    if (!multiLine)
        return;
    const ContentSize content = contentSize();
    const bool vertical =
        content.width > width ? content.height > height - scrollBarThickness : content.height > height;
    const bool horizontal =
        !wordWrap && (content.height > height ? content.width > width - scrollBarThickness : content.width > width);
    verticalBar.visible = vertical;
    horizontalBar.visible = horizontal;
    const int viewW = viewWidth();
    const int viewH = viewHeight();
    const int maxY = floorToLines(std::max(0, content.height - viewH));
    scrollX = wordWrap ? 0 : std::clamp(scrollX, 0, maxScrollX(content.width));
    scrollY = std::clamp(scrollY, 0, maxY);

    if (vertical) {
        if (!horizontal)
            horizontalBar.dragging = false;
        verticalBar.setGeometry(x + viewW, y, scrollBarThickness, viewH, content.height, viewH, scrollY, maxY);
    } else {
        verticalBar.dragging = false;
        if (!horizontal) {
            horizontalBar.dragging = false;
            return;
        }
    }
    if (horizontal)
        horizontalBar.setGeometry(x, y + viewH, viewW, scrollBarThickness, content.width, viewW, scrollX,
                                  maxScrollX(content.width));
}

void GuiTextCtrl::ensureCaretVisible()
{
    const FontMetrics fm = metrics();
    if (glyphs.empty() || fm.lineHeight < 1)
        return;
    const SDL_Point caret = caretPoint();
    const int top = caret.y - fm.ascender - lineLift;
    const int v = verticalBar.visible ? scrollBarThickness : 0;
    const int h = horizontalBar.visible ? scrollBarThickness : 0;
    constexpr int margin = 20;

    if (caret.x - scrollX < x + margin)
        scrollX = std::max(0, caret.x - (x + margin));
    else if (caret.x - scrollX > x + width - v - margin)
        scrollX = std::max(0, caret.x - (x + width - v - margin));
    if (top - scrollY < y + margin)
        scrollY = std::max(0, top - y - margin);
    else if (top + fm.lineHeight - scrollY > y + height - h - margin)
        scrollY = std::max(0, top + fm.lineHeight - (y + height - h - margin));
    scrollY = floorToLines(scrollY);

    if (wordWrap)
        scrollX = 0;
    const ContentSize content = contentSize();
    scrollX = std::clamp(scrollX, 0, maxScrollX(content.width));
    scrollY = std::min(scrollY, floorToLines(std::max(0, content.height + h - height)));

    markDirty();
    if (multiLine)
        updateScrollMetrics();
    markDirty();
}

void GuiTextCtrl::dragAutoScroll(int mx, int my)
{
    const int lineHeight = metrics().lineHeight;
    if (lineHeight < 1)
        return;
    const ContentSize content = contentSize();
    const int viewW = viewWidth();
    const int viewH = viewHeight();
    // The deeper into the edge zone, the faster: lines vertically, pixels sideways.
    const auto lineStep = [lineHeight](int d) {
        return std::clamp(d / zonePixelsPerLine, 1, zoneMostLines) * lineHeight;
    };
    const auto pixelStep = [](int d) { return std::clamp(d / zoneSideDivisor, zoneLeastSide, zoneMostSide); };

    int newY = scrollY;
    if (my < y + zone)
        newY = std::max(0, scrollY - lineStep(y + zone - my));
    else if (my > y + viewH - zone)
        newY = std::min(scrollY + lineStep(my - (y + viewH - zone)), floorToLines(std::max(0, content.height - viewH)));
    int newX = scrollX;
    if (mx < x + zone)
        newX = std::max(0, scrollX - pixelStep(x + zone - mx));
    else if (mx > x + viewW - zone)
        newX = std::min(scrollX + pixelStep(mx - (x + viewW - zone)), maxScrollX(content.width));
    newY = floorToLines(newY);
    if (newX == scrollX && newY == scrollY)
        return;
    scrollX = newX;
    scrollY = newY;
    markDirty();
    if (multiLine)
        updateScrollMetrics();
    markDirty();
}
