#include "layout/gui_scroll_bar.h"

#include <gtest/gtest.h>

namespace {

GuiScrollBar vertical(int minThumb = 16)
{
    GuiScrollBar bar;
    bar.minThumb = minThumb;
    return bar;
}

} // namespace

struct ThumbCase {
    int orientation, length, content, view, offset, maxOffset, minThumb;
    int thumbStart, thumbLength;
};

class ScrollBarThumb : public ::testing::TestWithParam<ThumbCase> {};

TEST_P(ScrollBarThumb, geometry)
{
    const ThumbCase& c = GetParam();
    GuiScrollBar bar = vertical(c.minThumb);
    bar.orientation = c.orientation;
    const bool h = c.orientation == 1;
    bar.setGeometry(10, 20, h ? c.length : 14, h ? 14 : c.length, c.content, c.view, c.offset, c.maxOffset);
    EXPECT_EQ(bar.thumbStart() - (h ? 10 : 20), c.thumbStart);
    EXPECT_EQ(bar.thumbLength(), c.thumbLength);
    EXPECT_EQ(h ? bar.thumb.h : bar.thumb.w, 14);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBarThumb,
                         ::testing::Values(
                             // empty content: ratio 1, the thumb fills the track
                             ThumbCase{0, 100, 0, 100, 0, -1, 16, 0, 100},
                             // content equal to the view: maxOffset 0 counts as 1, thumb fills the track at its start
                             ThumbCase{0, 100, 100, 100, 0, -1, 16, 0, 100},
                             // half the content visible, scrolled to the end
                             ThumbCase{0, 100, 200, 100, 100, -1, 16, 50, 50},
                             ThumbCase{1, 100, 200, 100, 100, -1, 16, 50, 50},
                             // rounding halves away from zero: 100 * 100/300 = 33.33 -> 33; 67 * 0.5 = 33.5 -> 34
                             ThumbCase{0, 100, 300, 100, 100, 200, 16, 34, 33},
                             // a tiny ratio is raised to the minimum thumb
                             ThumbCase{0, 100, 100000, 100, 0, -1, 16, 0, 16},
                             // a track shorter than the minimum: the thumb overhangs it
                             ThumbCase{0, 10, 1000, 10, 500, -1, 16, 0, 16},
                             // the text control's minimum
                             ThumbCase{0, 100, 10000, 100, 9900, -1, 20, 80, 20}));

TEST(ScrollBar, dragBeyondEitherEndGivesZeroOrExactlyMax)
{
    GuiScrollBar bar = vertical();
    bar.setGeometry(0, 0, 14, 100, 400, 100, 0, -1); // thumb 25 long at 0
    ASSERT_EQ(bar.beginDrag(5), 0);
    EXPECT_TRUE(bar.dragging);
    EXPECT_EQ(bar.dragTo(-500, 400, 100, -1), 0);
    EXPECT_EQ(bar.dragTo(5000, 400, 100, -1), 300);
    // halfway along the free 75 pixels
    EXPECT_EQ(bar.dragTo(5 + 37, 400, 100, -1), 148); // 37/75*300 = 148
    // a negative maximum from the caller is raised to 0
    EXPECT_EQ(bar.dragTo(5000, 50, 100, -1), 0);
}

TEST(ScrollBar, dragOfThumbLongerThanTrackPinsToStart)
{
    GuiScrollBar bar = vertical();
    bar.setGeometry(0, 30, 14, 10, 1000, 10, 0, -1);
    bar.beginDrag(35);
    EXPECT_EQ(bar.dragTo(80, 1000, 10, -1), 0);
}

TEST(ScrollBar, pageClickAroundTheThumbEdges)
{
    GuiScrollBar bar = vertical();
    bar.setGeometry(0, 0, 14, 100, 400, 100, 100, -1); // thumb 25 long at 25
    ASSERT_EQ(bar.thumbStart(), 25);
    ASSERT_EQ(bar.thumbLength(), 25);
    EXPECT_EQ(bar.pageClick(24, 100, 80), 20);
    EXPECT_EQ(bar.pageClick(10, 50, 80), 0); // not below zero
    EXPECT_EQ(bar.pageClick(25, 100, 80), 100);
    EXPECT_EQ(bar.pageClick(49, 100, 80), 100); // the thumb's last pixel is inside it
    EXPECT_EQ(bar.pageClick(50, 100, 80), 180); // the first pixel past it pages forward
    EXPECT_EQ(bar.pageClick(99, 300, 80), 380); // not clamped here
}

TEST(ScrollBar, containsExcludesRightAndBottomEdges)
{
    GuiScrollBar bar = vertical();
    bar.setGeometry(10, 10, 14, 100, 200, 100, 0, -1);
    EXPECT_TRUE(bar.trackContains(10, 10));
    EXPECT_TRUE(bar.trackContains(23, 109));
    EXPECT_FALSE(bar.trackContains(24, 50));
    EXPECT_FALSE(bar.trackContains(15, 110));
    EXPECT_TRUE(bar.thumbContains(15, 59));
    EXPECT_FALSE(bar.thumbContains(15, 60));
}
