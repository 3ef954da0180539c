/*
 * Checks the table that links event codes and their script names in both directions, including the
 * answers for unknown input: -1 for a name and null for a code.
 */
#include "core/gui_event.h"

#include <gtest/gtest.h>

TEST(GuiEventCodes, everyCodeHasItsScriptNameBothWays)
{
    const struct {
        std::int32_t code;
        const char* name;
    } cases[] = {
        {1000, "button"},
        {1001, "menu"},
        {1002, "image_panel"},
        {1003, "combobox_changed"},
        {1004, "slider_changed"},
        {1015, "propertygrid_changed"},
        {1016, "treelist_selected"},
        {1017, "treelist_expanded"},
        {9999, "modal_closed"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eventCodeFromName(c.name), c.code) << c.name;
        ASSERT_NE(eventCodeName(c.code), nullptr) << c.code;
        EXPECT_STREQ(eventCodeName(c.code), c.name);
    }
    EXPECT_EQ(eventCodeFromName("Button"), -1);
    EXPECT_EQ(eventCodeFromName(""), -1);
    // 1005 lies in the gap between 1004 and 1015, so a plain range check would not do.
    EXPECT_EQ(eventCodeName(1005), nullptr);
}
