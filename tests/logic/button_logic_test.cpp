// Button values, listeners and groups, and the image button's picture placement:
// everything that needs no window.
#include "controls/gui_button.h"
#include "controls/gui_button_group.h"
#include "core/palette.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Exercises buttons that are constructed with a null first argument, calling setValue and getValue
// directly and watching the pressed flag and the listeners. A recording listener writes to a
// vector owned by the test, so calls can be counted and compared. The group tests put three radio
// buttons into one group and check which of them stay set and who is told. The last part passes
// plain rectangles to the two placement functions, which need no button at all.
constexpr SDL_Color grey = palette::face;

struct ListenerCall {
    GuiButton* button;
    bool state;
};

// Records every call of a listener added to the button.
std::vector<ListenerCall>& recordCalls(GuiButton& button, std::vector<ListenerCall>& calls)
{
    // The listener keeps a reference to the vector, so the vector must still exist whenever the
    // button changes its state.
    button.stateListeners.push_back([&calls](GuiButton* b, bool state) { calls.push_back({b, state}); });
    return calls;
}

std::unique_ptr<GuiButton> toggleButton(int flags = GUI_BUTTON_TOGGLE)
{
    return std::make_unique<GuiButton>(nullptr, 7, 0, 0, 100, 25, grey, "Umschalten", nullptr, flags);
}

} // namespace

TEST(ButtonValue, constructorClearsTheColourAlphaForTheBevelledLook)
{
    GuiButton button(nullptr, 1, 0, 0, 100, 25, grey, "OK", nullptr, 0);
    EXPECT_EQ(button.colour.r, 192);
    EXPECT_EQ(button.colour.a, 0);
}

TEST(ButtonValue, pushButtonHasNoValue)
{
    // Auto-repeat alone does not make a toggle. A refused getValue must leave the caller's string
    // as it was.
    GuiButton button(nullptr, 1, 0, 0, 100, 25, grey, "OK", nullptr, GUI_BUTTON_AUTOREPEAT);
    std::string value = "unchanged";
    EXPECT_FALSE(button.getValue(value));
    EXPECT_EQ(value, "unchanged");
    EXPECT_FALSE(button.setValue("1"));
    EXPECT_FALSE(button.pressed);
}

struct SpellingCase {
    const char* text;
    bool accepted;
    bool state; // the state afterwards, starting from clear
};

class ButtonSetValueSpelling : public ::testing::TestWithParam<SpellingCase> {};

// Each case starts with a clear button, so the expected state also tells the number of calls. "1"
// sets it and gives one call; "0" is accepted but changes nothing, and "TRUE" is refused, so both
// give none.
TEST_P(ButtonSetValueSpelling, acceptsExactlyFourSpellings)
{
    const SpellingCase& c = GetParam();
    auto button = toggleButton();
    std::vector<ListenerCall> calls;
    recordCalls(*button, calls);
    EXPECT_EQ(button->setValue(c.text), c.accepted);
    EXPECT_EQ(button->pressed, c.state);
    std::string value;
    ASSERT_TRUE(button->getValue(value));
    EXPECT_EQ(value, c.state ? "1" : "0");
    // A listener hears only a change.
    EXPECT_EQ(calls.size(), c.state ? 1u : 0u);
}

// Case matters and blanks are not trimmed, so "True" and "1 " are refused like an unknown word.
INSTANTIATE_TEST_SUITE_P(Texts, ButtonSetValueSpelling,
                         ::testing::Values(SpellingCase{"1", true, true}, SpellingCase{"true", true, true},
                                           SpellingCase{"0", true, false}, SpellingCase{"false", true, false},
                                           SpellingCase{"TRUE", false, false}, SpellingCase{"True", false, false},
                                           SpellingCase{"yes", false, false}, SpellingCase{" 1", false, false},
                                           SpellingCase{"1 ", false, false}, SpellingCase{"", false, false},
                                           SpellingCase{"2", false, false}, SpellingCase{"an", false, false}));

TEST(ButtonValue, setValueToTheCurrentStateCallsNoListener)
{
    GuiCheckBox box(nullptr, 3, 0, 0, 128, 25, grey, "Option", nullptr, 0);
    std::vector<ListenerCall> calls;
    recordCalls(box, calls);
    ASSERT_TRUE(box.setValue("1"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].button, &box);
    EXPECT_TRUE(calls[0].state);

    // "true" means the same state as the earlier "1", so it succeeds without a call.
    EXPECT_TRUE(box.setValue("true"));
    EXPECT_EQ(calls.size(), 1u);
    // A refused text is not read as false: the box stays set.
    EXPECT_FALSE(box.setValue("nein"));
    EXPECT_TRUE(box.pressed);
    EXPECT_EQ(calls.size(), 1u);
}

TEST(ButtonValue, checkBoxAndRadioButtonAreAlwaysToggles)
{
    GuiCheckBox box(nullptr, 1, 0, 0, 128, 25, grey, "a", nullptr, 0);
    GuiRadioButton radio(nullptr, 2, 0, 0, 128, 25, grey, "b", nullptr, GUI_BUTTON_AUTOREPEAT);
    // The toggle flag is added to the flags passed in, which is why the radio button keeps its
    // auto-repeat.
    EXPECT_EQ(box.flags, GUI_BUTTON_TOGGLE);
    EXPECT_EQ(radio.flags, GUI_BUTTON_TOGGLE | GUI_BUTTON_AUTOREPEAT);
    std::string value;
    EXPECT_TRUE(box.getValue(value));
    EXPECT_EQ(value, "0");
    EXPECT_TRUE(radio.setValue("1"));
    EXPECT_TRUE(radio.getValue(value));
    EXPECT_EQ(value, "1");
}

TEST(ButtonValue, listenersAddedDuringACallAreKeptAndCalledInOrder)
{
    auto button = toggleButton();
    std::vector<int> order;
    button->stateListeners.push_back([&](GuiButton* b, bool) {
        order.push_back(1);
        // The check for two listeners makes the first one add the third just once. Adding may move
        // the vector's storage in the middle of the round, so setValue must not hold iterators or
        // references into it. The newcomer is still expected to run in the same round, after the
        // second.
        if (b->stateListeners.size() == 2)
            b->stateListeners.push_back([&](GuiButton*, bool) { order.push_back(3); });
    });
    button->stateListeners.push_back([&](GuiButton*, bool) { order.push_back(2); });
    button->setValue("1");
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// ---------------------------------------------------------------------------
// GuiButtonGroup

class ButtonGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The group gets bare pointers; the fixture's array owns the buttons.
        for (auto& b : buttons) {
            b = std::make_unique<GuiRadioButton>(nullptr, 1, 0, 0, 100, 20, grey, "r", nullptr, 0);
            group.add(b.get());
        }
    }

    GuiButtonGroup group;
    std::unique_ptr<GuiButton> buttons[3];
};

TEST_F(ButtonGroupTest, settingAMemberClearsTheOthers)
{
    EXPECT_EQ(group.checkedButton(), nullptr);
    buttons[0]->setValue("1");
    buttons[2]->setValue("1");
    EXPECT_FALSE(buttons[0]->pressed);
    EXPECT_TRUE(buttons[2]->pressed);
    EXPECT_EQ(group.checkedButton(), buttons[2].get());
}

TEST_F(ButtonGroupTest, clearingAMemberAlsoClearsTheOthers)
{
    buttons[1]->setValue("1");
    // The others are set behind the group's back; clearing a member still clears them.
    buttons[0]->pressed = true;
    // This change goes through setValue, which the group notices, unlike the direct write to the
    // flag above.
    buttons[1]->setValue("0");
    EXPECT_FALSE(buttons[0]->pressed);
    EXPECT_EQ(group.checkedButton(), nullptr);
}

TEST_F(ButtonGroupTest, checkedButtonIsTheFirstSetMemberInAddingOrder)
{
    // Writing the flags directly allows two set members at once, which setValue would prevent.
    // Button 2 is set first, but button 1 was added earlier and is the one returned.
    buttons[2]->pressed = true;
    buttons[1]->pressed = true;
    EXPECT_EQ(group.checkedButton(), buttons[1].get());
}

TEST_F(ButtonGroupTest, clearedMembersListenersAreNotCalled)
{
    std::vector<ListenerCall> calls;
    recordCalls(*buttons[0], calls);
    buttons[0]->setValue("1");
    // This one call comes from button 0 being set itself. The count must stay at 1 when button 1
    // clears it, so code that needs to know about clearing cannot rely on the listener.
    ASSERT_EQ(calls.size(), 1u);
    buttons[1]->setValue("1");
    EXPECT_FALSE(buttons[0]->pressed);
    EXPECT_EQ(calls.size(), 1u);
}

TEST(ButtonGroup, ignoresANullButton)
{
    GuiButtonGroup group;
    // Null is dropped on adding, so the member list holds no null entry from it.
    group.add(nullptr);
    EXPECT_TRUE(group.members.empty());
    EXPECT_EQ(group.checkedButton(), nullptr);
}

// ---------------------------------------------------------------------------
// Picture placement

struct FitCase {
    SDL_Rect area;
    int imageWidth, imageHeight;
    bool drawn;
    SDL_Rect target;
};

class FitImage : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitImage, scalesToFitAndCentres)
{
    const FitCase& c = GetParam();
    // No case expects -1, so a field that was not written shows up in the comparison.
    SDL_Rect target{-1, -1, -1, -1};
    ASSERT_EQ(fitImage(c.area, c.imageWidth, c.imageHeight, target), c.drawn);
    // Without a picture the rectangle has no meaning, so the empty targets in the table are not
    // compared.
    if (!c.drawn)
        return;
    EXPECT_EQ(target.x, c.target.x);
    EXPECT_EQ(target.y, c.target.y);
    EXPECT_EQ(target.w, c.target.w);
    EXPECT_EQ(target.h, c.target.h);
}

// The smaller of the two ratios decides the scale. For 20 x 10 in 42 x 42 they are 2.1 and 4.2,
// which gives 42 x 21 and y = 4 + (42 - 21) / 2 = 14 in whole numbers. The 1000 x 1 picture would
// be 0.042 pixels high; it is raised to 1 and placed at (42 - 1) / 2 = 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitImage,
    ::testing::Values(
        // enlarged: 20 x 10 into 42 x 42 is scaled by 2.1, centred vertically
        FitCase{{4, 4, 42, 42}, 20, 10, true, {4, 14, 42, 21}}, FitCase{{0, 0, 42, 42}, 10, 10, true, {0, 0, 42, 42}},
        // reduced: 96 x 96 into a 150 x 100 panel
        FitCase{{10, 20, 150, 100}, 96, 96, true, {35, 20, 100, 100}},
        // a sliver never vanishes: at least one pixel each way
        FitCase{{0, 0, 42, 42}, 1000, 1, true, {0, 20, 42, 1}}, FitCase{{0, 0, 42, 42}, 1, 1000, true, {20, 0, 1, 42}},
        // nothing for empty areas or pictures
        FitCase{{0, 0, 0, 150}, 20, 10, false, {}}, FitCase{{0, 0, 150, -3}, 20, 10, false, {}},
        FitCase{{0, 0, 150, 150}, 0, 10, false, {}}, FitCase{{0, 0, 150, 150}, 20, -1, false, {}}));

TEST(ImageButtonTarget, insetByFourAndOnePixelLowerWhilePressed)
{
    SDL_Rect released, held;
    // Four pixels go on every side: 100 + 4 = 104 for the position and 50 - 8 = 42 for the size,
    // into which the 48 pixel picture is reduced. Pressing moves y by one and keeps x.
    ASSERT_TRUE(imageButtonTarget({100, 100, 50, 50}, 48, 48, false, released));
    ASSERT_TRUE(imageButtonTarget({100, 100, 50, 50}, 48, 48, true, held));
    EXPECT_EQ(released.x, 104);
    EXPECT_EQ(released.y, 104);
    EXPECT_EQ(released.w, 42);
    EXPECT_EQ(released.h, 42);
    EXPECT_EQ(held.x, 104);
    EXPECT_EQ(held.y, 105);
}

TEST(ImageButtonTarget, eightPixelsOrLessShowOnlyTheFrame)
{
    SDL_Rect target;
    for (int side : {0, 1, 7, 8})
        EXPECT_FALSE(imageButtonTarget({0, 0, side, side}, 48, 48, false, target)) << side;
    // One direction without room is enough to drop the picture: the width leaves 42 pixels, the
    // height 8 - 8 = 0. At 9 x 9 a single pixel remains.
    EXPECT_FALSE(imageButtonTarget({0, 0, 50, 8}, 48, 48, false, target));
    ASSERT_TRUE(imageButtonTarget({0, 0, 9, 9}, 48, 48, false, target));
    EXPECT_EQ(target.w, 1);
    EXPECT_EQ(target.h, 1);
}
