// The search control: its embedded editor, the clear cross and the change flow.
#include "support/engine_fixture.h"
#include "text/gui_search_ctrl.h"

namespace {

const SDL_Color grey100{100, 100, 100, 255};

} // namespace

// The fixture puts a search control into the window and records its change callbacks, so tests can
// compare how often it fired and which text it held each time.
class SearchCtrlTest : public EngineTest {
protected:
    GuiSearchCtrl* addSearch(int x = 20, int y = 20, int w = 200, int h = 26)
    {
        auto* search = new GuiSearchCtrl(nullptr, 5, x, y, w, h, SDL_Color{255, 255, 255, 255}, defaultFace);
        root()->addChild(search);
        // The callback asks the control for its text instead of being handed it, so the recorded
        // list also shows that the new text is in place when the callback runs.
        search->onChange = [this, search] {
            ++changes;
            std::string value;
            search->getValue(value);
            seen.push_back(value);
        };
        return search;
    }
    // Grey pixels of the cross in the clear area.
    int crossPixels(const GuiSearchCtrl* s)
    {
        // The window is drawn first so that the count reflects the present state. For a control at
        // 20, 20 of 200 by 26 the area is x 206 to 214 and y 26 to 40.
        drawWindow();
        int count = 0;
        for (int py = s->y + 6; py <= s->y + s->height - 6; ++py)
            for (int px = s->x + s->width - 14; px <= s->x + s->width - 6; ++px)
                if (colourNear(readPixel(px, py), grey100, 3))
                    ++count;
        return count;
    }
    int changes = 0;
    std::vector<std::string> seen;
};

TEST_F(SearchCtrlTest, clickOnTheCrossClearsOnceAndLeavesTheCaretInTheEmptyField)
{
    GuiSearchCtrl* s = addSearch();
    // The text has to be wider than the editor, or there would be no scroll offset for the
    // clearing to reset.
    s->setValue("Apfelsinen und Äpfel aus dem Alten Land");
    ASSERT_EQ(changes, 1);
    EXPECT_GT(crossPixels(s), 4);
    root()->setFocus(s->editor.get());
    deliver(keyDown(SDLK_END)); // the end of the long text scrolls into view
    ASSERT_GT(s->editor->scrollX, 0);
    // The point 210, 30 lies in the clear area. One click must both empty the text and hand the
    // caret back, with a single change reported.
    click(s->x + s->width - 10, s->y + 10);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(seen.back(), "");
    EXPECT_EQ(s->editor->caretIndex, 0);
    EXPECT_EQ(s->editor->scrollX, 0) << "the caret stands in the field, not scrolled out of it";
    EXPECT_EQ(root()->focusObject, s->editor.get());
    EXPECT_EQ(engine->activeEditor, static_cast<IEditable*>(s->editor.get()));
    EXPECT_TRUE(s->editor->focused);
    // The control is marked for redrawing so that the pixels counted next show the empty field,
    // which has no cross.
    s->markDirty();
    EXPECT_EQ(crossPixels(s), 0);

    // The same place again with the field empty only focuses and places the caret.
    click(s->x + s->width - 10, s->y + 10);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(s->editor->caretIndex, 0);
    deliver(textInput("B"));
    std::string value;
    ASSERT_TRUE(s->getValue(value));
    EXPECT_EQ(value, "B");
    EXPECT_EQ(changes, 3);
}

TEST_F(SearchCtrlTest, typingAfterAClickAnywhereGoesIntoTheEditor)
{
    GuiSearchCtrl* s = addSearch();
    click(s->x + 5, s->y + 5); // on the magnifier
    EXPECT_EQ(root()->focusObject, s->editor.get());
    deliver(textInput("Bir"));
    deliver(textInput("ne"));
    // Shift+Left selects the final e and Backspace removes it. Selecting reports nothing, so the
    // list holds three texts for four inputs.
    deliver(keyDown(SDLK_LEFT, KMOD_LSHIFT));
    deliver(keyDown(SDLK_BACKSPACE));
    EXPECT_EQ(seen, (std::vector<std::string>{"Bir", "Birne", "Birn"}));

    // A caret move marks only the editor; the tick hands that on to the search control,
    // which draws the editor.
    s->dirty = false;
    deliver(keyDown(SDLK_LEFT));
    EXPECT_FALSE(s->dirty);
    s->tick(SDL_GetTicks());
    EXPECT_TRUE(s->dirty);
    EXPECT_FALSE(s->editor->dirty);
}

TEST_F(SearchCtrlTest, undoAndRedoInTheEditorReportLikeTyping)
{
    GuiSearchCtrl* s = addSearch();
    click(s->x + 50, s->y + 10);
    send(textInput("Kiwi"));
    send(keyDown(SDLK_z, KMOD_LCTRL));
    send(keyDown(SDLK_y, KMOD_LCTRL));
    EXPECT_EQ(seen, (std::vector<std::string>{"Kiwi", "", "Kiwi"}));
    s->setValue("Birne"); // an application's value is not undone
    send(keyDown(SDLK_z, KMOD_LCTRL));
    EXPECT_EQ(seen.back(), "Birne");
    EXPECT_EQ(changes, 4);
}

TEST_F(SearchCtrlTest, setValueWithTheCurrentTextFiresNothing)
{
    GuiSearchCtrl* s = addSearch();
    EXPECT_TRUE(s->setValue("Kiwi"));
    // Setting the same text again still returns true, but the callback stays silent.
    EXPECT_TRUE(s->setValue("Kiwi"));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(s->setValue(""));
    EXPECT_EQ(changes, 2);
}

TEST_F(SearchCtrlTest, editorSitsBetweenMagnifierAndCrossAndKeepsAWidthOfOne)
{
    // The editor is 40 narrower and 4 lower than the control, but at least 1 each way: 41 gives 1,
    // 40 would give 0 and is raised to 1, and 10 by 3 would give -30 by -1 and becomes 1 by 1.
    struct Case {
        int width, height, editorWidth, editorHeight;
    } cases[] = {{200, 26, 160, 22}, {41, 26, 1, 22}, {40, 26, 1, 22}, {10, 3, 1, 1}};
    for (const Case& k : cases) {
        GuiSearchCtrl* s = addSearch(30, 40, k.width, k.height);
        // The editor starts 20 to the right of and 2 below the control's corner at 30, 40,
        // whatever the size.
        EXPECT_EQ(s->editor->x, 50);
        EXPECT_EQ(s->editor->y, 42);
        EXPECT_EQ(s->editor->width, k.editorWidth) << k.width;
        EXPECT_EQ(s->editor->height, k.editorHeight) << k.height;
        EXPECT_EQ(s->editor->window, root());
        EXPECT_FALSE(s->editor->multiLine);
        s->setValue("Mango"); // lays out without trouble
        drawWindow();
        // Even an editor one pixel wide lays out the five letters of the text; the width drops
        // none.
        EXPECT_EQ(s->editor->glyphs.size(), 5u);
    }
}

TEST_F(SearchCtrlTest, drawsWhiteBoxGreyOutlineAndMagnifier)
{
    GuiSearchCtrl* s = addSearch(20, 20, 200, 26);
    EXPECT_COLOUR(pixelAt(s->x, s->y + 10), (SDL_Color{80, 80, 80, 255}));
    EXPECT_COLOUR(readPixel(s->x + s->width - 1, s->y + 13), (SDL_Color{80, 80, 80, 255}));
    EXPECT_COLOUR(readPixel(s->x + 100, s->y + s->height - 1), (SDL_Color{80, 80, 80, 255}));
    EXPECT_COLOUR(readPixel(s->x + 180, s->y + 12), (SDL_Color{255, 255, 255, 255}));
    const int cy = s->y + s->height / 2;
    EXPECT_COLOUR(readPixel(s->x + 15, cy), grey100); // vertex 0 of the circle
    EXPECT_COLOUR(readPixel(s->x + 10, cy - 5), grey100);
    EXPECT_COLOUR(readPixel(s->x + 10, cy), (SDL_Color{255, 255, 255, 255}));
    EXPECT_COLOUR(readPixel(s->x + 16, cy + 6), grey100); // on the handle
}

TEST_F(SearchCtrlTest, deletingTheControlWhileItsEditorHasFocusLeavesNoDanglingFocus)
{
    GuiSearchCtrl* s = addSearch();
    click(s->x + 50, s->y + 10);
    ASSERT_EQ(root()->focusObject, s->editor.get());
    s->deleteLater();
    // The deletion is run directly here, without an event to trigger it.
    root()->flushDeletes();
    EXPECT_EQ(root()->focusObject, nullptr);
    // The window's focus and the engine's active editor are separate pointers to the same editor,
    // so both have to be cleared when it goes.
    EXPECT_EQ(engine->activeEditor, nullptr);
    deliver(textInput("x")); // reaches nobody
}
