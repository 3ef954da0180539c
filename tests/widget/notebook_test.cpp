#include "core/draw_text.h"
#include "layout/gui_notebook.h"
#include "support/control_helpers.h"
#include "support/points.h"
#include "support/probe_widget.h"

#include <cstdlib>
#include <memory>

namespace {

constexpr SDL_Color white{255, 255, 255, 255};
constexpr SDL_Color frameGrey{120, 120, 120, 255};
constexpr SDL_Color inactiveGrey{210, 210, 210, 255};
constexpr SDL_Color background{200, 200, 200, 255}; // the fixture window's colour
constexpr SDL_Color pageGrey{230, 230, 230, 255};

class NotebookTest : public ControlTest {
protected:
    // The demo's pages, in a notebook at (10, 20), 360 x 200.
    GuiNotebook* addDemoNotebook(SDL_Color colour = white)
    {
        auto* notebook = add<GuiNotebook>(-1, 10, 20, 360, 200, colour, defaultFont);
        notebook->name = "notebook";
        notebook->addPage("Allgemein", "tab_general");
        notebook->addPage("Info", "tab_info");
        notebook->addPage("Sizer", "tab_sizer");
        return notebook;
    }
    // Gives the tab's rectangle in window coordinates, ready for clicks and pixel reads. It uses
    // EXPECT_TRUE because googletest's fatal assertions cannot be used in a function that returns
    // a value; an unknown name therefore fails the test but still yields the zero rectangle.
    SDL_Rect tab(GuiNotebook* notebook, const std::string& name)
    {
        SDL_Rect r{0, 0, 0, 0};
        EXPECT_TRUE(notebook->itemRect(name, r)) << name;
        return r;
    }
};

} // namespace

// ---------------------------------------------------------------------------
// Tabs

TEST_F(NotebookTest, tabsLieSideBySideEachTwentyWiderThanItsTitle)
{
    ASSERT_NE(defaultFont, nullptr);
    GuiNotebook* notebook = addDemoNotebook();
    // Running sum of the widths: each tab must start exactly where the one before it ended, with
    // the first at 0.
    int next = 0;
    for (const NotebookPage& page : notebook->pages) {
        EXPECT_EQ(page.tabX, next) << page.title;
        EXPECT_EQ(page.tabWidth, textSize(defaultFont, page.title).x + 20) << page.title;
        next += page.tabWidth;
    }

    const SDL_Rect info = tab(notebook, "tab_info");
    // tabX counts from the notebook's left edge while itemRect() answers in window coordinates,
    // hence the added 10.
    EXPECT_EQ(info.x, 10 + notebook->pages[1].tabX);
    EXPECT_EQ(info.y, 20);
    EXPECT_EQ(info.w, notebook->pages[1].tabWidth);
    EXPECT_EQ(info.h, 26);
    SDL_Rect unused{0, 0, 0, 0};
    EXPECT_FALSE(notebook->itemRect("Info", unused)); // titles are not items

    // Tabs are half-open rectangles: the left column and top row belong to the tab, the column at
    // x + w belongs to the next one, and y + 26 is already the page area. With the tab row at y
    // 20, y 45 still hits and y 46 gives -1.
    EXPECT_EQ(notebook->tabAt(info.x, info.y), 1);
    EXPECT_EQ(notebook->tabAt(info.x - 1, info.y), 0);
    EXPECT_EQ(notebook->tabAt(info.x + info.w - 1, info.y + 25), 1);
    EXPECT_EQ(notebook->tabAt(info.x + info.w, info.y), 2);
    EXPECT_EQ(notebook->tabAt(info.x, info.y + 26), -1);
    EXPECT_EQ(notebook->tabAt(10 + next, 20), -1); // right of the last tab
}

TEST_F(NotebookTest, tabsWithoutAFontAreTwentyPixelsWide)
{
    // Without a font the title adds no width, so just the 20 pixels of padding remain and the
    // second tab starts at 20.
    auto* notebook = add<GuiNotebook>(-1, 10, 20, 200, 100, white, nullptr);
    notebook->addPage("Allgemein", "a");
    notebook->addPage("Info", "b");
    EXPECT_EQ(notebook->pages[0].tabWidth, 20);
    EXPECT_EQ(notebook->pages[1].tabX, 20);
    EXPECT_EQ(notebook->pages[1].tabWidth, 20);
}

TEST_F(NotebookTest, currentTabIsWhiteAndOpensIntoItsPage)
{
    GuiNotebook* notebook = addDemoNotebook();
    const SDL_Rect general = tab(notebook, "tab_general");
    const SDL_Rect info = tab(notebook, "tab_info");
    const SDL_Rect sizer = tab(notebook, "tab_sizer");
    drawWindow();

    // Two pixels in from the corner is past the one-pixel frame, and near enough to the corner to
    // miss the centred title.
    EXPECT_COLOUR(readPixel(general.x + 2, general.y + 2), white);
    EXPECT_COLOUR(readPixel(info.x + 2, info.y + 2), inactiveGrey);
    EXPECT_COLOUR(readPixel(general.x, general.y + 10), frameGrey);           // left edge
    EXPECT_COLOUR(readPixel(general.x + 5, general.y), frameGrey);            // top edge
    EXPECT_COLOUR(readPixel(info.x - 1, info.y + 10), frameGrey);             // the first tab's right edge
    EXPECT_COLOUR(readPixel(info.x, info.y + 10), frameGrey);                 // the second tab's left edge, no gap
    EXPECT_COLOUR(readPixel(info.x + 5, info.y + 25), frameGrey);             // a closed tab
    EXPECT_COLOUR(readPixel(general.x + 5, general.y + 25), white);           // the open one
    EXPECT_COLOUR(readPixel(sizer.x + sizer.w + 2, sizer.y + 5), background); // the tab row beyond the tabs

    // Titles are centred in their tabs.
    const SDL_Rect ink = textBounds(SDL_Rect{info.x + 1, info.y + 1, info.w - 2, info.h - 2});
    // The searched rectangle is inset by one pixel so that the tab's own frame is not taken for
    // text. Without any ink the centre comparisons below would say nothing, so the test stops
    // here.
    ASSERT_GT(ink.w, 0);
    // The tolerance allows for halves lost in integer division and for glyphs that do not fill
    // their text box evenly.
    EXPECT_LE(std::abs((ink.x + ink.w / 2) - (info.x + info.w / 2)), 2);
    EXPECT_LE(std::abs((ink.y + ink.h / 2) - (info.y + info.h / 2)), 3);

    // Switching must swap both looks: the first tab turns grey and gets its bottom line back, the
    // third becomes white.
    ASSERT_TRUE(notebook->setValue("tab_sizer"));
    drawWindow();
    EXPECT_COLOUR(readPixel(general.x + 2, general.y + 2), inactiveGrey);
    EXPECT_COLOUR(readPixel(general.x + 5, general.y + 25), frameGrey);
    EXPECT_COLOUR(readPixel(sizer.x + 2, sizer.y + 2), white);
}

TEST_F(NotebookTest, tabTitlesKeepTheirTexturesUntilATitleChanges)
{
    GuiNotebook* notebook = addDemoNotebook();
    drawWindow();
    // The baseline is taken after the first draw, when the titles have been rendered once. A title
    // rendered anew would put its old texture up for release and raise this count.
    const std::size_t before = pendingTextureReleases(renderer());
    drawWindow();
    // A page switch recolours two tabs, but their titles stay the same, so no texture may be
    // replaced.
    notebook->setValue("tab_info");
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before);

    // The title is written straight into the page, so relayout() is called by hand before drawing.
    // The count must rise by exactly one: the other two titles keep their textures.
    notebook->pages[2].title = "Anordnung";
    notebook->relayout();
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before + 1);
}

// ---------------------------------------------------------------------------
// Values

TEST_F(NotebookTest, valueNamesThePageAndFindsItByNameBeforeTitle)
{
    auto* notebook = add<GuiNotebook>(-1, 10, 20, 300, 100, white, defaultFont);
    notebook->addPage("Erste", "eins");
    notebook->addPage("eins", "zwei"); // a title that is another page's name
    notebook->addPage("Ohne Namen", "");

    // The rows run in order on one notebook, so each starts from the page the row before it
    // selected. That is how the failing "Zwei" shows that page 0 stays current.
    const struct {
        const char* text;
        bool found;
        int page;
        const char* value;
    } cases[] = {
        {"zwei", true, 1, "zwei"},
        {"eins", true, 0, "eins"}, // by name, not the second page's title
        {"Ohne Namen", true, 2, "Ohne Namen"},
        {"Erste", true, 0, "eins"},
        {"Zwei", false, 0, "eins"}, // case matters; nothing changes
        {"", true, 2, "Ohne Namen"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(notebook->setValue(c.text), c.found) << c.text;
        EXPECT_EQ(notebook->currentPage, c.page) << c.text;
        // Preset to a text no page has, so a getValue() that returned true without writing would
        // be noticed.
        std::string value = "stale";
        EXPECT_TRUE(notebook->getValue(value));
        EXPECT_EQ(value, c.value) << c.text;
    }
    EXPECT_EQ(events(), 0u); // switching pages posts nothing
}

TEST_F(NotebookTest, notebookWithoutPagesShowsOnlyTheEmptyPageArea)
{
    auto* notebook = add<GuiNotebook>(-1, 10, 20, 200, 100, pageGrey, defaultFont);
    std::string value = "stale";
    EXPECT_TRUE(notebook->getValue(value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(notebook->setValue(""));
    EXPECT_FALSE(notebook->setValue("tab_general"));
    EXPECT_EQ(notebook->currentPanel(), nullptr);
    const SDL_Point onPage = pointIn(notebook, 40, 60);
    const SDL_Point onTabRow = pointIn(notebook, 5, 5);
    EXPECT_EQ(notebook->hitTest(onPage.x, onPage.y), notebook);
    EXPECT_EQ(notebook->activeObject(), notebook);
    EXPECT_EQ(notebook->findScrollable(onPage.x, onPage.y), nullptr);
    click(onPage);
    click(onTabRow);

    drawWindow();
    const int pageTop = notebook->y + 26; // below the tab row
    EXPECT_COLOUR(readPixel(onPage), white);
    EXPECT_COLOUR(readPixel(notebook->x, onPage.y), frameGrey);
    EXPECT_COLOUR(readPixel(onPage.x, pageTop), frameGrey);
    EXPECT_COLOUR(readPixel(onPage.x, notebook->y + notebook->height - 1), frameGrey);
    EXPECT_COLOUR(readPixel(onTabRow.x, onTabRow.y + 5), background);
}

// ---------------------------------------------------------------------------
// Pages and their panels

TEST_F(NotebookTest, pagePanelsFillTheAreaBelowTheTabsAndTakeTheirChildrenAlong)
{
    auto* holder = add<GuiPanel>(-1, 0, 0, 400, 300, background);
    auto* notebook = holder->add(new GuiNotebook(nullptr, -1, 10, 20, 300, 150, pageGrey, defaultFont));
    GuiPanel* page = notebook->addPage("Allgemein", "tab_general");
    Probe* probe = page->add(new Probe(1, 5, 6, 20, 20));
    // The page loses the 26 pixels of the tab row: y is 20 + 26 = 46 and the height 150 - 26 =
    // 124. The probe's (5, 6) counts from that corner, which gives (15, 52).
    EXPECT_EQ(page->rect().x, 10);
    EXPECT_EQ(page->rect().y, 46);
    EXPECT_EQ(page->width, 300);
    EXPECT_EQ(page->height, 124);
    EXPECT_EQ(page->colour.r, pageGrey.r);
    EXPECT_EQ(page->parent, notebook);
    EXPECT_EQ(probe->window, root());
    EXPECT_EQ(probe->x, 15);
    EXPECT_EQ(probe->y, 52);

    // Placed elsewhere by a sizer, the page and what is on it go along.
    auto column = std::make_unique<GuiBoxSizer>(1, 0);
    column->add(notebook, 1, GUI_SIZER_EXPAND | GUI_SIZER_LEFT | GUI_SIZER_TOP, 30);
    // Setting the sizer lays the holder out at once. The border of 30 applies on the left and top,
    // so the width becomes 400 - 30 = 370, the page starts at 30 + 26 = 56 and the probe lands at
    // (35, 62).
    holder->setSizer(std::move(column));
    EXPECT_EQ(notebook->x, 30);
    EXPECT_EQ(notebook->y, 30);
    EXPECT_EQ(page->rect().y, 56);
    EXPECT_EQ(page->width, 370);
    EXPECT_EQ(probe->x, 35);
    EXPECT_EQ(probe->y, 62);

    notebook->setSize(renderer(), 100, 20); // lower than the tabs
    // 20 - 26 would be -6; the page height is held at 1 instead, while the width still follows the
    // notebook.
    EXPECT_EQ(page->height, 1);
    EXPECT_EQ(page->width, 100);
}

TEST_F(NotebookTest, pageSizerIsLaidOutInThePageArea)
{
    auto* notebook = add<GuiNotebook>(-1, 10, 20, 300, 150, white, defaultFont);
    GuiPanel* page = notebook->addPage("Sizer", "tab_sizer");
    Probe* filled = page->add(new Probe(1, 0, 0, 10, 10));
    auto row = std::make_unique<GuiBoxSizer>(0, 0);
    // Proportion 1 takes the row's whole width and GUI_SIZER_EXPAND its whole height, so the
    // probe's size shows the page area directly.
    row->add(filled, 1, GUI_SIZER_EXPAND, 0);
    page->setSizer(std::move(row));
    EXPECT_EQ(filled->y, 46);
    EXPECT_EQ(filled->height, 124);

    // Resizing the notebook must run the page's own sizer again: 200 - 26 leaves 174 for the
    // probe.
    notebook->setSize(renderer(), 350, 200);
    EXPECT_EQ(filled->width, 350);
    EXPECT_EQ(filled->height, 174);
}

// ---------------------------------------------------------------------------
// Focus, pointer, ticks and drawing

TEST_F(NotebookTest, changingThePageTakesTheFocusFromTheOldPage)
{
    GuiNotebook* notebook = addDemoNotebook();
    Probe* field = notebook->pagePanel(0)->add(new Probe(1, 10, 10, 50, 20));
    click(centreOf(field));
    ASSERT_EQ(root()->focusObject, field);

    // Asking for the page already shown leaves the focus where it is.
    EXPECT_TRUE(notebook->setValue("tab_general"));
    notebook->setCurrentPage(0);
    notebook->setCurrentPage(3);
    notebook->setCurrentPage(-1);
    EXPECT_EQ(root()->focusObject, field);
    EXPECT_EQ(notebook->currentPage, 0);

    EXPECT_TRUE(notebook->setValue("Info"));
    EXPECT_EQ(root()->focusObject, notebook);
    EXPECT_FALSE(field->focused);
    ASSERT_EQ(field->lostTo.size(), 1u);
    EXPECT_EQ(field->lostTo[0], notebook);

    const SDL_Rect general = tab(notebook, "tab_general");
    click(general.x + 5, general.y + 5);
    EXPECT_EQ(notebook->currentPage, 0);
    EXPECT_EQ(root()->focusObject, notebook);
    EXPECT_EQ(events(), 0u);
}

TEST_F(NotebookTest, pointerEventsReachOnlyTheCurrentPage)
{
    GuiNotebook* notebook = addDemoNotebook();
    Probe* first = notebook->pagePanel(0)->add(new Probe(1, 10, 10, 50, 20));
    Probe* second = notebook->pagePanel(1)->add(new Probe(2, 10, 10, 50, 20));
    const SDL_Point at = centreOf(first);

    deliver(mouseMotion(at));
    EXPECT_EQ(first->enters.size(), 1u);
    EXPECT_EQ(notebook->activeObject(), first);
    click(at);
    ASSERT_EQ(first->count(SDL_MOUSEBUTTONDOWN), 1);
    EXPECT_EQ(first->count(SDL_MOUSEBUTTONUP), 1);
    EXPECT_EQ(first->received[1].localX, at.x - first->x);
    EXPECT_EQ(first->received[1].target, first);
    EXPECT_EQ(root()->focusObject, first);

    // The pointer leaving the notebook lets go of the hovered control.
    deliver(mouseMotion(pointIn(notebook, notebook->width + 20, notebook->height + 20)));
    EXPECT_EQ(first->leaves, 1);
    EXPECT_EQ(notebook->pagePanel(0)->hoveredChild, nullptr);

    const SDL_Rect info = tab(notebook, "tab_info");
    click(info.x + 5, info.y + 5, SDL_BUTTON_RIGHT);
    EXPECT_EQ(notebook->currentPage, 0);
    click(info.x + 5, info.y + 5);
    EXPECT_EQ(notebook->currentPage, 1);
    click(at);
    EXPECT_EQ(second->count(SDL_MOUSEBUTTONDOWN), 1);
    EXPECT_EQ(first->count(SDL_MOUSEBUTTONDOWN), 1);
    EXPECT_EQ(root()->focusObject, second);
}

TEST_F(NotebookTest, ticksAndDrawingReachOnlyTheCurrentPage)
{
    GuiNotebook* notebook = addDemoNotebook();
    Probe* first = notebook->pagePanel(0)->add(new Probe(1, 10, 10, 50, 20));
    Probe* second = notebook->pagePanel(1)->add(new Probe(2, 10, 10, 50, 20));
    turn(2);
    EXPECT_EQ(first->ticks, 2);
    EXPECT_EQ(second->ticks, 0);
    drawWindow();
    // Draws are compared with zero, not with an exact count, because turns draw as well.
    EXPECT_GT(first->draws, 0);
    EXPECT_EQ(second->draws, 0);

    notebook->setValue("tab_info");
    turn();
    EXPECT_EQ(first->ticks, 2);
    EXPECT_EQ(second->ticks, 1);
    // There was no drawWindow() since the switch, so this draw came from the turn itself.
    EXPECT_GT(second->draws, 0);
}

// ---------------------------------------------------------------------------
// Lookup

TEST_F(NotebookTest, lookupSeesEveryPageButHitsOnlyTheCurrentOne)
{
    GuiNotebook* notebook = addDemoNotebook();
    Probe* first = notebook->pagePanel(0)->add(new Probe(1, 10, 10, 50, 20));
    Probe* hidden = notebook->pagePanel(1)->add(new Probe(2, 100, 10, 50, 20));
    first->name = "first";
    first->itemName = "tab_info"; // the tab of that name answers first
    first->scrollable = true;
    hidden->name = "hidden";
    hidden->itemName = "zeile";
    hidden->scrollable = true;

    EXPECT_EQ(root()->findByName("notebook"), notebook);
    EXPECT_EQ(root()->findByName("first"), first);
    EXPECT_EQ(root()->findByName("hidden"), hidden);
    GuiObject* owner = nullptr;
    SDL_Rect r{0, 0, 0, 0};
    ASSERT_TRUE(root()->findItem("tab_info", owner, r));
    EXPECT_EQ(owner, notebook);
    EXPECT_EQ(r.y, 20);
    ASSERT_TRUE(root()->findItem("zeile", owner, r));
    EXPECT_EQ(owner, hidden);
    EXPECT_FALSE(root()->findItem("Info", owner, r));

    const SDL_Point hiddenAt = centreOf(hidden);
    EXPECT_EQ(root()->hitTest(centreOf(first).x, centreOf(first).y), first);
    EXPECT_EQ(root()->hitTest(hiddenAt.x, hiddenAt.y), notebook->pagePanel(0));
    EXPECT_EQ(root()->hitTest(tab(notebook, "tab_sizer").x + 3, 25), notebook);
    EXPECT_EQ(notebook->hitTest(5, 5), nullptr);
    EXPECT_EQ(notebook->findScrollable(centreOf(first).x, centreOf(first).y), first);
    EXPECT_EQ(notebook->findScrollable(hiddenAt.x, hiddenAt.y), nullptr);

    deliver(mouseWheel(centreOf(first), -1));
    EXPECT_EQ(first->count(SDL_MOUSEWHEEL), 1);
    notebook->setValue("tab_info");
    EXPECT_EQ(root()->hitTest(hiddenAt.x, hiddenAt.y), hidden);
    deliver(mouseWheel(hiddenAt, -1));
    EXPECT_EQ(hidden->count(SDL_MOUSEWHEEL), 1);
}
