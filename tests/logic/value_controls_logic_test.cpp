// The gauge, slider and spin box without a window: the range rules they share, their
// text forms, and the geometry of the bar, the thumb and the arrows.
#include "controls/gui_gauge.h"
#include "controls/gui_slider.h"
#include "controls/gui_spin_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Every comparison with NaN is false, so a plain less-than or greater-than check lets it through.
// The cases below therefore feed it to each setter on its own.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr SDL_Color grey{200, 200, 200, 255};
constexpr SDL_Color green{80, 180, 80, 255};
constexpr SDL_Color black{0, 0, 0, 255};

// Sits at (10, 20). The thumb and pointer checks build their expected pixels on that origin and on
// the default 180 × 24.
GuiSlider slider(double min, double max, double value, bool vertical = false, int w = 180, int h = 24)
{
    return GuiSlider(nullptr, 2001, 10, 20, w, h, grey, grey, green, min, max, value, vertical);
}

// Sits at (50, 40) and is 24 high; the arrow checks count x from that 50.
GuiSpinBox spinBox(int width, double min = 0, double max = 100, double value = 42, double step = 1)
{
    return GuiSpinBox(nullptr, 3001, 50, 40, width, 24, grey, black, black, nullptr, min, max, value, step);
}

} // namespace

TEST(ValueControls, setRangeKeepsMinimumBelowMaximumAndIgnoresNonFiniteEnds)
{
    // A minimum that is not below the maximum keeps its place and the maximum moves to minimum +
    // 1: 30 and 10 give 30 … 31, and the value 50 clamps to 31. A range that is refused leaves
    // both ends and the value as they were. The last row has finite ends, but their distance,
    // 2e308, is more than a double can hold.
    const struct {
        double min, max;
        double wantMin, wantMax, wantValue; // starting from 0 … 100 with value 50
    } cases[] = {
        {10, 20, 10, 20, 20},      {60, 80, 60, 80, 60},       {5, 5, 5, 6, 6},
        {30, 10, 30, 31, 31},      {-1, 1, -1, 1, 1},          {notANumber, 10, 0, 100, 50},
        {0, infinity, 0, 100, 50}, {-infinity, 0, 0, 100, 50}, {-1e308, 1e308, 0, 100, 50}, // the distance overflows
    };
    for (const auto& c : cases) {
        // A new slider for each row, so that a refused range shows as the untouched 0, 100 and 50.
        GuiSlider s = slider(0, 100, 50);
        s.setRange(c.min, c.max);
        EXPECT_DOUBLE_EQ(s.minValue(), c.wantMin) << c.min << " … " << c.max;
        EXPECT_DOUBLE_EQ(s.maxValue(), c.wantMax) << c.min << " … " << c.max;
        EXPECT_DOUBLE_EQ(s.numericValue(), c.wantValue) << c.min << " … " << c.max;
    }
}

TEST(ValueControls, equalEndsTooLargeForPlusOneStillGiveANonEmptyRange)
{
    GuiSlider s = slider(0, 100, 50);
    // Doubles near 1e17 lie 16 apart, so the usual way out of equal ends, maximum = minimum + 1,
    // changes nothing here.
    s.setRange(1e17, 1e17); // 1e17 + 1 == 1e17
    EXPECT_LT(s.minValue(), s.maxValue());
    EXPECT_GE(s.numericValue(), s.minValue());
    // A fraction taken over a distance of zero would be NaN or infinite.
    EXPECT_TRUE(std::isfinite(s.fraction()));
}

TEST(ValueControls, constructorsFixCrossedEndsClampTheValueAndRepairTheStep)
{
    // The constructor follows the rules of setRange: 50 stays, 10 becomes 51, and 70 clamps to the
    // mended maximum.
    GuiSlider crossed = slider(50, 10, 70);
    EXPECT_DOUBLE_EQ(crossed.minValue(), 50);
    EXPECT_DOUBLE_EQ(crossed.maxValue(), 51);
    EXPECT_DOUBLE_EQ(crossed.numericValue(), 51);

    // There is no earlier state to keep in a constructor, so unusable ends fall back to 0 … 100
    // and a NaN value to the minimum.
    GuiSlider broken = slider(notANumber, infinity, notANumber);
    EXPECT_DOUBLE_EQ(broken.minValue(), 0);
    EXPECT_DOUBLE_EQ(broken.maxValue(), 100);
    EXPECT_DOUBLE_EQ(broken.numericValue(), 0);

    for (double step : {0.0, -2.0, notANumber, infinity}) {
        EXPECT_DOUBLE_EQ(spinBox(60, 0, 100, 42, step).step(), 1) << step;
    }
    GuiGauge gauge(nullptr, 1, 0, 0, 100, 20, grey, green, black, nullptr, false);
    EXPECT_DOUBLE_EQ(gauge.minValue(), 0);
    EXPECT_DOUBLE_EQ(gauge.maxValue(), 100);
    EXPECT_DOUBLE_EQ(gauge.numericValue(), 0);
}

TEST(ValueControls, setValueParsesTheWholeTextAndClamps)
{
    // Two outcomes must stay apart: a number outside the range succeeds and is clamped (250 gives
    // 100), while text that is not wholly a finite number fails and leaves 25. Blanks may lead but
    // not trail, and 1e999 fails because it overflows.
    const struct {
        const char* text;
        bool ok;
        double value; // starting from 25 in 0 … 100
    } cases[] = {
        {"42", true, 42},   {"  7.5", true, 7.5}, {"250", true, 100},      {"-3", true, 0},    {"1e2", true, 100},
        {"50 ", false, 25}, {"abc", false, 25},   {"", false, 25},         {"0,5", false, 25}, {"nan", false, 25},
        {"inf", false, 25}, {"1e999", false, 25}, {"\xFF\xFE", false, 25},
    };
    for (const auto& c : cases) {
        // 25 is the result of no successful row, so a value of 25 afterwards shows that nothing
        // was written.
        GuiSpinBox box = spinBox(60, 0, 100, 25);
        EXPECT_EQ(box.setValue(c.text), c.ok) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(box.numericValue(), c.value) << '"' << c.text << '"';
    }
    GuiSpinBox box = spinBox(60);
    box.setValue(std::string(100000, '9'));
    EXPECT_DOUBLE_EQ(box.numericValue(), 42) << "a 100,000-digit number overflows and fails";
}

TEST(ValueControls, setNumericValueIgnoresNaNAndClampsInfinity)
{
    GuiSlider s = slider(0, 100, 25);
    s.setNumericValue(notANumber);
    EXPECT_DOUBLE_EQ(s.numericValue(), 25);
    // Unlike an infinite end in setRange, an infinite value is accepted and goes to the nearer
    // end.
    s.setNumericValue(infinity);
    EXPECT_DOUBLE_EQ(s.numericValue(), 100);
    s.setNumericValue(-infinity);
    EXPECT_DOUBLE_EQ(s.numericValue(), 0);
}

TEST(ValueControls, getValueWritesFifteenSignificantDigits)
{
    GuiGauge gauge(nullptr, 1, 0, 0, 100, 20, grey, green, black, nullptr, false);
    gauge.setRange(0, 1);
    gauge.setNumericValue(1.0 / 3.0);
    std::string text;
    ASSERT_TRUE(gauge.getValue(text));
    EXPECT_EQ(text, "0.333333333333333");
    // The range has to widen before the value is set; within 0 … 1 the 25 would clamp to 1.
    gauge.setRange(0, 100);
    gauge.setNumericValue(25);
    gauge.getValue(text);
    EXPECT_EQ(text, "25");
}

TEST(ValueControls, gaugePercentAndFractionEdges)
{
    // The percentage counts from the minimum: 42% of the distance 50 is 21, and 20 + 21 gives 41.
    // Infinite percentages clamp to an end, NaN keeps the 45.
    const struct {
        double percent;
        double value; // in 20 … 70, starting from 45
    } cases[] = {{42, 41}, {150, 70}, {-5, 20}, {0, 20}, {100, 70}, {notANumber, 45}, {infinity, 70}, {-infinity, 20}};
    for (const auto& c : cases) {
        GuiGauge gauge(nullptr, 1, 0, 0, 100, 20, grey, green, black, nullptr, false);
        gauge.setRange(20, 70);
        gauge.setNumericValue(45);
        gauge.setPercent(c.percent);
        EXPECT_DOUBLE_EQ(gauge.numericValue(), c.value) << c.percent;
    }
    GuiGauge gauge(nullptr, 1, 0, 0, 100, 20, grey, green, black, nullptr, false);
    gauge.setFraction(0.25);
    EXPECT_DOUBLE_EQ(gauge.percent(), 25);
    gauge.setFraction(2);
    EXPECT_DOUBLE_EQ(gauge.fraction(), 1);
    // NaN is ignored, so the 1 left by the clamped 2 is still there.
    gauge.setFraction(notANumber);
    EXPECT_DOUBLE_EQ(gauge.fraction(), 1);
    // A fraction of a range whose ends do not add up exactly stays inside it.
    gauge.setRange(0.1, 0.3);
    // minimum + (maximum - minimum) can round to a neighbour of the maximum, hence a bound here
    // and not an exact value.
    gauge.setFraction(1);
    EXPECT_LE(gauge.numericValue(), gauge.maxValue());
}

TEST(ValueControls, gaugeBarAndTextForTheValue)
{
    // A border of one pixel on each side leaves 278 × 22 inside, starting at (11, 21). 278 × 0.42
    // is 116.76, and the bar cuts that to 116.
    GuiGauge gauge(nullptr, 1, 10, 20, 280, 24, grey, green, black, nullptr, false);
    gauge.setNumericValue(42);
    EXPECT_EQ(gauge.percentText(), "42%");
    const SDL_Rect bar = gauge.barRect();
    EXPECT_EQ(bar.x, 11);
    EXPECT_EQ(bar.y, 21);
    EXPECT_EQ(bar.w, static_cast<int>(278 * 0.42));
    EXPECT_EQ(bar.h, 22);

    // The inside is 38 × 88, so half is 44 high. The bar ends at 109, just above the bottom
    // border, and thus starts at 65.
    GuiGauge upright(nullptr, 1, 10, 20, 40, 90, grey, green, black, nullptr, true);
    upright.setNumericValue(50);
    const SDL_Rect up = upright.barRect();
    EXPECT_EQ(up.h, 44);
    EXPECT_EQ(up.y + up.h, 20 + 90 - 1) << "grows upward from the bottom border";
    EXPECT_EQ(up.w, 38);
}

TEST(ValueControls, sliderThumbAndPointFollowEachOther)
{
    GuiSlider s = slider(0, 100, 0); // at (10, 20), 180 × 24: thumb side 20
    EXPECT_EQ(s.thumbSize(), 20);
    EXPECT_EQ(s.thumbRect().x, 11);
    s.setNumericValue(100);
    // The thumb travels 180 - 20 - 2 = 158 pixels inside the border, so at the maximum it starts
    // at 169.
    EXPECT_EQ(s.thumbRect().x, 10 + 158 + 1);
    EXPECT_EQ(s.thumbRect().y, 22);

    // The pointer stands for the middle of the thumb: the track begins half a thumb in, at 20, and
    // is 180 - 20 = 160 long. 100 is thus 80 along, which gives 50; points beyond the track clamp.
    const struct {
        int px;
        double value;
    } points[] = {{10 + 10, 0}, {10 + 10 + 80, 50}, {10 + 10 + 160, 100}, {-5000, 0}, {5000, 100}};
    for (const auto& p : points) {
        s.setFromPoint(p.px, 0);
        EXPECT_DOUBLE_EQ(s.numericValue(), p.value) << p.px;
    }

    GuiSlider vertical = slider(0, 100, 25, true, 24, 150); // track 150 - 2 × 10
    EXPECT_EQ(vertical.thumbSize(), 20);
    // The track of 130 starts at y 30, so y 95 is half way down.
    vertical.setFromPoint(0, 20 + 10 + 65);
    EXPECT_DOUBLE_EQ(vertical.numericValue(), 50);
    EXPECT_EQ(vertical.thumbRect().y, 20 + static_cast<int>(128 * 0.5) + 1) << "minimum at the top";

    // The track length comes out as -16, which no point can be mapped onto, so the value must
    // stay.
    GuiSlider tiny = slider(0, 100, 30, false, 4, 24); // track 4 - 2 × 10 < 1
    tiny.setFromPoint(100, 0);
    EXPECT_DOUBLE_EQ(tiny.numericValue(), 30);
}

TEST(ValueControls, spinArrowsTakeTheirWidthFromTheBox)
{
    // The widths follow a third of the box, rounded down and held within 16 … 24: 60 gives 20, 74
    // gives 24, and 47 would give 15 but gets 16.
    const struct {
        int width, arrow;
    } cases[] = {{100, 24}, {75, 24}, {74, 24}, {60, 20}, {48, 16}, {47, 16}, {20, 16}};
    for (const auto& c : cases) {
        GuiSpinBox box = spinBox(c.width);
        EXPECT_EQ(box.spinArrowWidth, c.arrow) << c.width;
        EXPECT_EQ(box.upArrowRect.x, 50 + c.width - c.arrow);
        EXPECT_EQ(box.valueTextRect.w, c.width - c.arrow - 8);
    }
    // 25 does not halve evenly; the lower arrow takes the odd pixel, so the two leave no gap.
    GuiSpinBox odd(nullptr, 1, 0, 0, 60, 25, grey, black, black, nullptr, 0, 100, 0, 1);
    EXPECT_EQ(odd.upArrowRect.h, 12);
    EXPECT_EQ(odd.downArrowRect.y, 12);
    EXPECT_EQ(odd.downArrowRect.h, 13);
}

TEST(ValueControls, spinValueTextAndSteps)
{
    GuiSpinBox box = spinBox(60, 0, 100, 42, 1);
    EXPECT_EQ(box.valueText(), "42");
    // The number of decimals follows the step: 0.25 needs two, so the unchanged value now reads
    // 42.00.
    box.setStep(0.25);
    EXPECT_EQ(box.valueText(), "42.00");
    box.stepUp();
    EXPECT_EQ(box.valueText(), "42.25");
    // Here a bad step is ignored and 0.25 stays, whereas the constructor replaces one with 1.
    for (double bad : {0.0, -1.0, notANumber, infinity})
        box.setStep(bad);
    EXPECT_DOUBLE_EQ(box.step(), 0.25);
    // A step wider than the range must stop at the ends, not be refused: 42.25 goes up to 100,
    // then down to 0.
    box.setStep(1000);
    box.stepUp();
    EXPECT_DOUBLE_EQ(box.numericValue(), 100);
    box.stepDown();
    EXPECT_DOUBLE_EQ(box.numericValue(), 0);
    box.setRange(5, 5);
    EXPECT_DOUBLE_EQ(box.minValue(), 5);
    EXPECT_DOUBLE_EQ(box.maxValue(), 6);
}
