/*
 * Lays out blocks of known size with the box and grid sizers and compares the positions and sizes
 * with figures worked out by hand. Blocks go in through add as raw pointers, while a nested sizer
 * is moved into its parent. calcMinSize reports the room the items need, and layout, which does
 * not depend on a call to it, writes x, y, width and height into the blocks themselves. An object
 * stretched by one layout therefore counts at its new size in the next.
 */
#include "core/gui_object.h"
#include "layout/gui_sizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A plain object that counts its relayouts.
struct Block : GuiObject {
    // Starts at -1000, -1000, where no layout here puts anything, so an object that was never
    // placed shows by its unchanged x.
    Block(int w, int h) : GuiObject(nullptr, -1, -1000, -1000, w, h, SDL_Color{0, 0, 0, 255}) {}
    void handleEvent(GuiEvent&) override {}
    void relayout() override { ++relayouts; }
    int relayouts = 0;
};

std::vector<std::unique_ptr<Block>> blocks(const std::vector<int>& widths, int height)
{
    std::vector<std::unique_ptr<Block>> result;
    for (int w : widths)
        result.push_back(std::make_unique<Block>(w, height));
    return result;
}

} // namespace

// ---------------------------------------------------------------------------
// Box sizer along its direction

struct RowCase {
    // Also becomes the suffix of the test's name, so it must be unique among the cases and hold
    // just letters, digits and underscores.
    const char* name;
    std::vector<int> widths;
    std::vector<int> proportions;
    int flags, border, gap, areaWidth;
    int minWidth;
    std::vector<int> xs;     // relative to the area
    std::vector<int> placed; // widths after the layout
};

class BoxSizerRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(BoxSizerRow, sharesSpareRoomByProportion)
{
    const RowCase& c = GetParam();
    auto objects = blocks(c.widths, 25);
    GuiBoxSizer sizer(0, c.gap);
    for (std::size_t i = 0; i < objects.size(); ++i)
        sizer.add(objects[i].get(), c.proportions[i], c.flags, c.border);
    int mw = 0, mh = 0;
    sizer.calcMinSize(mw, mh);
    EXPECT_EQ(mw, c.minWidth);

    // The area starts away from 0, 0, so a sizer that ignored the origin would fail.
    sizer.layout(10, 20, c.areaWidth, 40);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i]->x - 10, c.xs[i]) << "item " << i;
        EXPECT_EQ(objects[i]->width, c.placed[i]) << "item " << i;
        EXPECT_EQ(objects[i]->relayouts, 1) << "item " << i;
    }
}

// In the case with a negative proportion the shares add up to 3 + 1 = 4: the second item gets 10 x
// 3 / 4 = 7 and the last the remaining 3. The widths become 17 and 13, and the last x is 10 + 17 =
// 27.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxSizerRow,
    ::testing::Values(
        // 3 x 108 + 2 x 4 = 332; the middle item takes the spare 168
        RowCase{"demoPanelRow", {100, 100, 100}, {0, 1, 0}, 15, 4, 4, 500, 332, {4, 116, 396}, {100, 268, 100}},
        // spare 10: 10 x 1 / 3 = 3, the last proportional item takes the remaining 7
        RowCase{"lastTakesRemainder", {50, 50}, {1, 2}, 0, 0, 0, 110, 100, {0, 53}, {53, 57}},
        RowCase{"equalSharesRoundDown", {10, 10, 10}, {1, 1, 1}, 0, 0, 0, 40, 30, {0, 13, 26}, {13, 13, 14}},
        // no proportional item: the spare room stays empty after the last item
        RowCase{"noProportionLeavesRoomAtEnd", {30, 40}, {0, 0}, 0, 0, 5, 200, 75, {0, 35}, {30, 40}},
        // an area below the minimum: no spare, the items run past its end
        RowCase{"areaTooSmall", {100, 100, 100}, {1, 1, 1}, 0, 0, 4, 200, 308, {0, 104, 208}, {100, 100, 100}},
        // a negative proportion is no share and lowers nobody's share either
        RowCase{"negativeProportionGetsNothing", {10, 10, 10}, {-2, 3, 1}, 0, 0, 0, 40, 30, {0, 10, 27}, {10, 17, 13}},
        // only the flagged sides count as border
        RowCase{"leftBorderOnly", {20, 20}, {0, 0}, GUI_SIZER_LEFT, 3, 0, 100, 46, {3, 26}, {20, 20}}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Box sizer across its direction

TEST(BoxSizer, centresAcrossWithoutExpandAndFillsWithIt)
{
    // The row is 40 high and each block 25. Borders of 4 above and below leave the third block 40
    // - 8 = 32 from y 104, and expand fills that.
    Block plain(40, 25), expanded(40, 25), bordered(40, 25);
    GuiBoxSizer row(0, 0);
    row.add(&plain, 0, 0, 0);
    row.add(&expanded, 0, GUI_SIZER_EXPAND, 0);
    row.add(&bordered, 0, GUI_SIZER_TOP | GUI_SIZER_BOTTOM | GUI_SIZER_EXPAND, 4);
    row.layout(0, 100, 300, 40);
    EXPECT_EQ(plain.y, 107); // (40 - 25) / 2, truncated
    EXPECT_EQ(plain.height, 25);
    EXPECT_EQ(expanded.y, 100);
    EXPECT_EQ(expanded.height, 40);
    EXPECT_EQ(bordered.y, 104);
    EXPECT_EQ(bordered.height, 32);
}

TEST(BoxSizer, columnStacksItemsAndCentresHorizontally)
{
    Block a(50, 20), b(60, 30), wide(120, 10);
    GuiBoxSizer column(1, 4);
    column.add(&a, 0, GUI_SIZER_EXPAND, 0);
    column.add(&b, 1, 0, 0);
    column.add(&wide, 0, 0, 0);
    int mw = 0, mh = 0;
    column.calcMinSize(mw, mh);
    EXPECT_EQ(mw, 120);
    EXPECT_EQ(mh, 20 + 30 + 10 + 2 * 4);

    // The minimum height is 68, so the spare 32 goes to b, the one item with a proportion. Integer
    // division truncates towards zero, which puts wide at -39 / 2 = -19 and not -20.
    column.layout(5, 10, 81, 100);
    EXPECT_EQ(a.x, 5);
    EXPECT_EQ(a.width, 81);
    EXPECT_EQ(b.x, 5 + 10); // (81 - 60) / 2
    EXPECT_EQ(b.y, 34);
    EXPECT_EQ(b.height, 30 + 32); // spare 100 - 68
    EXPECT_EQ(wide.x, 5 - 19);    // larger than its slot: a negative offset, (81 - 120) / 2
    EXPECT_EQ(wide.y, 34 + 62 + 4);
}

TEST(BoxSizer, stretchedObjectKeepsItsSizeAsMinimum)
{
    Block grown(50, 20);
    GuiBoxSizer row(0, 0);
    row.add(&grown, 1, 0, 0);
    row.layout(0, 0, 200, 20);
    EXPECT_EQ(grown.width, 200);
    // The first layout wrote 200 into the object, and that is now its minimum. An area of 100
    // therefore leaves no spare room, and nothing shrinks the object back to 50.
    row.layout(0, 0, 100, 20);
    EXPECT_EQ(grown.width, 200);
    int mw = 0, mh = 0;
    row.calcMinSize(mw, mh);
    EXPECT_EQ(mw, 200);
}

TEST(BoxSizer, emptySizerHasNoSizeAndPlacesNothing)
{
    GuiBoxSizer row(0, 4);
    // Both start at -1 so that the zeros below prove calcMinSize writes its outputs even without
    // items.
    int mw = -1, mh = -1;
    row.calcMinSize(mw, mh);
    EXPECT_EQ(mw, 0);
    EXPECT_EQ(mh, 0);
    row.layout(0, 0, 100, 100);
}

TEST(BoxSizer, nestedSizerGetsItsSlotLessBorders)
{
    Block left(40, 20), top(30, 10), bottom(30, 10);
    auto inner = std::make_unique<GuiBoxSizer>(1, 2);
    inner->add(&top, 0, GUI_SIZER_EXPAND, 0);
    inner->add(&bottom, 1, GUI_SIZER_EXPAND, 0);
    GuiBoxSizer outer(0, 4);
    outer.add(&left, 0, 0, 0);
    // The inner sizer needs 30 by 10 + 2 + 10 = 22, and the border of 6 on each side adds 12 both
    // ways. The spare 200 - 86 = 114 goes to it as the one proportional item, so its slot grows
    // from 42 to 156.
    outer.add(std::move(inner), 1, 31, 6);
    int mw = 0, mh = 0;
    outer.calcMinSize(mw, mh);
    EXPECT_EQ(mw, 40 + 4 + 30 + 12);
    EXPECT_EQ(mh, 22 + 12);

    outer.layout(0, 0, 200, 60);
    // The nested slot is 200 - 44 = 156 wide from x 44; less borders: (50, 6, 144, 48).
    EXPECT_EQ(top.x, 50);
    EXPECT_EQ(top.y, 6);
    EXPECT_EQ(top.width, 144);
    EXPECT_EQ(top.height, 10);
    EXPECT_EQ(bottom.y, 18);
    EXPECT_EQ(bottom.height, 36); // 10 + spare 48 - 22
}

// ---------------------------------------------------------------------------
// Grid sizer

struct GridCountCase {
    int rows, cols, items;
    int columns, rowsOut;
};

class GridSizerCounts : public ::testing::TestWithParam<GridCountCase> {};

TEST_P(GridSizerCounts, derivesMissingCounts)
{
    const GridCountCase& c = GetParam();
    auto objects = blocks(std::vector<int>(static_cast<std::size_t>(c.items), 10), 10);
    // A count of zero or less is derived from the number of items, rounding up: 5 items in 2 given
    // rows make 3 columns. When both counts are given they stand, so a seventh item adds no row to
    // a 2 by 3 grid.
    GuiGridSizer grid(c.rows, c.cols, 0, 0);
    for (auto& o : objects)
        grid.add(o.get(), 0, 0, 0);
    EXPECT_EQ(grid.columnCount(), c.columns);
    EXPECT_EQ(grid.rowCount(), c.rowsOut);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridSizerCounts,
                         ::testing::Values(GridCountCase{2, 3, 5, 3, 2}, GridCountCase{2, 3, 7, 3, 2},
                                           GridCountCase{0, 0, 5, 5, 1}, // neither: one row of all
                                           GridCountCase{0, 0, 0, 1, 1}, GridCountCase{2, 0, 5, 3, 2},
                                           GridCountCase{0, 2, 5, 2, 3}, GridCountCase{-1, 0, 4, 4, 1}));

TEST(GridSizer, fiveItemsInTwoByThreeLeaveTheLastCellEmpty)
{
    auto cells = blocks({60, 60, 60, 60, 60}, 25);
    GuiGridSizer grid(2, 3, 4, 4);
    for (auto& c : cells)
        grid.add(c.get(), 0, GUI_SIZER_EXPAND, 0);
    int mw = 0, mh = 0;
    grid.calcMinSize(mw, mh);
    EXPECT_EQ(mw, 3 * 60 + 2 * 4);
    EXPECT_EQ(mh, 2 * 25 + 4);

    grid.layout(100, 50, mw, mh);
    // Columns step by 60 + 4 = 64 and rows by 25 + 4 = 29; the fourth item wraps to the first
    // column.
    const int xs[] = {100, 164, 228, 100, 164};
    const int ys[] = {50, 50, 50, 79, 79};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cells[i]->x, xs[i]) << i;
        EXPECT_EQ(cells[i]->y, ys[i]) << i;
    }
}

TEST(GridSizer, itemBeyondTheGridWidensItsColumnButIsNotPlaced)
{
    auto cells = blocks({60, 60, 60, 60, 60, 60, 90}, 25);
    // Index 6 falls in column 6 % 3 = 0, but in a third row that the grid does not have.
    cells[6]->height = 200;
    GuiGridSizer grid(2, 3, 4, 4);
    for (auto& c : cells)
        grid.add(c.get(), 0, GUI_SIZER_EXPAND, 0);
    EXPECT_EQ(grid.columnWidths(), (std::vector<int>{90, 60, 60}));
    EXPECT_EQ(grid.rowHeights(), (std::vector<int>{25, 25})); // its height does not count

    grid.layout(0, 0, 0, 0);
    EXPECT_EQ(cells[6]->x, -1000);
    EXPECT_EQ(cells[6]->relayouts, 0);
    EXPECT_EQ(cells[1]->x, 94);
    EXPECT_EQ(cells[0]->width, 90); // expanded to its column
}

TEST(GridSizer, spareRoomGoesEvenlyLeadingTracksTakeTheRemainder)
{
    auto cells = blocks({10, 10, 10, 10, 10, 10}, 10);
    GuiGridSizer grid(2, 3, 0, 0);
    for (auto& c : cells)
        grid.add(c.get(), 5, GUI_SIZER_EXPAND, 0); // the grid ignores proportions
    grid.layout(0, 0, 40, 25);                     // spare width 10 over 3 columns, spare height 5 over 2 rows
    // 10 / 3 gives each column 3, and the pixel left over goes to the first: 14, 13, 13. In height
    // 5 / 2 gives 2 with one over: 13, 12.
    EXPECT_EQ(cells[0]->width, 14);
    EXPECT_EQ(cells[1]->width, 13);
    EXPECT_EQ(cells[2]->width, 13);
    EXPECT_EQ(cells[1]->x, 14);
    EXPECT_EQ(cells[2]->x, 27);
    EXPECT_EQ(cells[0]->height, 13);
    EXPECT_EQ(cells[3]->height, 12);
    EXPECT_EQ(cells[3]->y, 13);
}

TEST(GridSizer, withoutExpandObjectsAreCentredInTheirCells)
{
    Block small(10, 10), big(30, 30);
    // With neither count given, two items make one row with columns 10 and 30 wide. The row is 30
    // high, so the small block is centred to y (30 - 10) / 2 = 10.
    GuiGridSizer grid(0, 0, 0, 0);
    grid.add(&small, 0, 0, 0);
    grid.add(&big, 0, 0, 0);
    grid.layout(0, 0, 40, 30);
    EXPECT_EQ(small.x, 0);
    EXPECT_EQ(small.y, 10);
    EXPECT_EQ(small.width, 10);
    EXPECT_EQ(big.x, 10);
}
