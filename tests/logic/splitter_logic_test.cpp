// The splitter's sash arithmetic: where it starts, how values are read and clamped, and
// what the panes get on either side. No window is needed for any of it.
#include "layout/gui_splitter_window.h"

#include <gtest/gtest.h>

namespace {

constexpr SDL_Color grey{230, 230, 230, 255};

// Each use also checks that getValue reports success, not just the text it gives.
std::string valueOf(GuiSplitterWindow& splitter)
{
    std::string value;
    EXPECT_TRUE(splitter.getValue(value));
    return value;
}

} // namespace

TEST(SplitterLogic, sashStartsInTheMiddleAndValuesAreClampedAndRounded)
{
    // The sash may lie from 20 up to the length less 26, here 594. Half of 620 is 310, which is
    // within both limits.
    GuiSplitterWindow splitter(nullptr, -1, 0, 0, 620, 100, grey, false);
    EXPECT_EQ(splitter.sashPosition, 310);
    EXPECT_EQ(valueOf(splitter), "310");

    // The cases run in order on one splitter, and a refused text must leave the position set
    // before it, which is why 300 stays through the refusals that follow it. A leading space is
    // accepted, a trailing one is not. 1e400 is too large for a double and is refused, while 1e300
    // is still finite and is clamped.
    const struct {
        const char* text;
        bool accepted;
        int position; // afterwards
    } cases[] = {
        {"5", true, 20},       {"1000", true, 594},  // 620 - 26
        {"150.5", true, 151},  {"149.5", true, 150}, // halves away from zero, not to even
        {"150.4", true, 150},  {"-40.5", true, 20},  {" 300", true, 300}, {"300 ", false, 300},
        {"12px", false, 300},  {"", false, 300},     {"3,5", false, 300}, {"nan", false, 300},
        {"1e400", false, 300}, {"1e300", true, 594}, // far out of range, still clamped
        {"594", true, 594},    {"595", true, 594},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitter.setValue(c.text), c.accepted) << '"' << c.text << '"';
        EXPECT_EQ(splitter.sashPosition, c.position) << '"' << c.text << '"';
        EXPECT_EQ(valueOf(splitter), std::to_string(c.position)) << '"' << c.text << '"';
    }
}

TEST(SplitterLogic, panesShareTheLengthAroundTheSash)
{
    // Rectangles include the origin 10, 20. The second pane starts 6 pixels after the sash
    // position: 10 + 310 + 6 = 326, with 620 - 316 = 304 left for it. At length 40 the upper limit
    // 40 - 26 = 14 lies below 20, and the lower limit wins.
    const struct {
        bool horizontal;
        int width, height;
        int wanted;
        int sash;
        SDL_Rect first, second;
    } cases[] = {
        {false, 620, 100, 310, 310, {10, 20, 310, 100}, {326, 20, 304, 100}},
        {true, 200, 150, 100, 100, {10, 20, 200, 100}, {10, 126, 200, 44}},
        {false, 200, 80, 0, 20, {10, 20, 20, 80}, {36, 20, 174, 80}},
        // Shorter than 46 pixels: the first pane keeps 20, the second gets the rest or 1.
        {false, 46, 50, 40, 20, {10, 20, 20, 50}, {36, 20, 20, 50}},
        {false, 40, 50, 40, 20, {10, 20, 20, 50}, {36, 20, 14, 50}},
        {true, 60, 26, 5, 20, {10, 20, 60, 20}, {10, 46, 60, 1}},
        {true, 60, 10, 5, 20, {10, 20, 60, 20}, {10, 46, 60, 1}},
    };
    for (const auto& c : cases) {
        GuiSplitterWindow splitter(nullptr, -1, 10, 20, c.width, c.height, grey, c.horizontal);
        splitter.setSashPosition(c.wanted);
        const std::string label = std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                                  std::to_string(c.wanted) + (c.horizontal ? " horizontal" : "");
        EXPECT_EQ(splitter.sashPosition, c.sash) << label;
        for (const auto& [pane, want] :
             {std::pair{splitter.firstPane.get(), c.first}, std::pair{splitter.secondPane.get(), c.second}}) {
            const SDL_Rect got = pane->rect();
            EXPECT_EQ(got.x, want.x) << label;
            EXPECT_EQ(got.y, want.y) << label;
            EXPECT_EQ(got.w, want.w) << label;
            EXPECT_EQ(got.h, want.h) << label;
        }
        const SDL_Rect sash = splitter.sashRect();
        // The sash position counts from the splitter's own edge, so the origin is added to get the
        // rectangle's coordinate.
        EXPECT_EQ(c.horizontal ? sash.y : sash.x, (c.horizontal ? 20 : 10) + c.sash) << label;
        EXPECT_EQ(c.horizontal ? sash.h : sash.w, 6) << label;
    }
}

TEST(SplitterLogic, resizingKeepsThePlacedSashWithinTheNewLimits)
{
    GuiSplitterWindow splitter(nullptr, -1, 0, 0, 620, 100, grey, false);
    splitter.setSashPosition(500);
    // The new upper limit 400 - 26 = 374 pulls the sash in from 500. Growing again does not bring
    // the 500 back.
    splitter.setSize(nullptr, 400, 100);
    EXPECT_EQ(splitter.sashPosition, 374);
    splitter.setSize(nullptr, 800, 100);
    EXPECT_EQ(splitter.sashPosition, 374); // not placed in the middle again
    EXPECT_EQ(splitter.secondPane->width, 800 - 374 - 6);
}
