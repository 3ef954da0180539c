#include "layout/gui_splitter_window.h"
#include "support/control_helpers.h"
#include "support/points.h"
#include "support/probe_widget.h"

namespace {

constexpr SDL_Color paneGrey{230, 230, 230, 255};
constexpr SDL_Color sashGrey{200, 200, 200, 255};
constexpr SDL_Color frameGrey{120, 120, 120, 255};
constexpr SDL_Color red{255, 0, 0, 255};

// A side-by-side splitter at (20, 40), 300 x 120 (sash at 150, x 170 to 175), with a
// probe filling each pane's middle.
class SplitterTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        splitter = add<GuiSplitterWindow>(-1, 20, 40, 300, 120, paneGrey, false);
        splitter->name = "splitter";
        // Probe positions are relative to their pane. The left probe ends up at x 30 to 129 and
        // the right one at 186 to 285, both at y 50 to 99.
        left = splitter->firstPane->add(new Probe(1, 10, 10, 100, 50));
        right = splitter->secondPane->add(new Probe(2, 10, 10, 100, 50));
        left->name = "left";
        right->name = "right";
    }

    GuiSplitterWindow* splitter = nullptr;
    Probe* left = nullptr;
    Probe* right = nullptr;
};

} // namespace

TEST_F(SplitterTest, draggingTheSashMovesItAndThePanesWithoutReachingThem)
{
    ASSERT_EQ(splitter->sashPosition, 150);
    ASSERT_EQ(right->x, 20 + 156 + 10);

    // The press is 2 pixels into the sash, and that grip is kept for the whole drag: 212 - 172 =
    // 40, so the sash goes from 150 to 190.
    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, 172, 100));
    EXPECT_TRUE(splitter->draggingSash);
    deliver(mouseMotion(212, 90));
    EXPECT_EQ(splitter->sashPosition, 190);
    EXPECT_EQ(splitter->firstPane->width, 190);
    EXPECT_EQ(splitter->secondPane->x, 20 + 196);
    EXPECT_EQ(right->x, 20 + 196 + 10); // the pane's controls go along
    deliver(mouseMotion(390, 90));      // beyond the splitter: clamped to 300 - 26
    EXPECT_EQ(splitter->sashPosition, 274);
    // The pointer would put the sash at 150 + (0 - 172) = -22, and the lower limit of 20 holds it.
    deliver(mouseMotion(0, 90));
    EXPECT_EQ(splitter->sashPosition, 20);
    // The position follows from the press and not from the clamped steps before: 150 + (100 - 172)
    // = 78.
    deliver(mouseMotion(100, 70)); // over the left probe
    deliver(mouseButton(SDL_MOUSEBUTTONUP, 100, 70));
    EXPECT_FALSE(splitter->draggingSash);
    EXPECT_EQ(splitter->sashPosition, 78);
    EXPECT_TRUE(left->received.empty());
    EXPECT_TRUE(right->received.empty());

    std::string value;
    EXPECT_TRUE(splitter->getValue(value));
    EXPECT_EQ(value, "78");
    deliver(mouseMotion(250, 70)); // the drag is over
    EXPECT_EQ(splitter->sashPosition, 78);
    EXPECT_EQ(events(), 0u);
}

TEST_F(SplitterTest, horizontalSashIsDraggedAlongY)
{
    // This splitter begins at y 170, below the first one's end at 160, so the two share no points.
    // Its sash covers y 230 to 235, and the 20 pixels moved along x must not count.
    auto* stacked = add<GuiSplitterWindow>(-1, 20, 170, 300, 120, paneGrey, true);
    ASSERT_EQ(stacked->sashPosition, 60);
    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 170 + 63));
    deliver(mouseMotion(300, 170 + 83));
    EXPECT_EQ(stacked->sashPosition, 80);
    EXPECT_EQ(stacked->firstPane->height, 80);
    EXPECT_EQ(stacked->secondPane->y, 170 + 86);
    deliver(mouseButton(SDL_MOUSEBUTTONUP, 300, 170 + 83));
    EXPECT_FALSE(stacked->draggingSash);
    EXPECT_EQ(splitter->sashPosition, 150);
}

TEST_F(SplitterTest, pressInAPaneKeepsThePointerUntilTheRelease)
{
    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, centreOf(left)));
    EXPECT_EQ(splitter->pressedPane, splitter->firstPane.get());
    EXPECT_EQ(root()->focusObject, left);
    ASSERT_EQ(left->count(SDL_MOUSEBUTTONDOWN), 1);
    EXPECT_EQ(left->received[0].localX, left->width / 2);

    deliver(mouseMotion(centreOf(right))); // across the sash onto the right probe
    deliver(mouseButton(SDL_MOUSEBUTTONUP, centreOf(right)));
    EXPECT_EQ(left->count(SDL_MOUSEMOTION), 1);
    EXPECT_EQ(left->count(SDL_MOUSEBUTTONUP), 1);
    EXPECT_TRUE(right->received.empty());
    EXPECT_EQ(splitter->pressedPane, nullptr);
    EXPECT_EQ(splitter->sashPosition, 150);

    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, centreOf(left), SDL_BUTTON_RIGHT));
    EXPECT_EQ(left->count(SDL_MOUSEBUTTONDOWN), 1);
}

TEST_F(SplitterTest, hoverMovesBetweenThePanesAndIsLetGoOnLeaving)
{
    deliver(mouseMotion(centreOf(left)));
    EXPECT_EQ(splitter->hoveredPane, splitter->firstPane.get());
    EXPECT_EQ(splitter->activeObject(), left);
    deliver(mouseMotion(centreOf(right)));
    EXPECT_EQ(left->leaves, 1);
    EXPECT_EQ(right->enters.size(), 1u);
    EXPECT_EQ(splitter->hoveredPane, splitter->secondPane.get());
    EXPECT_EQ(splitter->activeObject(), right);

    deliver(mouseMotion(390, 290)); // off the splitter
    EXPECT_EQ(right->leaves, 1);
    EXPECT_EQ(splitter->hoveredPane, nullptr);
    EXPECT_EQ(splitter->activeObject(), splitter);
}

TEST_F(SplitterTest, lookupAndHitTestsGoToThePaneOnThePointsSide)
{
    left->itemName = "eintrag";
    right->itemName = "eintrag";
    right->scrollable = true;
    EXPECT_EQ(root()->findByName("splitter"), splitter);
    EXPECT_EQ(root()->findByName("right"), right);
    GuiObject* owner = nullptr;
    SDL_Rect r{0, 0, 0, 0};
    ASSERT_TRUE(root()->findItem("eintrag", owner, r));
    EXPECT_EQ(owner, left); // the first pane answers first

    const SDL_Point onLeft = centreOf(left), onRight = centreOf(right);
    EXPECT_EQ(root()->hitTest(onLeft.x, onLeft.y), left);
    EXPECT_EQ(root()->hitTest(onRight.x, onRight.y), right);
    EXPECT_EQ(root()->hitTest(172, 70), splitter); // the sash
    EXPECT_EQ(root()->hitTest(onLeft.x, left->y + left->height + 20), splitter->firstPane.get());
    EXPECT_EQ(splitter->hitTest(5, 5), nullptr);
    EXPECT_EQ(splitter->findScrollable(onRight.x, onRight.y), right);
    EXPECT_EQ(splitter->findScrollable(onLeft.x, onLeft.y), nullptr);
    EXPECT_FALSE(splitter->sashHit(176, 70)); // right edge exclusive
    EXPECT_TRUE(splitter->sashHit(175, 159));
    EXPECT_FALSE(splitter->sashHit(175, 160));

    turn(2);
    EXPECT_EQ(left->ticks, 2);
    EXPECT_EQ(right->ticks, 2);
}

TEST_F(SplitterTest, panesAreDrawnAndTheSashAboveThem)
{
    right->colour = red;
    drawWindow();
    EXPECT_COLOUR(readPixel(25, 45), paneGrey);
    EXPECT_COLOUR(readPixel(200, 60), red);
    // The sash's outer columns, 170 and 175, and its top row have the frame colour, with the grey
    // between them.
    EXPECT_COLOUR(readPixel(170, 100), frameGrey);
    EXPECT_COLOUR(readPixel(172, 100), sashGrey);
    EXPECT_COLOUR(readPixel(173, 40), frameGrey);
    EXPECT_COLOUR(readPixel(175, 100), frameGrey);
    EXPECT_COLOUR(readPixel(176, 100), paneGrey);
}
