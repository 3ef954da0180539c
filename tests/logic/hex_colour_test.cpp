// The colour picker's hexadecimal form of a colour, written and read.
#include "dialogs/gui_color_picker_dialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// SDL_Color is a C struct without a comparison operator, so the four channels are compared one by
// one.
bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

} // namespace

TEST(HexColour, isWrittenAsHashAndEightUpperCaseDigits)
{
    // 40, 90, 220 and 255 are 28, 5A, DC and FF in hexadecimal.
    EXPECT_EQ(formatHexColour({40, 90, 220, 255}), "#285ADCFF");
    EXPECT_EQ(formatHexColour({0, 0, 0, 0}), "#00000000");
    EXPECT_EQ(formatHexColour({255, 171, 1, 16}), "#FFAB0110");
}

struct HexCase {
    const char* text;
    bool valid;
    SDL_Color colour; // read with alpha 77 as the alpha to keep
};

TEST(HexColour, isReadFromSixOrEightDigitsAfterAtMostOneHash)
{
    // Eight digits bring their own alpha, here 80 for 128, while six digits take the 77 passed in.
    // The text with "ä" is six bytes long, so it passes a check of the length and must fail on its
    // digits.
    const HexCase cases[] = {
        {"ff000080", true, {255, 0, 0, 128}},
        {"#00FF00", true, {0, 255, 0, 77}},
        {"#aBcDeF12", true, {171, 205, 239, 18}},
        {"12345", false, {}},
        {"#1234567", false, {}},
        {"12345g", false, {}},
        {"##123456", false, {}},
        {"#", false, {}},
        {"", false, {}},
        {" 123456", false, {}},
        {"123456789", false, {}},
        {"\xC3\xA4"
         "1234",
         false,
         {}},
    };
    for (const HexCase& c : cases) {
        // These values appear in no valid case, so a colour that was partly written before the
        // refusal would be noticed.
        SDL_Color read{1, 2, 3, 4};
        EXPECT_EQ(parseHexColour(c.text, 77, read), c.valid) << c.text;
        if (c.valid)
            EXPECT_TRUE(same(read, c.colour)) << c.text;
        else
            EXPECT_TRUE(same(read, SDL_Color{1, 2, 3, 4})) << c.text << " changed the colour";
    }
}
