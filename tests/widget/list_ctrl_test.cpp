// The list in a real window: which bars show for which content, scrolling a row into
// view, the wheel, presses on rows and bars, values, kept row textures and bad input.
#include "core/draw_text.h"
#include "engine/vez_iravav.h"
#include "lists/gui_list_ctrl.h"
#include "support/control_helpers.h"
#include "support/points.h"

#include <climits>
#include <string>

namespace {

// Fills real list controls with generated rows and reads their layout fields, the selection and
// pixels of the drawn window. The bar tests derive the expected sizes from the measured font, so
// they hold for whatever metrics the default font has. Input goes in as mouse events through the
// window or as direct calls on the list. Where a test writes a field such as scrollY or font
// itself, it calls updateLayout or relayout before reading the derived values. The texture tests
// compare a count of released textures before and after a redraw.
constexpr SDL_Color white{255, 255, 255, 255};
constexpr SDL_Color selectionBlue{0, 120, 215, 255};
constexpr SDL_Color track{230, 230, 230, 255};
constexpr SDL_Color thumb{160, 160, 160, 255};
constexpr int bar = 14;

int textWidth(const std::string& text) { return textSize(defaultFont, text).x; }
// Repeats the list's own rule, line skip plus 4, so that expected offsets can be computed without
// asking the control under test.
int rowHeight() { return TTF_FontLineSkip(defaultFont) + 4; }

// The selection's blue fails on red and green, so on a selected row this finds the white glyph
// pixels. Blended edge pixels count once all three channels exceed 200.
bool isLight(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }

// The widest text of the bar tests: the list width there is this text's width plus a small
// difference, which puts each case exactly on a threshold.
const std::string wideText = "Ein recht breiter Eintrag";

} // namespace

class ListCtrlTest : public ControlTest {
protected:
    // The keys equal the row indexes, 0 to items - 1, so a test can compare selectedKey with a row
    // number. Rows added later by a test may break that pairing.
    GuiListCtrl* list(int x, int y, int w, int h, int items = 0)
    {
        auto* l = add<GuiListCtrl>(7, x, y, w, h, white, defaultFont);
        for (int i = 0; i < items; ++i)
            l->addItem(i, "Zeile " + std::to_string(i));
        return l;
    }
};

// ---------------------------------------------------------------------------
// Bars

struct BarCase {
    const char* what;
    // Zero means that the three rows fill the height exactly. With -1 the last pixel row is
    // missing and a vertical bar is due.
    int heightMinusRows; // list height − rowHeight × 3 rows
    // Zero means that the widest text just fits. A vertical bar takes 14 pixels from this, so with
    // one showing the text needs a difference of at least 14.
    int widthMinusText;  // list width − widest text
    bool vertical, horizontal;
};

class ListBars : public ListCtrlTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ListBars, showWhatTheRowsAndTheWidestTextNeed)
{
    const BarCase& c = GetParam();
    const int w = textWidth(wideText) + c.widthMinusText;
    const int h = 3 * rowHeight() + c.heightMinusRows;
    GuiListCtrl* l = list(20, 30, w, h);
    l->addItem(1, "kurz");
    l->addItem(2, wideText);
    l->addItem(3, "auch kurz");
    // The fields below are read without a draw in between, so the layout is brought up to date
    // first.
    l->updateLayout();
    EXPECT_EQ(l->maxTextWidth, textWidth(wideText));
    EXPECT_EQ(l->contentHeight, 3 * rowHeight());
    EXPECT_EQ(l->verticalBar.visible, c.vertical);
    EXPECT_EQ(l->horizontalBar.visible, c.horizontal);
    // Each bar takes its 14 pixels from the other direction: the vertical one narrows the view,
    // the horizontal one lowers it.
    const int viewW = c.vertical ? w - bar : w;
    const int viewH = c.horizontal ? h - bar : h;
    EXPECT_EQ(l->viewWidth(), viewW);
    EXPECT_EQ(l->viewHeight(), viewH);
    if (c.vertical) {
        // The track starts where the view ends and is as long as the view, not as the list. With
        // both bars this leaves a 14 by 14 corner that belongs to neither.
        const SDL_Rect expected{20 + viewW, 30, bar, viewH};
        EXPECT_TRUE(SDL_RectEquals(&l->verticalBar.track, &expected));
    }
    if (c.horizontal) {
        const SDL_Rect expected{20, 30 + viewH, viewW, bar};
        EXPECT_TRUE(SDL_RectEquals(&l->horizontalBar.track, &expected));
    }
    drawWindow();
    // The corner square where both bars meet has the track colour too.
    if (c.vertical && c.horizontal) {
        EXPECT_COLOUR(readPixel(20 + w - 1, 30 + h - 1), track);
    } else if (!c.vertical && !c.horizontal) {
        EXPECT_COLOUR(readPixel(20 + w - 1, 30 + h - 1), white);
    }
}

// The bars depend on each other. With differences 0 and -1 the text needs a horizontal bar, its 14
// pixels leave less than three rows of height, and so a vertical bar follows. With 14 and -1 the
// height left is exactly three rows and the vertical bar stays away. With -1 and 14 the vertical
// bar leaves exactly the text's width; with 13 it leaves one pixel too few and both show.
INSTANTIATE_TEST_SUITE_P(Thresholds, ListBars,
                         ::testing::Values(BarCase{"rowsOverflowTextFitsBesideTheBar", -1, bar, true, false},
                                           BarCase{"rowsOverflowTextOnePixelTooWide", -1, bar - 1, true, true},
                                           BarCase{"rowsFitTextOnePixelWider", bar, -1, false, true},
                                           BarCase{"rowsFitOnlyWithoutTheHorizontalBar", 0, -1, true, true},
                                           BarCase{"everythingFitsExactly", 0, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ListCtrlTest, emptyListShowsOnlyItsBackgroundAndHasAnEmptyValue)
{
    GuiListCtrl* l = list(20, 30, 200, 100);
    drawWindow();
    EXPECT_FALSE(l->verticalBar.visible);
    EXPECT_FALSE(l->horizontalBar.visible);
    EXPECT_COLOUR(readPixel(20, 30), white);
    EXPECT_COLOUR(readPixel(219, 129), white);
    // Starts with other text, so the empty result proves that getValue overwrites the string and
    // not just leaves it alone.
    std::string value = "alt";
    EXPECT_TRUE(l->getValue(value));
    EXPECT_EQ(value, "");
}

// ---------------------------------------------------------------------------
// Scrolling

TEST_F(ListCtrlTest, selectingTheLastRowPutsItsBottomOnTheViewsBottom)
{
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "with the horizontal bar" : "without it");
        // Both lists stay in the same window. The first covers x 10 to 189, the second starts at
        // 200, so neither hides the other's pixels.
        const int x = wide ? 200 : 10;
        GuiListCtrl* l = list(x, 30, 180, 150, 40);
        if (wide)
            l->addItem(40, std::string(60, 'W'));
        // With the wide row there are 41 rows and the last index is 40, otherwise 39.
        const int last = l->itemCount() - 1;
        l->setSelection(last);
        EXPECT_EQ(l->horizontalBar.visible, wide);
        const int viewBottom = 30 + l->viewHeight(); // first pixel below the view
        // The content's height less the view's is the largest offset, at which the last row ends
        // flush with the view. The horizontal bar shortens the view and so raises this offset by
        // 14.
        EXPECT_EQ(l->scrollY, l->itemCount() * rowHeight() - l->viewHeight());
        drawWindow();
        // The probe at x + 150 is inside the view: the vertical bar begins at x + 180 - 14, which
        // is x + 166.
        EXPECT_COLOUR(readPixel(x + 150, viewBottom - 1), selectionBlue) << "bottom row of the view";
        EXPECT_COLOUR(readPixel(x + 150, viewBottom - rowHeight()), selectionBlue) << "top of the selected row";
        EXPECT_COLOUR(readPixel(x + 150, viewBottom - rowHeight() - 1), white) << "the row above";
        if (wide) {
            EXPECT_COLOUR(readPixel(x + 5, viewBottom), thumb) << "the horizontal bar below";
        }
        // Going back up puts the row at the top.
        l->setSelection(0);
        EXPECT_EQ(l->scrollY, 0);
    }
}

TEST_F(ListCtrlTest, wheelScrollsByRowsAndShiftScrollsSidewaysToo)
{
    GuiListCtrl* l = list(20, 30, 200, 150, 40);
    l->addItem(99, std::string(60, 'W'));
    const SDL_Point over = centreOf(l);
    deliver(mouseWheel(over, 1));
    EXPECT_EQ(l->scrollY, 0) << "at the top the offset clamps at 0";
    deliver(mouseWheel(over, -2));
    EXPECT_EQ(l->scrollY, 2 * rowHeight());
    EXPECT_EQ(l->scrollX, 0);
    SDL_SetModState(KMOD_LSHIFT);
    deliver(mouseWheel(over, -1));
    SDL_SetModState(KMOD_NONE);
    EXPECT_EQ(l->scrollY, 3 * rowHeight());
    EXPECT_EQ(l->scrollX, 40);
    SDL_Event sideways = mouseWheel(over, 0);
    sideways.wheel.x = 1;
    deliver(sideways);
    EXPECT_EQ(l->scrollX, 0);
    deliver(mouseWheel(over, -100000));
    EXPECT_EQ(l->scrollY, l->contentHeight - l->viewHeight()) << "clamped at the bottom";
    deliver(mouseWheel(over, INT_MAX));
    EXPECT_EQ(l->scrollY, 0) << "an absurd amount neither overflows nor passes the top";
}

TEST_F(ListCtrlTest, barPressesPageAndTheThumbDrags)
{
    GuiListCtrl* l = list(20, 30, 200, 150, 40);
    const int page = l->height - rowHeight();
    const int barX = l->x + l->width - bar / 2;
    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, barX, l->y + 140)); // on the track below the thumb
    deliver(mouseButton(SDL_MOUSEBUTTONUP, barX, l->y + 140));
    EXPECT_EQ(l->scrollY, page);
    EXPECT_EQ(l->selected, -1) << "a press on the bar selects nothing";
    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, barX, l->verticalBar.thumb.y + 2));
    EXPECT_TRUE(l->verticalBar.dragging);
    deliver(mouseMotion(barX + 300, 5000)); // far outside: the drag goes on to the end
    EXPECT_EQ(l->scrollY, l->contentHeight - l->height);
    deliver(mouseMotion(barX, -5000));
    EXPECT_EQ(l->scrollY, 0);
    deliver(mouseButton(SDL_MOUSEBUTTONUP, barX, -5000));
    EXPECT_FALSE(l->verticalBar.dragging);
    EXPECT_TRUE(l->focused);
}

// ---------------------------------------------------------------------------
// Rows

TEST_F(ListCtrlTest, rowAtCountsFromTheScrolledTopInsideTheViewOnly)
{
    GuiListCtrl* l = list(20, 30, 200, 150, 40);
    const int rh = rowHeight();
    const int x = l->x, y = l->y;
    const int lastColumn = x + l->width - bar - 1; // before the bar
    EXPECT_EQ(l->rowAt(x, y), 0);
    EXPECT_EQ(l->rowAt(lastColumn, y + rh), 1) << "last column before the bar";
    EXPECT_EQ(l->rowAt(lastColumn + 1, y), -1) << "on the bar";
    EXPECT_EQ(l->rowAt(x - 1, y), -1);
    EXPECT_EQ(l->rowAt(x, y + l->height), -1) << "below the view";
    l->scrollY = rh + 5;
    l->updateLayout();
    EXPECT_EQ(l->rowAt(x, y), 1);
    EXPECT_EQ(l->rowAt(x, y + rh - 6), 1);
    EXPECT_EQ(l->rowAt(x, y + rh - 5), 2);

    GuiListCtrl* shortList = list(240, 30, 100, 150, 2);
    EXPECT_EQ(shortList->rowAt(shortList->x + 10, shortList->y + 2 * rh - 1), 1);
    EXPECT_EQ(shortList->rowAt(shortList->x + 10, shortList->y + 2 * rh), -1) << "below the last row";
}

TEST_F(ListCtrlTest, clickSelectsTheRowAndDrawsItSelected)
{
    GuiListCtrl* l = list(20, 30, 200, 150, 40);
    const int rh = rowHeight();
    click(rowPoint(l, 2, 40));
    EXPECT_EQ(l->selected, 2);
    EXPECT_EQ(l->selectedKey(), 2);
    EXPECT_EQ(events(), 0u) << "the list posts nothing";
    drawWindow();
    const int rowTop = l->y + 2 * rh;
    EXPECT_COLOUR(readPixel(l->x, rowTop), selectionBlue);
    EXPECT_COLOUR(readPixel(l->x + l->viewWidth() - 1, rowTop + rh - 1), selectionBlue) << "the whole view width";
    EXPECT_COLOUR(readPixel(l->x, rowTop - 1), white);
    EXPECT_COLOUR(readPixel(l->x, rowTop + rh), white);
    // The text is white on the selection, 4 pixels in from the left.
    const SDL_Rect text = readRegion(renderer(), {l->x, rowTop, 150, rh}).boundsOf(isLight);
    ASSERT_GT(text.w, 0);
    EXPECT_NEAR(text.x, l->x + 4, 2);
    EXPECT_NEAR(text.y + text.h / 2.0, rowTop + rh / 2.0, 3);
    const int bottomRow = l->y + l->height - 1; // the partly shown row at the bottom of the view
    click(l->x + 40, bottomRow);
    EXPECT_EQ(l->selected, (bottomRow - l->y) / rh);
}

TEST_F(ListCtrlTest, setValueSelectsTheFirstRowWithExactlyThatText)
{
    GuiListCtrl* l = list(20, 30, 200, 150, 40);
    // This is row 40 with key 100. A search from the end would find it before row 3.
    l->addItem(100, "Zeile 3"); // a second row with the same text
    struct Case {
        const char* value;
        bool result;
        int selected;
    };
    // The cases run on one list and build on each other. A failed search keeps the selection, so
    // 39 survives two misses. The empty value succeeds and clears it, so the last miss finds -1
    // and leaves it there.
    const Case cases[] = {
        {"Zeile 3", true, 3},    {"Zeile 39", true, 39}, {"zeile 3", false, 39},
        {"Zeile 3 ", false, 39}, {"", true, -1},         {"fehlt", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(l->setValue(c.value), c.result);
        EXPECT_EQ(l->selected, c.selected);
        std::string value;
        EXPECT_TRUE(l->getValue(value));
        EXPECT_EQ(value, c.selected < 0 ? "" : l->itemAt(c.selected)->text);
    }
    l->setValue("Zeile 39");
    EXPECT_GT(l->scrollY, 0) << "scrolled into view";
}

TEST_F(ListCtrlTest, clearForgetsItemsSelectionOffsetsAndWidth)
{
    GuiListCtrl* l = list(20, 30, 200, 150, 40);
    l->addItem(1, std::string(60, 'W'));
    // Selecting a low row and setting scrollX give clear something to undo; on a fresh list the
    // zeros below would prove nothing.
    l->setSelection(39);
    l->scrollX = 30;
    l->updateLayout();
    l->clear();
    EXPECT_EQ(l->itemCount(), 0);
    EXPECT_EQ(l->selected, -1);
    EXPECT_EQ(l->scrollX, 0);
    EXPECT_EQ(l->scrollY, 0);
    EXPECT_EQ(l->maxTextWidth, 0);
    EXPECT_EQ(l->contentHeight, 0);
    EXPECT_FALSE(l->verticalBar.visible);
    EXPECT_FALSE(l->horizontalBar.visible);
}

TEST_F(ListCtrlTest, widestTextIsMeasuredAgainWhenTheFontChanges)
{
    GuiListCtrl* l = list(20, 30, 200, 150, 3);
    l->addItem(3, wideText);
    l->updateLayout();
    EXPECT_EQ(l->maxTextWidth, textWidth(wideText));
    const TtfFontPtr large(TTF_OpenFont("data/fonts/Vera.ttf", 28));
    ASSERT_TRUE(large);
    // The list is handed a bare pointer, and writing it changes no measurement by itself. The
    // relayout that follows works out row height, text width and content height anew.
    l->font = large.get();
    l->relayout();
    EXPECT_EQ(l->maxTextWidth, textSize(large.get(), wideText).x);
    EXPECT_EQ(l->rowHeight, TTF_FontLineSkip(large.get()) + 4);
    EXPECT_EQ(l->contentHeight, 4 * l->rowHeight);
    // A wider row added after the font change has to be measured with the large font, not with the
    // one the list was created with.
    l->addItem(4, wideText + wideText);
    l->updateLayout();
    EXPECT_EQ(l->maxTextWidth, textSize(large.get(), wideText + wideText).x);
    l->font = defaultFont; // the large font goes before the list
    l->relayout();
    EXPECT_EQ(l->maxTextWidth, textWidth(wideText + wideText));
}

TEST_F(ListCtrlTest, rowHeightWithoutAFontStaysAt20AndNoTextIsDrawn)
{
    auto* l = add<GuiListCtrl>(7, 20, 30, 200, 150, white, nullptr);
    EXPECT_EQ(l->rowHeight, 20);
    l->addItem(1, std::string(100, 'W'));
    l->updateLayout();
    // Without a font there is nothing to measure, so even 100 letters count as width 0 and call
    // for no horizontal bar.
    EXPECT_EQ(l->maxTextWidth, 0);
    EXPECT_FALSE(l->horizontalBar.visible);
    // A selected row would be drawn blue, so the white pixel below shows that the row's background
    // is skipped as well as its text.
    l->setSelection(0);
    drawWindow();
    EXPECT_EQ(textBounds({20, 30, 200, 150}).w, 0);
    EXPECT_COLOUR(readPixel(20, 30), white) << "no row is drawn without a font";
}

// ---------------------------------------------------------------------------
// Kept textures

TEST_F(ListCtrlTest, rowTexturesAreKeptAndFollowTheVisibleRows)
{
    GuiListCtrl* l = list(20, 30, 200, 150, 10001);
    drawWindow();
    const std::size_t before = pendingTextureReleases(renderer());
    drawWindow();
    l->markDirty();
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before) << "an idle redraw renders no row again";
    deliver(mouseWheel(centreOf(l), -1));
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before + 1) << "one row left the view";
    l->setSelection(l->rowAt(centreOf(l).x, centreOf(l).y));
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before + 2) << "the selected row changed its colour";
}

// ---------------------------------------------------------------------------
// Bad input

TEST_F(ListCtrlTest, anyTextAndAnyIndexGiveDefinedResults)
{
    GuiListCtrl* l = list(20, 30, 200, 150);
    // An empty text, invalid UTF-8 that ends inside a three-byte sequence, a text of 100000
    // letters, and one with a null character inside. The last gives its length 8, because the
    // string constructor would otherwise stop after "mit".
    const std::string texts[] = {"", "\xFF\xFE ung\xC3ltig \xE2\x82", std::string(100000, 'x'),
                                 std::string("mit\0Null", 8)};
    for (const std::string& text : texts)
        l->addItem(-1, text);
    for (int i = 0; i < l->itemCount(); ++i) {
        l->setSelection(i);
        drawWindow();
        EXPECT_EQ(l->selected, i);
    }
    // With four rows, 4 is the first index past the end. All of these clear the selection instead
    // of moving to the nearest row.
    for (const int index : {-1, -100, 4, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(index);
        l->setSelection(index);
        EXPECT_EQ(l->selected, -1);
        EXPECT_EQ(l->itemAt(index), nullptr);
        EXPECT_EQ(l->selectedItem(), nullptr);
        // The rows here have the key -1 too, so this value alone does not mean that nothing is
        // selected. The null from selectedItem does.
        EXPECT_EQ(l->selectedKey(), -1);
    }
    l->selected = 1000; // set from outside: readers check it
    std::string value = "alt";
    EXPECT_TRUE(l->getValue(value));
    EXPECT_EQ(value, "");
    drawWindow();
    // The search still works with the invalid index in place, compares the full length and
    // replaces the index with row 2.
    EXPECT_TRUE(l->setValue(std::string(100000, 'x')));
    EXPECT_EQ(l->selected, 2);
}
