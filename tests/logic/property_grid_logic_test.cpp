// The property grid without a window: rows and their kinds, values by name as scripts
// read and write them, the scroll arithmetic, and shortening texts with "...".
#include "lists/gui_property_grid.h"
#include "support/text_measures.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

constexpr SDL_Color white{255, 255, 255, 255};

// The demo's rows, without a font (row height 22).
void fillDemoRows(GuiPropertyGrid& grid)
{
    // The tests address rows by index: 0 is the category, 1 Name, 2 Width, 3 Show Position, 4 Flow
    // Type, and 5 to 104 are the entries. A row inserted here shifts the numbers used below.
    grid.addCategory("Shape");
    grid.addText("Name", "QUORBEX");
    grid.addInt("Width", 120);
    grid.addBool("Show Position", true);
    grid.addChoice("Flow Type", {"None", "Constant", "Pulse"}, 1);
    for (int i = 0; i < 100; ++i)
        grid.addText("Eintrag " + std::to_string(i), "Dummy");
}

} // namespace

// Each character measures 10 wide. At 99, six letters and the dots take 90, while a seventh letter
// would make 100. The umlauts at 55 keep two characters, 20 + 30 = 50, and are never cut between
// their two bytes.
TEST(PropertyGridLogic, clipTextKeepsWholeCharactersBeforeTheDots)
{
    const struct {
        const char* text;
        int maxWidth;
        const char* shown;
    } cases[] = {
        {"abcdefghij", 100, "abcdefghij"}, // fits exactly
        {"abcdefghij", 99, "abcdef..."},
        {"abcdefghij", 31, "..."},
        {"abcdefghij", 30, ""}, // "..." alone is as wide as the maximum
        {"abcdefghij", 0, ""},
        {"", 100, ""},
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\xA4\xC3\xB6", 55, "\xC3\xA4\xC3\xB6..."}, // äöüßäö
        {"ab\xFF\xFE"
         "cdefghijkl",
         70, "ab\xFF\xFE..."}, // stray bytes count as characters
    };
    for (const auto& c : cases)
        EXPECT_EQ(clipText(c.text, c.maxWidth, measureCharacters), c.shown) << c.text << " in " << c.maxWidth;

    // The dots take 30 of the 95, which leaves room for six characters of 10.
    const std::string huge(100000, 'x');
    EXPECT_EQ(clipText(huge, 95, measureCharacters), "xxxxxx...");
}

TEST(PropertyGridLogic, addingRowsSetsKindsValuesAndTheContentHeight)
{
    GuiPropertyGrid grid(nullptr, 7, 0, 0, 640, 300, white, nullptr, nullptr);
    fillDemoRows(grid);
    EXPECT_EQ(grid.rowCount(), 105);
    EXPECT_EQ(grid.contentHeight, 105 * 22);
    EXPECT_TRUE(grid.row(0)->readOnly) << "categories are read-only";
    EXPECT_EQ(grid.row(2)->value, "120");
    EXPECT_EQ(grid.row(3)->value, "true");
    EXPECT_EQ(grid.row(4)->value, "Constant");
    EXPECT_EQ(grid.row(4)->choiceIndex, 1);
    EXPECT_EQ(grid.row(1)->choiceIndex, -1);
    EXPECT_EQ(grid.row(-1), nullptr);
    EXPECT_EQ(grid.row(105), nullptr);

    // Adding returns the index of the new row, which equals the row count before the call.
    EXPECT_EQ(grid.addNumber("Ratio", 0.5), 105);
    EXPECT_EQ(grid.row(105)->value, "0.500000");
    // A choice index out of range is pulled to the nearest entry: 9 of two becomes 1, -4 becomes
    // 0. Without entries there is nothing to choose, so the index is -1 and the value empty.
    grid.addChoice("Leer", {}, 3);
    EXPECT_EQ(grid.row(106)->value, "");
    EXPECT_EQ(grid.row(106)->choiceIndex, -1);
    grid.addChoice("Zu weit", {"a", "b"}, 9);
    EXPECT_EQ(grid.row(107)->value, "b");
    grid.addChoice("Zu klein", {"a", "b"}, -4);
    EXPECT_EQ(grid.row(108)->choiceIndex, 0);
}

TEST(PropertyGridLogic, getItemValueByKind)
{
    GuiPropertyGrid grid(nullptr, 7, 0, 0, 640, 300, white, nullptr, nullptr);
    fillDemoRows(grid);
    grid.addNumber("Ratio", 0.5);
    // Shares its name with the category in row 0. A search that stopped at the first match would
    // return the category's empty value.
    grid.addText("Shape", "a text row under the category's name");
    // All cases work on the same grid, so a raw value stays for the cases after it. Those that
    // read the value as added must come before those that store another under the same name.
    // Numbers are tidied when read, "120.0" to "120", but text that is no number comes back
    // unchanged. For the true/false row, "true", "yes" and "1" read as 1, and case matters.
    const struct {
        const char* name;
        const char* raw; // stored first with setRawValue unless null
        bool found;
        const char* value;
    } cases[] = {
        {"Name", nullptr, true, "QUORBEX"},
        {"Width", nullptr, true, "120"},
        {"Width", "120.0", true, "120"},
        {"Width", "1,5", true, "1.5"}, // a decimal comma reads as a point
        {"Width", "zwölf", true, "zwölf"},
        {"Width", "12 ", true, "12 "},
        {"Ratio", nullptr, true, "0.5"},
        {"Show Position", nullptr, true, "1"},
        {"Show Position", "yes", true, "1"},
        {"Show Position", "1", true, "1"},
        {"Show Position", "TRUE", true, "0"},
        {"Show Position", "", true, "0"},
        {"Flow Type", nullptr, true, "Constant"},
        {"Shape", nullptr, true, "a text row under the category's name"}, // the category is skipped
        {"Eintrag 99", nullptr, true, "Dummy"},
        {"Eintrag 100", nullptr, false, ""},
        {"", nullptr, false, ""},
    };
    for (const auto& c : cases) {
        if (c.raw) {
            ASSERT_TRUE(grid.setRawValue(c.name, c.raw));
        }
        // Starts empty for each case, so a name that is not found must leave it empty.
        std::string value;
        EXPECT_EQ(grid.getItemValue(c.name, value), c.found) << c.name;
        EXPECT_EQ(value, c.value) << c.name << " stored as " << (c.raw ? c.raw : "added");
    }
    EXPECT_FALSE(grid.setRawValue("Eintrag 100", "x"));
    EXPECT_EQ(grid.rawValue("Eintrag 100"), "");
}

TEST(PropertyGridLogic, setItemValueChecksTheTextByKind)
{
    // An accepted number is stored in its short form, so "1.3e2" becomes "130"; a refused one
    // leaves the old text in place. Blanks before a number pass, blanks after it do not. Writing
    // is stricter than reading: a decimal comma and "yes" are refused here although getItemValue
    // understands both.
    const struct {
        const char* name;
        std::string text;
        bool ok;
        const char* stored; // the row's text afterwards
    } cases[] = {
        {"Width", "130", true, "130"},
        {"Width", "120.0", true, "120"},
        {"Width", "1.3e2", true, "130"},
        {"Width", "  7", true, "7"},
        {"Width", "12.5", false, "120"},
        {"Width", "7 ", false, "120"},
        {"Width", "1,0", false, "120"},
        {"Width", "abc", false, "120"},
        {"Width", "", false, "120"},
        {"Width", "nan", false, "120"},
        {"Ratio", "0.25", true, "0.25"},
        {"Ratio", "1.50", true, "1.5"},
        {"Ratio", "x", false, "0.500000"},
        {"Show Position", "0", true, "false"},
        {"Show Position", "false", true, "false"},
        {"Show Position", "1", true, "true"},
        {"Show Position", "yes", false, "true"},
        {"Show Position", "True", false, "true"},
        {"Flow Type", "Pulse", true, "Pulse"},
        {"Flow Type", "pulse", false, "Constant"},
        {"Flow Type", "Pulse ", false, "Constant"},
        {"Name", "", true, ""},
        {"Name", "\xFF\xC3", true, "\xFF\xC3"},
        {"Shape", "x", false, ""}, // categories are never matched
        {"Fixed", "x", false, "fest"},
        {"Nobody", "x", false, ""},
    };
    for (const auto& c : cases) {
        // A new grid for each case, so that a refused write can be compared with the value the row
        // started with.
        GuiPropertyGrid grid(nullptr, 7, 0, 0, 640, 300, white, nullptr, nullptr);
        fillDemoRows(grid);
        grid.addNumber("Ratio", 0.5);
        // The third argument makes the row read-only, and setItemValue then refuses even a valid
        // text.
        grid.addText("Fixed", "fest", true);
        EXPECT_EQ(grid.setItemValue(c.name, c.text), c.ok) << c.name << " = " << c.text;
        EXPECT_EQ(grid.rawValue(c.name), c.stored) << c.name << " = " << c.text;
    }

    GuiPropertyGrid grid(nullptr, 7, 0, 0, 640, 300, white, nullptr, nullptr);
    fillDemoRows(grid);
    ASSERT_TRUE(grid.setItemValue("Flow Type", "Pulse"));
    EXPECT_EQ(grid.row(4)->choiceIndex, 2);
    // From Pulse, index 2 of three choices, the next one is None at index 0. Text and index have
    // to change together.
    grid.toggleRow(4);
    EXPECT_EQ(grid.row(4)->value, "None") << "the next choice wraps round";
    EXPECT_EQ(grid.row(4)->choiceIndex, 0);
    // These bytes are not valid UTF-8. A text row stores them as they are, without checking or
    // shortening.
    const std::string huge(100000, '\xE4');
    EXPECT_TRUE(grid.setItemValue("Name", huge));
    EXPECT_EQ(grid.rawValue("Name"), huge);
}

TEST(PropertyGridLogic, toggleFlipsTrueFalseRowsAndLeavesOthers)
{
    GuiPropertyGrid grid(nullptr, 7, 0, 0, 640, 300, white, nullptr, nullptr);
    fillDemoRows(grid);
    // These two become rows 105 and 106, which makes 107 the first index past the end.
    grid.addBool("Fest", true, true);
    grid.addChoice("Leer", {}, 0);
    const struct {
        int row;
        const char* before;
        const char* after;
    } cases[] = {
        {3, "true", "false"},
        {3, "yes", "false"},
        {3, "1", "false"},
        {3, "no", "true"},
        {3, "", "true"},
        {105, "true", "true"}, // read-only
        {106, "", ""},         // no choices
        {1, "QUORBEX", "QUORBEX"},
        {0, "", ""},
    };
    for (const auto& c : cases) {
        // Writes straight into the row, past the checks of setItemValue, so texts such as "yes" or
        // an empty one can be tried. Toggling turns "true", "yes" and "1" into "false" and the
        // other texts tried into "true".
        grid.row(c.row)->value = c.before;
        grid.toggleRow(c.row);
        EXPECT_EQ(grid.row(c.row)->value, c.after) << "row " << c.row << " from " << c.before;
    }
    // Indexes outside the grid must be ignored; the check is that the calls return at all.
    for (int bad : {-1, 107, 1 << 30})
        grid.toggleRow(bad);
}

TEST(PropertyGridLogic, scrollingStaysWithinTheContent)
{
    GuiPropertyGrid grid(nullptr, 7, 0, 0, 640, 220, white, nullptr, nullptr); // ten rows of 22
    fillDemoRows(grid);
    // 2310 of content less 220 in view leaves 2090 as the furthest scroll position.
    const int maxScroll = 105 * 22 - 220;
    grid.ensureRowVisible(104);
    EXPECT_EQ(grid.scrollY, maxScroll) << "the last row at the bottom";
    // Row 50 lies above the view, so it is brought to the top edge.
    grid.ensureRowVisible(50);
    EXPECT_EQ(grid.scrollY, 50 * 22);
    grid.ensureRowVisible(55);
    EXPECT_EQ(grid.scrollY, 50 * 22) << "already in view";
    // Row 60 lies below the view, so only its lower edge is brought in: 61 * 22 - 220 = 1122.
    grid.ensureRowVisible(60);
    EXPECT_EQ(grid.scrollY, 61 * 22 - 220);
    for (int bad : {-1, 105, 1 << 30})
        grid.ensureRowVisible(bad);
    EXPECT_EQ(grid.scrollY, 61 * 22 - 220);

    // With 1122 scrolled away, the top edge falls exactly on row 51, since 51 * 22 = 1122.
    EXPECT_EQ(grid.rowAt(0), 51);
    EXPECT_EQ(grid.rowAt(-1), -1);
    EXPECT_EQ(grid.rowAt(1 << 30), -1);
    const SDL_Rect r = grid.rowRect(52);
    EXPECT_EQ(r.y, 52 * 22 - grid.scrollY);
    EXPECT_EQ(r.w, 640);
    // 2^30 rows of 22 do not fit into an int. The position stops at the limit instead of wrapping
    // to the other sign.
    EXPECT_EQ(grid.rowRect(1 << 30).y, INT_MAX) << "saturates";
    EXPECT_EQ(grid.rowRect(-(1 << 30)).y, INT_MIN);

    // Heights below 16 are raised to 16, and the content height is worked out again for all rows.
    grid.setRowHeight(3);
    EXPECT_EQ(grid.rowHeight, 16);
    EXPECT_EQ(grid.contentHeight, 105 * 16);
    EXPECT_LE(grid.scrollY, 105 * 16 - 220) << "clamped to the smaller content";
    grid.setLabelWidth(-5);
    EXPECT_EQ(grid.labelWidth, 40);

    // Clearing also resets the scroll position and the selection, which would otherwise refer to
    // rows that are gone.
    grid.clear();
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.scrollY, 0);
    EXPECT_EQ(grid.contentHeight, 0);
    EXPECT_EQ(grid.selected, -1);
}
