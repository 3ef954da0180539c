#include "core/utf8_decode.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<char32_t> decodeAll(const std::string& text)
{
    std::vector<char32_t> out;
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char c = decodeUtf8At(text, pos);
        EXPECT_GE(c.length, 1);
        EXPECT_LE(c.length, 4);
        out.push_back(c.codePoint);
        pos += static_cast<std::size_t>(c.length);
    }
    return out;
}

constexpr char32_t bad = UTF8_REPLACEMENT;

} // namespace

struct DecodeCase {
    const char* name;
    // A std::string and not a char pointer, so that a case can hold a zero byte; such a case must
    // pass its length.
    std::string bytes;
    std::vector<char32_t> expected;
};

// GoogleTest finds this by argument lookup and prints the case's name in messages instead of a
// dump of the object.
void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, givesOneCharacterPerSequenceAndOnePerBadByte)
{
    const DecodeCase& c = GetParam();
    EXPECT_EQ(decodeAll(c.bytes), c.expected);
    EXPECT_EQ(utf8CharCount(c.bytes), c.expected.size());
}

// A sequence cut short is not swallowed whole: E2 82 at the end gives two bad characters, one for
// each byte. Overlong forms and surrogates are decoded as they stand, so C0 AF gives (0 << 6) |
// 0x2F = 0x2F.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Decode,
    ::testing::Values(DecodeCase{"ascii", "Ab 1", {U'A', U'b', U' ', U'1'}},
                      DecodeCase{"twoThreeFour", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", {0xE4, 0x20AC, 0x1F600}},
                      DecodeCase{"strayContinuations",
                                 "\x80\xBF"
                                 "a",
                                 {bad, bad, U'a'}},
                      DecodeCase{"truncatedAtEnd", "a\xE2\x82", {U'a', bad, bad}},
                      DecodeCase{"truncatedFourByte", "\xF0\x9F\x98", {bad, bad, bad}},
                      DecodeCase{"leadBeforeNonContinuation",
                                 "\xC3"
                                 "A\xE2\x82"
                                 "B",
                                 {bad, U'A', bad, bad, U'B'}},
                      DecodeCase{
                          "bytesF8ToFF", "\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF", {bad, bad, bad, bad, bad, bad, bad, bad}},
                      DecodeCase{"fiveByteFormIsBadBytes", "\xF8\x88\x80\x80\x80", {bad, bad, bad, bad, bad}},
                      DecodeCase{"overlongAccepted", "\xC0\xAF", {0x2F}},
                      DecodeCase{"surrogateAccepted", "\xED\xA0\x80", {0xD800}},
                      DecodeCase{"embeddedNul", std::string("a\0b", 3), {U'a', 0, U'b'}}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(Utf8ByteOffset, stepsCharacterByCharacterAndStopsAtTheEnd)
{
    const std::string text = "a\xC3\xA4\x80\xE2\x82\xAC";
    // The characters take 1, 2, 1 and 3 bytes, the stray 80 counting as one; the last offset, 7,
    // is the end of the text.
    const std::vector<std::size_t> offsets{0, 1, 3, 4, 7};
    for (std::size_t i = 0; i < offsets.size(); ++i)
        EXPECT_EQ(utf8ByteOffset(text, i), offsets[i]) << "index " << i;
    EXPECT_EQ(utf8ByteOffset(text, 99), text.size());
    EXPECT_EQ(utf8ByteOffset("", 3), 0u);
}

TEST(Utf8Decode, randomBytesAlwaysPartitionTheText)
{
    // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 0 to 16, which includes the empty text.
        std::string text(static_cast<std::size_t>(round % 17), '\0');
        for (char& c : text)
            c = static_cast<char>(byte(random));
        std::size_t covered = 0;
        std::size_t count = 0;
        while (covered < text.size()) {
            const Utf8Char c = decodeUtf8At(text, covered);
            // These are ASSERTs because a length of 0 would keep the loop from ending, and one
            // past the end would break the partition.
            ASSERT_GE(c.length, 1);
            ASSERT_LE(covered + static_cast<std::size_t>(c.length), text.size());
            covered += static_cast<std::size_t>(c.length);
            ++count;
        }
        EXPECT_EQ(count, utf8CharCount(text));
        EXPECT_EQ(utf8ByteOffset(text, count), text.size());
    }
}

TEST(Utf8Displayable, replacesEachBadByteAndKeepsEverythingElse)
{
    EXPECT_EQ(utf8Displayable("Grüße"), "Grüße");
    // The literal is split because a hex escape takes in all hex digits that follow, and b is one.
    EXPECT_EQ(utf8Displayable("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(utf8Displayable("\xC3"), "\xEF\xBF\xBD") << "a sequence cut short";
    EXPECT_EQ(utf8Displayable("\xE2\x82x"), "\xEF\xBF\xBD\xEF\xBF\xBDx");
    EXPECT_EQ(utf8Displayable("\xEF\xBF\xBD"), "\xEF\xBF\xBD") << "a real U+FFFD stays one";
    EXPECT_EQ(utf8Displayable(""), "");
}
