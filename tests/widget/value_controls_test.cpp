// The gauge, slider and spin box in a real window: their pixels, the slider's drag and
// its events, the spin box's arrows and press-and-hold repetition, and the kept text
// textures of gauge and spin box.
#include "controls/gui_gauge.h"
#include "controls/gui_slider.h"
#include "controls/gui_spin_box.h"
#include "core/draw_text.h"
#include "support/control_helpers.h"
#include "support/points.h"

#include <string>

namespace {

constexpr SDL_Color black{0, 0, 0, 255};
constexpr SDL_Color white{255, 255, 255, 255};
constexpr SDL_Color grey{200, 200, 200, 255};
constexpr SDL_Color green{80, 180, 80, 255};
constexpr SDL_Color groove{150, 150, 150, 255};
constexpr SDL_Color held{180, 180, 180, 255};
// Expected extra field of a slider event: all 64 bits set, the value that -1 takes when converted
// to an unsigned 64-bit integer.
constexpr std::uint64_t allBits = ~std::uint64_t{0};

} // namespace

class ValueControlsTest : public ControlTest {
protected:
    GuiGauge* gauge(int x, int y, int w, int h, bool vertical)
    {
        return add<GuiGauge>(1001, x, y, w, h, grey, green, black, defaultFont, vertical);
    }
    GuiSlider* slider(int x, int y, int w, int h, bool vertical, double value = 25)
    {
        return add<GuiSlider>(2001, x, y, w, h, grey, groove, green, 0.0, 100.0, value, vertical);
    }
    GuiSpinBox* spinBox(int x, int y, int w, double value = 42)
    {
        return add<GuiSpinBox>(3001, x, y, w, 24, white, black, black, defaultFont, 0.0, 100.0, value, 1.0);
    }
    void press(SDL_Point at) { deliver(mouseButton(SDL_MOUSEBUTTONDOWN, at)); }
    void release(SDL_Point at) { deliver(mouseButton(SDL_MOUSEBUTTONUP, at)); }
    // Along a horizontal slider's track, which starts 10 pixels in.
    static SDL_Point alongTrack(const GuiSlider* s, int dx) { return pointIn(s, 10 + dx, s->height / 2); }
    // The spin box's arrows, one above the other at its right end, and its number.
    static SDL_Point upArrow(const GuiSpinBox* b) { return pointIn(b, b->width - 10, 4); }
    static SDL_Point downArrow(const GuiSpinBox* b) { return pointIn(b, b->width - 10, 16); }
    static SDL_Point onNumber(const GuiSpinBox* b) { return pointIn(b, 10, 10); }
};

// ---------------------------------------------------------------------------
// GuiGauge

TEST_F(ValueControlsTest, gaugeAt42PercentDrawsItsBarAndCentredText)
{
    GuiGauge* g = gauge(20, 20, 280, 24, false);
    g->setNumericValue(42);
    drawWindow();
    // Inside its one-pixel border the gauge is 278 wide. 278 × 0.42 is 116.76, cut to 116, so the
    // bar covers x 21 to 136 and grey starts at 137.
    const int barEnd = 21 + static_cast<int>(278 * 0.42); // first pixel past the bar
    EXPECT_COLOUR(readPixel(20, 20), black) << "border";
    EXPECT_COLOUR(readPixel(21, 21), green);
    // Row 42 is the last one inside the border, as the box ends at row 43.
    EXPECT_COLOUR(readPixel(barEnd - 1, 42), green);
    EXPECT_COLOUR(readPixel(barEnd, 42), grey);
    EXPECT_COLOUR(readPixel(298, 30), grey);
    EXPECT_COLOUR(readPixel(299, 43), black);

    const SDL_Point size = textSize(defaultFont, "42%");
    // The searched area leaves out the border, which is black like the text and would otherwise be
    // taken for it.
    const SDL_Rect text = textBounds({21, 21, 278, 22});
    ASSERT_GT(text.w, 0);
    // The tolerance of 2 is needed because the visible glyphs can be slightly narrower than the
    // measured text size.
    EXPECT_NEAR(text.x, 20 + (280 - size.x) / 2, 2);
    EXPECT_NEAR(text.x + text.w, 20 + (280 + size.x) / 2, 2);
}

TEST_F(ValueControlsTest, verticalGaugeGrowsUpwardAndEmptyOrFullEdges)
{
    GuiGauge* g = gauge(20, 20, 40, 90, true);
    // Without text, no glyph can cover the pixels sampled below.
    g->setShowText(false);
    g->setPercent(50);
    drawWindow();
    // The inside is 88 rows high, so 50 percent fills 44 of them, y 65 to 108 counted from the
    // bottom; row 64 is the first grey one.
    EXPECT_COLOUR(readPixel(30, 20 + 90 - 2), green) << "bottom row of the bar";
    EXPECT_COLOUR(readPixel(30, 20 + 90 - 1 - 44), green) << "its top row";
    EXPECT_COLOUR(readPixel(30, 20 + 90 - 1 - 45), grey);
    // Percentages outside the range are clamped: -5 leaves even the bottom row grey, and 150 fills
    // up to y 21, the first row under the border.
    g->setPercent(-5);
    drawWindow();
    EXPECT_COLOUR(readPixel(30, 20 + 90 - 2), grey) << "empty";
    g->setPercent(150);
    drawWindow();
    EXPECT_COLOUR(readPixel(30, 21), green) << "full";
}

TEST_F(ValueControlsTest, gaugeKeepsItsTextTextureUntilThePercentageChanges)
{
    GuiGauge* g = gauge(20, 20, 280, 24, false);
    g->setNumericValue(42);
    drawWindow();
    // Textures waiting for release stand in for text renders: when the kept text is replaced, its
    // old texture joins the queue and the count rises by one.
    const std::size_t before = pendingTextureReleases(renderer());
    for (int i = 0; i < 3; ++i) {
        // Marking the gauge dirty forces a real redraw, so a steady count shows that the texture
        // was reused and not that drawing was skipped.
        g->markDirty();
        drawWindow();
    }
    EXPECT_EQ(pendingTextureReleases(renderer()), before);
    g->setNumericValue(42.2); // still "42%"
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before);
    g->setNumericValue(43);
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before + 1);
}

// ---------------------------------------------------------------------------
// GuiSlider

TEST_F(ValueControlsTest, sliderDrawsGrooveThumbAndOutline)
{
    slider(20, 60, 180, 24, false); // thumb 20 × 20 at x = 20 + trunc(158 × 0.25) + 1
    slider(250, 40, 24, 150, true);
    drawWindow();
    // The thumb can travel 158 pixels: the width of 180 less two border pixels and its own 20. A
    // quarter of that is 39.5, cut to 39, so the thumb covers x 60 to 79.
    const int thumbX = 20 + 39 + 1;
    EXPECT_COLOUR(readPixel(thumbX, 62), green);
    EXPECT_COLOUR(readPixel(thumbX + 19, 81), green);
    EXPECT_COLOUR(readPixel(thumbX - 1, 62), grey);
    EXPECT_COLOUR(readPixel(thumbX + 20, 62), grey);
    // The groove fills rows 69 to 74, so rows 68 and 75 must still show the background.
    EXPECT_COLOUR(readPixel(thumbX - 1, 60 + 9), groove) << "groove: 6 rows from the middle less 3";
    EXPECT_COLOUR(readPixel(thumbX - 1, 60 + 8), grey);
    EXPECT_COLOUR(readPixel(thumbX - 1, 60 + 15), grey);
    EXPECT_COLOUR(readPixel(20, 60), black);
    EXPECT_COLOUR(readPixel(199, 83), black);

    // Height 150 less two border pixels and the 20-pixel thumb leaves 128 to travel; a quarter is
    // 32, which puts the top of the thumb at y 73.
    const int thumbY = 40 + static_cast<int>(128 * 0.25) + 1; // minimum at the top
    EXPECT_COLOUR(readPixel(252, thumbY), green);
    EXPECT_COLOUR(readPixel(252, thumbY - 1), grey);
    EXPECT_COLOUR(readPixel(250 + 9, 45), groove);
}

TEST_F(ValueControlsTest, sliderDragFollowsThePointerAndPostsOnceOnRelease)
{
    GuiSlider* s = slider(20, 60, 180, 24, false);
    press(alongTrack(s, 80));
    EXPECT_TRUE(s->tracking);
    EXPECT_DOUBLE_EQ(s->numericValue(), 50);
    deliver(mouseMotion(alongTrack(s, 120)));
    EXPECT_DOUBLE_EQ(s->numericValue(), 75);
    deliver(mouseMotion(-2000, 900)); // far outside the window
    EXPECT_DOUBLE_EQ(s->numericValue(), 0);
    EXPECT_EQ(events(), 0u) << "nothing while dragging";
    release({-2000, 900});
    EXPECT_FALSE(s->tracking);
    ASSERT_EQ(events(), 1u);
    const RecordedEvent& e = engine->widgetEvents[0];
    EXPECT_EQ(e.code, GUI_EVENT_SLIDER_CHANGED);
    EXPECT_EQ(e.value, 2001);
    EXPECT_EQ(e.extra, allBits);
    EXPECT_EQ(e.source, s);
    deliver(mouseMotion(alongTrack(s, 120)));
    EXPECT_DOUBLE_EQ(s->numericValue(), 0) << "no tracking after the release";

    press(pointIn(s, 1, s->height / 2));
    deliver(mouseMotion(5000, centreOf(s).y));
    release({5000, centreOf(s).y});
    EXPECT_DOUBLE_EQ(s->numericValue(), 100);
    EXPECT_EQ(events(), 2u);
}

TEST_F(ValueControlsTest, sliderSetValuePostsWheneverTheTextParses)
{
    GuiSlider* s = slider(20, 60, 180, 24, false);
    // The rows run in order on one slider, so a rejected text must leave the value of the row
    // before: "50 " fails on its trailing space and 100 remains. Numbers out of range parse and
    // are clamped.
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {{"abc", false, 25}, {"250", true, 100}, {"50 ", false, 100}, {"100", true, 100}, {"-1", true, 0}};
    std::size_t posted = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(s->setValue(c.text), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(s->numericValue(), c.value) << c.text;
        posted += c.ok ? 1 : 0;
        ASSERT_EQ(events(), posted) << c.text << ": also an unchanged value posts";
        if (c.ok) {
            EXPECT_EQ(engine->widgetEvents.back().code, GUI_EVENT_SLIDER_CHANGED);
            EXPECT_EQ(engine->widgetEvents.back().extra, allBits);
        }
    }
    std::string text;
    ASSERT_TRUE(s->getValue(text));
    EXPECT_EQ(text, "0");
}

TEST_F(ValueControlsTest, sliderPressCancelledByTheWindowEndsTheDragAndPosts)
{
    GuiSlider* s = slider(20, 60, 180, 24, false);
    press(centreOf(s));
    ASSERT_TRUE(s->tracking);
    root()->cancelPress();
    EXPECT_FALSE(s->tracking);
    EXPECT_EQ(events(), 1u);
}

// ---------------------------------------------------------------------------
// GuiSpinBox

TEST_F(ValueControlsTest, spinBoxDrawsArrowsSeparatorsAndTexts)
{
    constexpr int X = 50, Y = 100, W = 60; // arrows 20 wide: x 90 … 109
    GuiSpinBox* box = spinBox(X, Y, W);
    spinBox(X, 150, 100); // arrows 24 wide
    drawWindow();
    EXPECT_COLOUR(readPixel(X, Y), black);
    // The arrow column starts at x 90, so its separator is at x 89 and x 88 still belongs to the
    // number field.
    EXPECT_COLOUR(readPixel(X + W - 20 - 1, Y + 1), black) << "line left of the arrows";
    EXPECT_COLOUR(readPixel(X + W - 20 - 1, Y + 22), black);
    EXPECT_COLOUR(readPixel(X + W - 20 - 2, Y + 12), white);
    EXPECT_COLOUR(readPixel(X + W - 20 + 1, Y + 12), black) << "line between the arrows";
    EXPECT_COLOUR(readPixel(X + W - 2, Y + 12), black);
    EXPECT_COLOUR(readPixel(X + W - 20, Y + 12), white) << "it starts one pixel in";
    EXPECT_COLOUR(readPixel(X + W - 20, Y + 11), white);
    EXPECT_COLOUR(readPixel(100 + 50 - 24 - 1, 160), black) << "24-pixel arrows at 100 pixels";
    EXPECT_COLOUR(readPixel(100 + 50 - 25 - 1, 160), white);

    // Both search areas stay clear of the black line at y 112 and of the border, so only the
    // glyphs are found.
    const SDL_Rect plus = textBounds({X + W - 20, Y + 1, 19, 11});
    const SDL_Rect minus = textBounds({X + W - 20, Y + 13, 19, 10});
    const SDL_Rect number = textBounds(box->valueTextRect);
    ASSERT_GT(plus.w, 0);
    ASSERT_GT(minus.w, 0);
    ASSERT_GT(number.w, 0);
    EXPECT_NEAR(plus.x + plus.w / 2.0, X + W - 10, 2);
    EXPECT_NEAR(minus.x + minus.w / 2.0, X + W - 10, 2);
    EXPECT_NEAR(number.x + number.w, box->valueTextRect.x + box->valueTextRect.w, 2) << "right-aligned";
}

TEST_F(ValueControlsTest, heldUpArrowRepeatsAfterTheDelayAndStopsAtTheMaximum)
{
    GuiSpinBox* box = spinBox(50, 100, 60);
    press(upArrow(box));
    EXPECT_DOUBLE_EQ(box->numericValue(), 43) << "one step at once";
    EXPECT_TRUE(box->upPressed);
    EXPECT_COLOUR(pixelAt(pointIn(box, box->width - 15, 4)), held);
    EXPECT_COLOUR(readPixel(pointIn(box, box->width - 15, 18)), white);
    const Uint32 t0 = box->pressTime;
    const struct {
        Uint32 at;
        double value;
    } steps[] = {{399, 43},  {400, 44}, {459, 44},
                 {460, 45},  {520, 46}, {2000, 47}, // one step per tick at most, no catching up
                 {2059, 47}, {2060, 48}};
    for (const auto& step : steps) {
        root()->tick(t0 + step.at);
        EXPECT_DOUBLE_EQ(box->numericValue(), step.value) << "at " << step.at << " ms";
    }
    for (Uint32 t = 2120; t < 2120 + 60 * 60; t += 60)
        root()->tick(t0 + t);
    EXPECT_DOUBLE_EQ(box->numericValue(), 100);
    release(upArrow(box));
    EXPECT_FALSE(box->upPressed);
    box->setNumericValue(50);
    root()->tick(t0 + 9000);
    EXPECT_DOUBLE_EQ(box->numericValue(), 50) << "no repetition after the release";
}

TEST_F(ValueControlsTest, spinBoxPressesOnTheDownArrowAndOnTheNumber)
{
    GuiSpinBox* box = spinBox(50, 100, 60);
    press(downArrow(box));
    EXPECT_DOUBLE_EQ(box->numericValue(), 41);
    EXPECT_TRUE(box->downPressed);
    release(downArrow(box));
    press(onNumber(box));
    EXPECT_DOUBLE_EQ(box->numericValue(), 41);
    EXPECT_FALSE(box->upPressed || box->downPressed);
    release(onNumber(box));
    EXPECT_EQ(events(), 0u) << "the spin box posts nothing";
}

TEST_F(ValueControlsTest, spinBoxKeepsItsTextTextures)
{
    GuiSpinBox* box = spinBox(50, 100, 60);
    drawWindow();
    // The first draw has created the textures for number and arrows, so from here on each replaced
    // one shows in the count.
    const std::size_t before = pendingTextureReleases(renderer());
    box->markDirty();
    drawWindow();
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before);
    box->stepUp();
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before + 1) << "only the number is rendered again";
}
