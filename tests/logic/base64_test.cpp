// Base64 decoding: the RFC 4648 test vectors, what is skipped, what fails, and that the
// decoder stays inside its output.
#include "util/base64.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The decoded bytes as text; none when decoding failed (gave 0 for a non-empty result).
// The buffer has guard bytes behind the capacity, which must stay untouched.
std::optional<std::string> decoded(const std::string& text, std::size_t capacity)
{
    constexpr unsigned char guard = 0xA5;
    std::vector<unsigned char> buffer(capacity + 8, guard);
    const std::size_t n = decodeBase64(text, std::span(buffer.data(), capacity));
    for (std::size_t i = capacity; i < buffer.size(); ++i)
        EXPECT_EQ(buffer[i], guard) << "written past the output at " << i;
    if (n == 0)
        return std::nullopt;
    return std::string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
}

std::optional<std::string> decoded(const std::string& text) { return decoded(text, text.size() + 1); }

} // namespace

struct Base64Case {
    const char* name;
    std::string text;
    std::optional<std::string> bytes; // none: the decoding fails
};

void PrintTo(const Base64Case& c, std::ostream* out) { *out << c.name; }

class Base64 : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64, decodes) { EXPECT_EQ(decoded(GetParam().text), GetParam().bytes); }

INSTANTIATE_TEST_SUITE_P(
    Cases, Base64,
    ::testing::Values(
        // RFC 4648, section 10 (the empty text decodes to no bytes, which reads as a failure).
        Base64Case{"rfcEmpty", "", std::nullopt}, Base64Case{"rfcF", "Zg==", "f"}, Base64Case{"rfcFo", "Zm8=", "fo"},
        Base64Case{"rfcFoo", "Zm9v", "foo"}, Base64Case{"rfcFoob", "Zm9vYg==", "foob"},
        Base64Case{"rfcFooba", "Zm9vYmE=", "fooba"}, Base64Case{"rfcFoobar", "Zm9vYmFy", "foobar"},
        Base64Case{"allSixtyFourValues",
                   "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEy"
                   "MzQ1Njc4OTo7PD0+P0BBQkNERUZHSElKS0xNTk9QUVJTVFVWV1hZWltcXV5fYGFiY2Rl"
                   "ZmdoaWprbG1ub3BxcnN0dXZ3eHl6e3x9fn/+/w==",
                   [] {
                       std::string bytes;
                       for (int i = 0; i < 128; ++i)
                           bytes += static_cast<char>(i);
                       return bytes + "\xFE\xFF";
                   }()},
        Base64Case{"blanksAndLineBreaksAreSkipped", " Zm9v\r\nYm\nFy ", "foobar"},
        Base64Case{"tabFails", "Zm9v\tYmFy", std::nullopt}, Base64Case{"otherCharacterFails", "Zm9v-mFy", std::nullopt},
        Base64Case{"partialGroupFails", "Zm9vYmE", std::nullopt}, Base64Case{"singleCharacterFails", "Z", std::nullopt},
        Base64Case{"textAfterThePaddingIsIgnored", "Zg==Zm9v", "f"},
        Base64Case{"badCharacterAfterThePaddingIsIgnored", "Zm8=\t!", "fo"},
        Base64Case{"paddingInTheFirstTwoPlacesFails", "Zm9v=m9v", std::nullopt}));

TEST(Base64Output, tooSmallAnOutputFailsWithoutWritingPastIt)
{
    EXPECT_EQ(decoded("Zm9vYmFy", 6), "foobar");
    EXPECT_EQ(decoded("Zm9vYmFy", 5), std::nullopt);
    EXPECT_EQ(decoded("Zm9vYg==", 3), std::nullopt);
    EXPECT_EQ(decoded("Zm9vYg==", 0), std::nullopt);
}
