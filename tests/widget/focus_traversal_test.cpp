// Keyboard mode's focus: the traversal order of a window's tree, Tab and Ctrl+Tab, the
// focus indicator from a keyboard move to the next pointer press, scrolling the focus
// into view, in-place editors, F10, the HTML view's links and a held Space.
#include "controls/gui_button.h"
#include "controls/gui_gauge.h"
#include "controls/gui_label.h"
#include "core/gui_event.h"
#include "core/gui_menu.h"
#include "core/gui_menu_bar.h"
#include "core/palette.h"
#include "html/gui_html_box.h"
#include "layout/gui_box_sizer.h"
#include "layout/gui_notebook.h"
#include "layout/gui_panel.h"
#include "layout/gui_scrolled_panel.h"
#include "layout/gui_splitter_window.h"
#include "lists/gui_list_ctrl.h"
#include "lists/gui_pg_text_editor.h"
#include "lists/gui_property_grid.h"
#include "support/control_helpers.h"
#include "support/points.h"
#include "text/gui_text_ctrl.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr SDL_Color grey = palette::face;
constexpr SDL_Color white = palette::white;

class FocusTraversal : public ControlTest {
protected:
    FocusTraversal() : ControlTest(800, 600) {}
    void SetUp() override
    {
        ControlTest::SetUp();
        engine->keyboardNavigation = true;
    }

    GuiButton* buttonAt(int x, int y, const char* name, int width = 80, int height = 25)
    {
        auto* b = new GuiButton(nullptr, 0, x, y, width, height, grey, name, defaultFont, 0);
        b->name = name;
        return b;
    }
    void key(SDL_Keycode k, Uint16 mod = KMOD_NONE) { deliver(keyDown(k, mod)); }
    std::vector<std::string> orderNames()
    {
        std::vector<std::string> names;
        for (GuiObject* stop : root()->focusOrder())
            names.push_back(stop->name.empty() ? stop->className() : stop->name);
        return names;
    }
    std::string focusName() const
    {
        GuiObject* focus = root()->focusObject;
        return !focus ? "" : focus->name.empty() ? focus->className() : focus->name;
    }
    // Whether the indicator's alternating dots run along the top of the rectangle.
    bool dotsAlong(const SDL_Rect& r)
    {
        const PixelRegion row = readRegion(renderer(), {r.x, r.y, r.w, 1});
        for (int px = r.x; px < r.x + r.w; ++px) {
            const SDL_Color want = (px - r.x) % 2 == 0 ? palette::focusDot : palette::focusGap;
            if (!colourNear(row.at(px, r.y), want))
                return false;
        }
        return true;
    }
};

// A tree of every kind of container, with controls that are no stop, an empty one, one
// outside the window and one on a page that is not shown.
TEST_F(FocusTraversal, orderFollowsTheTreeDepthFirstAndSkipsWhatTakesNoFocusOrIsHidden)
{
    root()->addChild(new GuiLabel(nullptr, -1, 0, 0, 80, 20, grey, "Titel", defaultFont, 0));
    root()->addChild(buttonAt(10, 10, "a"));
    auto* panel = root()->addChild(new GuiPanel(nullptr, -1, 10, 40, 300, 60, grey, "Gruppe", defaultFont));
    panel->addChild(buttonAt(5, 20, "b"));
    panel->addChild(new GuiLabel(nullptr, -1, 90, 20, 50, 20, grey, "x", defaultFont, 0));
    panel->addChild(buttonAt(150, 20, "c"));
    panel->addChild(buttonAt(400, 20, "outside_panel")); // wholly outside the panel
    root()->addChild(buttonAt(10, 110, "empty", 0, 25));
    auto* book = root()->addChild(new GuiNotebook(nullptr, -1, 10, 140, 300, 100, white, defaultFont));
    book->name = "book";
    book->addPage("Eins", "eins")->addChild(buttonAt(5, 5, "d"));
    book->addPage("Zwei", "zwei")->addChild(buttonAt(5, 5, "hidden_page"));
    auto* split = root()->addChild(new GuiSplitterWindow(nullptr, -1, 10, 250, 300, 60, grey, false));
    split->name = "split";
    split->firstPane->addChild(buttonAt(5, 5, "e"));
    split->secondPane->addChild(buttonAt(5, 5, "f"));
    root()->addChild(new GuiGauge(nullptr, -1, 10, 320, 100, 20, grey, white, palette::black, defaultFont, false));
    auto* scrolled = root()->addChild(new GuiScrolledPanel(nullptr, -1, 400, 10, 200, 60, white));
    scrolled->addChild(buttonAt(5, 5, "g"));
    scrolled->addChild(buttonAt(5, 200, "scrolled_away")); // out of view, but the panel scrolls to it
    scrolled->setContentSize(200, 300);
    auto* field = root()->addChild(new GuiTextCtrl(nullptr, -1, 10, 350, 200, 22, white, defaultFace, 0));
    field->name = "field";
    root()->addChild(buttonAt(900, 10, "outside_window"));

    const std::vector<std::string> expected{"a",     "b", "c", "book",          "d",    "e",
                                            "split", "f", "g", "scrolled_away", "field"};
    EXPECT_EQ(orderNames(), expected);

    // From no focus Tab takes the first, Shift+Tab the last; both wrap.
    root()->setFocus(nullptr);
    key(SDLK_TAB);
    EXPECT_EQ(focusName(), "a");
    key(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_EQ(focusName(), "field");
    for (const std::string& name : expected) {
        key(SDLK_TAB, KMOD_LCTRL); // Ctrl+Tab leaves a text field too
        EXPECT_EQ(focusName(), name);
    }
    key(SDLK_TAB, KMOD_LCTRL | KMOD_LSHIFT);
    EXPECT_EQ(focusName(), "scrolled_away");
    GuiObject* away = root()->focusObject;
    EXPECT_EQ(away->y + away->height, scrolled->y + scrolled->viewHeight()) << "scrolled just far enough";
    key(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_EQ(focusName(), "g");
    EXPECT_EQ(root()->focusObject->y, scrolled->y) << "and back";

    // Another page shown: its controls take the place of the first page's.
    book->setCurrentPage(1);
    EXPECT_EQ(orderNames()[4], "hidden_page");
}

TEST_F(FocusTraversal, aTextFieldKeepsTabForItsTabCharacter)
{
    auto* field = root()->addChild(new GuiTextCtrl(nullptr, -1, 10, 10, 200, 22, white, defaultFace, 0));
    auto* after = root()->addChild(buttonAt(10, 50, "after"));
    root()->setFocus(field);
    key(SDLK_TAB);
    EXPECT_EQ(field->text, "\t");
    EXPECT_EQ(root()->focusObject, field);
    key(SDLK_TAB, KMOD_RCTRL);
    EXPECT_EQ(root()->focusObject, after);
    key(SDLK_TAB, KMOD_LCTRL | KMOD_RSHIFT);
    EXPECT_EQ(root()->focusObject, field);
    EXPECT_EQ(engine->activeEditor, static_cast<IEditable*>(field)) << "the keyboard makes it the active editor";
    EXPECT_EQ(field->text, "\t");
}

TEST_F(FocusTraversal, theDefaultModeMovesNoFocusAndShowsNoIndicator)
{
    engine->keyboardNavigation = false;
    auto* first = root()->addChild(buttonAt(10, 10, "first"));
    root()->addChild(buttonAt(10, 50, "second"));
    auto* bar = root()->addChild(new GuiMenuBar(nullptr, -1, grey, "MenuBar", defaultFont));
    auto* menu = new GuiMenu(nullptr, -1, 0, 0, 220, 0, white, "m", defaultFont);
    menu->items.push_back(std::make_unique<GuiMenuItem>(1, "&Neu"));
    bar->addMenu("&Datei", menu);
    root()->setFocus(first);
    for (const Uint16 mod : {KMOD_NONE, KMOD_LSHIFT, KMOD_LCTRL})
        key(SDLK_TAB, mod);
    key(SDLK_F10);
    EXPECT_EQ(root()->focusObject, first);
    EXPECT_FALSE(root()->focusIndicatorShown());
    EXPECT_EQ(bar->openIndex, -1);
}

TEST_F(FocusTraversal, theIndicatorShowsFromAKeyboardMoveUntilAPointerPress)
{
    auto* first = root()->addChild(buttonAt(10, 10, "first", 100, 25));
    auto* second = root()->addChild(buttonAt(10, 50, "second", 100, 25));
    const SDL_Rect firstInside{first->x + 4, first->y + 4, 40, 1};
    const SDL_Rect secondInside{second->x + 4, second->y + 4, 40, 1};
    root()->setFocus(first);
    drawWindow();
    EXPECT_FALSE(dotsAlong(firstInside)) << "a focus the pointer gave shows nothing";

    key(SDLK_TAB);
    EXPECT_TRUE(root()->focusIndicatorShown());
    drawWindow();
    EXPECT_TRUE(dotsAlong(secondInside));
    EXPECT_FALSE(dotsAlong(firstInside));

    // Keys that do not move the focus keep it shown; any press hides it.
    key(SDLK_a);
    EXPECT_TRUE(root()->focusIndicatorShown());
    click(700, 500, SDL_BUTTON_RIGHT);
    EXPECT_FALSE(root()->focusIndicatorShown());
    drawWindow();
    EXPECT_FALSE(dotsAlong(secondInside));
    EXPECT_EQ(root()->focusObject, second) << "a press on nothing keeps the focus";
}

TEST_F(FocusTraversal, aKeyThatMovesTheFocusShowsItToo)
{
    auto* book = root()->addChild(new GuiNotebook(nullptr, -1, 10, 10, 300, 100, white, defaultFont));
    book->addPage("Eins", "eins")->addChild(buttonAt(5, 5, "inner"));
    book->addPage("Zwei", "zwei");
    click(centreOf(book->pagePanel(0)->children.front().get()));
    ASSERT_FALSE(root()->focusIndicatorShown());
    key(SDLK_PAGEDOWN, KMOD_LCTRL);
    EXPECT_EQ(book->currentPage, 1);
    EXPECT_EQ(root()->focusObject, book);
    EXPECT_TRUE(root()->focusIndicatorShown());
}

TEST_F(FocusTraversal, anInPlaceEditorCountsFromItsGrid)
{
    auto* before = root()->addChild(buttonAt(10, 10, "before"));
    auto* grid = root()->addChild(new GuiPropertyGrid(nullptr, 6, 10, 50, 400, 200, white, defaultFont, defaultFace));
    grid->addText("Name", "alt");
    auto* after = root()->addChild(buttonAt(10, 300, "after"));
    root()->setFocus(grid);
    key(SDLK_DOWN);
    key(SDLK_RETURN);
    ASSERT_NE(grid->editor, nullptr);
    EXPECT_EQ(root()->focusObject, grid->editor);
    const std::vector<GuiObject*> order = root()->focusOrder();
    EXPECT_EQ(std::find(order.begin(), order.end(), grid->editor), order.end()) << "no stop of its own";

    key(SDLK_END);
    deliver(textInput("neu"));
    key(SDLK_TAB, KMOD_LCTRL);
    EXPECT_EQ(root()->focusObject, after);
    std::string value;
    ASSERT_TRUE(grid->getItemValue("Name", value));
    EXPECT_EQ(value, "altneu") << "leaving the editor stores its text";

    key(SDLK_RETURN, KMOD_NONE); // on the button: a click, no editor
    root()->setFocus(grid);
    key(SDLK_RETURN);
    ASSERT_NE(grid->editor, nullptr);
    key(SDLK_TAB, KMOD_LCTRL | KMOD_LSHIFT);
    EXPECT_EQ(root()->focusObject, grid) << "backwards from the editor: its grid";
    key(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_EQ(root()->focusObject, before);
}

TEST_F(FocusTraversal, f10OpensTheFirstMenuAndClosesItAgain)
{
    auto* bar = root()->addChild(new GuiMenuBar(nullptr, -1, grey, "MenuBar", defaultFont));
    for (const char* title : {"&Datei", "&Hilfe"}) {
        auto* menu = new GuiMenu(nullptr, -1, 0, 0, 220, 0, white, title, defaultFont);
        menu->items.push_back(std::make_unique<GuiMenuItem>(1, "&Neu"));
        bar->addMenu(title, menu);
    }
    key(SDLK_F10);
    EXPECT_EQ(bar->openIndex, 0);
    EXPECT_EQ(root()->popups.size(), 1u);
    key(SDLK_RIGHT); // the menu's own keys go on as before
    EXPECT_EQ(bar->openIndex, 1);
    key(SDLK_F10);
    EXPECT_EQ(bar->openIndex, -1);
    EXPECT_TRUE(root()->popups.empty());
    key(SDLK_F10, KMOD_LSHIFT);
    EXPECT_EQ(bar->openIndex, -1) << "Shift+F10 is not the menu key";
}

TEST_F(FocusTraversal, tabGoesThroughTheLinksOfAnHtmlViewAndReturnFollowsOne)
{
    auto* before = root()->addChild(buttonAt(10, 10, "before"));
    auto* html = root()->addChild(new GuiHtmlBox(nullptr, -1, 10, 50, 400, 200, white, renderer()));
    html->setHtml("<p><a href=\"eins\">Erster Link</a> Text <a href=\"zwei\">zwei</a></p>");
    auto* after = root()->addChild(buttonAt(10, 300, "after"));
    std::vector<std::string> followed;
    html->onLinkClicked = [&followed](const std::string& target) { followed.push_back(target); };
    ASSERT_EQ(html->linkCount(), 2) << "a link of two words is one link";

    root()->setFocus(before);
    key(SDLK_TAB);
    EXPECT_EQ(root()->focusObject, html);
    EXPECT_EQ(html->focusedLink, -1);
    key(SDLK_RETURN);
    EXPECT_TRUE(followed.empty()) << "no link has the focus yet";
    key(SDLK_TAB);
    EXPECT_EQ(html->focusedLink, 0);
    key(SDLK_TAB);
    EXPECT_EQ(html->focusedLink, 1);
    key(SDLK_KP_ENTER);
    EXPECT_EQ(followed, std::vector<std::string>{"zwei"});
    key(SDLK_TAB);
    EXPECT_EQ(root()->focusObject, after);
    EXPECT_EQ(html->focusedLink, -1);

    key(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_EQ(html->focusedLink, 1) << "backwards the last link comes first";
    key(SDLK_TAB, KMOD_LSHIFT);
    key(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_EQ(html->focusedLink, -1);
    EXPECT_EQ(root()->focusObject, html);
    key(SDLK_TAB, KMOD_LCTRL | KMOD_LSHIFT);
    EXPECT_EQ(root()->focusObject, before) << "Ctrl+Shift+Tab leaves at once";
}

TEST_F(FocusTraversal, spaceHeldRepeatsLikeTheMouseButtonAndAFocusChangeLetsGo)
{
    auto* counter = root()->addChild(
        new GuiButton(nullptr, 5, 10, 10, 100, 25, grey, "Zähler", defaultFont, GUI_BUTTON_AUTOREPEAT));
    auto* other = root()->addChild(buttonAt(10, 50, "other"));
    root()->setFocus(counter);
    key(SDLK_SPACE);
    deliver(keyDown(SDLK_SPACE, KMOD_NONE, 0, 1)); // the key's own repeats press nothing more
    ASSERT_TRUE(counter->pressed);
    const Uint32 t0 = counter->pressTime;
    root()->tick(t0 + 400);
    root()->tick(t0 + 460);
    EXPECT_EQ(events(), 2u);
    deliver(keyUp(SDLK_SPACE));
    EXPECT_FALSE(counter->pressed);
    EXPECT_EQ(events(), 2u) << "as after a held click, the release posts nothing";

    key(SDLK_SPACE);
    key(SDLK_TAB);
    EXPECT_EQ(root()->focusObject, other);
    EXPECT_FALSE(counter->pressed);
    deliver(keyUp(SDLK_SPACE));
    EXPECT_EQ(events(), 2u) << "no click where the focus left";
}

} // namespace
