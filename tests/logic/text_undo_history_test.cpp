// The text field's undo history on its own: edits applied to a string the way the field
// applies them, each recorded with its kind, then undone and redone step by step.
#include "text/text_undo_history.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Bytes [from, to) become inserted; the cursors are the caret at either end of it.
struct Edit {
    TextEditKind kind;
    std::size_t from;
    std::size_t to;
    std::string inserted;
};

using Edits = std::vector<Edit>;

Edits operator+(Edits a, const Edits& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Edits one(TextEditKind kind, std::size_t from, std::size_t to, std::string inserted = {})
{
    return {{kind, from, to, std::move(inserted)}};
}

std::size_t charLength(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// One typed character after the other, from byte at.
Edits typeAt(std::size_t at, std::string_view typed)
{
    Edits edits;
    for (std::size_t i = 0; i < typed.size();) {
        const std::size_t n = charLength(static_cast<unsigned char>(typed[i]));
        edits.push_back({TextEditKind::typing, at + i, at + i, std::string(typed.substr(i, n))});
        i += n;
    }
    return edits;
}

// n presses of Backspace from byte at, or of Delete at byte at, over one-byte characters.
Edits backspacesFrom(std::size_t at, int n)
{
    Edits edits;
    for (int i = 0; i < n; ++i, --at)
        edits.push_back({TextEditKind::backspace, at - 1, at, {}});
    return edits;
}

Edits deletesAt(std::size_t at, int n)
{
    Edits edits;
    for (int i = 0; i < n; ++i)
        edits.push_back({TextEditKind::forwardDelete, at, at + 1, {}});
    return edits;
}

TextCursor caretAt(std::size_t at) { return {static_cast<int>(at), -1, -1}; }

struct Field {
    std::string text;
    TextUndoHistory history;

    void apply(const Edit& e)
    {
        TextChange change{e.from, text.substr(e.from, e.to - e.from), e.inserted, caretAt(e.to),
                          caretAt(e.from + e.inserted.size())};
        text.replace(e.from, e.to - e.from, e.inserted);
        history.record(e.kind, std::move(change));
    }
    void apply(const Edits& edits)
    {
        for (const Edit& e : edits)
            apply(e);
    }
    bool undo()
    {
        TextCursor cursor;
        return history.undo(text, cursor);
    }
    bool redo()
    {
        TextCursor cursor;
        return history.redo(text, cursor);
    }
};

} // namespace

struct UndoCase {
    const char* name;
    const char* start;
    Edits edits;
    std::vector<std::string> undone; // the text after each undo, until none is left
};

void PrintTo(const UndoCase& c, std::ostream* out) { *out << c.name; }

class UndoGrouping : public ::testing::TestWithParam<UndoCase> {};

TEST_P(UndoGrouping, undoesStepByStepAndRedoesBackToTheEnd)
{
    const UndoCase& c = GetParam();
    Field field{c.start, {}};
    field.apply(c.edits);
    const std::string edited = field.text;
    ASSERT_EQ(field.history.undoSteps(), c.undone.size());
    for (const std::string& expected : c.undone) {
        ASSERT_TRUE(field.undo());
        EXPECT_EQ(field.text, expected);
    }
    EXPECT_FALSE(field.undo());
    EXPECT_EQ(field.text, c.start);
    for (std::size_t i = c.undone.size(); i-- > 0;) {
        ASSERT_TRUE(field.redo());
        EXPECT_EQ(field.text, i == 0 ? edited : c.undone[i - 1]);
    }
    EXPECT_FALSE(field.redo());
}

using enum TextEditKind;

INSTANTIATE_TEST_SUITE_P(
    Cases, UndoGrouping,
    ::testing::Values(
        UndoCase{"aWordEndsAfterItsSpace", "", typeAt(0, "hello world"), {"hello ", ""}},
        UndoCase{"spacesStayWithTheWordBefore", "", typeAt(0, "a  b"), {"a  ", ""}},
        UndoCase{
            "punctuationAndTabsEndWords", "", typeAt(0, "ja, gut.so\tda"), {"ja, gut.so\t", "ja, gut.", "ja, ", ""}},
        UndoCase{"typingElsewhereIsANewStep", "", typeAt(0, "ab") + typeAt(0, "X"), {"ab", ""}},
        UndoCase{"typingOverASelectionStartsAStepThatGoesOn", "abc", one(typing, 0, 3, "X") + typeAt(1, "Y"), {"abc"}},
        UndoCase{"eachPasteIsAStep",
                 "",
                 typeAt(0, "ab") + one(paste, 2, 2, "cd") + one(paste, 4, 4, "ef") + typeAt(6, "g"),
                 {"abcdef", "abcd", "ab", ""}},
        UndoCase{"aPasteOverASelectionIsOneStep", "abc", one(paste, 1, 2, "XY"), {"abc"}},
        UndoCase{"eachCutIsAStep", "hello world", one(cut, 0, 6) + one(cut, 0, 5), {"world", "hello world"}},
        UndoCase{
            "aDeletedSelectionIsAStep", "abcd", one(selectionDeleted, 1, 3) + backspacesFrom(1, 1), {"ad", "abcd"}},
        UndoCase{"eachLineBreakIsAStep",
                 "",
                 typeAt(0, "a") + one(lineBreak, 1, 1, "\n") + one(lineBreak, 2, 2, "\n") + typeAt(3, "b"),
                 {"a\n\n", "a\n", "a", ""}},
        UndoCase{"backspaceRunsGroupByWords", "hello world", backspacesFrom(11, 11), {"hello ", "hello world"}},
        UndoCase{"deleteRunsGroupByWords", "hello world", deletesAt(0, 11), {"world", "hello world"}},
        UndoCase{"backspaceAndDeleteDoNotJoin", "abcd", backspacesFrom(2, 1) + deletesAt(1, 1), {"acd", "abcd"}},
        UndoCase{"typingDoesNotJoinADeletion", "ab", backspacesFrom(2, 1) + typeAt(1, "c"), {"a", "ab"}},
        UndoCase{"multiByteCharactersJoinIntoWords", "", typeAt(0, "ä€𝄞 öß"), {"ä€𝄞 ", ""}},
        UndoCase{"backspaceOverMultiByteCharacters",
                 "aä€",
                 one(backspace, 3, 6) + one(backspace, 1, 3) + one(backspace, 0, 1),
                 {"aä€"}}),
    [](const ::testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

TEST(UndoHistory, caretAndSelectionComeBackWithTheText)
{
    TextUndoHistory history;
    std::string text = "abc";
    const TextCursor selected{1, 3, 0}; // selected from the right end
    history.record(TextEditKind::typing, {0, "abc", "X", selected, {1, -1, -1}});
    text = "X";
    history.record(TextEditKind::typing, {1, "", "Y", {1, -1, -1}, {2, -1, -1}});
    text = "XY";
    TextCursor cursor;
    ASSERT_TRUE(history.undo(text, cursor));
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(cursor, selected); // the joined step keeps the first cursor
    ASSERT_TRUE(history.redo(text, cursor));
    EXPECT_EQ(text, "XY");
    EXPECT_EQ(cursor, (TextCursor{2, -1, -1})); // and the last
}

TEST(UndoHistory, aNewEditDropsWhatCouldBeRedone)
{
    Field field;
    field.apply(typeAt(0, "ab ") + one(paste, 3, 3, "cd"));
    ASSERT_TRUE(field.undo());
    ASSERT_EQ(field.history.redoSteps(), 1u);
    field.apply(typeAt(3, "x"));
    EXPECT_EQ(field.history.redoSteps(), 0u);
    EXPECT_FALSE(field.redo());
    EXPECT_EQ(field.text, "ab x");
    EXPECT_EQ(field.history.bytes(), 4u);
}

TEST(UndoHistory, typingAfterUndoOrRedoIsANewStep)
{
    Field field;
    field.apply(typeAt(0, "ab"));
    ASSERT_TRUE(field.undo());
    ASSERT_TRUE(field.redo());
    field.apply(typeAt(2, "c"));
    ASSERT_TRUE(field.undo());
    EXPECT_EQ(field.text, "ab");
}

TEST(UndoHistory, aChangeThatChangesNothingIsNoStep)
{
    Field field{"a", {}};
    field.apply(typeAt(1, "b"));
    ASSERT_TRUE(field.undo());
    field.apply(one(typing, 0, 1, "a"));
    EXPECT_EQ(field.history.undoSteps(), 0u);
    EXPECT_TRUE(field.redo());
    EXPECT_EQ(field.text, "ab");
}

TEST(UndoHistory, keepsTheNewest100StepsAndDropsTheOldestFirst)
{
    Field field;
    for (std::size_t i = 0; i <= TextUndoHistory::maxSteps; ++i)
        field.apply(one(paste, i, i, "x"));
    EXPECT_EQ(field.history.undoSteps(), TextUndoHistory::maxSteps);
    while (field.undo()) {}
    EXPECT_EQ(field.text, "x"); // the first paste can no longer be undone
}

TEST(UndoHistory, keepsAtMostAMebibyteOfText)
{
    const std::size_t big = 600 * 1024;
    Field field;
    field.apply(one(paste, 0, 0, std::string(big, 'a')));
    field.apply(one(paste, big, big, std::string(big, 'b')));
    EXPECT_EQ(field.history.undoSteps(), 1u);
    EXPECT_EQ(field.history.bytes(), big);
    ASSERT_TRUE(field.undo());
    EXPECT_EQ(field.text, std::string(big, 'a'));
    EXPECT_FALSE(field.undo());

    // A step growing by typing pushes out the older ones, and at last itself.
    const std::size_t limit = TextUndoHistory::maxBytes;
    Field typed;
    typed.apply(one(paste, 0, 0, "x"));
    typed.apply(one(typing, 1, 1, std::string(limit - 2, 'a')));
    typed.apply(typeAt(limit - 1, "b"));
    EXPECT_EQ(typed.history.undoSteps(), 2u); // exactly at the limit
    EXPECT_EQ(typed.history.bytes(), limit);
    typed.apply(typeAt(limit, "c"));
    EXPECT_EQ(typed.history.undoSteps(), 1u);
    EXPECT_EQ(typed.history.bytes(), limit);
    typed.apply(typeAt(limit + 1, "d"));
    EXPECT_EQ(typed.history.undoSteps(), 0u);
    EXPECT_EQ(typed.history.bytes(), 0u);
    EXPECT_FALSE(typed.undo());
}

TEST(UndoHistory, aTextChangedBehindItsBackEndsTheHistory)
{
    for (const char* other : {"", "xyz", "ab"}) {
        Field field;
        field.apply(typeAt(0, "abc"));
        field.text = other;
        EXPECT_FALSE(field.undo()) << other;
        EXPECT_EQ(field.text, other);
        EXPECT_EQ(field.history.undoSteps(), 0u);
    }
}
