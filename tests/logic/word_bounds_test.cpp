// Word bounds and selection arithmetic of the text control, without a font: the
// control still lays out one glyph per character.
#include "text/gui_text_ctrl.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>

namespace {

// The font is null, so these tests can rely on indices and bytes but not on glyph widths.
std::unique_ptr<GuiTextCtrl> control(const std::string& text, unsigned flags = 0)
{
    auto c = std::make_unique<GuiTextCtrl>(nullptr, 1, 0, 0, 200, 30, SDL_Color{255, 255, 255, 255}, nullptr, flags);
    c->setText(text);
    return c;
}

} // namespace

struct WordCase {
    const char* text;
    int index;
    // The end is exclusive: 0 and 5 mean the five glyphs of "hello". Equal ends mean that no word
    // was found.
    int start, end;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name a failing case, so it has
// to stay in the namespace of WordCase.
void PrintTo(const WordCase& c, std::ostream* out) { *out << '"' << c.text << "\" @" << c.index; }

class WordBounds : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordBounds, findsTheWordLeftOfDelimiters)
{
    const WordCase& c = GetParam();
    auto ctrl = control(c.text);
    EXPECT_EQ(ctrl->wordBoundsAt(c.index), std::make_pair(c.start, c.end)) << c.text << " @" << c.index;
}

// From a delimiter the search first goes left to the nearest word: in "(x), y" index 3 is the
// comma, it passes ')' and reaches x, which gives 1 and 2. When only delimiters lie to the left,
// the result is an empty range.
INSTANTIATE_TEST_SUITE_P(Cases, WordBounds,
                         ::testing::Values(WordCase{"hello world", 2, 0, 5},   // inside a word
                                           WordCase{"hello world", 5, 0, 5},   // on the space after it
                                           WordCase{"hello world", 6, 6, 11},  // start of the second word
                                           WordCase{"hello world", 99, 6, 11}, // past the end: the last glyph
                                           WordCase{"   hello", 0, 0, 0},      // leading spaces: nothing
                                           WordCase{"   hello", 2, 2, 2}, WordCase{"a.b", 1, 0, 1}, // '.' delimits
                                           WordCase{"(x), y", 3, 1, 2},                   // walks left over ')' and ','
                                           WordCase{"x!\"'-:;?y", 7, 0, 1},               // every punctuation delimiter
                                           WordCase{"a/b#c$d%e&f*g+h<i=j>k@l", 0, 0, 23}, // word characters
                                           WordCase{"ab\tcd", 2, 0, 2},                   // a tab is below 32
                                           WordCase{"", 0, 0, 0}, WordCase{"abc", -1, 0, 0}));

TEST(WordBounds, lineEndMarkerIsADelimiter)
{
    auto ctrl = control("ab\n");
    // Three characters give four glyphs. Without the fourth, index 3 would lie past the end and
    // the next check would test that rule, not the marker.
    ASSERT_EQ(ctrl->glyphs.size(), 4u);
    EXPECT_EQ(ctrl->wordBoundsAt(3), std::make_pair(0, 2));
}

TEST(Selection, normalizeOrdersTheEndsAndRecomputesByteOffsets)
{
    // The literal is split because a \x escape takes in all hex digits that follow, and b and c
    // are such digits. ä takes two bytes, so the characters start at bytes 0, 1, 3 and 4, and the
    // selection 1 … 3 covers bytes 1 … 4.
    auto ctrl = control("a\xC3\xA4"
                        "bc");
    ctrl->selectionStart = 3;
    ctrl->selectionEnd = 1;
    ctrl->selectionByteStart = 77; // stale offsets are recomputed
    ctrl->selectionByteEnd = -5;
    ctrl->normalizeSelection();
    EXPECT_EQ(ctrl->selectionStart, 1);
    EXPECT_EQ(ctrl->selectionEnd, 3);
    EXPECT_EQ(ctrl->selectionByteStart, 1);
    EXPECT_EQ(ctrl->selectionByteEnd, 4);
    EXPECT_EQ(ctrl->selectedText(), "\xC3\xA4"
                                    "b");

    // One negative end beside a valid one counts as 0; only the cleared state below, with both at
    // -1, stays as it is.
    ctrl->selectionStart = -1;
    ctrl->selectionEnd = 2;
    ctrl->normalizeSelection();
    EXPECT_EQ(ctrl->selectionStart, 0);
    EXPECT_EQ(ctrl->selectedText(), "a\xC3\xA4");

    ctrl->clearSelection();
    ctrl->normalizeSelection();
    EXPECT_EQ(ctrl->selectionStart, -1);
    EXPECT_EQ(ctrl->selectionEnd, -1);
}

TEST(Selection, selectedTextStopsAtNulAndIsEmptyInPasswordMode)
{
    // The length is given because a std::string built from the bare literal would end at the NUL.
    // All five characters are selected, yet only those before it come back.
    auto ctrl = control(std::string("ab\0cd", 5));
    ctrl->selectionStart = 0;
    ctrl->selectionEnd = 5;
    EXPECT_EQ(ctrl->selectedText(), "ab");

    auto secret = control("geheim", GUI_TEXT_PASSWORD);
    secret->selectionStart = 0;
    secret->selectionEnd = 6;
    EXPECT_EQ(secret->selectedText(), "");
    // Deletion must work from the selection itself, since selectedText gives nothing in this mode.
    EXPECT_TRUE(secret->deleteSelection()); // deleting still works
    // Filled beforehand, so that getValue has to overwrite it even with an empty result.
    std::string value = "x";
    EXPECT_TRUE(secret->getValue(value));
    EXPECT_EQ(value, "");
}

TEST(Selection, deleteSelectionErasesReversedSelectionOfMalformedText)
{
    // Neither byte is valid UTF-8 where it stands, and each counts as one character, so here
    // character and byte positions agree. The reversed selection 4 … 1 covers a, b and \xFF.
    auto ctrl = control("\x80"
                        "ab\xFF"
                        "c");
    ASSERT_EQ(ctrl->charCount(), 5);
    ctrl->selectionStart = 4;
    ctrl->selectionEnd = 1;
    EXPECT_TRUE(ctrl->deleteSelection());
    EXPECT_EQ(ctrl->text, "\x80"
                          "c");
    // The caret goes to the lower end of what was erased, although the selection was made from the
    // higher one.
    EXPECT_EQ(ctrl->caretIndex, 1);
    EXPECT_EQ(ctrl->selectionStart, -1);
    EXPECT_FALSE(ctrl->deleteSelection());
}

TEST(DebugInfo, linesStayWithinTheirBuffersForExtremeValues)
{
    auto ctrl = control("a");
    // INT_MIN has the longest decimal form of an int, 11 characters with its sign. The exact
    // comparisons below would also show a line that was cut short.
    ctrl->caretIndex = INT_MIN;
    ctrl->selectionStart = INT_MIN;
    ctrl->selectionEnd = INT_MAX;
    ctrl->selectionByteStart = INT_MIN;
    ctrl->selectionByteEnd = INT_MAX;
    ctrl->scrollX = INT_MIN;
    ctrl->scrollY = INT_MIN;
    const GuiTextCtrl::DebugLines lines = ctrl->debugInfo();
    EXPECT_STREQ(lines.cursor,
                 "CursorIndex -2147483648   SelIndex -2147483648:2147483647   SelByte -2147483648:2147483647");
    EXPECT_STREQ(lines.scroll, "Scroll -2147483648:-2147483648   CP invalid");
    EXPECT_LT(std::strlen(lines.cursor), 160u);

    ctrl->caretIndex = 0;
    ctrl->scrollX = ctrl->scrollY = 0;
    // 97 is the code point of the glyph at the caret, 'a'.
    EXPECT_STREQ(ctrl->debugInfo().scroll, "Scroll 0:0   CP 97");
    ctrl->caretIndex = 1; // past the last glyph
    EXPECT_STREQ(ctrl->debugInfo().scroll, "Scroll 0:0   CP invalid");
}
