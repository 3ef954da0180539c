// The property grid in a real window with the demo's rows: toggling and events, the
// in-place editor (Return, Escape, focus loss, wheel), keys, the scroll bar, its pixels,
// shortened texts and the kept textures of the visible rows.
#include "lists/gui_pg_text_editor.h"
#include "lists/gui_property_grid.h"
#include "support/control_helpers.h"
#include "support/points.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

// These are the colours the drawing test expects back from the window. White is also the
// background passed to the grids, so a row without fill reads as white.
constexpr SDL_Color white{255, 255, 255, 255};
constexpr SDL_Color frame{80, 80, 80, 255};
constexpr SDL_Color category{210, 210, 210, 255};
constexpr SDL_Color selectedFill{190, 220, 255, 255};
constexpr SDL_Color rowLine{200, 200, 200, 255};
constexpr SDL_Color columnLine{120, 120, 120, 255};
constexpr SDL_Color track{230, 230, 230, 255};
constexpr SDL_Color thumb{180, 180, 180, 255};
constexpr SDL_Color stripFrame{140, 140, 140, 255};

// In the 700 by 400 window this rectangle ends at x 660 and y 320. That leaves room for a second
// control at y 330 and for a point outside the grid.
constexpr int GX = 20, GY = 20, GW = 640, GH = 300; // the demo grid's size
// The id comes back as the value of change events and is part of the editor's id, so row 2 gives 7
// * 1000 + 900 + 2 = 7902.
constexpr int gridId = 7;
constexpr int valueX = GX + 300; // inside the value column
constexpr int nameX = GX + 50;   // inside the name column

} // namespace

class PropertyGridTest : public ControlTest {
protected:
    PropertyGridTest() : ControlTest(700, 400) {}

    // Row 0 is the category, 1 Name, 2 Width, 3 Show Position and 4 Flow Type. The loop fills rows
    // 5 to 104, which makes 105 rows, far more than fit the height. A row added by a test
    // afterwards gets index 105.
    GuiPropertyGrid* demoGrid(int height = GH)
    {
        auto* grid = add<GuiPropertyGrid>(gridId, GX, GY, GW, height, white, defaultFont, defaultFace);
        grid->addCategory("Shape");
        grid->addText("Name", "QUORBEX");
        grid->addInt("Width", 120);
        grid->addBool("Show Position", true);
        grid->addChoice("Flow Type", {"None", "Constant", "Pulse"}, 1);
        for (int i = 0; i < 100; ++i)
            grid->addText("Eintrag " + std::to_string(i), "Dummy");
        return grid;
    }

    // The middle of a row on screen.
    static int rowMiddle(const GuiPropertyGrid* grid, int row)
    {
        return pointInRow(grid, grid->y - grid->scrollY, grid->rowHeight, row, 0).y;
    }

    std::string item(GuiPropertyGrid* grid, const char* name)
    {
        std::string value;
        // EXPECT is needed here because the ASSERT macros return without a value and would not
        // compile in a function that returns a string.
        EXPECT_TRUE(grid->getItemValue(name, value)) << name;
        return value;
    }

    // Only addresses are compared and the object is never read, so this may be asked about an
    // editor that has already been deleted.
    bool isChild(const GuiObject* object) const
    {
        const std::vector<GuiObject*> children = childrenOf(root());
        return std::find(children.begin(), children.end(), object) != children.end();
    }

    void expectChanged(std::size_t index, int row)
    {
        // The guard keeps the index below from running past the recorded events. It leaves only
        // this helper, so the calling test goes on after a failure.
        ASSERT_LT(index, events());
        const RecordedEvent& e = engine->widgetEvents[index];
        EXPECT_EQ(e.code, GUI_EVENT_PROPERTYGRID_CHANGED);
        EXPECT_EQ(e.value, gridId);
        EXPECT_EQ(e.extra, static_cast<std::uint64_t>(row));
    }

    // Opens the editor with a click on the row's value, then types over its text.
    GuiPGTextEditor* editRow(GuiPropertyGrid* grid, int row, const std::string& typed)
    {
        // The click must land in the value column, as a click on the name only selects. If the row
        // opens no editor the helper returns null, which callers have to check before they use the
        // result.
        click(valueX, rowMiddle(grid, row));
        auto* editor = grid->editor;
        if (!editor)
            return nullptr;
        // Ctrl+A selects the old text so that the input replaces it instead of being inserted. The
        // new text is still uncommitted when the helper returns.
        deliver(keyDown(SDLK_a, KMOD_CTRL));
        deliver(textInput(typed));
        return editor;
    }
};

// ---------------------------------------------------------------------------
// Values, toggling, events

TEST_F(PropertyGridTest, rightClickOnShowPositionTogglesItAndPostsRowThree)
{
    GuiPropertyGrid* grid = demoGrid();
    EXPECT_EQ(grid->rowHeight, TTF_FontHeight(defaultFont) + 6) << "raised to the font";
    EXPECT_EQ(item(grid, "Show Position"), "1");
    click(nameX, rowMiddle(grid, 3), SDL_BUTTON_RIGHT);
    EXPECT_EQ(grid->selected, 3);
    EXPECT_EQ(item(grid, "Show Position"), "1") << "the name column only selects";
    click(valueX, rowMiddle(grid, 3), SDL_BUTTON_RIGHT);
    EXPECT_EQ(item(grid, "Show Position"), "0");
    ASSERT_EQ(events(), 1u);
    expectChanged(0, 3);
    EXPECT_EQ(engine->widgetEvents[0].source, grid);

    click(valueX, rowMiddle(grid, 3)); // a left click does not toggle
    EXPECT_EQ(item(grid, "Show Position"), "0");
    EXPECT_EQ(grid->editor, nullptr);
    click(valueX, rowMiddle(grid, 1), SDL_BUTTON_RIGHT); // nor does a right click edit
    EXPECT_EQ(grid->editor, nullptr);
    EXPECT_EQ(events(), 1u);
}

TEST_F(PropertyGridTest, setItemValuePostsOnEverySuccessEvenWithoutAChange)
{
    GuiPropertyGrid* grid = demoGrid();
    // The third argument makes the row read-only, which is why the write to it further down is
    // refused.
    grid->addText("Fest", "x", true);
    // Width already holds 120, yet the call succeeds and posts its event for row 2.
    EXPECT_TRUE(grid->setItemValue("Width", "120"));
    expectChanged(0, 2);
    // Three reasons for refusal follow: text that is no integer, a category without a value, and a
    // read-only row.
    EXPECT_FALSE(grid->setItemValue("Width", "12.5"));
    EXPECT_FALSE(grid->setItemValue("Shape", "x"));
    EXPECT_FALSE(grid->setItemValue("Fest", "y"));
    EXPECT_EQ(events(), 1u) << "failures post nothing";
    // The raw write skips the type check, so an integer row takes letters.
    EXPECT_TRUE(grid->setRawValue("Width", "abc"));
    EXPECT_EQ(events(), 1u) << "nor does a raw write";
}

TEST_F(PropertyGridTest, flowTypePulseThenReturnWrapsToNone)
{
    GuiPropertyGrid* grid = demoGrid();
    // This call posts the first event itself, so the Return further down is event 1 and the total
    // is 2.
    ASSERT_TRUE(grid->setItemValue("Flow Type", "Pulse"));
    // The choices count from 0, so Pulse is index 2 of three. The next step would be 3 and wraps
    // to 0, None.
    EXPECT_EQ(grid->row(4)->choiceIndex, 2);
    click(nameX, rowMiddle(grid, 4));
    // Keys go to the focused object, so the click on the name has to give the grid the focus
    // before Return can reach it.
    ASSERT_EQ(root()->focusObject, grid);
    deliver(keyDown(SDLK_RETURN));
    EXPECT_EQ(item(grid, "Flow Type"), "None");
    ASSERT_EQ(events(), 2u);
    expectChanged(1, 4);
    deliver(keyDown(SDLK_KP_ENTER));
    EXPECT_EQ(item(grid, "Flow Type"), "Constant");
}

// ---------------------------------------------------------------------------
// The in-place editor

TEST_F(PropertyGridTest, lettersTypedIntoWidthAreStoredOnReturnAndReadBackUnchanged)
{
    GuiPropertyGrid* grid = demoGrid();
    click(valueX, rowMiddle(grid, 2));
    GuiPGTextEditor* editor = grid->editor;
    ASSERT_NE(editor, nullptr);
    EXPECT_STREQ(editor->className(), "GuiPGTextEditor");
    // The row index is added to the id, so editors of different rows of one grid have different
    // ids.
    EXPECT_EQ(editor->id, gridId * 1000 + 900 + 2);
    // The editor sits 2 pixels inside its cell on each side, which takes 4 off the width and
    // height. The width also leaves out the 14 pixels at the right edge that belong to the scroll
    // bar.
    EXPECT_EQ(editor->x, GX + grid->labelWidth + 2);
    EXPECT_EQ(editor->y, GY + 2 * grid->rowHeight + 2);
    EXPECT_EQ(editor->width, GW - 14 - grid->labelWidth - 4);
    EXPECT_EQ(editor->height, grid->rowHeight - 4);
    EXPECT_EQ(editor->text, "120");
    EXPECT_EQ(grid->editRow, 2);
    EXPECT_EQ(root()->focusObject, editor);
    EXPECT_TRUE(isChild(editor));

    deliver(keyDown(SDLK_a, KMOD_CTRL));
    // The editor stores what was typed without the integer check that setItemValue applies, so
    // letters end up in an integer row.
    deliver(textInput("zwölf"));
    // Typing changes only the editor's text. The row and the event wait for the commit.
    EXPECT_EQ(events(), 0u);
    deliver(keyDown(SDLK_RETURN));
    EXPECT_EQ(grid->rawValue("Width"), "zwölf");
    EXPECT_EQ(item(grid, "Width"), "zwölf");
    ASSERT_EQ(events(), 1u);
    expectChanged(0, 2);
    // The grid drops its pointer and takes the focus back while Return is handled. From here on
    // the local pointer may only be compared, not followed.
    EXPECT_EQ(grid->editor, nullptr);
    EXPECT_EQ(grid->editRow, -1);
    EXPECT_EQ(root()->focusObject, grid);
    EXPECT_FALSE(isChild(editor)) << "deleted after the event";
}

TEST_F(PropertyGridTest, unchangedCommitPostsNothingAndEscapeDiscards)
{
    GuiPropertyGrid* grid = demoGrid();
    click(valueX, rowMiddle(grid, 1));
    ASSERT_NE(grid->editor, nullptr);
    // Return closes the editor, but a text equal to the stored one counts as no change and posts
    // no event.
    deliver(keyDown(SDLK_RETURN));
    EXPECT_EQ(grid->editor, nullptr);
    EXPECT_EQ(events(), 0u);

    ASSERT_NE(editRow(grid, 1, "Verworfen"), nullptr);
    deliver(keyDown(SDLK_ESCAPE));
    EXPECT_EQ(grid->rawValue("Name"), "QUORBEX");
    EXPECT_EQ(grid->editor, nullptr);
    EXPECT_EQ(root()->focusObject, grid);
    EXPECT_EQ(events(), 0u);
    // Only the grid is left in the window, so both editors opened here are gone.
    EXPECT_EQ(root()->children.size(), 1u);
}

TEST_F(PropertyGridTest, movingTheFocusAwayStoresTheTypedText)
{
    GuiPropertyGrid* grid = demoGrid();
    auto* other = add<GuiPropertyGrid>(8, GX, 330, 300, 50, white, defaultFont, defaultFace);
    ASSERT_NE(editRow(grid, 1, "Neu"), nullptr);
    click(centreOf(other)); // another control
    EXPECT_EQ(grid->rawValue("Name"), "Neu");
    ASSERT_EQ(events(), 1u);
    expectChanged(0, 1);
    EXPECT_EQ(root()->focusObject, other);
    EXPECT_EQ(grid->editor, nullptr);

    // A press on another row's value: the old text is stored, the new editor opens.
    ASSERT_NE(editRow(grid, 1, "Noch neuer"), nullptr);
    click(valueX, rowMiddle(grid, 5));
    EXPECT_EQ(grid->rawValue("Name"), "Noch neuer");
    ASSERT_NE(grid->editor, nullptr);
    EXPECT_EQ(grid->editRow, 5);
    EXPECT_EQ(grid->editor->text, "Dummy");
    EXPECT_EQ(root()->children.size(), 3u) << "one editor at a time";
}

TEST_F(PropertyGridTest, wheelOverTheEditorScrollsTheGridAndStores)
{
    GuiPropertyGrid* grid = demoGrid();
    GuiPGTextEditor* editor = editRow(grid, 1, "Gerollt");
    ASSERT_NE(editor, nullptr);
    // The pointer is over the editor, not over bare grid, and the wheel step still has to reach
    // the grid. One step down moves the content by one row, and the open text is committed because
    // its row moves away.
    deliver(mouseWheel(editor->x + 5, editor->y + 5, -1));
    EXPECT_EQ(grid->scrollY, grid->rowHeight);
    EXPECT_EQ(grid->rawValue("Name"), "Gerollt");
    EXPECT_EQ(events(), 1u);
    EXPECT_EQ(grid->editor, nullptr);
    EXPECT_EQ(root()->focusObject, grid);
    EXPECT_FALSE(isChild(editor));

    deliver(mouseWheel(valueX, 100, 50)); // far past the top
    EXPECT_EQ(grid->scrollY, 0);
    deliver(mouseWheel(valueX, 100, -1000000)); // far past the end
    // The offset stays between 0 and the content height less the visible height.
    EXPECT_EQ(grid->scrollY, grid->contentHeight - GH);
}

TEST_F(PropertyGridTest, setItemValueOrClearCloseAnOpenEditorWithoutStoring)
{
    GuiPropertyGrid* grid = demoGrid();
    GuiPGTextEditor* editor = editRow(grid, 2, "99");
    ASSERT_NE(editor, nullptr);
    // Writing the value from code wins over the open editor: the typed 99 is dropped, and the
    // single event comes from this call.
    ASSERT_TRUE(grid->setItemValue("Width", "7"));
    EXPECT_EQ(grid->editor, nullptr);
    // The editor has been cut off from the grid but not yet deleted, so its field can still be
    // read. It goes once the next event has been delivered.
    EXPECT_EQ(editor->owner, nullptr);
    deliver(keyDown(SDLK_RETURN)); // reaches the detached editor, stores nothing
    EXPECT_EQ(grid->rawValue("Width"), "7");
    EXPECT_EQ(events(), 1u);
    EXPECT_FALSE(isChild(editor));

    ASSERT_NE(editRow(grid, 1, "weg"), nullptr);
    // Clearing drops the typed text as well, so the event count stays at 1.
    grid->clear();
    EXPECT_EQ(grid->editor, nullptr);
    EXPECT_EQ(grid->rowCount(), 0);
    click(valueX, 40); // no rows: nothing opens
    EXPECT_EQ(grid->editor, nullptr);
    EXPECT_EQ(events(), 1u);
}

TEST_F(PropertyGridTest, editorsOpenOnlyOnEditableRows)
{
    GuiPropertyGrid* grid = demoGrid();
    grid->addText("Fest", "x", true);
    // The rows are, in order: before the first, the category, the bool, the choice, the read-only
    // row, one past the end, and far past the end. The last index times the row height would
    // overflow an int, so the range has to be checked before any position is computed.
    for (int row : {-1, 0, 3, 4, 105, 106, 1 << 30}) {
        grid->beginEdit(row, nullptr);
        EXPECT_EQ(grid->editor, nullptr) << "row " << row;
    }
    grid->beginEdit(2, nullptr);
    GuiPGTextEditor* first = grid->editor;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(root()->focusObject, first);
    // Another row while the editor has the focus: the old one's focus loss stores
    // nothing and leaves the new one open.
    grid->beginEdit(1, nullptr);
    ASSERT_NE(grid->editor, nullptr);
    // No event has been delivered since the first editor opened, so it has not been freed and the
    // new one cannot share its address.
    EXPECT_NE(grid->editor, first);
    EXPECT_EQ(grid->editRow, 1);
    EXPECT_EQ(root()->focusObject, grid->editor);

    // A grid without a font face opens no editor, even on a row that is editable text.
    auto* faceless = add<GuiPropertyGrid>(8, GX, 330, 300, 50, white, defaultFont, nullptr);
    faceless->addText("a", "b");
    faceless->beginEdit(0, nullptr);
    EXPECT_EQ(faceless->editor, nullptr);
}

TEST_F(PropertyGridTest, deletingTheGridTakesItsEditorAlong)
{
    GuiPropertyGrid* grid = demoGrid();
    GuiPGTextEditor* editor = editRow(grid, 1, "x");
    ASSERT_NE(editor, nullptr);
    // This only marks the grid. The removal happens when the next event has been handled.
    grid->deleteLater();
    deliver(mouseMotion(5, 390)); // any event ends with the deferred deletions
    EXPECT_TRUE(root()->children.empty());
    EXPECT_EQ(root()->focusObject, nullptr);
    // Deleting the grid discards the typed text rather than committing it.
    EXPECT_EQ(events(), 0u);
}

// ---------------------------------------------------------------------------
// Keys and mouse selection

TEST_F(PropertyGridTest, keysMoveTheSelectionAndKeepItInView)
{
    // The row height is computed here the way the grid does it, because the height is needed
    // before the grid exists.
    const int ten = 10 * (TTF_FontHeight(defaultFont) + 6); // a ten-row page
    // The valid rows are 0 to 104. With nothing selected (-1) the four movement keys tried go to
    // row 0. Page down stops at the last row, so 100 goes to 104, while page up moves by ten only
    // where ten rows lie above: 12 goes to 2, but 3 stays at 3.
    const struct {
        int from;
        SDL_Keycode key;
        int to;
    } cases[] = {
        {-1, SDLK_DOWN, 0},        {-1, SDLK_UP, 0},     {-1, SDLK_PAGEDOWN, 0}, {-1, SDLK_PAGEUP, 0},
        {0, SDLK_UP, 0},           {5, SDLK_UP, 4},      {5, SDLK_DOWN, 6},      {104, SDLK_DOWN, 104},
        {3, SDLK_PAGEUP, 3},       {10, SDLK_PAGEUP, 0}, {12, SDLK_PAGEUP, 2},   {0, SDLK_PAGEDOWN, 10},
        {100, SDLK_PAGEDOWN, 104}, {50, SDLK_HOME, 0},   {5, SDLK_END, 104},     {7, SDLK_LEFT, 7},
    };
    GuiPropertyGrid* grid = demoGrid(ten);
    root()->setFocus(grid);
    for (const auto& c : cases) {
        // Each case starts afresh: the selection is set directly and the view is scrolled only as
        // far as the start row needs, so no case depends on the one before.
        grid->selected = c.from;
        grid->scrollY = 0;
        grid->ensureRowVisible(c.from);
        const int before = grid->scrollY;
        deliver(keyDown(c.key));
        EXPECT_EQ(grid->selected, c.to) << SDL_GetKeyName(c.key) << " from " << c.from;
        const int top = c.to * grid->rowHeight;
        // The selected row must lie fully inside the view. With rows of 22 pixels, row 104 starts
        // at 2288 and ends at 2310, so the offset must be between 2090 and 2288 for a view of 220.
        if (c.to != c.from) {
            EXPECT_LE(grid->scrollY, top) << SDL_GetKeyName(c.key) << " from " << c.from;
            EXPECT_GE(grid->scrollY + ten, top + grid->rowHeight) << SDL_GetKeyName(c.key) << " from " << c.from;
        } else {
            // A key that leaves the selection alone must not scroll either.
            EXPECT_EQ(grid->scrollY, before);
        }
    }
    EXPECT_EQ(events(), 0u) << "selection changes post nothing";
}

TEST_F(PropertyGridTest, returnOpensTheEditorAndKeysWaitWhileItIsOpen)
{
    GuiPropertyGrid* grid = demoGrid();
    // Clicking the name selects the row without opening an editor, so the editor found below comes
    // from Return.
    click(nameX, rowMiddle(grid, 2));
    deliver(keyDown(SDLK_RETURN));
    ASSERT_NE(grid->editor, nullptr);
    EXPECT_EQ(grid->editRow, 2);
    root()->setFocus(grid); // commits the unchanged text
    EXPECT_EQ(grid->editor, nullptr);
    click(nameX, rowMiddle(grid, 0));
    deliver(keyDown(SDLK_RETURN)); // a category: nothing
    EXPECT_EQ(grid->editor, nullptr);
    EXPECT_EQ(events(), 0u);
}

// A large row height stands in for millions of rows: 105 rows of 2^25 pixels pass the
// int range. The content stops at half of it, as the list's does, and the rows beyond
// it are scrolled to and edited without wrapping around.
TEST_F(PropertyGridTest, rowsPastTheIntRangeScrollAndEditWithoutWrapping)
{
    constexpr int half = INT_MAX / 2;
    GuiPropertyGrid* grid = demoGrid();
    grid->setRowHeight(1 << 25);
    EXPECT_EQ(grid->contentHeight, half);
    grid->ensureRowVisible(20);
    EXPECT_EQ(grid->scrollY, (21 << 25) - GH) << "a row within the content, scrolled to from above";

    root()->setFocus(grid);
    deliver(keyDown(SDLK_END));
    EXPECT_EQ(grid->selected, 104);
    EXPECT_EQ(grid->scrollY, half - GH) << "as far as the content goes";
    drawWindow();
    ASSERT_TRUE(grid->scrollBar.visible);
    EXPECT_EQ(grid->scrollBar.thumb.y + grid->scrollBar.thumb.h, GY + GH) << "the thumb at the end of the track";

    deliver(keyDown(SDLK_RETURN));
    ASSERT_NE(grid->editor, nullptr);
    EXPECT_GT(grid->editor->y, GY + GH) << "the row lies below the view, and so does its editor";
}

TEST_F(PropertyGridTest, pressesSelectRowsAndBelowTheLastRowSelectNone)
{
    // Two rows leave most of the height empty, which gives the test a place below the last row and
    // a grid that needs no scroll bar.
    auto* grid = add<GuiPropertyGrid>(gridId, GX, GY, GW, GH, white, defaultFont, defaultFace);
    grid->addCategory("Shape");
    grid->addText("Name", "QUORBEX");
    click(nameX, rowMiddle(grid, 0));
    EXPECT_EQ(grid->selected, 0) << "categories can be selected";
    click(valueX, rowMiddle(grid, 1));
    EXPECT_EQ(grid->selected, 1);
    ASSERT_NE(grid->editor, nullptr);
    // Row 5 does not exist, so this press falls below the content. It clears the selection and
    // closes the editor opened just before.
    click(valueX, rowMiddle(grid, 5));
    EXPECT_EQ(grid->selected, -1);
    EXPECT_EQ(grid->editor, nullptr);
    EXPECT_FALSE(grid->scrollBar.visible);
    click(GX + GW - 5, 100); // the bar's strip without a bar
    EXPECT_EQ(grid->scrollY, 0);
}

TEST_F(PropertyGridTest, scrollBarPagesByTheHeightAndDragsToTheEnd)
{
    GuiPropertyGrid* grid = demoGrid();
    const int maxScroll = grid->contentHeight - GH;
    // The bar is placed while drawing, so its thumb is read only after a draw.
    drawWindow();
    ASSERT_TRUE(grid->scrollBar.visible);
    const SDL_Rect t = grid->scrollBar.thumb;
    // The strip takes the last 14 pixels, x 646 to 659. Its frame uses one on each side, which
    // leaves 12 for the thumb, starting at 647.
    EXPECT_EQ(t.x, GX + GW - 13);
    EXPECT_EQ(t.w, 12);
    // The thumb is to the track as the view is to the content. With 105 rows of 22 pixels the
    // content is 2310 high, and 300 * 300 / 2310 rounds to 39.
    EXPECT_EQ(t.h, static_cast<int>(std::lround(300.0 * 300 / grid->contentHeight)));
    click(GX + GW - 7, GY + GH - 10);
    EXPECT_EQ(grid->scrollY, GH) << "one page";
    click(GX + GW - 7, GY + 2);
    EXPECT_EQ(grid->scrollY, 0);

    // The clicks have changed the offset since the last draw, so the bar is placed again before
    // its thumb position is used.
    grid->placeScrollBar();
    const int thumbY = grid->scrollBar.thumb.y + 5;
    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, GX + GW - 7, thumbY));
    EXPECT_TRUE(grid->scrollBar.dragging);
    // The drag goes on with the pointer far outside the window, and the offset is held at its
    // limits.
    deliver(mouseMotion(GX + GW - 7, thumbY + 1000));
    EXPECT_EQ(grid->scrollY, maxScroll);
    deliver(mouseMotion(GX + GW - 7, -1000));
    EXPECT_EQ(grid->scrollY, 0);
    deliver(mouseButton(SDL_MOUSEBUTTONUP, GX + GW - 7, -1000));
    EXPECT_FALSE(grid->scrollBar.dragging);
    // Once the button is up, moving the pointer no longer scrolls.
    deliver(mouseMotion(GX + GW - 7, thumbY + 200));
    EXPECT_EQ(grid->scrollY, 0);

    // Twenty pages are more than enough: at 22 pixels a row there are 2010 to scroll, which the
    // seventh page of 300 reaches.
    for (int i = 0; i < 20; ++i)
        click(GX + GW - 7, GY + GH - 2);
    EXPECT_EQ(grid->scrollY, maxScroll) << "paging stops at the end";
}

// ---------------------------------------------------------------------------
// Drawing

TEST_F(PropertyGridTest, drawsRowsColumnsAndTheBar)
{
    GuiPropertyGrid* grid = demoGrid();
    // Row 2 is selected through its name so that its fill can be checked without an editor
    // covering the value.
    click(nameX, rowMiddle(grid, 2));
    drawWindow();
    const int rh = grid->rowHeight;
    EXPECT_COLOUR(readPixel(GX, 100), frame);
    EXPECT_COLOUR(readPixel(100, GY + GH - 1), frame);
    EXPECT_COLOUR(readPixel(150, GY + 5), category);
    // The separator is the last pixel line of a row, so it counts towards the row height.
    EXPECT_COLOUR(readPixel(150, GY + rh - 1), rowLine);
    EXPECT_COLOUR(readPixel(600, GY + rh + 5), white);
    EXPECT_COLOUR(readPixel(150, GY + 2 * rh + 5), selectedFill);
    EXPECT_COLOUR(readPixel(600, GY + 2 * rh + 5), selectedFill) << "the whole row";
    // The column line runs through the category row too, and at the bottom it lies over the frame.
    EXPECT_COLOUR(readPixel(GX + grid->labelWidth, GY + 5), columnLine);
    EXPECT_COLOUR(readPixel(GX + grid->labelWidth, GY + GH - 1), columnLine);
    EXPECT_COLOUR(readPixel(GX + GW - 14, 150), stripFrame);
    EXPECT_COLOUR(readPixel(GX + GW - 1, 150), stripFrame);
    EXPECT_COLOUR(readPixel(GX + GW - 7, GY), stripFrame);
    EXPECT_COLOUR(readPixel(GX + GW - 7, GY + 10), thumb);
    EXPECT_COLOUR(readPixel(GX + GW - 7, 150), track);
    EXPECT_COLOUR(readPixel(GX + GW - 15, 150), white) << "rows stop before the strip";
    EXPECT_COLOUR(readPixel(GX + GW / 2, GY + GH), SDL_Color(200, 200, 200, 255)) << "nothing below the grid";

    // Names from x + 6, values from x + labelWidth + 7, within their rows.
    const SDL_Rect name = textBounds({GX + 1, GY + rh, grid->labelWidth - 2, rh - 1});
    const SDL_Rect value = textBounds({GX + grid->labelWidth + 1, GY + rh, 300, rh - 1});
    ASSERT_GT(name.w, 0);
    ASSERT_GT(value.w, 0);
    // Glyphs need not begin exactly at their origin, hence the tolerance of 2.
    EXPECT_NEAR(name.x, GX + 6, 2);
    EXPECT_NEAR(value.x, GX + grid->labelWidth + 7, 2);
    EXPECT_GE(value.y, GY + rh + 4);
}

TEST_F(PropertyGridTest, longTextsEndInDotsWithinTheirColumnAndNarrowColumnsShowNothing)
{
    auto* grid = add<GuiPropertyGrid>(gridId, GX, GY, GW, GH, white, defaultFont, defaultFace);
    const std::string longName = "Eine sehr lange Eigenschaft mit noch mehr Wörtern";
    grid->addText(longName, std::string(100000, 'W'));
    // The bytes FF and FE never occur in valid UTF-8, and E4 would need continuation bytes that do
    // not follow.
    grid->addText("\xFF\xFE kaputt", std::string(100000, '\xE4'));
    grid->addText("", "");
    drawWindow();
    const int rh = grid->rowHeight;
    const SDL_Rect name = textBounds({GX + 1, GY + 1, grid->labelWidth - 1, rh - 2});
    ASSERT_GT(name.w, 0);
    // The name starts at x + 6 and may be labelWidth - 16 wide, so it ends at least 10 pixels
    // before the column line.
    EXPECT_LE(name.x + name.w, GX + 6 + grid->labelWidth - 16);
    // Together with its start at labelWidth + 7, a value may reach 624 pixels into the grid
    // whatever the label width, 2 short of the strip at 626.
    const int valueMax = GW - 14 - grid->labelWidth - 4 - 5;
    const SDL_Rect value = textBounds({GX + grid->labelWidth + 1, GY + 1, GW - 15 - grid->labelWidth, rh - 2});
    ASSERT_GT(value.w, 0);
    EXPECT_LE(value.x + value.w, GX + grid->labelWidth + 7 + valueMax);
    EXPECT_GT(value.x + value.w, GX + grid->labelWidth + 7 + valueMax - 20) << "the longest prefix that fits";

    const SDL_Rect broken = textBounds({GX + 1, GY + rh + 1, GW - 15, rh - 2});
    EXPECT_GT(broken.w, 0) << "invalid UTF-8 is drawn with replacement glyphs";
    EXPECT_LE(broken.x + broken.w, GX + grid->labelWidth + 7 + valueMax);

    // The label is now 622 wide, so the width for values becomes 640 - 14 - 622 - 9 = -5. A
    // negative width must yield no text at all.
    grid->setLabelWidth(GW - 18); // the value column has less than nothing left
    drawWindow();
    EXPECT_EQ(textBounds({GX + grid->labelWidth + 1, GY + 1, 12, rh - 2}).w, 0);
}

TEST_F(PropertyGridTest, anIdleRedrawRendersNoTextAndRowsScrolledOutReleaseTheirs)
{
    GuiPropertyGrid* grid = demoGrid();
    drawWindow();
    // The count is taken after the first draw, when the visible rows have their textures.
    // Rendering a text again would release the old texture and raise it.
    const std::size_t before = pendingTextureReleases(renderer());
    drawWindow();
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before);

    deliver(mouseWheel(valueX, 100, -3)); // rows 0 to 2 leave: "Shape", two names, two values
    drawWindow();
    EXPECT_EQ(grid->scrollY, 3 * grid->rowHeight);
    // The category has only a name texture, and the two rows below it have a name and a value
    // each: 1 + 2 + 2 = 5.
    EXPECT_EQ(pendingTextureReleases(renderer()), before + 5);
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before + 5);
}
