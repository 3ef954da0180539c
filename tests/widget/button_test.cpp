// The button family through real events and drawing: clicks and the strict inside
// test, toggles and listeners, auto-repeat timing, groups, and the pixels of the
// frame, bevel, check box, radio button and image button.
#include "controls/gui_button.h"
#include "controls/gui_button_group.h"
#include "core/palette.h"
#include "support/control_helpers.h"
#include "support/points.h"

#include <utility>

#include <cctype>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr SDL_Color grey = palette::face;
constexpr SDL_Color black = palette::black;
constexpr SDL_Color white = palette::white;
constexpr SDL_Color shadow = palette::shadow;
constexpr SDL_Color background = testWindowColour;
constexpr SDL_Color red{255, 0, 0, 255};

// Bounds of the push button most tests use.
constexpr int X = 20, Y = 20, W = 100, H = 25;

} // namespace

class ButtonTest : public ControlTest {
protected:
    // The id 5 comes back as the value of the button's events, which several tests check.
    GuiButton* pushButton(int flags = 0)
    {
        return add<GuiButton>(5, X, Y, W, H, grey, std::string("OK"), defaultFont, flags);
    }

    void press(SDL_Point at) { deliver(mouseButton(SDL_MOUSEBUTTONDOWN, at)); }
    void release(SDL_Point at) { deliver(mouseButton(SDL_MOUSEBUTTONUP, at)); }

    // A pixel relative to an origin and its colour in the two states under test.
    struct Probe {
        // Offsets from the origin passed to expectProbes, which is the widget's corner for most
        // tests and the ring's centre for the radio button.
        int dx, dy;
        SDL_Color first, second;
    };

    // Draws the window and checks every probe against its colour in the given state.
    void expectProbes(int originX, int originY, std::span<const Probe> probes, bool second, const char* state)
    {
        // One draw serves all the probes, since readPixel does not draw again.
        drawWindow();
        for (const Probe& p : probes)
            EXPECT_COLOUR(readPixel(originX + p.dx, originY + p.dy), second ? p.second : p.first)
                << "at " << p.dx << ", " << p.dy << ", " << state;
    }
};

// ---------------------------------------------------------------------------
// Push buttons: press and release

TEST_F(ButtonTest, clickPostsButtonEventWithItsId)
{
    GuiButton* button = pushButton();
    click(centreOf(button));
    ASSERT_EQ(events(), 1u);
    const RecordedEvent& e = engine->widgetEvents[0];
    EXPECT_EQ(e.code, GUI_EVENT_BUTTON);
    EXPECT_EQ(e.value, 5);
    EXPECT_EQ(e.extra, 0u);
    EXPECT_EQ(e.source, button);
    EXPECT_EQ(e.windowId, window->id);
    EXPECT_FALSE(button->pressed);
}

struct ReleaseCase {
    const char* what;
    int pressX, pressY;     // relative to the button
    int releaseX, releaseY; // relative to the button
    bool clicked;
};

class ButtonReleaseTest : public ButtonTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ButtonReleaseTest, clicksOnlyWhenReleasedStrictlyInside)
{
    const ReleaseCase& c = GetParam();
    GuiButton* button = pushButton();
    press(pointIn(button, c.pressX, c.pressY));
    ASSERT_TRUE(button->pressed);
    deliver(mouseMotion(pointIn(button, c.releaseX, c.releaseY)));
    EXPECT_TRUE(button->pressed) << "held while dragged";
    release(pointIn(button, c.releaseX, c.releaseY));
    EXPECT_FALSE(button->pressed);
    EXPECT_EQ(events(), c.clicked ? 1u : 0u);
}

// With the button at 20, 20 and 100 × 25 in size, releases click from x 21 to 119 and y 21 to 44.
// The edges 20 and 120, and 20 and 45, do not, so both ends of each range are covered.
INSTANTIATE_TEST_SUITE_P(
    Points, ButtonReleaseTest,
    ::testing::Values(ReleaseCase{"centre", 50, 12, 50, 12, true}, ReleaseCase{"first inner pixel", 50, 12, 1, 1, true},
                      ReleaseCase{"last inner pixel", 50, 12, W - 1, H - 1, true},
                      ReleaseCase{"left border", 50, 12, 0, 12, false}, ReleaseCase{"top border", 50, 12, 50, 0, false},
                      ReleaseCase{"right of it", 50, 12, W, 12, false}, ReleaseCase{"below it", 50, 12, 50, H, false},
                      ReleaseCase{"far outside", 50, 12, 300, 200, false},
                      ReleaseCase{"pressed and released on the left border", 0, 12, 0, 12, false},
                      ReleaseCase{"pressed and released on the top border", 50, 0, 50, 0, false}),
    [](const auto& info) {
        std::string name = info.param.what;
        // Test names may hold only letters, digits and underscores, so "first inner pixel" becomes
        // first_inner_pixel. Two descriptions must not become equal this way, since the names have
        // to be unique.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(ButtonTest, cancelledPressPostsNothing)
{
    GuiButton* button = pushButton();
    press(centreOf(button));
    root()->cancelPress();
    EXPECT_FALSE(button->pressed);
    EXPECT_EQ(events(), 0u);
}

TEST_F(ButtonTest, everyPressPrintsButtonDown)
{
    GuiButton* button = pushButton();
    auto* box = add<GuiCheckBox>(1, 20, 100, 128, 25, grey, std::string("Option"), defaultFont, 0);
    ::testing::internal::CaptureStdout();
    click(centreOf(button));
    click(centreOf(box));
    release(centreOf(box));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "BUTTON DOWN\nBUTTON DOWN\n");
}

// ---------------------------------------------------------------------------
// Toggle types

TEST_F(ButtonTest, toggleButtonFlipsOnPressAndReportsOnlyToListeners)
{
    GuiButton* button = pushButton(GUI_BUTTON_TOGGLE);
    std::vector<std::pair<GuiButton*, bool>> heard;
    button->stateListeners.push_back([&](GuiButton* b, bool state) { heard.emplace_back(b, state); });
    press(centreOf(button));
    EXPECT_TRUE(button->pressed);
    release(centreOf(button));
    EXPECT_TRUE(button->pressed) << "a release does not pop a toggle button up";
    click(centreOf(button));
    EXPECT_FALSE(button->pressed);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], std::make_pair(button, true));
    EXPECT_EQ(heard[1], std::make_pair(button, false));
    EXPECT_EQ(events(), 0u);
}

TEST_F(ButtonTest, checkBoxTogglesOnAPressOnItsLabel)
{
    auto* box = add<GuiCheckBox>(1, 20, 100, 128, 25, grey, std::string("Option"), defaultFont, 0);
    click(pointIn(box, 100, 8));
    EXPECT_TRUE(box->pressed);
    click(pointIn(box, 3, 3));
    EXPECT_FALSE(box->pressed);
    EXPECT_EQ(events(), 0u);
}

TEST_F(ButtonTest, radioGroupSelectsOneAndASecondClickClearsIt)
{
    GuiButtonGroup group;
    auto* first = add<GuiRadioButton>(1, 20, 100, 128, 20, grey, std::string("Eins"), defaultFont, 0);
    auto* second = add<GuiRadioButton>(2, 20, 130, 128, 20, grey, std::string("Zwei"), defaultFont, 0);
    group.add(first);
    group.add(second);

    click(centreOf(first));
    EXPECT_EQ(group.checkedButton(), first);
    click(centreOf(second));
    EXPECT_TRUE(second->pressed);
    EXPECT_FALSE(first->pressed);
    EXPECT_EQ(group.checkedButton(), second);
    click(centreOf(second));
    EXPECT_FALSE(second->pressed);
    EXPECT_FALSE(first->pressed);
    EXPECT_EQ(group.checkedButton(), nullptr);
    EXPECT_EQ(events(), 0u);
}

// ---------------------------------------------------------------------------
// Auto-repeat (ticks relative to the press)

TEST_F(ButtonTest, autoRepeatFiresAfterTheDelayThenOncePerInterval)
{
    GuiButton* button = pushButton(GUI_BUTTON_AUTOREPEAT);
    press(centreOf(button));
    const Uint32 t0 = button->pressTime;
    EXPECT_EQ(button->lastRepeatTime, t0);
    const struct {
        Uint32 at;
        std::size_t events;
    } steps[] = {{0, 0},    {399, 0},  {400, 1}, {401, 1},  {459, 1},
                 {460, 2},  {519, 2},  {520, 3}, {2000, 4}, // one per tick at most, no catching up
                 {2001, 4}, {2059, 4}, {2060, 5}};
    for (const auto& step : steps) {
        root()->tick(t0 + step.at);
        EXPECT_EQ(events(), step.events) << "at " << step.at << " ms";
    }
    // Held, each tick asks for the next repeat, for a loop that idles meanwhile.
    for (const auto& [at, next] : {std::pair<Uint32, Uint32>{2061, 2120}, {2119, 2120}}) {
        engine->wakeUps.clear();
        root()->tick(t0 + at);
        EXPECT_EQ(engine->wakeUps.msUntil(t0 + at, 100000), next - at) << "at " << at << " ms";
    }
    EXPECT_TRUE(button->repeated);
    for (const RecordedEvent& e : engine->widgetEvents) {
        EXPECT_EQ(e.code, GUI_EVENT_BUTTON);
        EXPECT_EQ(e.value, 5);
        EXPECT_EQ(e.source, button);
    }

    // Held outside it still repeats; the release, even inside, adds nothing.
    deliver(mouseMotion(pointIn(button, W + 100, H + 100)));
    root()->tick(t0 + 2120);
    EXPECT_EQ(events(), 6u);
    deliver(mouseMotion(centreOf(button)));
    release(centreOf(button));
    EXPECT_EQ(events(), 6u);
    root()->tick(t0 + 3000);
    EXPECT_EQ(events(), 6u);
}

TEST_F(ButtonTest, quickClickOfAnAutoRepeatButtonPostsOnceOnRelease)
{
    GuiButton* button = pushButton(GUI_BUTTON_AUTOREPEAT);
    press(centreOf(button));
    const Uint32 t0 = button->pressTime;
    root()->tick(t0 + 399);
    EXPECT_EQ(events(), 0u);
    release(centreOf(button));
    EXPECT_EQ(events(), 1u);
    root()->tick(t0 + 1000);
    EXPECT_EQ(events(), 1u);

    // The next press starts afresh.
    press(centreOf(button));
    const Uint32 t1 = button->pressTime;
    EXPECT_FALSE(button->repeated);
    root()->tick(t1 + 400);
    EXPECT_EQ(events(), 2u);
}

TEST_F(ButtonTest, autoRepeatCountsAcrossTheTickWrap)
{
    GuiButton* button = pushButton(GUI_BUTTON_AUTOREPEAT);
    press(centreOf(button));
    button->pressTime = button->lastRepeatTime = 0xFFFFFF00u;
    root()->tick(0x8F); // 399 ms later
    EXPECT_EQ(events(), 0u);
    root()->tick(0x90);
    EXPECT_EQ(events(), 1u);
}

TEST_F(ButtonTest, repeatsOnlyForHeldPushButtons)
{
    GuiButton* toggle = pushButton(GUI_BUTTON_TOGGLE | GUI_BUTTON_AUTOREPEAT);
    GuiButton* plain = add<GuiButton>(6, 20, 100, 100, 25, grey, std::string("x"), defaultFont, 0);
    press(centreOf(toggle));
    ASSERT_TRUE(toggle->pressed);
    press(centreOf(plain));
    for (Uint32 t : {toggle->pressTime + 400, plain->pressTime + 400, plain->pressTime + 5000})
        root()->tick(t);
    EXPECT_EQ(events(), 0u);
}

// ---------------------------------------------------------------------------
// Drawing

TEST_F(ButtonTest, frameAndBevelReleasedAndPressed)
{
    GuiButton* button = pushButton();
    const Probe probes[] = {
        {0, 0, background, background}, // cut corner
        {10, 0, black, black},
        {10, 1, black, black},
        {0, 10, black, black},
        {1, 10, black, black},
        {W - 1, 10, black, black},
        {10, H - 1, black, black},
        {10, 2, white, grey},
        {10, 3, white, grey},
        {2, 10, white, grey},
        {3, 10, white, grey},
        {10, H - 2, shadow, grey},
        {10, H - 3, shadow, grey},
        {W - 2, 10, shadow, grey},
        {W - 3, 10, shadow, grey},
        {6, 12, background, background}, // the interior is not filled
    };
    expectProbes(X, Y, probes, false, "released");
    press(centreOf(button));
    expectProbes(X, Y, probes, true, "pressed");
    release(centreOf(button));
    expectProbes(X, Y, probes, false, "released again");
}

TEST_F(ButtonTest, colourWithAlphaGivesAFlatButton)
{
    GuiButton* button = pushButton();
    const SDL_Color flat{10, 120, 200, 255};
    // Set as a plain field, so the test marks the button dirty itself before drawing.
    button->colour = flat;
    button->markDirty();
    drawWindow();
    // The flat colour covers the bevel at offset 2 and also the interior, where the default button
    // shows the window; the black frame stays.
    EXPECT_COLOUR(readPixel(X + 2, Y + 2), flat);
    EXPECT_COLOUR(readPixel(X + 6, Y + 12), flat);
    EXPECT_COLOUR(readPixel(X + W - 2, Y + H - 2), flat);
    EXPECT_COLOUR(readPixel(X + 10, Y), black);
    EXPECT_COLOUR(readPixel(X + W - 1, Y + 10), black);
}

TEST_F(ButtonTest, labelIsCentredAndOnePixelLowerWhilePressed)
{
    GuiButton* button = pushButton();
    const SDL_Rect inner{X + 4, Y + 4, W - 8, H - 8};
    drawWindow();
    const SDL_Rect up = textBounds(inner);
    press(centreOf(button));
    drawWindow();
    const SDL_Rect down = textBounds(inner);
    ASSERT_GT(up.w, 0) << "no label drawn";
    EXPECT_NEAR(up.x + up.w / 2.0, X + W / 2.0, 2.0);
    EXPECT_NEAR(up.y + up.h / 2.0, Y + H / 2.0, 3.0);
    EXPECT_EQ(down.y, up.y + 1);
    EXPECT_EQ(down.x, up.x);
    EXPECT_EQ(down.h, up.h);
}

TEST_F(ButtonTest, labelTextureIsKeptUntilTheLabelChanges)
{
    GuiButton* button = pushButton();
    drawWindow();
    // A replaced texture shows up as one more pending release, so an unchanged number over three
    // forced redraws means the label was not rendered again.
    const std::size_t before = pendingTextureReleases(renderer());
    for (int i = 0; i < 3; ++i) {
        button->markDirty();
        drawWindow();
    }
    EXPECT_EQ(pendingTextureReleases(renderer()), before);
    button->label = "Abbrechen";
    button->markDirty();
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before + 1);
}

TEST_F(ButtonTest, checkBoxDrawsBoxCrossAndLabel)
{
    constexpr int bx = 20, by = 100;
    auto* box = add<GuiCheckBox>(1, bx, by, 128, 25, grey, std::string("Option"), defaultFont, 0);
    const Probe probes[] = {
        // unchecked / checked
        {0, 0, black, black},  {15, 15, black, black}, {1, 8, black, black},
        {15, 8, black, black}, {14, 8, black, black},  {8, 1, black, black},
        {4, 4, white, black},  {7, 7, white, black},   {11, 11, white, black},
        {4, 11, white, black}, {11, 4, white, black},  {7, 3, white, white},
        {3, 7, white, white},  {12, 7, white, white},  {20, 8, background, background},
    };
    expectProbes(bx, by, probes, false, "clear");
    click(pointIn(box, 60, 8));
    ASSERT_TRUE(box->pressed);
    expectProbes(bx, by, probes, true, "checked");
    const SDL_Rect text = textBounds({bx + 17, by, 110, 25});
    ASSERT_GT(text.w, 0) << "no label drawn";
    EXPECT_GE(text.x, bx + 25);
    EXPECT_LE(text.x, bx + 27);
    EXPECT_LE(text.y, by + 5) << "the label is top-aligned";
}

TEST_F(ButtonTest, radioButtonDrawsRingAndDot)
{
    constexpr int rx = 20, ry = 100, cx = rx + 8, cy = ry + 8;
    auto* radio = add<GuiRadioButton>(1, rx, ry, 128, 20, grey, std::string("Eins"), defaultFont, 0);
    const Probe probes[] = {
        // offsets from the centre; clear / selected
        {0, 0, white, black},  {4, 0, white, black}, {0, -4, white, black},          {5, 0, white, white},
        {3, 3, white, white},  {7, 0, white, white}, {8, 0, black, black},           {0, -8, black, black},
        {-8, 0, black, black}, {5, 5, black, black}, {6, 6, background, background}, {-7, -7, background, background},
    };
    expectProbes(cx, cy, probes, false, "clear");
    click(pointIn(radio, 60, 8));
    ASSERT_TRUE(radio->pressed);
    expectProbes(cx, cy, probes, true, "selected");
    const SDL_Rect text = textBounds({rx + 17, ry, 110, 20});
    ASSERT_GT(text.w, 0) << "no label drawn";
    EXPECT_GE(text.x, rx + 24);
    EXPECT_LE(text.x, rx + 26);
}

// ---------------------------------------------------------------------------
// Image buttons

TEST_F(ButtonTest, imageButtonShowsItsBuiltInIcon)
{
    auto* button = add<GuiImageButton>(0, 100, 100, 50, 50, grey, renderer(), 0);
    ASSERT_NE(button->image, nullptr);
    EXPECT_EQ(button->imageWidth, 48);
    EXPECT_EQ(button->imageHeight, 48);
    EXPECT_TRUE(button->imagePath.empty());
    drawWindow();
    EXPECT_COLOUR(readPixel(button->x + 10, button->y), black);
    // The icon's transparent corner shows the window, its badge is blue.
    const SDL_Point icon = pointIn(button, 4, 4);
    EXPECT_COLOUR(readPixel(icon), background);
    const SDL_Color badge = readPixel(icon.x + 21, icon.y + 12);
    EXPECT_GT(badge.b, badge.r + 60);
}

TEST_F(ButtonTest, pictureIsScaledIntoTheFrameAndOnePixelLowerWhilePressed)
{
    const SolidPicture picture(20, 10, red);
    ASSERT_TRUE(picture.written);
    auto* button = add<GuiImageButton>(0, 100, 100, 50, 50, grey, renderer(), GUI_BUTTON_TOGGLE);
    ASSERT_TRUE(button->loadImage(renderer(), picture.path));
    EXPECT_EQ(button->imageWidth, 20);
    EXPECT_EQ(button->imageHeight, 10);
    EXPECT_EQ(button->imagePath, picture.path);

    // Scaled by 2.1 into the 42 x 42 inner area, 4 in from the frame: 42 x 21, centred.
    const SDL_Rect scaled{button->x + 4, button->y + 14, 42, 21};
    drawWindow();
    expectPictureAt(scaled, red, background);
    EXPECT_COLOUR(readPixel(scaled.x - 1, scaled.y + 6), white) << "bevel left of the picture";
    EXPECT_COLOUR(readPixel(scaled.x + scaled.w, scaled.y + 6), background) << "nothing right of it";

    click(centreOf(button));
    ASSERT_TRUE(button->pressed);
    drawWindow();
    expectPictureAt({scaled.x, scaled.y + 1, scaled.w, scaled.h}, red, background);
}

TEST_F(ButtonTest, failedLoadLeavesTheButtonWithoutAPicture)
{
    auto* button = add<GuiImageButton>(0, 100, 100, 50, 50, grey, renderer(), 0);
    ASSERT_NE(button->image, nullptr);
    EXPECT_FALSE(button->loadImage(renderer(), "gibt-es-nicht.png"));
    EXPECT_EQ(button->image, nullptr);
    EXPECT_EQ(button->imageWidth, 0);
    EXPECT_EQ(button->imageHeight, 0);
    EXPECT_TRUE(button->imagePath.empty());
    drawWindow();
    EXPECT_COLOUR(readPixel(centreOf(button)), background);
    EXPECT_COLOUR(readPixel(button->x + 10, button->y), black);
}

TEST_F(ButtonTest, tinyImageButtonShowsOnlyItsFrame)
{
    const SolidPicture picture(4, 4, red);
    ASSERT_TRUE(picture.written);
    for (int side : {8, 6}) {
        auto* image = add<GuiImageButton>(0, 200, 50, side, side, grey, renderer(), 0);
        ASSERT_TRUE(image->loadImage(renderer(), picture.path));
        auto* plain = add<GuiButton>(1, 250, 50, side, side, grey, std::string(), defaultFont, 0);
        drawWindow();
        const PixelRegion withPicture = readRegion(renderer(), image->rect());
        const PixelRegion frameOnly = readRegion(renderer(), plain->rect());
        for (int dy = 0; dy < side; ++dy)
            for (int dx = 0; dx < side; ++dx)
                EXPECT_COLOUR(withPicture.at(image->x + dx, image->y + dy), frameOnly.at(plain->x + dx, plain->y + dy))
                    << side << " px, at +" << dx << ", +" << dy;
    }
}

TEST_F(ButtonTest, imageButtonClickPostsLikeAPushButton)
{
    auto* button = add<GuiImageButton>(9, 100, 100, 50, 50, grey, renderer(), 0);
    click(centreOf(button));
    ASSERT_EQ(events(), 1u);
    EXPECT_EQ(engine->widgetEvents[0].value, 9);
    EXPECT_EQ(engine->widgetEvents[0].source, button);
}
