// The text control against the real font, fed through real events on the headless engine.
//
// [SECTION] Fixture
// [SECTION] Layout
// [SECTION] Hit testing and scrolling
// [SECTION] Typing, keys and change notification
// [SECTION] Clipboard
// [SECTION] Mouse selection
// [SECTION] Undo and redo
// [SECTION] Focus look and drawing
// [SECTION] Glyph cache
#include "core/palette.h"
#include "layout/gui_panel.h"
#include "support/control_helpers.h"
#include "support/engine_fixture.h"
#include "support/points.h"
#include "text/glyph_cache.h"
#include "text/gui_text_ctrl.h"

#include <algorithm>
#include <functional>
#include <vector>

// ---------------------------------------------------------------------------
// [SECTION] Fixture

namespace {

// Measurements of one rendered character in whole pixels: how far the pen moves, how far the
// bitmap is shifted from the pen, and how wide the bitmap is.
struct FtGlyph {
    int advance;
    int left;
    int width;
};

constexpr SDL_Color white = palette::white;
constexpr SDL_Color black = palette::black;
const SDL_Color blue{0, 0, 255, 255};

} // namespace

// Shared ground for the tests of the text control. The helpers build controls on the engine's root
// and send input through the event path, while ft and kern ask FreeType directly, so expected
// positions are computed from the font and not copied from the control.
class TextCtrlTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_NE(defaultFace, nullptr);
        // The cache switch is a free function that outlasts a single test. It is set here and
        // again in TearDown, so a test that turns the cache off, or stops early on a failed
        // assertion, does not change the tests that follow.
        setGlyphCacheEnabled(true);
    }
    void TearDown() override
    {
        setGlyphCacheEnabled(true);
        EngineTest::TearDown();
    }

    // Builds a control in the engine's default face and hands it to the root. An empty text is not
    // set at all, so such a control has never seen a setText call when the test gets it.
    GuiTextCtrl* addText(int x, int y, int w, int h, unsigned flags = 0, const std::string& text = "")
    {
        auto* ctrl = new GuiTextCtrl(nullptr, 7, x, y, w, h, white, defaultFace, flags);
        root()->addChild(ctrl);
        if (!text.empty())
            ctrl->setText(text);
        return ctrl;
    }
    // The text is set before the focus and before any change counter can be attached, so neither
    // setup step shows up in the counts. Focusing a second control takes the focus from the first,
    // which also ends the first one's selection.
    GuiTextCtrl* addFocused(unsigned flags, const std::string& text, int w = 300, int h = 120)
    {
        GuiTextCtrl* ctrl = addText(10, 10, w, h, flags, text);
        root()->setFocus(ctrl);
        return ctrl;
    }

    // FreeType's own answers, to check the layout against.
    static FtGlyph ft(char32_t c)
    {
        // The character is rendered and not just loaded, because the bitmap's width and left
        // bearing are needed as well. The glyph slot belongs to the face and is overwritten by the
        // next load, so the numbers are copied out at once. Advances are in 1/64 pixel, hence the
        // shift by 6.
        EXPECT_EQ(FT_Load_Char(defaultFace, c, FT_LOAD_RENDER), 0);
        const FT_GlyphSlot slot = defaultFace->glyph;
        return {static_cast<int>(slot->advance.x >> 6), slot->bitmap_left, static_cast<int>(slot->bitmap.width)};
    }
    static int kern(char32_t a, char32_t b)
    {
        // Kerning is looked up by glyph index, not by character, and comes back in 1/64 pixel like
        // the advance. A negative result moves the second character closer to the first.
        FT_Vector delta{0, 0};
        FT_Get_Kerning(defaultFace, FT_Get_Char_Index(defaultFace, a), FT_Get_Char_Index(defaultFace, b),
                       FT_KERNING_DEFAULT, &delta);
        return static_cast<int>(delta.x >> 6);
    }
    static int ascender() { return static_cast<int>(defaultFace->size->metrics.ascender >> 6); }
    static int lineHeight() { return static_cast<int>(defaultFace->size->metrics.height >> 6); }

    void type(const std::string& text) { deliver(textInput(text)); }
    void key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) { deliver(keyDown(sym, mod)); }
    // The time stamp is given by the test, so the spacing of two presses is exact and no test has
    // to wait for real time to pass. Presses meant as separate clicks need stamps at least 400 ms
    // apart.
    void pressAt(int x, int y, Uint32 time, Uint8 button = SDL_BUTTON_LEFT)
    {
        SDL_Event e = mouseButton(SDL_MOUSEBUTTONDOWN, x, y, button);
        e.button.timestamp = time;
        deliver(e);
    }
    void releaseAt(int x, int y, Uint8 button = SDL_BUTTON_LEFT)
    {
        deliver(mouseButton(SDL_MOUSEBUTTONUP, x, y, button));
    }
    void dragTo(int x, int y)
    {
        // The button mask marks the motion as made with the left button held. It says nothing
        // about where the press happened, which one test uses by sending this with no press before
        // it.
        SDL_Event e = mouseMotion(x, y);
        e.motion.state = SDL_BUTTON_LMASK;
        deliver(e);
    }
    // A point on glyph i: its left edge, mid-line.
    static SDL_Point onGlyph(const GuiTextCtrl* c, int i)
    {
        // Glyph positions are stored as if nothing were scrolled, so the scroll offsets come off
        // to get a point in the window. Five pixels above the baseline lies within the line, and
        // the glyph's left edge maps to index i itself.
        const GuiGlyph& g = c->glyphs[static_cast<std::size_t>(i)];
        return {g.x - c->scrollX, g.baseline - 5 - c->scrollY};
    }
    void clickGlyph(const GuiTextCtrl* c, int i, Uint32 time)
    {
        const SDL_Point p = onGlyph(c, i);
        pressAt(p.x, p.y, time);
        releaseAt(p.x, p.y);
    }
    // Lets the focus look settle, then counts as fresh input so the caret shows.
    void settleFocus(GuiTextCtrl* c)
    {
        // The look changes only after the focus state has held for 50 ms, so two ticks are needed:
        // the first notes the state and the second, 50 later, accepts it. The input time is then
        // set from the real clock, because drawing compares it with SDL_GetTicks and not with
        // these made-up ticks.
        engine->hasFocus = true;
        c->tick(5000);
        c->tick(5050);
        ASSERT_TRUE(c->focusShown);
        c->lastInputTime = SDL_GetTicks();
    }
    // The engine's font opened once more, for a test that needs its own size or
    // character map; controls on it go before it does (dropBeforeFace).
    static FtFacePtr openFace(int pixels)
    {
        FT_Face face = nullptr;
        EXPECT_EQ(FT_New_Face(freetypeLibrary, "data/fonts/Vera.ttf", 0, &face), 0);
        // A failed open is reported by the check above but does not stop here, so the pointer is
        // tested before use. The caller then gets an empty FtFacePtr.
        if (face) {
            FT_Select_Charmap(face, FT_ENCODING_UNICODE);
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
        }
        return FtFacePtr(face);
    }
    void dropBeforeFace(GuiTextCtrl* c)
    {
        // deleteLater alone leaves the control alive until the queue is emptied. Flushing right
        // away makes sure it is gone before the test's local face, which it holds as a plain
        // pointer, is closed at the end of the scope.
        c->deleteLater();
        root()->flushDeletes();
    }
    // Where dark (glyph) pixels lie in what was drawn last; w = 0 when nowhere.
    SDL_Rect textBounds(const GuiTextCtrl* c) { return readRegion(renderer(), c->rect()).boundsOf(isDark); }
    // Counts calls of onChange since the test began. It is not reset between controls, so a test
    // that loops over several of them has to set it back itself.
    int changes = 0;
    void countChanges(GuiTextCtrl* c)
    {
        c->onChange = [this] { ++changes; };
    }
};

// ---------------------------------------------------------------------------
// [SECTION] Layout

TEST_F(TextCtrlTest, layoutPlacesGlyphsWithKerningBearingsTabsAndLineBreaks)
{
    // The eight glyphs are A, T, space, A, tab, b, line break and c, at index 0 to 7. Text begins
    // 5 pixels right of the field's left edge, and the first baseline lies the ascender plus 5
    // below its top.
    GuiTextCtrl* c = addText(10, 20, 300, 100, GUI_TEXT_MULTILINE, "AT A\tb\nc");
    ASSERT_EQ(c->glyphs.size(), 8u);
    const int baseline = 20 + ascender() + 5;
    const int a = ft(U'A').advance;
    const int penT = 15 + a + kern(U'A', U'T');
    // With no kerning between A and T the position check for T would also hold for a layout that
    // ignores kerning, so this premise is asserted first.
    ASSERT_NE(kern(U'A', U'T'), 0) << "the font should kern AT";
    EXPECT_EQ(c->glyphs[0].x, 15 + ft(U'A').left);
    EXPECT_EQ(c->glyphs[1].x, penT + ft(U'T').left);
    const int penSpace = penT + ft(U'T').advance;
    // No kerning after a space: the second A starts where the space ends.
    const int penA2 = penSpace + ft(U' ').advance;
    EXPECT_EQ(c->glyphs[3].x, penA2 + ft(U'A').left);
    // A tab is a glyph of its own with a fixed cell of 40 pixels. Its x is the bare pen position,
    // as it has no bitmap and so no bearing. It does not jump to a column: b starts 40 pixels
    // after wherever the tab stands.
    const GuiGlyph tab = c->glyphs[4];
    EXPECT_EQ(tab.x, penA2 + a);
    EXPECT_EQ(tab.cellWidth, 40);
    EXPECT_EQ(tab.codePoint, 9u);
    EXPECT_EQ(c->glyphs[5].x, tab.x + 40 + ft(U'b').left);
    // The line break also has a glyph, with no width, and it stays on the line it ends. That keeps
    // glyph indices equal to character indices, and only c gets the next baseline.
    EXPECT_EQ(c->glyphs[6].codePoint, 10u);
    EXPECT_EQ(c->glyphs[6].cellWidth, 0);
    EXPECT_EQ(c->glyphs[7].x, 15 + ft(U'c').left);
    EXPECT_EQ(c->glyphs[7].baseline, baseline + lineHeight());
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(c->glyphs[i].baseline, baseline) << i;
    const FtGlyph w = ft(U'W');
    c->setText("W");
    // The cell takes the larger of advance and bitmap width, so a character whose ink is wider
    // than its advance still has a cell that covers it.
    EXPECT_EQ(c->glyphs[0].cellWidth, std::max(w.advance, w.width));
}

TEST_F(TextCtrlTest, textEndingInLineBreakGetsAnEndMarkerWhereTheCaretStands)
{
    GuiTextCtrl* c = addFocused(GUI_TEXT_MULTILINE, "ab\n");
    // Three characters give four glyphs. The extra one exists only so that caret index 3 has a
    // place on the empty second line. Code that counts characters must therefore use charCount and
    // not the size of glyphs.
    ASSERT_EQ(c->glyphs.size(), 4u);
    EXPECT_EQ(c->charCount(), 3);
    const GuiGlyph marker = c->glyphs[3];
    EXPECT_EQ(marker.codePoint, 32u);
    EXPECT_EQ(marker.cellWidth, 0);
    EXPECT_EQ(marker.x, 15);
    EXPECT_EQ(marker.baseline, c->glyphs[0].baseline + lineHeight());

    c->caretIndex = 3;
    EXPECT_STREQ(c->debugInfo().scroll, "Scroll 0:0   CP 32");
    settleFocus(c);
    // A line's top is 3 pixels above its ascender, which for the first line is y + 2. The caret is
    // looked for 5 pixels below the marker line's top, and the first line is checked at the same x
    // to show that it was not drawn there.
    const int markerTop = marker.baseline - ascender() - 3;
    EXPECT_COLOUR(pixelAt(15, markerTop + 5), black);
    EXPECT_COLOUR(readPixel(15, c->glyphs[0].baseline - ascender() - 2), white);
}

TEST_F(TextCtrlTest, passwordFieldMasksEveryCharacterWithoutWrapOrEndMarker)
{
    GuiTextCtrl* c = addText(10, 10, 40, 30, GUI_TEXT_PASSWORD | GUI_TEXT_MULTILINE | GUI_TEXT_WORDWRAP, "a b\tc\n");
    // The password flag wins over the other two flags. A masked field stays on one line and never
    // scrolls as a multi-line field would.
    EXPECT_FALSE(c->multiLine);
    EXPECT_FALSE(c->wordWrap);
    EXPECT_FALSE(c->isScrollable());
    // One bullet for each of the six characters, the tab and the final line break included, and no
    // end marker. The field is only 40 pixels wide, so wrapping or tab cells would show in the
    // positions below, where each bullet is one advance after the last.
    ASSERT_EQ(c->glyphs.size(), 6u);
    const FtGlyph bullet = ft(0x2022);
    for (std::size_t i = 0; i < c->glyphs.size(); ++i) {
        EXPECT_EQ(c->glyphs[i].codePoint, 0x2022u) << i;
        EXPECT_EQ(c->glyphs[i].baseline, c->glyphs[0].baseline) << i;
        EXPECT_EQ(c->glyphs[i].x, 15 + static_cast<int>(i) * bullet.advance + bullet.left) << i;
    }
    std::string value;
    ASSERT_TRUE(c->getValue(value));
    EXPECT_EQ(value, "a b\tc\n");
}

TEST_F(TextCtrlTest, passwordMaskFallsBackToAsteriskWhenTheFaceLacksTheBullet)
{
    // The font's Macintosh character map has the asterisk but no U+2022.
    FtFacePtr face = openFace(14);
    FT_CharMap lacking = nullptr;
    // Stops at the first map that lacks the bullet but has the asterisk. Both conditions are
    // needed: a map without either character could not show the fallback.
    for (int i = 0; i < face->num_charmaps && !lacking; ++i) {
        ASSERT_EQ(FT_Set_Charmap(face.get(), face->charmaps[i]), 0);
        if (FT_Get_Char_Index(face.get(), 0x2022) == 0 && FT_Get_Char_Index(face.get(), U'*') != 0)
            lacking = face->charmaps[i];
    }
    ASSERT_NE(lacking, nullptr) << "the font has no character map without the bullet";
    ASSERT_EQ(FT_Set_Charmap(face.get(), lacking), 0);
    // Loaded after the map is chosen, since FT_Load_Char translates the character through the map
    // that is current. The control is given the same face and therefore sees the same map.
    FT_Load_Char(face.get(), U'*', FT_LOAD_RENDER);
    const int asterisk = static_cast<int>(face->glyph->advance.x >> 6);

    auto* c = new GuiTextCtrl(nullptr, 1, 10, 10, 200, 30, white, face.get(), GUI_TEXT_PASSWORD);
    root()->addChild(c);
    c->setText("xyz");
    ASSERT_EQ(c->glyphs.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(c->glyphs[i].codePoint, static_cast<unsigned>('*')) << i;
        // Distances from the first glyph are compared, so the asterisk's left bearing cancels out
        // and just the advance remains.
        EXPECT_EQ(c->glyphs[i].x - c->glyphs[0].x, static_cast<int>(i) * asterisk) << i;
    }
    dropBeforeFace(c);
}

TEST_F(TextCtrlTest, wordWrapLimitIsSixPixelsPastTheLeftEdgeUpTo23PixelsWide)
{
    // At one pixel 'i' has no advance and 'a' one pixel, so where a line breaks shows
    // the wrap limit to the pixel: x + 5 + max(1, width - 22).
    FtFacePtr tiny = openFace(1);
    const auto advance = [&tiny](char c) {
        FT_Load_Char(tiny.get(), static_cast<FT_ULong>(c), FT_LOAD_RENDER);
        return static_cast<int>(tiny->glyph->advance.x >> 6);
    };
    ASSERT_EQ(advance('i'), 0);
    ASSERT_EQ(advance('a'), 1);
    // Widths up to 23 leave max(1, width - 22) = 1 pixel. There "ia" fits, as 0 + 1 is not past
    // the limit, while "aa" needs 2 and breaks. At 24 the limit is 2 pixels, so "aa" and "iaa" fit
    // and "aaa" breaks. Reaching the limit exactly does not break a line.
    const struct {
        int width;
        const char* text;
        int lines;
    } cases[] = {
        {0, "ii", 1},  {0, "ia", 1},  {0, "aa", 2},  {10, "ia", 1}, {10, "aa", 2},  {22, "ia", 1},
        {22, "aa", 2}, {23, "ia", 1}, {23, "aa", 2}, {24, "aa", 1}, {24, "aaa", 2}, {24, "iaa", 1},
    };
    for (const auto& k : cases) {
        auto* c = new GuiTextCtrl(nullptr, 1, 10, 10, k.width, 100, white, tiny.get(),
                                  GUI_TEXT_MULTILINE | GUI_TEXT_WORDWRAP);
        root()->addChild(c);
        c->setText(k.text);
        // Lines are counted by the places where the baseline changes between neighbouring glyphs.
        // None of these texts ends in a line break, so no end marker adds a line.
        int lines = 1;
        for (std::size_t i = 1; i < c->glyphs.size(); ++i)
            lines += c->glyphs[i].baseline != c->glyphs[i - 1].baseline;
        EXPECT_EQ(lines, k.lines) << '"' << k.text << "\" in " << k.width << " pixels";
        dropBeforeFace(c);
    }
}

TEST_F(TextCtrlTest, wordWrapInAFieldNarrowerThan23PixelsPutsOneCharacterOnEachLine)
{
    // The limit is a single pixel here, so no letter fits. Each line still takes its first
    // character regardless of width, which is what lets the layout advance through the text.
    GuiTextCtrl* c = addText(10, 10, 22, 200, GUI_TEXT_MULTILINE | GUI_TEXT_WORDWRAP, "abc");
    ASSERT_EQ(c->glyphs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c->glyphs[i].baseline, c->glyphs[0].baseline + i * lineHeight()) << i;
        EXPECT_EQ(c->glyphs[i].x, 15 + ft(static_cast<char32_t>('a' + i)).left) << i;
    }
}

TEST_F(TextCtrlTest, wordWrapMovesTheSecondWordToTheNextLineAndKeepsTheSpace)
{
    // Wide enough for either word but not for both.
    GuiTextCtrl* probe = addText(0, 0, 1000, 30, 0, "hello world");
    // The probe starts at x 0, so its text begins at 5. Taking off that and w's bearing leaves the
    // width of "hello " with its space. The probe has no wrapping, so both words are measured on
    // one line.
    const int helloSpace = probe->glyphs[6].x - ft(U'w').left - 5;
    const int whole = probe->contentWidth();
    // The larger of the two word widths plus a little room. The next assertion checks that the
    // whole text really is wider, as otherwise nothing would wrap and the test would show nothing.
    const int limit = std::max(helloSpace + 1, whole - helloSpace) + 2;
    ASSERT_LT(limit + 5, whole);
    // Wrapping takes 22 pixels off the field's width, so adding them here leaves the limit
    // computed above.
    GuiTextCtrl* c = addText(10, 10, limit + 22, 200, GUI_TEXT_MULTILINE | GUI_TEXT_WORDWRAP, "hello world");
    ASSERT_EQ(c->glyphs.size(), 11u);
    const int first = c->glyphs[0].baseline;
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(c->glyphs[i].baseline, first) << i;
    // The space at the break stays as the last glyph of the first line. The second line then
    // starts with w at the left edge, without a gap.
    EXPECT_EQ(c->glyphs[5].codePoint, static_cast<unsigned>(' '));
    for (int i = 6; i < 11; ++i)
        EXPECT_EQ(c->glyphs[i].baseline, first + lineHeight()) << i;
    EXPECT_EQ(c->glyphs[6].x, 15 + ft(U'w').left);
    EXPECT_FALSE(c->horizontalBar.visible);

    // End on the wrapped line stops before the trailing space; a click right of it too.
    root()->setFocus(c);
    c->caretIndex = 1;
    key(SDLK_END);
    // Index 5 is in front of the trailing space. Index 6 already belongs to w on the next line, so
    // stopping there would make End jump down a line.
    EXPECT_EQ(c->caretIndex, 5);
    EXPECT_EQ(c->indexAt(10 + limit + 20, first - 5), 5);
}

TEST_F(TextCtrlTest, wordWrapBreaksAWordLongerThanTheLineBetweenCharacters)
{
    const std::string word = "abcdefghijklmnopqrstuvwxyz";
    const int x = 10;
    const int limit = x + 5 + 60;
    // The field's 82 pixels leave 60 for text, far less than the 26 letters need, and there is no
    // space at which to break.
    GuiTextCtrl* c = addText(x, 10, 60 + 22, 300, GUI_TEXT_MULTILINE | GUI_TEXT_WORDWRAP, word);
    ASSERT_EQ(c->glyphs.size(), word.size());
    int lines = 1;
    int pen = x + 5;
    // Walks along with a pen of its own and accepts a break only where the next letter, kerning
    // included, would have passed the limit. Together with the check that no pen position exceeds
    // the limit, this shows that lines are filled as far as they go. A letter that starts a line
    // gets no kerning from the one before it.
    for (std::size_t i = 0; i < word.size(); ++i) {
        const FtGlyph g = ft(static_cast<char32_t>(word[i]));
        if (i > 0 && c->glyphs[i].baseline != c->glyphs[i - 1].baseline) {
            EXPECT_EQ(c->glyphs[i].baseline, c->glyphs[i - 1].baseline + lineHeight());
            EXPECT_GT(pen + kern(static_cast<char32_t>(word[i - 1]), static_cast<char32_t>(word[i])) + g.advance, limit)
                << "broke although '" << word[i] << "' fitted";
            pen = x + 5;
            ++lines;
        } else if (i > 0) {
            pen += kern(static_cast<char32_t>(word[i - 1]), static_cast<char32_t>(word[i]));
        }
        EXPECT_EQ(c->glyphs[i].x, pen + g.left) << i;
        pen += g.advance;
        EXPECT_LE(pen, limit) << i;
    }
    EXPECT_GE(lines, 3);
}

// ---------------------------------------------------------------------------
// [SECTION] Hit testing and scrolling

TEST_F(TextCtrlTest, indexAtMapsPointsToCharacters)
{
    // Index 3 is the line break, 4 to 6 are the second line and 7 is the end of the text. Points
    // above or below all lines give the end, not the nearest line. Within a line the midpoint
    // between two left edges decides: one pixel left of it gives 1, the midpoint itself gives 2.
    GuiTextCtrl* c = addText(10, 10, 300, 100, GUI_TEXT_MULTILINE, "abc\ndef");
    const int top0 = c->glyphs[0].baseline - ascender() - 3;
    const int top1 = top0 + lineHeight();
    const int rightOfLines = 250;
    struct Case {
        int px, py, index;
    } cases[] = {
        {20, top0 - 1, 7},                                        // above every line: end of text
        {20, top1 + lineHeight() + 1, 7},                         // below every line
        {0, top0, 0},                                             // left of the first line
        {rightOfLines, top0 + 4, 3},                              // right of a line: before its line break
        {rightOfLines, top1, 3},                                  // the boundary belongs to the upper line
        {rightOfLines, top1 + 1, 7},                              // right of the last line: the end
        {c->glyphs[1].x, top0 + 4, 1},                            // a glyph's left edge
        {(c->glyphs[1].x + c->glyphs[2].x) / 2 - 1, top0 + 4, 1}, // just left of the midpoint
        {(c->glyphs[1].x + c->glyphs[2].x) / 2, top0 + 4, 2},     // on it
    };
    for (const Case& k : cases)
        EXPECT_EQ(c->indexAt(k.px, k.py), k.index) << k.px << "," << k.py;
    c->setText("");
    EXPECT_EQ(c->indexAt(20, top0 + 4), 0);
}

namespace {

// One size of content and the bars it should bring up. Lines is the number of lines typed into the
// text, and wide makes the first one longer than the field.
struct BarCase {
    const char* name;
    int lines;
    bool wide;
    unsigned extraFlags;
    bool vertical, horizontal;
};

// GoogleTest calls this to print a parameter in its messages. Without it the struct would appear
// as raw bytes.
void PrintTo(const BarCase& c, std::ostream* out) { *out << c.name; }

class TextCtrlBars : public TextCtrlTest, public ::testing::WithParamInterface<BarCase> {};

} // namespace

TEST_P(TextCtrlBars, barsFollowTheContentSize)
{
    const BarCase& k = GetParam();
    // Three lines are exactly 64 pixels high: ascender + 5 + two lines + descender + 10.
    const int height = ascender() + 5 + 2 * lineHeight() + 4 + 10;
    std::string text;
    // Line breaks go between the lines and not after the last one. A final break would add an end
    // marker and with it one more line, and the exact height of three lines would no longer fit.
    for (int i = 0; i < k.lines; ++i)
        text += std::string(i == 0 && k.wide ? "a very long first line, wider than the field" : "x") +
                (i + 1 < k.lines ? "\n" : "");
    GuiTextCtrl* c = addText(10, 10, 150, height, GUI_TEXT_MULTILINE | k.extraFlags, text);
    // Checks the premise of the boundary cases, that three lines are precisely as high as the
    // field. With word wrap the wide line takes more than one row, so the sum does not apply
    // there.
    if (k.lines == 3 && !(k.extraFlags & GUI_TEXT_WORDWRAP)) {
        ASSERT_EQ(c->contentHeight(), height);
    }
    EXPECT_EQ(c->verticalBar.visible, k.vertical);
    EXPECT_EQ(c->horizontalBar.visible, k.horizontal);
    // Each visible bar takes 12 pixels from the view in the other direction: the vertical one
    // narrows it and the horizontal one lowers it.
    EXPECT_EQ(c->viewWidth(), 150 - (k.vertical ? 12 : 0));
    EXPECT_EQ(c->viewHeight(), height - (k.horizontal ? 12 : 0));
    if (k.vertical) {
        EXPECT_EQ(c->verticalBar.track.x, 10 + c->viewWidth());
        EXPECT_EQ(c->verticalBar.track.w, 12);
    }
}

// Content exactly as high as the field needs no bar. Add a wide line, and the horizontal bar takes
// 12 of the 64 pixels. The three lines then no longer fit in 52, so the vertical bar appears as
// well. A single wide line is low enough to do without it.
INSTANTIATE_TEST_SUITE_P(Cases, TextCtrlBars,
                         ::testing::Values(BarCase{"exactlyAsHighNarrow", 3, false, 0, false, false},
                                           BarCase{"exactlyAsHighAndWider", 3, true, 0, true, true},
                                           BarCase{"higher", 4, false, 0, true, false},
                                           BarCase{"widerOnly", 1, true, 0, false, true},
                                           BarCase{"wrappedNeverHorizontal", 2, true, GUI_TEXT_WORDWRAP, true, false}),
                         [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST_F(TextCtrlTest, typingAtTheEndOfALongSingleLineScrollsTheCaretIntoView)
{
    GuiTextCtrl* c = addFocused(0, "", 120, 30);
    for (int i = 0; i < 30; ++i)
        type("m");
    const GuiGlyph& last = c->glyphs.back();
    // The caret stands behind the last glyph, at the end of its cell. The scroll offset has to
    // leave room for the caret's own width too, or it would be drawn just outside the field.
    const int caretX = last.x + last.cellWidth;
    EXPECT_GT(c->scrollX, 0);
    // The caret after the last glyph stays inside the field, not just beyond its edge.
    EXPECT_EQ(caretX - c->scrollX, 10 + 120 - GuiTextCtrl::caretWidth);
    EXPECT_EQ(c->scrollY, 0);
    settleFocus(c);
    EXPECT_COLOUR(pixelAt(10 + 120 - 1, c->glyphs[0].baseline - 5), black);
    // With Ctrl, End scrolls back to the start and leaves the caret at index 30, out of view.
    key(SDLK_END, KMOD_CTRL);
    EXPECT_EQ(c->scrollX, 0);
    key(SDLK_HOME, KMOD_CTRL); // scrolls back to the caret, which stays
    EXPECT_GT(c->scrollX, 0);
    EXPECT_EQ(c->caretIndex, 30);
}

TEST_F(TextCtrlTest, aScrolledSingleLineFieldThatGetsShorterScrollsBackToItsText)
{
    // Ways of shortening the text that do not walk the caret back through it.
    const std::function<void(GuiTextCtrl*)> shorten[] = {
        [this](GuiTextCtrl*) {
            key(SDLK_a, KMOD_LCTRL);
            key(SDLK_DELETE);
        },
        [](GuiTextCtrl* c) { c->setText(""); },
        [](GuiTextCtrl* c) { c->setText("mm"); },
    };
    // Each way gets a new control scrolled to the end of 30 letters. The text shrinks in one step,
    // so the old offset would leave the field looking empty unless it is brought back to the
    // shorter text.
    for (const auto& way : shorten) {
        GuiTextCtrl* c = addFocused(0, std::string(30, 'm'), 120, 30);
        key(SDLK_END);
        ASSERT_GT(c->scrollX, 0);
        way(c);
        EXPECT_EQ(c->scrollX, 0) << '"' << c->text << '"';
        if (c->text.empty()) {
            settleFocus(c);
            EXPECT_COLOUR(pixelAt(15, 10 + 5), black) << "the caret at the start of the empty field";
        }
    }
}

TEST_F(TextCtrlTest, wheelAndDragScrollByWholeLinesWithinTheContent)
{
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "Zeile " + std::to_string(i) + "\n";
    GuiTextCtrl* c = addFocused(GUI_TEXT_MULTILINE, text, 200, 100);
    ASSERT_TRUE(c->verticalBar.visible);
    const int lh = lineHeight();
    deliver(mouseWheel(centreOf(c), -2));
    EXPECT_EQ(c->scrollY, 2 * lh);
    deliver(mouseWheel(centreOf(c), 5));
    EXPECT_EQ(c->scrollY, 0);
    deliver(mouseWheel(centreOf(c), -1000));
    const int maxY = (c->contentHeight() - c->viewHeight()) / lh * lh;
    EXPECT_EQ(c->scrollY, maxY);

    // Dragging a selection below the field scrolls one line near the edge, up to four far off.
    c->scrollY = 0;
    const int x = centreOf(c).x, bottom = c->y + c->height;
    c->dragAutoScroll(x, bottom - 23);
    EXPECT_EQ(c->scrollY, lh);
    c->dragAutoScroll(x, bottom + 200);
    EXPECT_EQ(c->scrollY, 5 * lh);
    c->dragAutoScroll(x, c->y); // 14 pixels into the top zone: 24 / 8 lines
    EXPECT_EQ(c->scrollY, 2 * lh);
    c->dragAutoScroll(x, centreOf(c).y); // the middle does not scroll
    EXPECT_EQ(c->scrollY, 2 * lh);
}

TEST_F(TextCtrlTest, wheelAndDragScrollSidewaysInPixels)
{
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "eine recht lange Zeile, breiter als das Feld\n";
    GuiTextCtrl* c = addFocused(GUI_TEXT_MULTILINE, text, 150, 100);
    ASSERT_TRUE(c->horizontalBar.visible);
    SDL_Event sideways = mouseWheel(centreOf(c), 0);
    sideways.wheel.x = -2;
    deliver(sideways);
    EXPECT_EQ(c->scrollX, 80);
    sideways.wheel.x = 1;
    deliver(sideways);
    EXPECT_EQ(c->scrollX, 40);
    SDL_SetModState(KMOD_LSHIFT); // a plain wheel with Shift scrolls both ways
    deliver(mouseWheel(centreOf(c), -1));
    SDL_SetModState(KMOD_NONE);
    EXPECT_EQ(c->scrollX, 80);
    EXPECT_EQ(c->scrollY, lineHeight());
    deliver(mouseWheel(centreOf(c), 1));
    EXPECT_EQ(c->scrollX, 80);
    EXPECT_EQ(c->scrollY, 0);

    // Dragging past the sides: 4 pixels near the edge, a quarter of the distance further off.
    const int left = c->x, right = c->x + c->viewWidth();
    struct Case {
        int mx, scrollX;
    } cases[] = {{right - 23, 84},
                 {right + 100, 84 + 124 / 4},
                 {left + 9, 115 - 4},
                 {left - 20, 111 - 44 / 4},
                 {left + 50, 100}};
    for (const Case& k : cases) {
        c->dragAutoScroll(k.mx, centreOf(c).y);
        EXPECT_EQ(c->scrollX, k.scrollX) << k.mx;
        EXPECT_EQ(c->scrollY, 0);
    }
}

TEST_F(TextCtrlTest, scrollBarTrackClickPagesAndThumbDragFollowsThePointer)
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "Zeile\n";
    GuiTextCtrl* c = addText(10, 10, 200, 100, GUI_TEXT_MULTILINE, text);
    ASSERT_TRUE(c->verticalBar.visible);
    const SDL_Rect track = c->verticalBar.track;
    // A page is one line less than the view, so the last line before the click is still visible
    // after it.
    const int page = c->viewHeight() - lineHeight();
    pressAt(track.x + 5, track.y + track.h - 2, 1000);
    EXPECT_TRUE(c->barPressed);
    EXPECT_EQ(c->scrollY, page);
    releaseAt(track.x + 5, track.y + track.h - 2);
    EXPECT_FALSE(c->barPressed);
    EXPECT_EQ(c->selectionStart, -1); // the release did not select

    // Assigning the offset directly does not move the thumb. The metrics are updated before the
    // thumb's rectangle is read, as otherwise the press might land on the track and page instead
    // of starting a drag.
    c->scrollY = 0;
    c->updateScrollMetrics();
    const SDL_Rect thumb = c->verticalBar.thumb;
    pressAt(thumb.x + 5, thumb.y + 2, 5000);
    EXPECT_TRUE(c->verticalBar.dragging);
    // The pointer goes 100 pixels past the end of the track. The offset stops at the lowest whole
    // line, the same limit as with the wheel.
    dragTo(thumb.x + 5, track.y + track.h + 100);
    const int maxY = (c->contentHeight() - c->viewHeight()) / lineHeight() * lineHeight();
    EXPECT_EQ(c->scrollY, maxY);
    releaseAt(thumb.x + 5, 500);
    EXPECT_FALSE(c->verticalBar.dragging);

    // The horizontal track pages by the view width less 40 pixels.
    GuiTextCtrl* wide = addText(10, 150, 150, 60, GUI_TEXT_MULTILINE, "eine recht lange Zeile, breiter als das Feld");
    ASSERT_TRUE(wide->horizontalBar.visible);
    const SDL_Rect bottom = wide->horizontalBar.track;
    pressAt(bottom.x + bottom.w - 2, bottom.y + 5, 9000);
    EXPECT_EQ(wide->scrollX, wide->viewWidth() - 40);
    releaseAt(bottom.x + bottom.w - 2, bottom.y + 5);
    EXPECT_EQ(wide->selectionStart, -1);
}

// ---------------------------------------------------------------------------
// [SECTION] Typing, keys and change notification

TEST_F(TextCtrlTest, typingInsertsAtTheCaretAndNotifiesOncePerEvent)
{
    GuiTextCtrl* c = addFocused(0, "ac");
    countChanges(c);
    c->caretIndex = 1;
    type("b");
    EXPECT_EQ(c->text, "abc");
    EXPECT_EQ(c->caretIndex, 2);
    // An umlaut of two bytes and a euro sign of three. The caret counts characters, so it moves
    // from 2 to 4, and the event causes one notification whatever its length.
    type("\xC3\xA4\xE2\x82\xAC"); // two characters in one event
    // The literal is split because a hex escape takes in every hex digit that follows, and the c
    // would become part of the last byte.
    EXPECT_EQ(c->text, "ab\xC3\xA4\xE2\x82\xAC"
                       "c");
    EXPECT_EQ(c->caretIndex, 4);
    EXPECT_EQ(changes, 2);
    // Backspace removes the whole euro sign, all three bytes. Left then puts the caret in front of
    // the umlaut for Delete to take, which makes four changes in all.
    key(SDLK_BACKSPACE);
    EXPECT_EQ(c->text, "ab\xC3\xA4"
                       "c");
    key(SDLK_LEFT);
    key(SDLK_DELETE);
    EXPECT_EQ(c->text, "abc");
    EXPECT_EQ(c->caretIndex, 2);
    EXPECT_EQ(changes, 4);
    key(SDLK_LEFT); // moving the caret changes nothing
    EXPECT_EQ(changes, 4);
}

TEST_F(TextCtrlTest, inputIsIgnoredWithoutFocusWhenReadOnlyOrWithCtrl)
{
    GuiTextCtrl* c = addText(10, 10, 200, 30, 0, "x");
    SDL_Event input = textInput("a");
    // Handing the event to the control directly goes around the root's choice of the focused
    // object, so this shows that the control itself refuses input without focus.
    GuiEvent direct;
    direct.sdlEvent = &input;
    c->handleEvent(direct);
    EXPECT_EQ(c->text, "x");
    GuiTextCtrl* log = addFocused(GUI_TEXT_READONLY | GUI_TEXT_MULTILINE, "log");
    countChanges(log);
    // The caret is put at the end so that Backspace has a character it could remove. The keys up
    // to Ctrl+X each would change an editable field, and Ctrl+A leaves the whole text selected for
    // the copy that follows.
    log->caretIndex = 3;
    type("a");
    key(SDLK_BACKSPACE);
    key(SDLK_TAB);
    key(SDLK_RETURN);
    key(SDLK_DELETE);
    SDL_SetClipboardText("paste");
    key(SDLK_v, KMOD_LCTRL);
    key(SDLK_a, KMOD_LCTRL);
    key(SDLK_x, KMOD_LCTRL);
    EXPECT_EQ(log->text, "log");
    EXPECT_EQ(changes, 0);
    key(SDLK_c, KMOD_RCTRL); // copying still works
    char* clip = SDL_GetClipboardText();
    EXPECT_STREQ(clip, "log");
    SDL_free(clip);

    GuiTextCtrl* field = addFocused(0, "");
    // The text event carries no modifiers, so the held Ctrl key has to be set in SDL's global
    // state. It is cleared afterwards, or later events would be read with Ctrl as well.
    SDL_SetModState(KMOD_LCTRL);
    type("q");
    SDL_SetModState(KMOD_NONE);
    EXPECT_EQ(field->text, "");
}

TEST_F(TextCtrlTest, typingOverASelectionReplacesItAlsoInAPasswordField)
{
    for (unsigned flags : {0u, static_cast<unsigned>(GUI_TEXT_PASSWORD)}) {
        GuiTextCtrl* c = addFocused(flags, "geheim");
        countChanges(c);
        // The counter belongs to the fixture and still holds the first round's change when the
        // password field is tested.
        changes = 0;
        c->caretIndex = 1;
        key(SDLK_RIGHT, KMOD_LSHIFT);
        key(SDLK_RIGHT, KMOD_LSHIFT); // selects "eh"
        ASSERT_EQ(c->selectionStart, 1);
        ASSERT_EQ(c->selectionEnd, 3);
        type("X");
        std::string value;
        // Read through getValue, which gives the real text in both rounds, while the glyphs of the
        // password field hold only masks. Five glyphs remain: six characters less two, plus the
        // typed one.
        ASSERT_TRUE(c->getValue(value));
        EXPECT_EQ(value, "gXeim") << "flags " << flags;
        EXPECT_EQ(c->caretIndex, 2);
        EXPECT_FALSE(c->hasSelection());
        EXPECT_EQ(changes, 1) << "delete and insert notify once";
        EXPECT_EQ(c->glyphs.size(), 5u);
    }
}

TEST_F(TextCtrlTest, tabInsertsInSingleLineFieldsAndReturnOnlyInMultiLineOnes)
{
    // Tab is text in both kinds of field and does not move the focus. Return is dropped in a
    // single-line field, so the caret stays at 2 after the tab.
    GuiTextCtrl* single = addFocused(0, "ab");
    single->caretIndex = 1;
    key(SDLK_TAB);
    key(SDLK_RETURN);
    EXPECT_EQ(single->text, "a\tb");
    EXPECT_EQ(single->caretIndex, 2);

    GuiTextCtrl* multi = addFocused(GUI_TEXT_MULTILINE, "ab");
    multi->caretIndex = 1;
    key(SDLK_RETURN);
    EXPECT_EQ(multi->text, "a\nb");
    EXPECT_EQ(multi->caretIndex, 2);
    EXPECT_EQ(multi->glyphs[2].baseline, multi->glyphs[0].baseline + lineHeight());
}

TEST_F(TextCtrlTest, setTextAndAppendTextNotifyOnlyForARealChange)
{
    // Read-only blocks the user's typing, not the program: setText, appendText and setValue still
    // work and notify.
    GuiTextCtrl* c = addText(10, 10, 300, 100, GUI_TEXT_MULTILINE | GUI_TEXT_READONLY);
    countChanges(c);
    c->setText("eins");
    EXPECT_EQ(changes, 1);
    c->caretIndex = 2;
    c->setText("eins");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(c->caretIndex, 2); // the caret keeps its index
    const std::vector<GuiGlyph> before = c->glyphs;
    // An empty append is no change at all. The caret stays at 2 instead of going to the end, and
    // the glyphs are left as they were.
    c->appendText("");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(c->caretIndex, 2);
    EXPECT_EQ(c->glyphs.size(), before.size());
    // A real append moves the caret to the end: 4 characters, a line break and 4 more make 9.
    c->appendText("\nzwei");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(c->caretIndex, 9);
    c->setText("x"); // the caret is limited to the new text
    EXPECT_EQ(c->caretIndex, 1);
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(c->setValue("y"));
    EXPECT_EQ(changes, 4);
}

TEST_F(TextCtrlTest, appendingToALongLogKeepsTheLastLineInView)
{
    GuiTextCtrl* log = addText(10, 10, 300, 100, GUI_TEXT_MULTILINE | GUI_TEXT_READONLY);
    for (int i = 0; i < 50; ++i)
        log->appendText("Ereignis " + std::to_string(i) + "\n");
    // The last text ends in a line break, so the last glyph is the end marker on an empty line.
    // That line must lie completely inside the view, with the offset still a whole number of
    // lines.
    const int lastTop = log->glyphs.back().baseline - ascender() - 3;
    EXPECT_GT(log->scrollY, 0);
    EXPECT_EQ(log->scrollY % lineHeight(), 0);
    EXPECT_LE(lastTop + lineHeight() - log->scrollY, 10 + log->viewHeight());
    EXPECT_GE(lastTop - log->scrollY, 10);
}

// An append lays out only its last paragraph again; the result is the layout of the
// whole text: across wraps, tabs, a final line break, a character split over the
// append, and masked text (which has no line breaks).
TEST_F(TextCtrlTest, appendingLaysOutAsTheWholeTextWould)
{
    struct AppendCase {
        unsigned flags;
        const char* start;
        const char* appended;
    };
    const unsigned wrapped = GUI_TEXT_MULTILINE | GUI_TEXT_WORDWRAP;
    // In the split case the start ends in a lone lead byte, which counts as a bad character until
    // the append supplies the rest. The last two characters are then one umlaut and one sharp s,
    // so the paragraph has to be decoded again from its start and not just continued.
    const AppendCase cases[] = {
        {GUI_TEXT_MULTILINE, "eins\nzwei", "\ndrei"},
        {GUI_TEXT_MULTILINE, "eins\n", "zwei\tdrei\n"},
        {GUI_TEXT_MULTILINE, "", "erste Zeile"},
        {wrapped, "kurz\nein Absatz der weiter", " und weiter geht, bis er umbricht und noch einmal umbricht"},
        {wrapped, "Absatz eins, lang genug zum Umbrechen in diesem Feld\n", "Absatz zwei\nund drei"},
        {GUI_TEXT_MULTILINE, "gr\xC3", "\xBC\xC3\x9F"},
        {GUI_TEXT_MULTILINE | GUI_TEXT_PASSWORD, "geheim\n", "mehr\n"},
    };
    for (const AppendCase& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " + " + c.appended);
        GuiTextCtrl* appended = addText(10, 10, 160, 100, c.flags);
        // Two controls of the same size and flags, one filled in two steps and one at once. Any
        // difference comes from the append.
        GuiTextCtrl* whole = addText(10, 10, 160, 100, c.flags);
        appended->setText(c.start);
        appended->appendText(c.appended);
        whole->setText(std::string(c.start) + c.appended);
        ASSERT_EQ(appended->glyphs.size(), whole->glyphs.size());
        for (std::size_t i = 0; i < whole->glyphs.size(); ++i) {
            const GuiGlyph& a = appended->glyphs[i];
            const GuiGlyph& w = whole->glyphs[i];
            EXPECT_TRUE(a.x == w.x && a.baseline == w.baseline && a.cellWidth == w.cellWidth &&
                        a.codePoint == w.codePoint)
                << "glyph " << i;
        }
        EXPECT_EQ(appended->contentWidth(), whole->contentWidth());
        EXPECT_EQ(appended->contentHeight(), whole->contentHeight());
        // Compared with the number of characters and not of glyphs, since a final line break
        // brings an end marker that is no character.
        EXPECT_EQ(appended->caretIndex, whole->charCount());
    }
}

TEST_F(TextCtrlTest, upOnTheFirstLineAndDownOnTheLastLineLeaveTheCaret)
{
    // The second line starts at index 4, so b is 1 above and 5 below. With no line to go to, Up
    // and Down leave the caret and do not jump to the start or end of the text.
    GuiTextCtrl* c = addFocused(GUI_TEXT_MULTILINE, "abc\nabc");
    c->caretIndex = 1;
    key(SDLK_UP);
    EXPECT_EQ(c->caretIndex, 1);
    key(SDLK_DOWN);
    EXPECT_EQ(c->caretIndex, 5); // nearest x on the next line
    key(SDLK_DOWN);
    EXPECT_EQ(c->caretIndex, 5);
    // The selection runs backwards from 5 to 1, yet selectedText returns the characters in text
    // order, with the line break between them.
    key(SDLK_UP, KMOD_LSHIFT);
    EXPECT_EQ(c->caretIndex, 1);
    EXPECT_EQ(c->selectedText(), "bc\na");
}

TEST_F(TextCtrlTest, downScrollsALineMoreOnceTheCaretLineEndsWithin19PixelsOfTheBottom)
{
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "Zeile\n"; // line n starts at 6 n
    const int lh = lineHeight();
    // Line tops lie at y + 2 + n lh. Down from line 3 to line 4 first scrolls it one
    // line into view (the 20-pixel margin, rounded down to lines); its bottom then
    // stands at y + 2 + 4 lh, 19 pixels above the field's bottom in the first case.
    const struct {
        int height;
        int scrollY;
    } cases[] = {{21 + 4 * lh, 2 * lh}, {22 + 4 * lh, lh}};
    // The second field is one pixel higher, which leaves 20 pixels under the caret line. That is
    // enough, so its offset stays at one line.
    for (const auto& k : cases) {
        GuiTextCtrl* c = addFocused(GUI_TEXT_MULTILINE, text, 200, k.height);
        c->caretIndex = 3 * 6;
        key(SDLK_DOWN);
        ASSERT_EQ(c->caretIndex, 4 * 6);
        EXPECT_EQ(c->scrollY, k.scrollY) << "height " << k.height;
    }
}

TEST_F(TextCtrlTest, upScrollsOnlyWhenTheCaretLineComesCloserThan20PixelsToTheTop)
{
    // With a line height of 9 a line top can stand exactly 20 pixels below the field's
    // top (line tops at y + 2 + 9 n); with the default face's 16 it cannot.
    FtFacePtr face = openFace(8);
    // The test rests on this line height. Another font size would put the line tops elsewhere and
    // the 20-pixel boundary would not be met.
    ASSERT_EQ(face->size->metrics.height >> 6, 9);
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "Zeile\n";
    auto* c = new GuiTextCtrl(nullptr, 1, 10, 10, 200, 100, white, face.get(), GUI_TEXT_MULTILINE);
    root()->addChild(c);
    c->setText(text);
    root()->setFocus(c);
    c->caretIndex = 6 * 6;
    for (int i = 0; i < 3; ++i)
        key(SDLK_DOWN, KMOD_LCTRL);
    ASSERT_EQ(c->scrollY, 27);
    // Line 5 then stands 20 pixels below the top and scrolls nothing; each line above
    // scrolls one line.
    const int expected[] = {27, 18, 9, 0, 0};
    for (int i = 0; i < 5; ++i) {
        key(SDLK_UP);
        ASSERT_EQ(c->caretIndex, (5 - i) * 6);
        EXPECT_EQ(c->scrollY, expected[i]) << "caret on line " << 5 - i;
    }
    dropBeforeFace(c);
}

TEST_F(TextCtrlTest, homeAndEndGoToTheEndsOfTheCaretLine)
{
    GuiTextCtrl* c = addFocused(GUI_TEXT_MULTILINE, "abc\ndef\n");
    struct Case {
        int from;
        SDL_Keycode key;
        int to;
    } cases[] = {
        {1, SDLK_END, 3},                                        // stops before the line break
        {5, SDLK_HOME, 4},  {5, SDLK_END, 7},  {8, SDLK_END, 8}, // the empty last line
        {8, SDLK_HOME, 8},  {0, SDLK_LEFT, 0},                   // nothing moves at the ends
        {8, SDLK_RIGHT, 8},
    };
    for (const Case& k : cases) {
        c->caretIndex = k.from;
        key(k.key);
        EXPECT_EQ(c->caretIndex, k.to) << "from " << k.from;
    }
    c->caretIndex = 6;
    // From 6 to the start of the second line at 4. The selection covers d and e, not the character
    // at the caret.
    key(SDLK_HOME, KMOD_LSHIFT);
    EXPECT_EQ(c->selectedText(), "de");
}

TEST_F(TextCtrlTest, shiftExtendsTheSelectionFromTheOldCaretWithEveryMovementKey)
{
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "Zeile\n"; // line n starts at 6 n
    GuiTextCtrl* c = addFocused(GUI_TEXT_MULTILINE, text, 200, 100);
    // A page is the field's height less 40 pixels, in whole lines. With the default face's line
    // height of 16 that is 60 / 16 = 3 lines.
    const int page = (100 - 40) / lineHeight();
    struct Case {
        SDL_Keycode key;
        Uint16 shift;
        int from, to;
    } cases[] = {
        {SDLK_LEFT, KMOD_LSHIFT, 8, 7},
        {SDLK_RIGHT, KMOD_RSHIFT, 8, 9},
        {SDLK_HOME, KMOD_LSHIFT, 8, 6},
        {SDLK_END, KMOD_RSHIFT, 8, 11},
        {SDLK_UP, KMOD_LSHIFT, 14, 8},
        {SDLK_DOWN, KMOD_RSHIFT, 8, 14},
        {SDLK_PAGEDOWN, KMOD_LSHIFT, 8, 6 * (1 + page) + 2},
        {SDLK_PAGEUP, KMOD_RSHIFT, 6 * (1 + page) + 2, 8},
    };
    for (const Case& k : cases) {
        c->clearSelection();
        c->caretIndex = k.from;
        key(k.key, k.shift);
        EXPECT_EQ(c->selectionStart, k.from) << SDL_GetKeyName(k.key);
        EXPECT_EQ(c->selectionEnd, k.to) << SDL_GetKeyName(k.key);
        EXPECT_EQ(c->caretIndex, k.to) << SDL_GetKeyName(k.key);
        // All characters here are one byte long, so the byte offset of the selection's end equals
        // its index.
        EXPECT_EQ(c->selectionByteEnd, k.to) << SDL_GetKeyName(k.key);
        key(k.key); // without Shift the selection ends
        EXPECT_FALSE(c->hasSelection()) << SDL_GetKeyName(k.key);
    }
}

TEST_F(TextCtrlTest, pageDownMovesTheCaretAndTheViewByTheSameLines)
{
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "Zeile\n";
    GuiTextCtrl* c = addFocused(GUI_TEXT_MULTILINE, text, 200, 100);
    const int lh = lineHeight();
    const int lines = (100 - 40) / lh;
    c->caretIndex = 0;
    key(SDLK_PAGEDOWN);
    EXPECT_EQ(c->caretIndex, lines * 6);
    // The view may move by fewer or more pixels than the caret, but the caret's line must be
    // inside the field from top to bottom, and the offset a multiple of the line height.
    const int caretTop = c->glyphs[c->caretIndex].baseline - ascender() - 3;
    EXPECT_GT(c->scrollY, 0);
    EXPECT_EQ(c->scrollY % lh, 0);
    EXPECT_GE(caretTop - c->scrollY, 10);
    EXPECT_LE(caretTop + lh - c->scrollY, 10 + 100);
    key(SDLK_PAGEUP);
    EXPECT_EQ(c->caretIndex, 0);
    EXPECT_EQ(c->scrollY, 0);
    key(SDLK_PAGEUP); // no line above: the start
    EXPECT_EQ(c->caretIndex, 0);
}

TEST_F(TextCtrlTest, ctrlArrowKeysScrollWithoutMovingTheCaret)
{
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "eine recht lange Zeile, breiter als das Feld\n";
    GuiTextCtrl* c = addFocused(GUI_TEXT_MULTILINE, text, 150, 100);
    c->caretIndex = 3;
    const int lh = lineHeight();
    key(SDLK_DOWN, KMOD_LCTRL);
    key(SDLK_DOWN, KMOD_RCTRL);
    EXPECT_EQ(c->scrollY, 2 * lh);
    key(SDLK_UP, KMOD_LCTRL);
    EXPECT_EQ(c->scrollY, lh);
    // Sideways, Ctrl with an arrow moves a single pixel: two to the right and one back leave 1.
    // Vertically a step is one line. At the start, Up and Left do not take the offsets below 0.
    key(SDLK_RIGHT, KMOD_LCTRL);
    key(SDLK_RIGHT, KMOD_LCTRL);
    key(SDLK_LEFT, KMOD_LCTRL);
    EXPECT_EQ(c->scrollX, 1);
    key(SDLK_END, KMOD_LCTRL);
    EXPECT_EQ(c->scrollX, 0);
    EXPECT_EQ(c->scrollY, 0);
    key(SDLK_UP, KMOD_LCTRL);
    key(SDLK_LEFT, KMOD_LCTRL);
    EXPECT_EQ(c->scrollY, 0);
    EXPECT_EQ(c->scrollX, 0);
    EXPECT_EQ(c->caretIndex, 3);
}

TEST_F(TextCtrlTest, editingMalformedUtf8CountsEveryBadByteAsOneCharacter)
{
    // Nine characters: three letters and six bytes that form no valid sequence. The euro sign's
    // first two bytes without the third count as two bad characters, not one. The literals are
    // split so that no letter is read as part of a hex escape.
    const std::string bad = "\x80"
                            "a\xC3"
                            "b\xE2\x82\xFF\xF8"
                            "c";
    GuiTextCtrl* c = addFocused(GUI_TEXT_MULTILINE | GUI_TEXT_WORDWRAP, bad, 60);
    ASSERT_EQ(c->charCount(), 9);
    ASSERT_EQ(c->glyphs.size(), 9u);
    EXPECT_EQ(c->glyphs[0].codePoint, 0xFFFDu);
    c->caretIndex = 9;
    // Walks back over all characters and compares the byte offset kept with the selection to one
    // computed anew. The two would drift apart if a movement took a bad byte to have the length
    // its lead byte promises.
    for (int i = 0; i < 9; ++i) {
        key(SDLK_LEFT, KMOD_LSHIFT);
        EXPECT_EQ(c->selectionByteEnd, c->byteOffsetOf(c->caretIndex));
    }
    EXPECT_EQ(c->selectedText(), bad);
    c->caretIndex = 4;
    c->clearSelection();
    // Only the one byte is removed. The continuation byte after it stays as a bad character of its
    // own, so eight remain, and the typed character brings the count back to nine.
    key(SDLK_DELETE); // the lone 0xE2
    EXPECT_EQ(c->text, "\x80"
                       "a\xC3"
                       "b\x82\xFF\xF8"
                       "c");
    type("\xC3\xA9");
    EXPECT_EQ(c->charCount(), 9);
    // Both keys are needed for the text to run out: Backspace clears what is left of the caret and
    // Delete what is right of it. The bytes on either side may join into other characters on the
    // way.
    while (!c->text.empty()) {
        key(SDLK_BACKSPACE);
        key(SDLK_DELETE);
    }
    EXPECT_EQ(c->caretIndex, 0);
}

// ---------------------------------------------------------------------------
// [SECTION] Clipboard

TEST_F(TextCtrlTest, copyCutAndPasteRoundTripThroughTheClipboard)
{
    GuiTextCtrl* source = addFocused(0, "Grüße, Welt");
    key(SDLK_a, KMOD_LCTRL);
    EXPECT_EQ(source->selectionEnd, source->charCount());
    key(SDLK_c, KMOD_LCTRL);
    GuiTextCtrl* target = addFocused(0, "[]");
    EXPECT_FALSE(source->hasSelection()); // losing the focus ended it
    countChanges(target);
    target->caretIndex = 1;
    key(SDLK_v, KMOD_LCTRL);
    EXPECT_EQ(target->text, "[Grüße, Welt]");
    // The pasted text has 11 characters in 13 bytes. The caret stood at 1 and goes to 12, counted
    // in characters.
    EXPECT_EQ(target->caretIndex, 12);
    EXPECT_EQ(changes, 1);

    root()->setFocus(source);
    // The selection is set by index alone. Five characters are seven bytes here, so the cut has to
    // turn indices into byte offsets before it removes anything.
    source->selectionStart = 0;
    source->selectionEnd = 5;
    key(SDLK_x, KMOD_LCTRL);
    EXPECT_EQ(source->text, ", Welt");
    char* clip = SDL_GetClipboardText();
    EXPECT_STREQ(clip, "Grüße");
    SDL_free(clip);
}

TEST_F(TextCtrlTest, passwordFieldNeverCopiesOrCutsButKeepsTheRealText)
{
    GuiTextCtrl* c = addFocused(GUI_TEXT_PASSWORD, "geheim");
    // A known text is put on the clipboard first, so that a copy of the masks would show up just
    // as well as one of the password. The value check then shows that the cut removed nothing
    // either.
    SDL_SetClipboardText("vorher");
    key(SDLK_a, KMOD_LCTRL);
    key(SDLK_c, KMOD_LCTRL);
    key(SDLK_x, KMOD_LCTRL);
    char* clip = SDL_GetClipboardText();
    EXPECT_STREQ(clip, "vorher");
    SDL_free(clip);
    std::string value;
    ASSERT_TRUE(c->getValue(value));
    EXPECT_EQ(value, "geheim");
}

struct PasteCase {
    // Flags of the field and the text it should hold after a paste between its two letters.
    unsigned flags;
    const char* expected;
};

void PrintTo(const PasteCase& c, std::ostream* out) { *out << "flags " << c.flags; }

class TextCtrlPaste : public TextCtrlTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(TextCtrlPaste, crLfBecomesTwoSpacesOnlyInSingleLineFields)
{
    GuiTextCtrl* c = addFocused(GetParam().flags, "ab");
    c->caretIndex = 1;
    // Four characters are pasted, and the caret ends at 1 + 4 = 5 in both fields. The carriage
    // return and the line feed each become one space in the single-line field, so the count stays
    // the same, while the multi-line field keeps both as they are.
    SDL_SetClipboardText("x\r\ny");
    key(SDLK_v, KMOD_RCTRL);
    EXPECT_EQ(c->text, GetParam().expected);
    EXPECT_EQ(c->caretIndex, 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextCtrlPaste,
                         ::testing::Values(PasteCase{0, "ax  yb"}, PasteCase{GUI_TEXT_MULTILINE, "ax\r\nyb"}));

// ---------------------------------------------------------------------------
// [SECTION] Mouse selection

struct ClickCase {
    const char* name;
    // Milliseconds from the first press to the second. The next fields are the second press's
    // distance from the first in pixels.
    Uint32 gap;
    int dx, dy;
    bool selectsWord;
};

void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class TextCtrlDoubleClick : public TextCtrlTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(TextCtrlDoubleClick, secondPressSelectsTheWordOnlyWithinTimeAndDistance)
{
    const ClickCase& k = GetParam();
    GuiTextCtrl* c = addText(10, 10, 300, 30, 0, "hello world");
    // Glyph 8 is the third letter of the second word, so a selection of the word has to reach out
    // in both directions. Its end at 11 is the end of the text.
    const SDL_Point p = onGlyph(c, 8);
    pressAt(p.x, p.y, 10000);
    releaseAt(p.x, p.y);
    pressAt(p.x + k.dx, p.y + k.dy, 10000 + k.gap);
    releaseAt(p.x + k.dx, p.y + k.dy);
    if (k.selectsWord) {
        EXPECT_EQ(c->selectedText(), "world");
        EXPECT_EQ(c->caretIndex, 11);
    } else {
        EXPECT_FALSE(c->hasSelection());
    }
}

// The limits are checked from both sides: 399 ms still counts and 400 does not, 3 pixels count and
// 4 do not. The case with 3 and -3 shows that each direction is measured by itself, since the
// straight distance is over 4 pixels.
INSTANTIATE_TEST_SUITE_P(Cases, TextCtrlDoubleClick,
                         ::testing::Values(ClickCase{"within399ms", 399, 0, 0, true},
                                           ClickCase{"after400ms", 400, 0, 0, false},
                                           ClickCase{"moved3px", 100, 3, -3, true},
                                           ClickCase{"moved4pxSideways", 100, 4, 0, false},
                                           ClickCase{"moved4pxDown", 100, 0, 4, false}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(TextCtrlTest, doubleClickOnTheSpaceAfterAWordSelectsThatWord)
{
    GuiTextCtrl* c = addText(10, 10, 300, 30, 0, "hello world");
    // Index 5 is the space, and the two clicks are 100 ms apart. A space counts towards the word
    // before it.
    clickGlyph(c, 5, 1000);
    clickGlyph(c, 5, 1100);
    EXPECT_EQ(c->selectedText(), "hello");
    EXPECT_FALSE(c->wordSelected); // cleared by the release, which kept the word

    GuiTextCtrl* spaced = addText(10, 50, 300, 30, 0, "   hello");
    // Spaces at the start have no word before them, so nothing is selected, not even the word that
    // follows.
    clickGlyph(spaced, 0, 3000);
    clickGlyph(spaced, 0, 3100);
    EXPECT_FALSE(spaced->hasSelection());
    EXPECT_EQ(spaced->caretIndex, 0);
}

TEST_F(TextCtrlTest, dragFromRightToLeftLeavesTheCaretAtTheRightEnd)
{
    GuiTextCtrl* c = addText(10, 10, 300, 30, 0, "abcdefgh");
    countChanges(c);
    const SDL_Point from = onGlyph(c, 6);
    const SDL_Point to = onGlyph(c, 2);
    pressAt(from.x, from.y, 1000);
    EXPECT_EQ(c->caretIndex, 6);
    // The press makes this control the engine's active editor. The cast gives the address of its
    // IEditable part, the type the engine stores.
    EXPECT_EQ(engine->activeEditor, static_cast<IEditable*>(c));
    EXPECT_TRUE(c->focused);
    dragTo(to.x, to.y);
    // While the button is down the end follows the pointer and lies before the start at 6. The
    // release puts the two in order, 2 and 6, and the caret stands at the larger one. Selecting is
    // not a change, so no notification is sent.
    EXPECT_EQ(c->selectionEnd, 2);
    EXPECT_EQ(c->caretIndex, 6); // moves only on release
    releaseAt(to.x, to.y);
    EXPECT_EQ(c->selectionStart, 2);
    EXPECT_EQ(c->selectionEnd, 6);
    EXPECT_EQ(c->caretIndex, 6);
    EXPECT_EQ(c->selectedText(), "cdef");
    EXPECT_EQ(changes, 0);
}

TEST_F(TextCtrlTest, aDragThatDidNotBeginOnTheTextSelectsNothingToCopyOrCut)
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "Zeile\n";
    // Ways of moving over the text with the left button held, the press not on the text.
    const std::function<void(GuiTextCtrl*)> drags[] = {
        [this](GuiTextCtrl* c) {
            const SDL_Rect track = c->verticalBar.track;
            pressAt(track.x + 5, track.y + track.h - 2, 1000);
            ASSERT_TRUE(c->barPressed);
            dragTo(centreOf(c).x, centreOf(c).y);
            releaseAt(centreOf(c).x, centreOf(c).y);
        },
        [this](GuiTextCtrl* c) { dragTo(centreOf(c).x, centreOf(c).y); },
    };
    for (const auto& drag : drags) {
        GuiTextCtrl* c = addFocused(GUI_TEXT_MULTILINE, text, 200, 100);
        drag(c);
        EXPECT_EQ(c->selectionEnd, -1);
        SDL_SetClipboardText("vorher");
        key(SDLK_c, KMOD_LCTRL);
        key(SDLK_x, KMOD_LCTRL);
        char* clip = SDL_GetClipboardText();
        EXPECT_STREQ(clip, "vorher");
        SDL_free(clip);
        EXPECT_EQ(c->text, text);
        c->deleteLater();
        root()->flushDeletes();
    }
}

// ---------------------------------------------------------------------------
// [SECTION] Undo and redo

TEST_F(TextCtrlTest, ctrlZUndoesAndCtrlShiftZAndCtrlYRedoThroughTheEngine)
{
    GuiTextCtrl* c = addFocused(GUI_TEXT_MULTILINE, "");
    for (const char* typed : {"H", "a", "l", "l", "o", " ", "W", "e", "l", "t"})
        send(textInput(typed));
    send(keyDown(SDLK_RETURN));
    for (const char* typed : {"n", "e", "u"})
        send(textInput(typed));
    ASSERT_EQ(c->text, "Hallo Welt\nneu");
    countChanges(c);
    // The modifiers come with the key event alone.
    SDL_SetModState(KMOD_NONE);
    struct Press {
        SDL_Keycode key;
        Uint16 mod;
        const char* text;
        int caret;
    };
    const Press presses[] = {
        {SDLK_z, KMOD_LCTRL, "Hallo Welt\n", 11},
        {SDLK_z, KMOD_RCTRL, "Hallo Welt", 10},
        {SDLK_z, KMOD_LCTRL, "Hallo ", 6},
        {SDLK_z, KMOD_LCTRL, "", 0},
        {SDLK_z, KMOD_LCTRL, "", 0}, // nothing left to undo
        {SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, "Hallo ", 6},
        {SDLK_y, KMOD_LCTRL, "Hallo Welt", 10},
        {SDLK_z, KMOD_RCTRL | KMOD_RSHIFT, "Hallo Welt\n", 11},
        {SDLK_y, KMOD_RCTRL, "Hallo Welt\nneu", 14},
        {SDLK_y, KMOD_LCTRL, "Hallo Welt\nneu", 14}, // nothing left to redo
        {SDLK_z, KMOD_NONE, "Hallo Welt\nneu", 14},  // z without Ctrl undoes nothing
    };
    int expectedChanges = 0;
    std::string shown = c->text;
    for (const Press& p : presses) {
        send(keyDown(p.key, p.mod));
        expectedChanges += p.text != shown;
        shown = p.text;
        EXPECT_EQ(c->text, p.text);
        EXPECT_EQ(c->caretIndex, p.caret) << p.text;
        EXPECT_EQ(changes, expectedChanges) << "once per step, as typing notifies";
        // Laid out again: one glyph per character and the end marker after a final break.
        EXPECT_EQ(c->glyphs.size(), c->text.size() + (!c->text.empty() && c->text.back() == '\n'));
    }
}

TEST_F(TextCtrlTest, undoScrollsTheRestoredCaretIntoView)
{
    GuiTextCtrl* c = addFocused(0, "abcdefghijklmnopqrstuvwxyz0123456789", 100, 30);
    c->caretIndex = 0;
    type("X");
    key(SDLK_END);
    ASSERT_GT(c->scrollX, 0);
    send(keyDown(SDLK_z, KMOD_LCTRL));
    EXPECT_EQ(c->text, "abcdefghijklmnopqrstuvwxyz0123456789");
    EXPECT_EQ(c->caretIndex, 0);
    EXPECT_EQ(c->scrollX, 0);
}

// One edit over the selection "üße" of "Grüße, Welt", made from right to left.
struct SelectionEditCase {
    const char* name;
    SDL_Keycode key;
    Uint16 mod;
    const char* typed; // text input instead of a key
    const char* edited;
    int caretAfter;
};

void PrintTo(const SelectionEditCase& c, std::ostream* out) { *out << c.name; }

class TextCtrlSelectionUndo : public TextCtrlTest, public ::testing::WithParamInterface<SelectionEditCase> {};

TEST_P(TextCtrlSelectionUndo, undoBringsBackTheTextWithItsSelectionAndRedoTheEdit)
{
    const SelectionEditCase& e = GetParam();
    GuiTextCtrl* c = addFocused(GUI_TEXT_MULTILINE, "Grüße, Welt");
    SDL_SetClipboardText("Öl");
    c->caretIndex = 5;
    for (int i = 0; i < 3; ++i)
        key(SDLK_LEFT, KMOD_LSHIFT);
    if (e.typed)
        send(textInput(e.typed));
    else
        send(keyDown(e.key, e.mod));
    ASSERT_EQ(c->text, e.edited);

    send(keyDown(SDLK_z, KMOD_LCTRL));
    EXPECT_EQ(c->text, "Grüße, Welt");
    EXPECT_EQ(c->caretIndex, 2);
    EXPECT_EQ(std::min(c->selectionStart, c->selectionEnd), 2);
    EXPECT_EQ(std::max(c->selectionStart, c->selectionEnd), 5);
    EXPECT_EQ(c->selectionByteStart, c->byteOffsetOf(c->selectionStart));
    EXPECT_EQ(c->selectionByteEnd, c->byteOffsetOf(c->selectionEnd));
    EXPECT_EQ(c->selectedText(), "üße");

    send(keyDown(SDLK_y, KMOD_LCTRL));
    EXPECT_EQ(c->text, e.edited);
    EXPECT_EQ(c->caretIndex, e.caretAfter);
    EXPECT_FALSE(c->hasSelection());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, TextCtrlSelectionUndo,
    ::testing::Values(SelectionEditCase{"typing", 0, 0, "X", "GrX, Welt", 3},
                      SelectionEditCase{"backspace", SDLK_BACKSPACE, KMOD_NONE, nullptr, "Gr, Welt", 2},
                      SelectionEditCase{"deleteKey", SDLK_DELETE, KMOD_NONE, nullptr, "Gr, Welt", 2},
                      SelectionEditCase{"lineBreak", SDLK_RETURN, KMOD_NONE, nullptr, "Gr\n, Welt", 3},
                      SelectionEditCase{"cut", SDLK_x, KMOD_LCTRL, nullptr, "Gr, Welt", 2},
                      SelectionEditCase{"paste", SDLK_v, KMOD_LCTRL, nullptr, "GrÖl, Welt", 4}),
    [](const ::testing::TestParamInfo<SelectionEditCase>& info) { return std::string(info.param.name); });

TEST_F(TextCtrlTest, multiByteCharactersTypedAndUndoneKeepCaretAndBytesInStep)
{
    GuiTextCtrl* c = addFocused(0, "");
    for (const char* typed : {"ä", "€", "𝄞", " ", "ö"})
        type(typed);
    key(SDLK_z, KMOD_LCTRL);
    ASSERT_EQ(c->text, "ä€𝄞 ");
    ASSERT_EQ(c->caretIndex, 4);
    // The four-byte character deleted from either side and brought back.
    struct Deletion {
        std::vector<SDL_Keycode> keys;
        const char* edited;
        int caret;
    };
    const Deletion deletions[] = {
        {{SDLK_BACKSPACE, SDLK_BACKSPACE}, "ä€", 4},
        {{SDLK_LEFT, SDLK_LEFT, SDLK_DELETE}, "ä€ ", 2},
    };
    for (const Deletion& d : deletions) {
        for (SDL_Keycode k : d.keys)
            key(k);
        EXPECT_EQ(c->text, d.edited);
        key(SDLK_z, KMOD_LCTRL);
        EXPECT_EQ(c->text, "ä€𝄞 ");
        EXPECT_EQ(c->caretIndex, d.caret);
        EXPECT_EQ(c->glyphs.size(), 4u);
    }
    type("x"); // lands between the characters, not inside one
    EXPECT_EQ(c->text, "ä€x𝄞 ");
}

TEST_F(TextCtrlTest, theApplicationsOwnChangesClearTheHistory)
{
    const std::function<void(GuiTextCtrl*)> appChanges[] = {
        [](GuiTextCtrl* c) { c->setValue("neu"); },
        [](GuiTextCtrl* c) { c->setValue(c->text); }, // even to the same text
        [](GuiTextCtrl* c) { c->appendText("!"); },
        [](GuiTextCtrl* c) {
            c->selectionStart = 0;
            c->selectionEnd = 1;
            c->deleteSelection();
        },
    };
    for (const auto& change : appChanges) {
        GuiTextCtrl* c = addFocused(0, "");
        type("ab");
        type(" ");
        type("cd");
        change(c);
        const std::string changed = c->text;
        key(SDLK_z, KMOD_LCTRL);
        EXPECT_EQ(c->text, changed);
        EXPECT_EQ(c->undoHistory.undoSteps(), 0u);
    }
}

TEST_F(TextCtrlTest, readOnlyAndPasswordFieldsKeepNoHistory)
{
    GuiTextCtrl* secret = addFocused(GUI_TEXT_PASSWORD, "");
    type("geheim");
    key(SDLK_BACKSPACE);
    key(SDLK_z, KMOD_LCTRL);
    EXPECT_EQ(secret->text, "gehei");
    EXPECT_EQ(secret->undoHistory.undoSteps(), 0u);

    GuiTextCtrl* log = addFocused(GUI_TEXT_MULTILINE | GUI_TEXT_READONLY, "");
    log->appendText("Zeile");
    type("x");
    key(SDLK_z, KMOD_LCTRL);
    EXPECT_EQ(log->text, "Zeile");

    // A field made read-only after edits no longer undoes them.
    GuiTextCtrl* locked = addFocused(0, "");
    type("frei");
    locked->readOnly = true;
    key(SDLK_z, KMOD_LCTRL);
    EXPECT_EQ(locked->text, "frei");
    locked->readOnly = false;
    key(SDLK_z, KMOD_LCTRL);
    EXPECT_EQ(locked->text, "");
}

// ---------------------------------------------------------------------------
// [SECTION] Focus look and drawing

TEST_F(TextCtrlTest, focusLookSettlesAfter50msAndBlinkingStartsAtOnce)
{
    GuiTextCtrl* c = addFocused(0, "abc");
    engine->hasFocus = true;
    // Each tick asks for the next one its look needs, for a loop that idles meanwhile.
    auto wakeAfterTick = [&](Uint32 ticks) {
        // Old requests are cleared so that only the one made by this tick is measured. Adding the
        // remaining time to the tick gives the absolute moment of the next wake-up, which stays
        // the same while the ticks advance.
        engine->wakeUps.clear();
        c->tick(ticks);
        return ticks + engine->wakeUps.msUntil(ticks, 100000);
    };
    EXPECT_EQ(wakeAfterTick(1000), 1050u);
    EXPECT_EQ(wakeAfterTick(1049), 1050u);
    EXPECT_FALSE(c->focusShown);
    c->dirty = false;
    EXPECT_EQ(wakeAfterTick(1050), 1550u);
    EXPECT_TRUE(c->focusShown);
    EXPECT_TRUE(c->dirty);
    // The last input is set back to 1050 - 1000, so the second without input that blinking waits
    // for counts as over. The next wake-up is then just one blink of 500 ms away.
    EXPECT_EQ(c->lastInputTime, 50u);
    c->dirty = false;
    EXPECT_EQ(wakeAfterTick(1549), 1550u);
    EXPECT_FALSE(c->dirty);
    c->tick(1550); // a blink is due
    EXPECT_TRUE(c->dirty);
    c->lastBlinkTime = 1550;
    c->lastInputTime = 1600; // typing: the caret shows, blinking waits a second
    // The caret waits for the later of two times: 1550 + 500 for the blink and 1600 + 1000 after
    // the typing, so 2600.
    EXPECT_EQ(wakeAfterTick(1700), 2600u);

    // Going back also takes 50 ms. The look needs both the application's focus and the control's,
    // and the two halves take away one at a time.
    engine->hasFocus = false; // the application lost the keyboard
    c->tick(2000);
    c->tick(2050);
    EXPECT_FALSE(c->focusShown);
    engine->hasFocus = true;
    root()->setFocus(nullptr);
    c->tick(3000);
    c->tick(3100);
    EXPECT_FALSE(c->focusShown);
}

TEST_F(TextCtrlTest, drawsTheCaretOnlyWithTheFocusLook)
{
    GuiTextCtrl* c = addFocused(0, "");
    const int caretY = 10 + 5; // (x + 5, y + 5) without glyphs, drawn from y + 2
    // The control has the focus here, but its look has not settled, so there is no caret yet.
    EXPECT_COLOUR(pixelAt(15, caretY + 3), white);
    settleFocus(c);
    c->markDirty();
    EXPECT_COLOUR(pixelAt(15, caretY + 3), black);
    // The caret covers the columns 15 and 16, starting 2 pixels below the field's top. The columns
    // on both sides stay white.
    EXPECT_COLOUR(readPixel(16, caretY - 3), black);
    EXPECT_COLOUR(readPixel(17, caretY + 3), white);
    EXPECT_COLOUR(readPixel(14, caretY + 3), white);
}

TEST_F(TextCtrlTest, selectionIsBlueOnlyWhileFocused)
{
    GuiTextCtrl* c = addFocused(0, "MMMM");
    key(SDLK_a, KMOD_LCTRL);
    const int top = c->glyphs[0].baseline - ascender() - 3;
    // The point is one pixel below the line's top, inside the selection's background but above the
    // letters, so it shows the blue and not a glyph.
    const SDL_Point probe{c->glyphs[1].x + 1, top + 1}; // above the glyphs' ink
    EXPECT_COLOUR(pixelAt(probe.x, probe.y), blue);
    EXPECT_COLOUR(readPixel(c->glyphs[3].x + c->glyphs[3].cellWidth + 3, probe.y), white);
    EXPECT_EQ(textBounds(c).w, 0) << "selected glyphs are white";
    // The flag is cleared directly and not through the root, because a real loss of focus would
    // end the selection and there would be nothing left to look at.
    c->focused = false;
    c->markDirty();
    EXPECT_COLOUR(pixelAt(probe.x, probe.y), white);
    EXPECT_EQ(textBounds(c).w, 0) << "still white without the blue behind them";
    c->clearSelection();
    drawWindow();
    EXPECT_GT(textBounds(c).w, 0);
}

TEST_F(TextCtrlTest, theCaretBlinksAsItIsDrawnOnceASecondHasPassedWithoutInput)
{
    GuiTextCtrl* c = addFocused(0, "");
    settleFocus(c);
    const SDL_Point caret{15, 10 + 5};
    const Uint32 start = SDL_GetTicks();
    // Both conditions for a blink are met exactly, a second since the input and 500 ms since the
    // last flip. Times are moved back instead of waiting. The first drawing hides the caret and
    // notes the time, so the second one changes nothing.
    c->lastInputTime = start - 1000;
    c->lastBlinkTime = start - 500;
    c->markDirty();
    EXPECT_COLOUR(pixelAt(caret.x, caret.y), white) << "the phase flipped";
    EXPECT_FALSE(c->caretVisible);
    EXPECT_GE(c->lastBlinkTime, start);
    c->markDirty();
    EXPECT_COLOUR(pixelAt(caret.x, caret.y), white) << "no flip within 500 ms";
    c->lastBlinkTime -= 500;
    c->markDirty();
    EXPECT_COLOUR(pixelAt(caret.x, caret.y), black);
    c->caretVisible = false;
    c->lastInputTime = SDL_GetTicks(); // fresh input shows the caret at once
    c->markDirty();
    EXPECT_COLOUR(pixelAt(caret.x, caret.y), black);
}

TEST_F(TextCtrlTest, aCaretScrolledOutOfSightStillBlinksOnlyEvery500ms)
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "Zeile\n";
    GuiTextCtrl* c = addFocused(GUI_TEXT_MULTILINE, text, 200, 100);
    settleFocus(c);
    deliver(mouseWheel(centreOf(c), -10)); // the caret at the start leaves the view
    ASSERT_GT(c->scrollY, 5 * lineHeight());
    c->lastInputTime = SDL_GetTicks() - 2000;
    c->lastBlinkTime = SDL_GetTicks() - 600;
    c->dirty = false;
    c->tick(SDL_GetTicks());
    ASSERT_TRUE(c->dirty) << "a blink is due";
    c->draw(renderer());
    c->dirty = false;
    c->tick(SDL_GetTicks());
    EXPECT_FALSE(c->dirty) << "the drawing took the blink, so the next frames need none";
}

TEST_F(TextCtrlTest, insideAClippingPanelTheFieldKeepsToThePanelsClip)
{
    const SDL_Color ground{200, 200, 200, 255};
    auto* panel = new GuiPanel(nullptr, -1, 40, 40, 150, 60, SDL_Color{120, 160, 120, 255});
    root()->addChild(panel);
    // Three lines, the lower ones below the panel; then a sibling reaching out of it too.
    GuiTextCtrl* field =
        panel->add(new GuiTextCtrl(nullptr, 7, 10, 30, 120, 60, white, defaultFace, GUI_TEXT_MULTILINE));
    field->setText("Wx\nWx\nWx\nWx");
    // This second field is drawn after the first and also reaches below the panel. It would show
    // there if drawing the first field had left a clip other than the panel's.
    panel->add(new GuiTextCtrl(nullptr, 8, 20, 50, 100, 40, white, defaultFace, 0));
    drawWindow();
    const PixelRegion below = readRegion(renderer(), {30, 100, 170, 40});
    EXPECT_EQ(below.boundsOf([&](SDL_Color p) { return !colourNear(p, ground); }).w, 0);
    // Guards against an empty result: a clip that hid everything would pass the check below the
    // panel as well.
    EXPECT_GT(readRegion(renderer(), {field->x, field->y, field->width, 100 - field->y}).boundsOf(isDark).w, 0)
        << "the field's first line is drawn";
}

TEST_F(TextCtrlTest, aFieldTooSmallForItsContentsPaintsNothingOutsideItsBounds)
{
    const SDL_Color ground{200, 200, 200, 255};
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "eine recht lange Zeile\n";
    // Smaller than the bars' thickness and their thumbs' minimum length; and empty ones.
    const SDL_Rect fields[] = {{20, 20, 22, 4}, {80, 20, 6, 30}, {140, 20, 0, 30}, {200, 20, 30, 0}};
    // Each field is given far more text than it can show, so both directions overflow. The ones
    // without width or height contain no points, so nothing at all may appear where they stand.
    for (const SDL_Rect& r : fields)
        addText(r.x, r.y, r.w, r.h, GUI_TEXT_MULTILINE, text);
    drawWindow();
    const PixelRegion region = readRegion(renderer(), {0, 0, 260, 80});
    for (int py = 0; py < 80; ++py)
        for (int px = 0; px < 260; ++px) {
            const SDL_Point p{px, py};
            const bool inField = std::any_of(std::begin(fields), std::end(fields),
                                             [&](const SDL_Rect& r) { return SDL_PointInRect(&p, &r); });
            if (inField)
                continue;
            // An assertion and not an expectation, as one wrong fill could otherwise report
            // thousands of the 20800 pixels.
            ASSERT_TRUE(colourNear(region.at(px, py), ground)) << px << "," << py;
        }
}

TEST_F(TextCtrlTest, drawsScrollBarsAndTheCornerInTheirColours)
{
    std::string text = "a very long first line, much wider than the field\n";
    for (int i = 0; i < 20; ++i)
        text += "x\n";
    GuiTextCtrl* c = addText(10, 10, 150, 100, GUI_TEXT_MULTILINE, text);
    ASSERT_TRUE(c->verticalBar.visible && c->horizontalBar.visible);
    const SDL_Rect v = c->verticalBar.track;
    const SDL_Rect h = c->horizontalBar.track;
    // With the offset at 0 the thumb lies at the top of the track, so a point near its lower end
    // shows the track's own colour. The same holds for the right end of the horizontal one. The
    // corner between the bars is filled in the track's colour too.
    EXPECT_COLOUR(pixelAt(v.x + 6, v.y + v.h - 2), (SDL_Color{230, 230, 230, 255}));
    EXPECT_COLOUR(readPixel(v.x + 6, c->verticalBar.thumb.y + 1), (SDL_Color{160, 160, 160, 255}));
    EXPECT_COLOUR(readPixel(h.x + h.w - 2, h.y + 6), (SDL_Color{230, 230, 230, 255}));
    EXPECT_COLOUR(readPixel(v.x + 6, h.y + 6), (SDL_Color{230, 230, 230, 255}));
    EXPECT_EQ(v.x + 12, 10 + 150);
    EXPECT_EQ(h.y + 12, 10 + 100);
}

// ---------------------------------------------------------------------------
// [SECTION] Glyph cache

namespace {

std::vector<Uint32> readRect(SDL_Renderer* renderer, const SDL_Rect& r)
{
    // One 32-bit value per pixel with no padding, so a row is w * 4 bytes. Equal vectors mean that
    // every pixel matches.
    std::vector<Uint32> pixels(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h));
    SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA8888, pixels.data(), r.w * 4);
    return pixels;
}

bool sameGlyphs(const std::vector<GuiGlyph>& a, const std::vector<GuiGlyph>& b)
{
    // The form with both end iterators also compares the lengths, so a layout with a glyph more or
    // less is not equal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const GuiGlyph& p, const GuiGlyph& q) {
        return p.x == q.x && p.baseline == q.baseline && p.cellWidth == q.cellWidth && p.codePoint == q.codePoint;
    });
}

} // namespace

TEST_F(TextCtrlTest, cachedAndLiteralPathsGiveTheSameGlyphsAndPixels)
{
    // The text brings together what the cache could get wrong: kerning pairs, a tab, characters of
    // two and three bytes, a word that may need breaking and a bad byte. The space after the bad
    // byte also ends its hex escape.
    const std::string text = "Kerning: AV To Wa.\tTab\nZweite Zeile mit Umlauten äöü ß € und ein langes Wort "
                             "Donaudampfschifffahrt\n\x80 kaputt";
    GuiTextCtrl* c = addFocused(GUI_TEXT_MULTILINE | GUI_TEXT_WORDWRAP, text, 260, 120);
    // A selection adds white glyphs and a blue background to the comparison.
    c->selectionStart = 3;
    c->selectionEnd = 12;
    const std::vector<GuiGlyph> cached = c->glyphs;
    drawWindow();
    const std::vector<Uint32> cachedPixels = readRect(renderer(), c->rect());
    drawWindow(); // the second drawing reuses the textures
    EXPECT_EQ(readRect(renderer(), c->rect()), cachedPixels);

    setGlyphCacheEnabled(false);
    // Turning the cache off does not change glyphs already laid out. The layout has to run again
    // for its measurements to come from the other path, and the copy taken above is what it is
    // compared with.
    c->relayout();
    EXPECT_TRUE(sameGlyphs(c->glyphs, cached));
    drawWindow();
    const std::vector<Uint32> literalPixels = readRect(renderer(), c->rect());
    EXPECT_EQ(literalPixels, cachedPixels);
    // The alpha byte is lowest in this format and is shifted out. What is neither white nor pure
    // blue is glyph ink or its smooth edges, and a fair amount of it shows that the two equal
    // pictures are not both empty.
    const long ink = std::count_if(literalPixels.begin(), literalPixels.end(),
                                   [](Uint32 p) { return (p >> 8) != 0xFFFFFFu && (p >> 8) != 0x0000FFu; });
    EXPECT_GT(ink, 200) << "the text should have been drawn";
}

TEST_F(TextCtrlTest, glyphTexturesAreKeptPerRendererUntilItGoes)
{
    GuiTextCtrl* c = addText(10, 10, 200, 30, 0, "abcabc");
    drawWindow();
    // Six characters but three different ones, and a repeated glyph shares its entry. Drawing
    // again adds none, and after the textures are dropped the next drawing builds them anew.
    EXPECT_EQ(cachedGlyphSpriteCount(renderer()), 3u);  // one per distinct glyph
    EXPECT_EQ(cachedGlyphTextureCount(renderer()), 1u); // all on one atlas page
    c->markDirty();
    drawWindow();
    EXPECT_EQ(cachedGlyphSpriteCount(renderer()), 3u);
    dropGlyphTextures(renderer());
    EXPECT_EQ(cachedGlyphSpriteCount(renderer()), 0u);
    EXPECT_EQ(cachedGlyphTextureCount(renderer()), 0u);
    c->markDirty();
    drawWindow();
    EXPECT_EQ(cachedGlyphSpriteCount(renderer()), 3u);
}

TEST_F(TextCtrlTest, glyphsFillFurtherAtlasPagesWithTheSamePixels)
{
    // A large size and many distinct glyphs need more than one page.
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(freetypeLibrary, "data/fonts/Vera.ttf", 0, &face), 0);
    // The owner is set up at once, so the face is closed even when a later assertion ends the test
    // early.
    FtFacePtr owned(face);
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    FT_Set_Pixel_Sizes(face, 0, 72);
    std::string text;
    // The printable characters from '!' to '~' are 94, and the five added below make the 99
    // entries expected later.
    for (char c = '!'; c <= '~'; ++c)
        text += c;
    text += "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xE2\x82\xAC";
    auto* c = new GuiTextCtrl(nullptr, 1, 0, 0, windowWidth, windowHeight, white, face,
                              GUI_TEXT_MULTILINE | GUI_TEXT_WORDWRAP);
    root()->addChild(c);
    c->setText(text);
    // Scrolling through draws every glyph once.
    const int lineHeight = static_cast<int>(face->size->metrics.height >> 6);
    for (int offset = 0; offset <= c->contentHeight(); offset += lineHeight) {
        c->scrollY = offset;
        c->markDirty();
        drawWindow();
    }
    EXPECT_EQ(cachedGlyphSpriteCount(renderer()), 99u);
    EXPECT_GT(cachedGlyphTextureCount(renderer()), 1u);
    const SDL_Rect all{0, 0, windowWidth, windowHeight};
    const std::vector<Uint32> cached = readRect(renderer(), all);
    setGlyphCacheEnabled(false);
    // The last view is drawn once more without the cache and compared with the picture from the
    // atlas, so glyphs from further pages are checked for the right pixels and not just counted.
    c->markDirty();
    drawWindow();
    EXPECT_EQ(readRect(renderer(), all), cached);
    c->deleteLater();
    root()->flushDeletes();
}

TEST_F(TextCtrlTest, aClosedFaceTakesItsCacheAlong)
{
    const char* path = "data/fonts/Vera.ttf";
    for (int round = 0; round < 3; ++round) {
        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Face(freetypeLibrary, path, 0, &face), 0);
        FT_Select_Charmap(face, FT_ENCODING_UNICODE);
        // A different size each round: a stale cache at a reused address would show.
        FT_Set_Pixel_Sizes(face, 0, 14 + 6 * round);
        // This control is never added to the root, so the test owns it and deletes it itself,
        // before the face it points to is closed.
        auto* c = new GuiTextCtrl(nullptr, 1, 10, 50, 300, 60, white, face, 0);
        c->setText("Wasser");
        const std::vector<GuiGlyph> cached = c->glyphs;
        // The cached layout is compared with one measured without the cache. The sizes are 14, 20
        // and 26 pixels, so entries left from an earlier round would give other positions.
        setGlyphCacheEnabled(false);
        c->relayout();
        EXPECT_TRUE(sameGlyphs(c->glyphs, cached)) << "round " << round;
        setGlyphCacheEnabled(true);
        delete c;
        FT_Done_Face(face);
    }
}
