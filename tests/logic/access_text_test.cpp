// Text as the accessibility bus counts it: characters, with a stray byte one character
// as the text control counts it; the spans a client asks for; and where an edit lies.
#if TAMSEL_ACCESSIBILITY
#include "access/utf8_offsets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AccessText, offsetsCountCharactersAndHandOutWellFormedText)
{
    const std::string text = "Grüße\xff!";
    EXPECT_EQ(utf8Length(text), 7);
    EXPECT_EQ(utf8Slice(text, 2, 5), "üße");
    EXPECT_EQ(utf8Slice(text, 5, -1), "\uFFFD!");
    EXPECT_EQ(utf8Slice(text, 4, 99), "e\uFFFD!");
    EXPECT_EQ(utf8CodePointAt(text, 2), U'ü');
    EXPECT_EQ(utf8CodePointAt(text, 7), 0u);
}

struct SpanCase {
    AtkTextGranularity granularity;
    int offset;
    const char* expected;
};

TEST(AccessText, spansAroundAnOffset)
{
    const std::string text = "Eins zwei. Drei vier?\nZweite Zeile";
    const SpanCase cases[] = {
        {ATK_TEXT_GRANULARITY_CHAR, 5, "z"},
        {ATK_TEXT_GRANULARITY_WORD, 6, "zwei"},
        {ATK_TEXT_GRANULARITY_WORD, 0, "Eins"},
        {ATK_TEXT_GRANULARITY_SENTENCE, 2, "Eins zwei."},
        {ATK_TEXT_GRANULARITY_SENTENCE, 13, " Drei vier?"},
        {ATK_TEXT_GRANULARITY_LINE, 3, "Eins zwei. Drei vier?\n"},
        {ATK_TEXT_GRANULARITY_LINE, 30, "Zweite Zeile"},
        {ATK_TEXT_GRANULARITY_PARAGRAPH, 99, "Zweite Zeile"},
    };
    for (const SpanCase& c : cases) {
        const TextSpan span = utf8SpanAround(text, c.offset, c.granularity);
        EXPECT_EQ(utf8Slice(text, span.start, span.end), c.expected) << c.granularity << " at " << c.offset;
    }
}

struct DifferenceCase {
    const char* before;
    const char* after;
    TextDifference expected;
};

TEST(AccessText, theDifferenceIsTheEditBetweenTheCommonEnds)
{
    const DifferenceCase cases[] = {
        {"Hallo", "Hallo Welt", {5, 0, 5}},
        {"Hallo Welt", "Welt", {0, 6, 0}},
        {"aaa", "aa", {2, 1, 0}},         // a repeated character: the end goes
        {"Maß", "Masse", {2, 1, 3}},      // characters, not bytes
        {"abc", "abc", {3, 0, 0}},
        {"", "x", {0, 0, 1}},
    };
    for (const DifferenceCase& c : cases) {
        const TextDifference d = utf8Difference(c.before, c.after);
        EXPECT_EQ(d.start, c.expected.start) << c.before << " -> " << c.after;
        EXPECT_EQ(d.removed, c.expected.removed) << c.before << " -> " << c.after;
        EXPECT_EQ(d.inserted, c.expected.inserted) << c.before << " -> " << c.after;
    }
}

} // namespace
#endif
