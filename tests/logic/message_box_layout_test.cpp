/*
 * Checks how a message box breaks its text into lines, how large it becomes and which buttons it
 * offers, without opening one. The lines from messageBoxLines go into messageBoxSize together with
 * the flags and the number of buttons. The expected sizes follow from 8 pixels a byte and 20 a
 * line, plus fixed margins and minimums. Button order, default button and result codes are checked
 * separately, from flags and ids alone.
 */
#include "dialogs/gui_message_box.h"

#include <gtest/gtest.h>

namespace {

// At 40 bytes a line, the first paragraph breaks before "einem", since 38 + 1 + 5 is 44, and
// before "die", since 37 + 1 + 3 is 41. The two line feeds leave one empty line between the
// paragraphs.
const char* const sampleText =
    "Das ist nur eine simple MessageBox mit einem sehr langen Text um zu sehen ob die Zeilentrennung gut "
    "funktioniert!\n\nHier geht es weiter!";

// Puts one blank between the words and none at the end, so 20 times "x" is 39 bytes and a 21st
// would make 41.
std::string repeat(const std::string& word, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? " " : "") + word;
    return text;
}

} // namespace

TEST(MessageBoxLayout, theSampleTextWrapsIntoFiveLines)
{
    const std::vector<std::string> lines = messageBoxLines(sampleText);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].size(), 38u);
    EXPECT_EQ(lines[1].size(), 37u);
    EXPECT_EQ(lines[2].size(), 36u);
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "Hier geht es weiter!");
    const MessageBoxSize size = messageBoxSize(lines, GUI_MB_CENTER, 1);
    // The longest line has 38 bytes: 38 * 8 + 32 = 336. The height is 5 * 20 + 75 = 175.
    EXPECT_EQ(size.width, 336);
    EXPECT_EQ(size.height, 175);
}

// Runs of white space count as one blank and vanish at the ends of a line. A word longer than 40
// bytes is not split but gets a line to itself.
TEST(MessageBoxLayout, lineBreakingCases)
{
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {""}},
        {"\n", {""}}, // a final line feed starts no further paragraph
        {"a\n\nb", {"a", "", "b"}},
        {"  viele \t  Leer\x0b\x0c zeichen\r ", {"viele Leer zeichen"}},
        {repeat("x", 60), {repeat("x", 20), repeat("x", 20), repeat("x", 20)}},
        {"kurz " + std::string(50, 'w') + " kurz", {"kurz", std::string(50, 'w'), "kurz"}},
        // 40 bytes fit, 41 do not; UTF-8 counts bytes
        {std::string(19, 'a') + " " + std::string(20, 'b'), {std::string(19, 'a') + " " + std::string(20, 'b')}},
        {std::string(20, 'a') + " " + std::string(20, 'b'), {std::string(20, 'a'), std::string(20, 'b')}},
        {repeat("ää", 10), {repeat("ää", 8), repeat("ää", 2)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(messageBoxLines(c.text), c.lines) << '"' << c.text << '"';
}

TEST(MessageBoxLayout, sizesFollowLinesIconsAndButtons)
{
    const struct {
        int lineCount;
        std::size_t lineBytes;
        int flags;
        int buttons;
        int width, height;
    } cases[] = {
        {1, 0, 0, 1, 320, 130},                 // empty text
        {1, 0, GUI_MB_ICON_ERROR, 1, 320, 130}, // max(130, 32 + 75)
        {3, 10, 0, 1, 320, 135},
        {4, 10, 0, 1, 320, 155},
        {1, 50, 0, 1, 432, 130},                       // text width min(400, 420) = 400
        {1, 60, 0, 1, 452, 130},                       // capped at 420
        {1, 60, GUI_MB_ICON_INFORMATION, 1, 496, 130}, // the icon adds 44 after the cap
        {1, 5, 0, 3, 356, 130},                        // Yes/No/Cancel: buttons 324 wide
        {1, 5, 0, 2, 320, 130},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines(c.lineCount, std::string(c.lineBytes, 'x'));
        const MessageBoxSize size = messageBoxSize(lines, c.flags, c.buttons);
        EXPECT_EQ(size.width, c.width) << c.lineCount << " lines of " << c.lineBytes;
        EXPECT_EQ(size.height, c.height) << c.lineCount << " lines of " << c.lineBytes;
        // The text moves right by the same 44 that an icon adds to the width.
        EXPECT_EQ(size.textLeft, (c.flags & GUI_MB_ICON_MASK) ? 44 : 0);
    }
}

TEST(MessageBoxLayout, buttonsComeInFixedOrderAndTheDefaultIndexIsBounded)
{
    auto ids = [](int flags) {
        std::vector<int> out;
        for (const MessageBoxButton& b : messageBoxButtons(flags))
            out.push_back(b.id);
        return out;
    };
    EXPECT_EQ(ids(0), std::vector<int>{1});
    EXPECT_EQ(ids(GUI_MB_OK | GUI_MB_CANCEL), (std::vector<int>{1, 0}));
    EXPECT_EQ(ids(GUI_MB_YES | GUI_MB_NO), (std::vector<int>{2, 3}));
    EXPECT_EQ(ids(GUI_MB_OK | GUI_MB_YES), std::vector<int>{2}); // OK only when neither Yes nor No
    EXPECT_EQ(ids(GUI_MB_YES | GUI_MB_NO | GUI_MB_CANCEL), (std::vector<int>{2, 3, 0}));

    // A default beyond the last button falls back to the first, not to the nearest: the third of
    // two gives 0. With both flags set, the highest one that fits wins.
    EXPECT_EQ(messageBoxDefaultIndex(GUI_MB_DEFAULT_2, 1), 0);
    EXPECT_EQ(messageBoxDefaultIndex(GUI_MB_DEFAULT_2, 2), 1);
    EXPECT_EQ(messageBoxDefaultIndex(GUI_MB_DEFAULT_3, 2), 0);
    EXPECT_EQ(messageBoxDefaultIndex(GUI_MB_DEFAULT_3 | GUI_MB_DEFAULT_2, 2), 1);
    EXPECT_EQ(messageBoxDefaultIndex(GUI_MB_DEFAULT_3 | GUI_MB_DEFAULT_2, 3), 2);

    // Indexed by button id: Cancel 0 gives 2, OK 1 gives 1, Yes 2 gives 3 and No 3 gives 4.
    // Unknown ids give the same result as OK.
    const int expected[] = {2, 1, 3, 4};
    for (int id = 0; id < 4; ++id)
        EXPECT_EQ(messageBoxButtonResult(id), expected[id]);
    EXPECT_EQ(messageBoxButtonResult(7), 1);
    EXPECT_EQ(messageBoxButtonResult(-1), 1);
}
