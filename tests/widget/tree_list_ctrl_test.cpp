// The tree list in a real window: header, grid lines and expander boxes at their
// pixels, presses on boxes and rows with their events, collapsing and scrolling, node
// paths with their escapes, setValue through collapsed ancestors, and bad input.
#include "engine/vez_iravav.h"
#include "lists/gui_tree_list_ctrl.h"
#include "support/control_helpers.h"

#include <climits>
#include <string>
#include <vector>

namespace {

// Passed to the control as its background. The colours below are not passed in: they are what the
// control is expected to draw by itself, so they have to follow its palette.
constexpr SDL_Color grey{240, 240, 240, 255};
constexpr SDL_Color headerGrey{225, 225, 225, 255};
constexpr SDL_Color grid{210, 210, 210, 255};
constexpr SDL_Color expander{90, 90, 90, 255};
constexpr SDL_Color selectionBlue{0, 120, 215, 255};
// The default columns take 330 of the 380 pixels, which leaves a strip of 50 on the right with
// header and background but no cells.
constexpr int X = 10, Y = 10, W = 380, H = 200;

// Reads the font at each call, so it may run only once defaultFont is loaded. The tests use the
// same height for the header and for a row.
int rowHeight() { return TTF_FontLineSkip(defaultFont) + 4; }

} // namespace

// Tests build a control with tree(), usually add the sample nodes with fill(), then act on it by
// clicks, wheel turns or direct calls and check pixels, state and engine->widgetEvents. Two
// numbers name a node: the index that addNode returns, which the methods take, and the key given
// to addNode, which the events carry. Events pile up within a test, so expected positions and
// counts include the earlier ones.
class TreeListTest : public ControlTest {
protected:
    // The id 4001 is the value expectEvent looks for. The widths 150, 100 and 80 put the column
    // ends at 150, 250 and 330.
    GuiTreeListCtrl* tree(bool withColumns = true, int w = W, int h = H)
    {
        auto* t = add<GuiTreeListCtrl>(4001, X, Y, w, h, grey, defaultFont);
        if (withColumns) {
            t->addColumn("Name", 150);
            t->addColumn("Typ", 100);
            t->addColumn("Größe", 80);
        }
        return t;
    }

    // Dokumente (1) { Bericht.docx (2), Briefe (3) { Brief an A/B (4) } }, Bilder (5) { a.png (6) }
    void fill(GuiTreeListCtrl* t)
    {
        // Indices follow the order of adding, so keys 1 to 6 get indices 0 to 5. Nodes start
        // expanded and are added parent before child, so each index is also the visible row until
        // something is collapsed.
        const int documents = t->addNode(-1, 1, {"Dokumente", "Ordner"});
        // Nodes may have fewer cells than there are columns; this one and the ones with two cells
        // cover both cases.
        t->addNode(documents, 2, {"Bericht.docx", "Datei", "12 KB"});
        const int letters = t->addNode(documents, 3, {"Briefe", "Ordner"});
        t->addNode(letters, 4, {"Brief an A/B", "Datei"});
        const int pictures = t->addNode(-1, 5, {"Bilder", "Ordner"});
        t->addNode(pictures, 6, {"a.png", "Bild"});
    }

    // Top of a visible row, with the header above the body.
    int rowTop(const GuiTreeListCtrl* t, int row) const { return Y + t->headerHeight() + row * rowHeight(); }
    // Centres the 8 pixel box in its row. With a row height of 20 it starts 6 pixels down and
    // covers pixels 6 to 13.
    int boxTop(const GuiTreeListCtrl* t, int row) const { return rowTop(t, row) + (rowHeight() - 8) / 2; }

    // Checks the control's id in value and the node's key, not its index, in extra. A failed
    // ASSERT_GT leaves only this helper, so the calling test goes on.
    void expectEvent(std::size_t index, std::int32_t code, int key)
    {
        ASSERT_GT(events(), index);
        const RecordedEvent& e = engine->widgetEvents[index];
        EXPECT_EQ(e.code, code);
        EXPECT_EQ(e.value, 4001);
        EXPECT_EQ(e.extra, static_cast<std::uint64_t>(key));
    }
};

// ---------------------------------------------------------------------------
// Drawing

TEST_F(TreeListTest, headerAndGridLinesStandAtTheColumnEnds)
{
    GuiTreeListCtrl* t = tree();
    fill(t);
    drawWindow();
    const int rh = rowHeight();
    EXPECT_COLOUR(readPixel(X + 1, Y + 1), headerGrey);
    EXPECT_COLOUR(readPixel(X + 100, Y + rh - 1), grid) << "the header's bottom row";
    EXPECT_COLOUR(readPixel(X + 100, Y + rh), grey) << "the body below it";
    // A grid line is the last pixel of its own column: the column ending at 150 has it at X + 149,
    // and X + 150 already shows the background.
    for (const int end : {150, 250, 330}) {
        SCOPED_TRACE(end);
        EXPECT_COLOUR(readPixel(X + end - 1, Y + 2), grid) << "in the header";
        EXPECT_COLOUR(readPixel(X + end - 1, Y + H - 1), grid) << "through the body";
        EXPECT_COLOUR(readPixel(X + end, Y + H - 1), grey);
    }
    EXPECT_COLOUR(readPixel(X + 360, Y + 2), headerGrey) << "the header goes on after the last column";
    // Titles start 4 pixels into their columns.
    const SDL_Rect type = textBounds({X + 150, Y, 100, rh - 1});
    ASSERT_GT(type.w, 0);
    // The tolerance is for the blank space a glyph may have at its left side, which depends on the
    // font.
    EXPECT_NEAR(type.x, X + 154, 2);
}

// A title wider than its column runs on over the next one; scrolled past its column's
// end, the rest of it still shows, clipped only by the header.
TEST_F(TreeListTest, aTitleWiderThanItsColumnKeepsItsTailWhenScrolledPast)
{
    GuiTreeListCtrl* t = add<GuiTreeListCtrl>(4001, X, Y, W, H, grey, defaultFont);
    t->addColumn("Ein sehr langer Spaltentitel", 40);
    t->addColumn("", 500);
    t->addNode(-1, 1, {"a", "b"});
    const SDL_Rect header{X, Y, W - 14, rowHeight() - 1};
    drawWindow();
    const SDL_Rect unscrolled = textBounds(header);
    ASSERT_GT(unscrolled.w, 120) << "the title reaches far past its column";
    const int tailEnd = unscrolled.x + unscrolled.w;
    const auto wheelSideways = [&](int steps) {
        SDL_SetModState(KMOD_LSHIFT);
        deliver(mouseWheel(X + 50, Y + 50, steps));
        SDL_SetModState(KMOD_NONE);
    };
    for (const int steps : {1, 3}) {
        SCOPED_TRACE(steps);
        wheelSideways(-steps);
        ASSERT_EQ(t->scrollX, 40 * steps) << "the title's column ends left of the view";
        drawWindow();
        const SDL_Rect tail = textBounds(header);
        ASSERT_GT(tail.w, 0) << "the tail shows";
        EXPECT_EQ(tail.x + tail.w, tailEnd - 40 * steps);
        EXPECT_GE(tail.x, X);
        wheelSideways(steps);
    }
}

TEST_F(TreeListTest, expanderBoxesShowMinusWhenExpandedAndPlusWhenCollapsed)
{
    GuiTreeListCtrl* t = tree();
    fill(t);
    // The last argument says whether an event is posted. Passing false lets a test prepare its
    // state without adding to the event count.
    t->setExpanded(4, false, false); // Bilder, the fifth node
    drawWindow();
    // Dokumente at row 0, depth 0; Briefe at row 2, depth 1; Bilder at row 4, collapsed.
    struct Box {
        int row, depth;
        bool collapsed;
    };
    for (const Box b : {Box{0, 0, false}, Box{2, 1, false}, Box{4, 0, true}}) {
        SCOPED_TRACE(b.row);
        // Each level indents by 16 pixels. At depth 1 the box starts at 10 + 4 + 16 = 30 and
        // covers 30 to 37, so the pixels at 29 and 38 must be background.
        const int bx = X + 4 + 16 * b.depth;
        const int by = boxTop(t, b.row);
        EXPECT_COLOUR(readPixel(bx, by), expander) << "top left";
        EXPECT_COLOUR(readPixel(bx + 7, by + 7), expander) << "bottom right";
        EXPECT_COLOUR(readPixel(bx - 1, by), grey);
        EXPECT_COLOUR(readPixel(bx + 8, by + 7), grey);
        EXPECT_COLOUR(readPixel(bx + 1, by + 1), grey) << "inside";
        EXPECT_COLOUR(readPixel(bx + 2, by + 4), expander) << "the minus";
        EXPECT_COLOUR(readPixel(bx + 6, by + 4), expander);
        // This pixel lies two above the minus, so it has the expander colour only if the upright
        // is drawn as well.
        EXPECT_COLOUR(readPixel(bx + 4, by + 2), b.collapsed ? expander : grey) << "the plus's upright";
    }
    // A node without children has no box; its text starts 16 pixels further in.
    EXPECT_COLOUR(readPixel(X + 4 + 16, boxTop(t, 1)), grey);
    // The width of 149 stops just before the grid line at X + 149, which would otherwise lie in
    // the measured area.
    const SDL_Rect report = textBounds({X, rowTop(t, 1), 149, rowHeight()});
    ASSERT_GT(report.w, 0);
    EXPECT_NEAR(report.x, X + 4 + 16 + 16, 2);
}

TEST_F(TreeListTest, withoutColumnsThereIsNoHeaderAndOneColumnAsWideAsTheView)
{
    GuiTreeListCtrl* t = tree(false);
    fill(t);
    EXPECT_EQ(t->headerHeight(), 0);
    // Selected without an event, so that the count further down covers the click alone.
    t->setSelection(0, false);
    drawWindow();
    EXPECT_COLOUR(readPixel(X + W - 1, Y), selectionBlue) << "row 0 at the very top, across the view";
    EXPECT_COLOUR(readPixel(X + 4, boxTop(t, 0) + 4), expander) << "boxes are drawn";
    EXPECT_COLOUR(readPixel(X + 150 - 1, Y + H - 1), grey) << "no grid lines";
    // A press on the box selects the row instead of toggling it.
    click(X + 4 + 3, boxTop(t, 2) + 3);
    EXPECT_EQ(t->selected, 2);
    EXPECT_TRUE(t->isExpanded(2));
    ASSERT_EQ(events(), 1u);
    expectEvent(0, GUI_EVENT_TREELIST_SELECTED, 3);
}

TEST_F(TreeListTest, cellTexturesAreKeptAndCollapsingReleasesTheHiddenRows)
{
    GuiTreeListCtrl* t = tree();
    fill(t);
    drawWindow();
    // Taken after the first draw and compared as a difference, because the queue may already hold
    // releases that have nothing to do with this tree.
    const std::size_t before = pendingTextureReleases(renderer());
    t->markDirty();
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before) << "an idle redraw renders no text";
    t->setExpanded(2, false, false); // Briefe hides one row of two cells
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before + 2);
}

// ---------------------------------------------------------------------------
// Presses

struct BoxPressCase {
    // Becomes the suffix of the test's name, so it must be unique and may hold only characters
    // that GoogleTest accepts in names.
    const char* what;
    int offset; // from the box's left edge
    bool toggles;
};

class TreeBoxPress : public TreeListTest, public ::testing::WithParamInterface<BoxPressCase> {};

TEST_P(TreeBoxPress, boxTogglesOverItsEightPixelsAndTheRestOfTheRowSelects)
{
    // The box covers X + 20 to X + 27. Offsets -1 and 8 press X + 19 and X + 28, the nearest
    // pixels that must select instead of toggle.
    const BoxPressCase& c = GetParam();
    GuiTreeListCtrl* t = tree();
    fill(t);
    // Briefe, row 2 at depth 1: its box at x + 4 + 16; any height within the row counts.
    click(X + 4 + 16 + c.offset, rowTop(t, 2) + 1);
    ASSERT_EQ(events(), 1u);
    if (c.toggles) {
        expectEvent(0, GUI_EVENT_TREELIST_EXPANDED, 3);
        EXPECT_FALSE(t->isExpanded(2));
        EXPECT_EQ(t->selected, -1) << "toggling leaves the selection";
        // Briefe has one child, so closing it takes the six rows down to five.
        EXPECT_EQ(t->visibleRowCount(), 5);
    } else {
        expectEvent(0, GUI_EVENT_TREELIST_SELECTED, 3);
        EXPECT_TRUE(t->isExpanded(2));
        EXPECT_EQ(t->selected, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Offsets, TreeBoxPress,
                         ::testing::Values(BoxPressCase{"leftOfTheBox", -1, false}, BoxPressCase{"leftEdge", 0, true},
                                           BoxPressCase{"rightEdge", 7, true},
                                           BoxPressCase{"eightPixelsRight", 8, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TreeListTest, clickingTheSameNodeTwicePostsTwiceAndOtherColumnsSelectToo)
{
    GuiTreeListCtrl* t = tree();
    fill(t);
    // X + 200 lies in the second column, which runs from X + 150 to X + 249.
    click(X + 200, rowTop(t, 1) + 5);
    click(X + 200, rowTop(t, 1) + 5);
    click(X + 4, rowTop(t, 1) + 5); // the box's place on a node without children
    ASSERT_EQ(events(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        expectEvent(i, GUI_EVENT_TREELIST_SELECTED, 2);
    // The six nodes fill rows 0 to 5, so row 6 is empty. Neither this press nor the one on the
    // header may clear the selection or post an event.
    click(X + 200, rowTop(t, 6) + 5); // below the last row
    click(X + 200, Y + 5);            // on the header
    EXPECT_EQ(events(), 3u);
    EXPECT_EQ(t->selected, 1);
    std::string value;
    EXPECT_TRUE(t->getValue(value));
    EXPECT_EQ(value, "Dokumente/Bericht.docx");
}

// ---------------------------------------------------------------------------
// Layout and scrolling

TEST_F(TreeListTest, barsLieBelowTheHeaderAndTheWheelScrollsByRows)
{
    GuiTreeListCtrl* t = tree();
    // 150 + 100 + 200 = 450 is wider than the 380 pixel control, which forces the horizontal bar;
    // the 30 rows force the vertical one.
    t->setColumnWidth(2, 200); // 450 wide: more than the control
    for (int i = 0; i < 30; ++i)
        t->addNode(-1, i, {"Knoten " + std::to_string(i)});
    const int rh = rowHeight();
    ASSERT_TRUE(t->verticalBar.visible);
    ASSERT_TRUE(t->horizontalBar.visible);
    // Each bar is 14 pixels thick, and the header and the horizontal bar both take height from the
    // view. The bars stop short of each other, which leaves a 14 by 14 corner at the bottom right.
    const int viewH = H - rh - 14;
    const SDL_Rect vertical{X + W - 14, Y + rh, 14, viewH};
    const SDL_Rect horizontal{X, Y + rh + viewH, W - 14, 14};
    EXPECT_TRUE(SDL_RectEquals(&t->verticalBar.track, &vertical));
    EXPECT_TRUE(SDL_RectEquals(&t->horizontalBar.track, &horizontal));
    EXPECT_EQ(t->columnsWidth(), 450);
    deliver(mouseWheel(X + 50, Y + 50, -3));
    EXPECT_EQ(t->scrollY, 3 * rh);
    // With Shift held, the wheel moves scrollX. The modifier state is global to SDL, so it is
    // reset right after the event to keep it out of later input.
    SDL_SetModState(KMOD_LSHIFT);
    deliver(mouseWheel(X + 50, Y + 50, -5));
    SDL_SetModState(KMOD_NONE);
    // The vertical bar leaves 366 pixels for the columns, so the largest offset is 450 - 366 = 84.
    EXPECT_EQ(t->scrollX, 450 - (W - 14)) << "clamped to the columns' width";
    EXPECT_EQ(t->rowAt(X + 5, Y + rh), 8) << "the first row below the header";
    EXPECT_EQ(t->rowAt(X + 5, Y + rh - 1), -1) << "the header is not a row";
}

TEST_F(TreeListTest, collapsingANodeThatFilledTheViewClampsTheOffset)
{
    GuiTreeListCtrl* t = tree();
    // The root has index 0, its children 1 to 50 and the last node 51.
    const int root = t->addNode(-1, 1, {"Viele"});
    for (int i = 0; i < 50; ++i)
        t->addNode(root, 100 + i, {"Kind " + std::to_string(i)});
    t->addNode(-1, 2, {"Danach"});
    // Index 50 is the last child. Selecting it scrolls it into view even though no event is asked
    // for, which gives the collapse an offset to clamp.
    t->setSelection(50, false);
    EXPECT_GT(t->scrollY, 0);
    t->setExpanded(root, false, true);
    EXPECT_EQ(t->scrollY, 0);
    EXPECT_EQ(t->contentHeight, 2 * rowHeight());
    EXPECT_EQ(t->selected, 50) << "a hidden node stays selected";
    // The selected node has no visible row now, so there is nothing to scroll to and the offset
    // must stay.
    t->ensureVisible();
    EXPECT_EQ(t->scrollY, 0);
    ASSERT_EQ(events(), 1u);
    expectEvent(0, GUI_EVENT_TREELIST_EXPANDED, 1);
    t->setExpanded(root, false, true);
    EXPECT_EQ(events(), 1u) << "an unchanged flag posts nothing";
}

// ---------------------------------------------------------------------------
// Paths and values

TEST_F(TreeListTest, nodePathEscapesSlashesAndBackslashes)
{
    GuiTreeListCtrl* t = tree();
    fill(t);
    // The text is C: and a single backslash. After the six sample nodes this one gets index 6, and
    // the next two get 7 and 8.
    const int drive = t->addNode(-1, 7, {"C:\\"});
    // A node without cells counts as having an empty name, and it still adds its own segment to a
    // path.
    const int unnamed = t->addNode(drive, 8, {});
    const int inside = t->addNode(unnamed, 9, {"x"});
    struct Case {
        int node;
        const char* path;
    };
    const Case cases[] = {
        {0, "Dokumente"},
        {1, "Dokumente/Bericht.docx"},
        {3, "Dokumente/Briefe/Brief an A\\/B"},
        {drive, "C:\\\\"},
        {unnamed, "C:\\\\/"},
        {inside, "C:\\\\//x"},
        {-1, ""},
        {999, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t->nodePath(c.node), c.path) << c.node;
    // The way back: each path must find the node it came from. The invalid indices are left out
    // because an empty path clears the selection instead of finding a node.
    for (const Case& c : cases) {
        if (c.node < 0 || c.node >= t->nodeCount())
            continue;
        EXPECT_TRUE(t->setValue(c.path)) << c.path;
        EXPECT_EQ(t->selected, c.node);
    }
    EXPECT_FALSE(t->setValue("Dokumente/Briefe/Brief an A/B")) << "the slash must be escaped";
    // This is one lone backslash, an escape with nothing after it.
    EXPECT_FALSE(t->setValue("C:\\"));
    // The trailing slash asks for a child with an empty name. Dokumente has none, while the same
    // form succeeded above for the unnamed node.
    EXPECT_FALSE(t->setValue("Dokumente/"));
    EXPECT_EQ(t->selected, inside) << "a failed setValue changes nothing";
}

TEST_F(TreeListTest, setValueExpandsCollapsedAncestorsOuterFirstThenSelects)
{
    GuiTreeListCtrl* t = tree();
    // These rows push the target far enough down that selecting it has to scroll.
    for (int i = 0; i < 20; ++i)
        t->addNode(-1, 100 + i, {"Vorher " + std::to_string(i)});
    const int outer = t->addNode(-1, 1, {"Außen"});
    const int middle = t->addNode(outer, 2, {"Mitte"});
    const int inner = t->addNode(middle, 3, {"Innen"});
    // Both ancestors are closed, so setValue has two levels to open. The 20 roots and Außen remain
    // as 21 rows.
    t->setExpanded(middle, false, false);
    t->setExpanded(outer, false, false);
    ASSERT_EQ(t->visibleRowCount(), 21);

    EXPECT_TRUE(t->setValue("Außen/Mitte/Innen"));
    ASSERT_EQ(events(), 3u);
    expectEvent(0, GUI_EVENT_TREELIST_EXPANDED, 1);
    expectEvent(1, GUI_EVENT_TREELIST_EXPANDED, 2);
    expectEvent(2, GUI_EVENT_TREELIST_SELECTED, 3);
    EXPECT_EQ(t->selected, inner);
    // Rows 0 to 19 are the roots added first, 20 is Außen, 21 is Mitte and 22 is Innen.
    EXPECT_EQ(t->visibleNodeAt(22), inner);
    const int top = 22 * rowHeight();
    // The view scrolls just far enough for the row's lower edge to meet the view's lower edge.
    EXPECT_EQ(t->scrollY, top + rowHeight() - t->viewHeight()) << "its row at the bottom of the view";

    // Again with the ancestors open: only the selection is posted.
    EXPECT_TRUE(t->setValue("Außen/Mitte/Innen"));
    EXPECT_EQ(events(), 4u);
    expectEvent(3, GUI_EVENT_TREELIST_SELECTED, 3);

    // An empty path is valid: it clears the selection, returns true and posts nothing.
    EXPECT_TRUE(t->setValue(""));
    EXPECT_EQ(t->selected, -1);
    // Filled beforehand, so the check shows that getValue overwrites the string when nothing is
    // selected.
    std::string value = "alt";
    EXPECT_TRUE(t->getValue(value));
    EXPECT_EQ(value, "");
    EXPECT_EQ(events(), 4u);
}

// ---------------------------------------------------------------------------
// Bad input

TEST_F(TreeListTest, invalidIndicesAndAnyTextGiveDefinedResults)
{
    GuiTreeListCtrl* t = tree();
    EXPECT_EQ(t->addNode(-5, 1, {"a"}), 0);
    // The first cell is not valid UTF-8, the second is very long and the fourth has no column. The
    // node must still be added.
    EXPECT_EQ(t->addNode(999, 2, {"\xFF\xFE", std::string(100000, 'x'), "", "vierte Zelle ohne Spalte"}), 1);
    EXPECT_EQ(t->addNode(INT_MIN, 3, {}), 2);
    EXPECT_EQ(t->visibleRowCount(), 3) << "all three are roots";
    // There are three nodes, three rows and three columns, so 3 is the first index past the end
    // for each of the lookups below.
    for (const int index : {-1, 3, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(index);
        t->setExpanded(index, false, true);
        t->setSelection(index, true);
        EXPECT_EQ(t->selected, -1);
        EXPECT_FALSE(t->isExpanded(index));
        EXPECT_EQ(t->nodeAt(index), nullptr);
        EXPECT_EQ(t->columnAt(index), nullptr);
        EXPECT_EQ(t->visibleNodeAt(index), -1);
        t->setColumnWidth(index, 5);
    }
    EXPECT_EQ(events(), 0u);
    // The widths are still 150 + 100 + 80, so setColumnWidth ignored the bad indices.
    EXPECT_EQ(t->columnsWidth(), 330);
    t->selected = 12345; // set from outside: readers check it
    EXPECT_EQ(t->selectedNode(), nullptr);
    EXPECT_EQ(t->selectedKey(), -1);
    drawWindow();
    // Selects the node with the invalid and very long cells, so the next draw shows it
    // highlighted.
    t->setSelection(1, false);
    drawWindow();
    // This splits into 100001 empty names. The unnamed root matches the first one but has no
    // children, so the search fails at the second.
    EXPECT_FALSE(t->setValue(std::string(100000, '/')));
    EXPECT_FALSE(t->setValue("\\"));
    t->clear();
    EXPECT_EQ(t->nodeCount(), 0);
    EXPECT_EQ(t->columnCount(), 3) << "columns stay";
    EXPECT_EQ(t->selected, -1);
}

TEST_F(TreeListTest, aDeepChainOfNodesNeedsNoDeepRecursion)
{
    GuiTreeListCtrl* t = tree();
    int parent = -1;
    std::string path;
    // Each node becomes the parent of the next, giving one chain of 50000 levels. Code that called
    // itself once per level would need as many stack frames.
    for (int i = 0; i < 50000; ++i) {
        parent = t->addNode(parent, i, {"n"});
        path += i ? "/n" : "n";
    }
    EXPECT_EQ(t->visibleRowCount(), 50000);
    EXPECT_EQ(t->nodeAt(parent)->depth, 49999);
    drawWindow();
    // The path has one segment per level, so both the lookup and the scroll to the last row have
    // to cope with the full depth.
    EXPECT_TRUE(t->setValue(path));
    EXPECT_EQ(t->selected, parent);
    // Closing the root hides the other 49999 nodes at once, and the offset left by setValue must
    // fall back to 0.
    t->setExpanded(0, false, false);
    EXPECT_EQ(t->visibleRowCount(), 1);
    EXPECT_EQ(t->scrollY, 0);
}
