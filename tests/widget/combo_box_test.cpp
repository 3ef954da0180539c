// The combo box in a real window: its drawing (text cut before the arrow, the arrow's
// pixels, the arrow kept per renderer), selection and its events, the keys, and the
// drop-down as a popup of the window.
#include "core/draw_text.h"
#include "engine/vez_iravav.h"
#include "lists/combo_arrow.h"
#include "lists/gui_combo_box.h"
#include "support/control_helpers.h"
#include "support/points.h"
#include "support/probe_widget.h"

#include <climits>
#include <string>

namespace {

// Tests compare pixels with these colours. The box is built with fieldGrey and black, while
// arrowGrey and border are colours the control comes up with itself, so they change here if its
// drawing does.
constexpr SDL_Color fieldGrey{240, 240, 240, 255};
constexpr SDL_Color arrowGrey{225, 225, 225, 255}; // the field's colour, 15 darker
constexpr SDL_Color border{80, 80, 80, 255};
constexpr SDL_Color black{0, 0, 0, 255};
constexpr SDL_Color selectionBlue{0, 120, 215, 255};
// The field covers x 10 to 289 and y 100 to 123. The separator is at 10 + 280 - 18 = 272, which
// leaves 17 columns, 273 to 289, to its right; the regions read for the arrow have that width.
constexpr int X = 10, Y = 100, W = 280, H = 24;
constexpr int arrowX = X + W - 18; // the separator

// The limit of 40 lets slightly blended black through but rejects the outline's 80, so the border
// never counts as part of the arrow.
bool isBlack(SDL_Color c) { return c.r < 40 && c.g < 40 && c.b < 40; }
// Worked out from the font and not asked of the list, so that a change of the list's row height
// shows up as misplaced clicks, colours and scroll offsets.
int rowHeight() { return TTF_FontLineSkip(defaultFont) + 4; }

} // namespace

class ComboBoxTest : public ControlTest {
protected:
    // The demo's combo box, with items "Eintrag 0" … keyed 10, 11, …
    GuiComboBox* combo(int items = 5, int x = X, int y = Y, int w = W, int h = H)
    {
        // The 100 is the id that expectChange() looks for in an event's value, and the final 150
        // is the height the drop-down opens with. Both are repeated as plain numbers in the tests.
        auto* c = add<GuiComboBox>(100, x, y, w, h, fieldGrey, black, defaultFont, 150);
        for (int i = 0; i < items; ++i)
            c->addItem(10 + i, "Eintrag " + std::to_string(i));
        return c;
    }

    void press(SDL_Point at) { deliver(mouseButton(SDL_MOUSEBUTTONDOWN, at)); }
    // On the field's text, left of the arrow.
    static SDL_Point onField(const GuiComboBox* c) { return pointIn(c, 20, 10); }
    void key(SDL_Keycode k) { deliver(keyDown(k)); }

    // The index counts the recorded events from 0. A failed ASSERT_GT leaves only this helper, not
    // the calling test; it is there to keep the lookup below within the recorded events.
    void expectChange(std::size_t index, GuiComboBox* c, int key)
    {
        ASSERT_GT(events(), index);
        const RecordedEvent& e = engine->widgetEvents[index];
        EXPECT_EQ(e.code, GUI_EVENT_COMBOBOX_CHANGED);
        EXPECT_EQ(e.value, 100);
        // The event carries the key of the chosen item, not its index: with the items of combo(),
        // index 3 is reported as 13.
        EXPECT_EQ(e.extra, static_cast<std::uint64_t>(key));
        EXPECT_EQ(e.source, c);
    }
};

// ---------------------------------------------------------------------------
// Drawing

TEST_F(ComboBoxTest, arrowSitsFivePixelsRightOfTheSeparatorAndEightBelowTheTop)
{
    combo();
    drawWindow();
    EXPECT_COLOUR(readPixel(arrowX, Y + 5), border) << "separator";
    EXPECT_COLOUR(readPixel(arrowX + 2, Y + 2), arrowGrey);
    EXPECT_COLOUR(readPixel(X, Y + 5), border) << "outline";
    // The image's first row is empty; the triangle is 9 wide in its second row and
    // comes to a point in its sixth.
    const PixelRegion area = readRegion(renderer(), {arrowX + 1, Y + 1, 17, H - 2});
    // The bounds come back in window coordinates, as at() takes them too, so they can be compared
    // with arrowX and Y directly.
    const SDL_Rect triangle = area.boundsOf(isBlack);
    EXPECT_EQ(triangle.x, arrowX + 5);
    // The arrow image begins at y 108 and its first row is empty, so black starts at 109. Five
    // rows then end at 113, where the point sits at x 281, the middle of 277 to 285.
    EXPECT_EQ(triangle.y, Y + 8 + 1);
    EXPECT_EQ(triangle.w, 9);
    EXPECT_EQ(triangle.h, 5);
    EXPECT_TRUE(isBlack(area.at(arrowX + 9, Y + 13))) << "the point";
    EXPECT_FALSE(isBlack(area.at(arrowX + 8, Y + 13)));
    EXPECT_COLOUR(area.at(arrowX + 5, Y + 10), arrowGrey) << "below the wide row's left end";
}

TEST_F(ComboBoxTest, noArrowUnderFivePixelsAndASmallBoxScalesItDown)
{
    // Heights of 4 and 10 lie on either side of the limit of five pixels. The boxes are at y 20
    // and y 60, so the two regions read below cannot overlap.
    combo(1, X, 20, W, 4);
    combo(1, X, 60, W, 10);
    drawWindow();
    // Bounds with no matching pixel have a width of 0, which is how the missing arrow is
    // recognised.
    EXPECT_EQ(readRegion(renderer(), {arrowX + 1, 20, 17, 4}).boundsOf(isBlack).w, 0);
    const SDL_Rect scaled = readRegion(renderer(), {arrowX + 1, 60, 17, 10}).boundsOf(isBlack);
    ASSERT_GT(scaled.w, 0);
    EXPECT_LE(scaled.w, 6) << "9 × 6/9, rounded";
    // The limits allow half of the 6 pixels on each side of the middle: from column 281 - 3 = 278
    // on, and down to row 60 + 5 + 3 = 68.
    EXPECT_GE(scaled.x, arrowX + 9 - 3);
    EXPECT_LE(scaled.y + scaled.h, 60 + 5 + 3);
}

TEST_F(ComboBoxTest, selectedTextStartsThreePixelsInAndIsCutBeforeTheArrow)
{
    GuiComboBox* c = combo(0);
    // The first item added to an empty box becomes the selection, so "Kurz" is drawn without a
    // call of setSelection().
    c->addItem(1, "Kurz");
    c->addItem(2, std::string(40, 'W'));
    drawWindow();
    const SDL_Rect shortText = textBounds({X + 1, Y + 1, arrowX - X - 1, H - 2});
    ASSERT_GT(shortText.w, 0);
    // The tolerance covers the empty space a glyph may have at its left side; the text itself
    // starts at X + 3.
    EXPECT_NEAR(shortText.x, X + 3, 2);
    EXPECT_NEAR(shortText.y + shortText.h / 2.0, Y + H / 2.0, 3);
    c->setSelection(1, false);
    drawWindow();
    const SDL_Rect longText = textBounds({X + 1, Y + 1, arrowX - X - 1, H - 2});
    // The text has 280 - 18 - 6 = 256 columns from x 13 on, so its last one is 268 and three
    // columns stay free before the separator at 272.
    const int lastColumn = X + 3 + (W - 18 - 6) - 1;
    EXPECT_LE(longText.x + longText.w - 1, lastColumn);
    // The lower limit matters as much as the upper one: text shrunk or ended well before the edge
    // would pass the check above and fail here.
    EXPECT_GE(longText.x + longText.w - 1, lastColumn - 3) << "cut, not scaled down";
}

TEST_F(ComboBoxTest, idleRedrawRendersNoTextAgain)
{
    GuiComboBox* c = combo(30);
    drawWindow();
    c->openDropDown();
    drawWindow();
    // The count is taken after both the field and the open list have been drawn once, so their
    // first text rendering is not part of the comparison. A text texture replaced later would add
    // to it.
    const std::size_t before = pendingTextureReleases(renderer());
    c->markDirty();
    // The list is marked as well because it is drawn as an object of its own. Without the marks a
    // redraw could skip both, and the equal count would prove nothing.
    c->dropDown()->markDirty();
    drawWindow();
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before);
}

TEST_F(ComboBoxTest, arrowIsMadeOncePerRendererAndGoesWithItsWindow)
{
    combo();
    drawWindow();
    drawWindow();
    // Kept as a reference, so the counts further down see entries that come and go after this
    // line.
    const auto& cache = comboArrowCache();
    // Has to be fatal: the at() below needs the entry to exist.
    ASSERT_EQ(cache.count(renderer()), 1u);
    const ComboArrow& arrow = cache.at(renderer());
    EXPECT_NE(arrow.texture, nullptr);
    EXPECT_EQ(arrow.width, 9);
    EXPECT_EQ(arrow.height, 9);

    AppWindow* second = engine->createWindow("Zweites", 0, 0, 300, 100, SDL_WINDOW_SHOWN, fieldGrey);
    ASSERT_NE(second, nullptr);
    SDL_Renderer* secondRenderer = second->renderer.get();
    second->root->addChild(new GuiComboBox(nullptr, 1, 5, 5, 200, 24, fieldGrey, black, defaultFont, 50));
    // Draws the second window's tree directly with its own renderer, which is what puts the second
    // arrow into the cache.
    second->root->draw(secondRenderer);
    EXPECT_EQ(cache.count(secondRenderer), 1u);
    // Taken after the second arrow exists and compared as a difference, so the test does not
    // depend on how many entries there are in total.
    const std::size_t entries = cache.size();
    // After this call neither second nor secondRenderer may be used. The check therefore goes by
    // the cache's size and does not look up the old renderer's address, which could be given out
    // again.
    ASSERT_TRUE(engine->destroyWindow(second->id));
    EXPECT_EQ(cache.size(), entries - 1);
    EXPECT_EQ(cache.count(renderer()), 1u) << "the other window keeps its arrow";
}

// ---------------------------------------------------------------------------
// Selection and events

TEST_F(ComboBoxTest, firstItemIsSelectedSilentlyAndSetValuePostsEvenForTheSameItem)
{
    GuiComboBox* c = combo(3);
    EXPECT_EQ(c->selected, 0);
    EXPECT_EQ(c->selectedText(), "Eintrag 0");
    EXPECT_EQ(events(), 0u);

    // Item 0 is already selected, yet each successful setValue() posts. Callers cannot take the
    // event as proof that the selection differs from before.
    EXPECT_TRUE(c->setValue("Eintrag 0"));
    EXPECT_TRUE(c->setValue("Eintrag 0"));
    ASSERT_EQ(events(), 2u);
    expectChange(0, c, 10);
    expectChange(1, c, 10);

    // An unknown text returns false and leaves the selection alone, whereas the empty text below
    // succeeds and removes it.
    EXPECT_FALSE(c->setValue("Eintrag 9"));
    EXPECT_EQ(c->selected, 0);
    EXPECT_TRUE(c->setValue(""));
    EXPECT_EQ(c->selected, -1);
    EXPECT_EQ(c->selectedText(), "");
    EXPECT_EQ(c->selectedKey(), -1);
    EXPECT_EQ(events(), 2u) << "neither a failure nor the empty text posts";
    // Starts with other text so that the empty result shows getValue() really wrote to it; it
    // returns true even with nothing selected.
    std::string value = "alt";
    EXPECT_TRUE(c->getValue(value));
    EXPECT_EQ(value, "");

    c->addItem(20, "Neu");
    EXPECT_EQ(c->selected, 0) << "with nothing selected, adding selects item 0";
    EXPECT_EQ(events(), 2u);
}

TEST_F(ComboBoxTest, setSelectionAndSelectByKeyPostOnlyWhenAskedAndForValidItems)
{
    GuiComboBox* c = combo(5);
    c->setSelection(2, false);
    EXPECT_EQ(c->selected, 2);
    EXPECT_EQ(events(), 0u);
    // With five items the valid indexes are 0 to 4, so 5 is the first one past the end. An invalid
    // index clears the selection instead of keeping it, and posts nothing although an event was
    // asked for.
    for (const int index : {-1, 5, INT_MAX, INT_MIN}) {
        c->setSelection(index, true);
        EXPECT_EQ(c->selected, -1) << index;
    }
    EXPECT_EQ(events(), 0u);
    c->selectByKey(13, true);
    EXPECT_EQ(c->selected, 3);
    expectChange(0, c, 13);
    // Unlike setSelection() with a bad index, a key that no item has keeps the current selection.
    c->selectByKey(99, true);
    EXPECT_EQ(c->selected, 3);
    EXPECT_EQ(events(), 1u);
}

// ---------------------------------------------------------------------------
// Keys

struct KeyCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores only.
    const char* what;
    bool focused;
    int selectedBefore;
    SDL_Keycode key;
    bool opens;
    int selectedAfter;
    bool posts;
};

class ComboBoxKeys : public ComboBoxTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ComboBoxKeys, keysOfAClosedComboBox)
{
    const KeyCase& k = GetParam();
    GuiComboBox* c = combo(5);
    // A selectedBefore of -1 is an invalid index and so gives the state with nothing selected.
    // Passing false keeps this step out of the event count checked at the end.
    c->setSelection(k.selectedBefore, false);
    if (k.focused)
        root()->setFocus(c);
    key(k.key);
    EXPECT_EQ(c->dropDown() != nullptr, k.opens);
    EXPECT_EQ(c->isOpen, k.opens);
    EXPECT_EQ(c->selected, k.selectedAfter);
    EXPECT_EQ(events(), k.posts ? 1u : 0u);
}

// Up moves the selection in the closed box only when there is an item before it: 3 becomes 2 and
// posts, while 0 and -1 stay. The keys that open the list leave both selection and events
// untouched.
INSTANTIATE_TEST_SUITE_P(Keys, ComboBoxKeys,
                         ::testing::Values(KeyCase{"upAtTheFirstItemDoesNothing", true, 0, SDLK_UP, false, 0, false},
                                           KeyCase{"upWithNothingSelectedDoesNothing", true, -1, SDLK_UP, false, -1,
                                                   false},
                                           KeyCase{"upSelectsThePreviousItem", true, 3, SDLK_UP, false, 2, true},
                                           KeyCase{"downOpensRatherThanMoving", true, 1, SDLK_DOWN, true, 1, false},
                                           KeyCase{"returnOpens", true, 1, SDLK_RETURN, true, 1, false},
                                           KeyCase{"spaceOpens", true, 1, SDLK_SPACE, true, 1, false},
                                           KeyCase{"otherKeysAreIgnored", true, 1, SDLK_a, false, 1, false},
                                           KeyCase{"unfocusedIgnoresKeys", false, 3, SDLK_UP, false, 3, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------------------
// The drop-down

TEST_F(ComboBoxTest, clickOpensTheDropDownBelowWithTheCurrentItemSelected)
{
    GuiComboBox* c = combo(5);
    c->setSelection(2, false);
    press(onField(c));
    GuiComboBoxDropDown* list = c->dropDown();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(c->isOpen);
    EXPECT_TRUE(c->focused);
    EXPECT_STREQ(list->className(), "GuiComboBoxDropDown");
    EXPECT_EQ(root()->activePopup, list);
    EXPECT_EQ(list->owner, c);
    EXPECT_EQ(list->rect().x, X);
    EXPECT_EQ(list->rect().y, Y + H);
    EXPECT_EQ(list->width, W);
    EXPECT_EQ(list->height, 150);
    ASSERT_EQ(list->itemCount(), 5);
    EXPECT_EQ(list->itemAt(4)->key, 14);
    EXPECT_EQ(list->selected, 2);
    deliver(mouseButton(SDL_MOUSEBUTTONUP, onField(c)));
    EXPECT_EQ(c->dropDown(), list) << "the release keeps it open";
    drawWindow();
    EXPECT_COLOUR(readPixel(X + W - 3, Y + H + 2 * rowHeight() + 1), selectionBlue);
    EXPECT_EQ(events(), 0u);
}

TEST_F(ComboBoxTest, openingScrollsTheCurrentItemIntoView)
{
    GuiComboBox* c = combo(100);
    c->setSelection(60, false);
    c->openDropDown();
    GuiComboBoxDropDown* list = c->dropDown();
    ASSERT_NE(list, nullptr);
    // Scrolled just far enough for the lower edge of item 60 to meet the lower edge of the list.
    // With rows of 20 pixels, for example, that is 61 × 20 - 150 = 1070, and the last visible
    // line, 1070 + 149 = 1219, falls in row 60.
    EXPECT_EQ(list->scrollY, 61 * list->rowHeight - 150);
    EXPECT_EQ(list->rowAt(X + 5, Y + H + 149), 60);
}

TEST_F(ComboBoxTest, pressOnTheSelectedRowLeavesItOpenAndAnotherRowChoosesAndCloses)
{
    GuiComboBox* c = combo(5);
    c->openDropDown();
    GuiComboBoxDropDown* list = c->dropDown();
    ASSERT_NE(list, nullptr);
    press(rowPoint(list, 0, 20)); // already selected
    EXPECT_NE(c->dropDown(), nullptr);
    EXPECT_EQ(events(), 0u);
    const SDL_Point row3 = rowPoint(list, 3, W - 20);
    press(row3);
    EXPECT_EQ(c->dropDown(), nullptr);
    EXPECT_FALSE(c->isOpen);
    EXPECT_TRUE(root()->popups.empty());
    EXPECT_EQ(c->selected, 3);
    ASSERT_EQ(events(), 1u);
    expectChange(0, c, 13);
    deliver(mouseButton(SDL_MOUSEBUTTONUP, row3));
    EXPECT_EQ(c->dropDown(), nullptr);
}

TEST_F(ComboBoxTest, pressBelowTheRowsOrOnTheBarLeavesItOpen)
{
    GuiComboBox* few = combo(2);
    few->openDropDown();
    press(pointIn(few->dropDown(), 20, 140));
    EXPECT_NE(few->dropDown(), nullptr);
    few->closeDropDown();

    GuiComboBox* many = combo(100, X, 20, W, H);
    many->openDropDown();
    ASSERT_TRUE(many->dropDown()->verticalBar.visible);
    press(pointIn(many->dropDown(), W - 5, 140)); // the bar's track
    EXPECT_NE(many->dropDown(), nullptr);
    EXPECT_GT(many->dropDown()->scrollY, 0);
    EXPECT_EQ(many->selected, 0);
    EXPECT_EQ(events(), 0u);
}

TEST_F(ComboBoxTest, escapeKeepsTheOldSelectionAndReturnChoosesEvenTheSameOne)
{
    GuiComboBox* c = combo(5);
    c->setSelection(1, false);
    root()->setFocus(c);
    key(SDLK_DOWN);
    ASSERT_NE(c->dropDown(), nullptr);
    // Moves the selection of the list only. The combo box takes it over when a row is chosen, so
    // Escape leaves it at 1.
    c->dropDown()->setSelection(4);
    key(SDLK_ESCAPE);
    EXPECT_EQ(c->dropDown(), nullptr);
    EXPECT_EQ(c->selected, 1);
    EXPECT_EQ(events(), 0u);

    // Down opens the list again without another setFocus(), so closing it must leave the focus
    // with the combo box. Each round confirms item 1, key 11, and posts although nothing changed.
    for (const SDL_Keycode enter : {SDLK_RETURN, SDLK_KP_ENTER}) {
        key(SDLK_DOWN);
        ASSERT_NE(c->dropDown(), nullptr);
        key(enter);
        EXPECT_EQ(c->dropDown(), nullptr);
    }
    ASSERT_EQ(events(), 2u);
    expectChange(0, c, 11);
    expectChange(1, c, 11);
}

TEST_F(ComboBoxTest, secondClickOnTheFieldClosesWithoutOpeningAgain)
{
    GuiComboBox* c = combo(5);
    click(onField(c));
    ASSERT_NE(c->dropDown(), nullptr);
    turn();
    click(onField(c));
    EXPECT_EQ(c->dropDown(), nullptr);
    EXPECT_FALSE(c->isOpen);
    EXPECT_TRUE(root()->popups.empty());
    turn();
    click(onField(c));
    EXPECT_NE(c->dropDown(), nullptr) << "and a third opens it again";
}

TEST_F(ComboBoxTest, closedByTheWindowItOpensAgainOnTheNextClickOrKey)
{
    GuiComboBox* c = combo(5);
    click(onField(c));
    ASSERT_NE(c->dropDown(), nullptr);
    click(350, 20); // nothing there: the window closes its popups
    EXPECT_EQ(c->dropDown(), nullptr);
    EXPECT_TRUE(root()->popups.empty());
    key(SDLK_DOWN);
    EXPECT_NE(c->dropDown(), nullptr) << "the key finds it closed";

    deliver(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST, window->id));
    EXPECT_EQ(c->dropDown(), nullptr);
    turn();
    EXPECT_FALSE(c->isOpen);
    click(onField(c));
    EXPECT_NE(c->dropDown(), nullptr);
}

TEST_F(ComboBoxTest, focusGoingElsewhereClosesIt)
{
    GuiComboBox* c = combo(5);
    auto* other = static_cast<Probe*>(root()->addChild(new Probe(1, 320, 10, 60, 40)));
    click(onField(c));
    ASSERT_NE(c->dropDown(), nullptr);
    click(centreOf(other));
    EXPECT_EQ(c->dropDown(), nullptr);
    EXPECT_FALSE(c->isOpen);
    EXPECT_EQ(root()->focusObject, other);
    EXPECT_FALSE(c->focused);
}

TEST_F(ComboBoxTest, wheelOverTheOpenDropDownScrollsIt)
{
    GuiComboBox* c = combo(100);
    c->openDropDown();
    deliver(mouseWheel(pointIn(c->dropDown(), 20, 20), -2));
    EXPECT_EQ(c->dropDown()->scrollY, 2 * rowHeight());
}

TEST_F(ComboBoxTest, opensOnlyInAWindowWithItems)
{
    GuiComboBox* empty = combo(0);
    empty->openDropDown();
    EXPECT_EQ(empty->dropDown(), nullptr);
    click(onField(empty));
    EXPECT_EQ(empty->dropDown(), nullptr);
    EXPECT_FALSE(empty->isOpen);

    GuiComboBox loose(nullptr, 1, 0, 0, 100, 24, fieldGrey, black, defaultFont, 50);
    loose.addItem(1, "Eins");
    loose.openDropDown();
    EXPECT_EQ(loose.dropDown(), nullptr);
    loose.closeDropDown();
}

TEST_F(ComboBoxTest, deletingAnOpenComboBoxClosesItsDropDown)
{
    GuiComboBox* c = combo(5);
    c->openDropDown();
    GuiComboBoxDropDown* list = c->dropDown();
    ASSERT_NE(list, nullptr);
    c->deleteLater();
    root()->flushDeletes();
    EXPECT_TRUE(root()->popups.empty());
    EXPECT_EQ(root()->activePopup, nullptr);
    EXPECT_TRUE(root()->children.empty()) << "the drop-down is deleted as well";
    // Draws once more, since a pointer to the list left behind in the window would be followed
    // here.
    drawWindow();
}

TEST_F(ComboBoxTest, clearLeavesAnOpenDropDownAndItsChoiceDoesNoHarm)
{
    GuiComboBox* c = combo(5);
    c->openDropDown();
    c->clear();
    EXPECT_EQ(c->selected, -1);
    ASSERT_NE(c->dropDown(), nullptr);
    press(rowPoint(c->dropDown(), 3, 20));
    EXPECT_EQ(c->dropDown(), nullptr);
    EXPECT_EQ(c->selected, -1) << "the row is no item of the combo box any more";
    EXPECT_EQ(events(), 0u);
}

TEST_F(ComboBoxTest, anyTextAsAnItemIsDrawnAndFound)
{
    GuiComboBox* c = combo(0);
    // An empty text, bytes that are not valid UTF-8, and a text of 100000 letters, far wider than
    // the field. All three get the same key below, so only index and text tell them apart.
    const std::string texts[] = {"", "\xFF\xFE ung\xC3ltig \xE2\x82", std::string(100000, 'x')};
    for (const std::string& text : texts)
        c->addItem(1, text);
    for (int i = 0; i < c->itemCount(); ++i) {
        c->setSelection(i, false);
        drawWindow();
        // The text must come back byte for byte, whatever was done to it for drawing.
        EXPECT_EQ(c->selectedText(), texts[i]);
    }
    EXPECT_TRUE(c->setValue(texts[2]));
    EXPECT_EQ(c->selected, 2);
    EXPECT_TRUE(c->setValue(texts[1]));
    EXPECT_EQ(c->selected, 1);
    c->openDropDown();
    ASSERT_NE(c->dropDown(), nullptr);
    EXPECT_TRUE(c->dropDown()->horizontalBar.visible) << "the long item is measured";
    drawWindow();
}
