/*
 * Checks two helpers of the demo player: one makes text harmless to print, the other turns
 * relative paths into full ones. Each escape case runs through printableText and quotedText, which
 * differ in the surrounding quotes and in escaping quotes and backslashes. The path tests cover
 * resolvePath and then startDirectory, which depends on an environment variable and on the working
 * directory.
 */
#include "demo_player/printable_text.h"
#include "demo_player/relative_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace {

struct EscapeCase {
    const char* name;
    std::string text;
    std::string printable;
    std::string quoted;
};

// Bytes that form no valid UTF-8 are escaped one by one. C0 A2 would be an overlong form of the
// quote and must not pass as one. C2 9B is valid UTF-8 but encodes a control character, so it is
// escaped as well; its literal is split because the 2 would otherwise join the hex escape.
const EscapeCase escapeCases[] = {
    {"plainAscii", "move_to ok", "move_to ok", "\"move_to ok\""},
    {"umlautsAndEllipsisStay", "Grüße…", "Grüße…", "\"Grüße…\""},
    {"lineBreaksTheCWay", "a\nb\tc\rd", "a\\nb\\tc\\rd", "\"a\\nb\\tc\\rd\""},
    {"terminalSequence", "\x1b[31mrot\x07", "\\x1B[31mrot\\x07", "\"\\x1B[31mrot\\x07\""},
    {"nulAndDel", std::string("a\0b\x7f", 4), "a\\x00b\\x7F", "\"a\\x00b\\x7F\""},
    {"c1Control",
     "\xc2\x9b"
     "2J",
     "\\xC2\\x9B2J", "\"\\xC2\\x9B2J\""},
    {"invalidBytes", "\xff\xfe", "\\xFF\\xFE", "\"\\xFF\\xFE\""},
    {"truncatedSequence", "ab\xc3", "ab\\xC3", "\"ab\\xC3\""},
    {"overlongQuoteIsNoQuote", "\xc0\xa2", "\\xC0\\xA2", "\"\\xC0\\xA2\""},
    {"encodedSurrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80", "\"\\xED\\xA0\\x80\""},
    {"quotesAndBackslashesOnlyWhenQuoted", "a\"b\\c", "a\"b\\c", "\"a\\\"b\\\\c\""},
    {"empty", "", "", "\"\""},
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

class EscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, noByteReachesTheTerminalAsAControl)
{
    EXPECT_EQ(printableText(GetParam().text), GetParam().printable);
    EXPECT_EQ(quotedText(GetParam().text), GetParam().quoted);
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores and must differ from each other.
INSTANTIATE_TEST_SUITE_P(Texts, EscapeTest, ::testing::ValuesIn(escapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResolvePathTest, relativePathsGoBelowTheBaseAndOthersStay)
{
    EXPECT_EQ(resolvePath("bild.png", "/home/a/skripte"), "/home/a/skripte/bild.png");
    EXPECT_EQ(resolvePath("../bilder/./b.png", "/home/a/skripte"), "/home/a/bilder/b.png");
    EXPECT_EQ(resolvePath("/tmp/b.png", "/home/a"), "/tmp/b.png");
    EXPECT_EQ(resolvePath("b.png", ""), "b.png");
    EXPECT_EQ(resolvePath("", "/home/a"), "");
}

TEST(ResolvePathTest, theStartDirectoryIsTheVariableOrTheWorkingDirectory)
{
    const std::string here = std::filesystem::current_path().string();
    // A value inherited from the shell would otherwise decide the first expectation.
    unsetenv("GUI_DEMO_START_DIR");
    EXPECT_EQ(startDirectory(), here);
    // A variable that is set but empty counts as not set.
    setenv("GUI_DEMO_START_DIR", "", 1);
    EXPECT_EQ(startDirectory(), here);
    setenv("GUI_DEMO_START_DIR", "/srv/demo", 1);
    EXPECT_EQ(startDirectory(), "/srv/demo");
    setenv("GUI_DEMO_START_DIR", "unten", 1);
    EXPECT_EQ(startDirectory(), resolvePath("unten", here));
    // The environment belongs to the whole process, so the variable is removed again for tests
    // that run later.
    unsetenv("GUI_DEMO_START_DIR");
}

} // namespace
