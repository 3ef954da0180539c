#include "core/gui_menu.h"

#include <gtest/gtest.h>

TEST(Mnemonic, parsesLabelsByUtf8Characters)
{
    const struct {
        const char* label;
        const char* text;
        int offset;
        int length;
    } cases[] = {
        {"Zu&letzt verwendet", "Zuletzt verwendet", 2, 1},
        {"&Datei", "Datei", 0, 1},
        {"Ö&ffnen...", "Öffnen...", 2, 1}, // Ö takes two bytes
        {"&Über", "Über", 0, 2},           // the mnemonic is a whole character
        {"Fisch && Chips", "Fisch & Chips", -1, 0},
        {"&&", "&", -1, 0},
        {"&a&b", "ab", 1, 1},     // a later mark replaces an earlier one
        {"Ende&", "Ende", -1, 0}, // a trailing mark is dropped
        {"", "", -1, 0},
        {"D&ialoge", "Dialoge", 1, 1},
    };
    for (const auto& c : cases) {
        const Mnemonic m = parseMnemonic(c.label);
        EXPECT_EQ(m.text, c.text) << c.label;
        EXPECT_EQ(m.offset, c.offset) << c.label;
        EXPECT_EQ(m.length, c.length) << c.label;
    }
}

TEST(Mnemonic, aTruncatedCharacterAtTheEndIsNotReadPast)
{
    const std::string label = std::string("&") + "\xC3"; // lead byte without its continuation
    const Mnemonic m = parseMnemonic(label);
    EXPECT_EQ(m.text, "\xC3");
    EXPECT_EQ(m.offset, 0);
    EXPECT_EQ(m.length, 1);
}
