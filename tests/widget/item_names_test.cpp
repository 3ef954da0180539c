// Named sub-items through the window, as move_to and a recorder use them: each name leads
// to its rectangle, the middle of that rectangle leads back to the name, and rows, cells
// and links that do not show have no name to be found by.
#include "controls/gui_slider.h"
#include "controls/gui_spin_box.h"
#include "html/gui_html_box.h"
#include "layout/gui_notebook.h"
#include "layout/gui_splitter_window.h"
#include "lists/gui_combo_box.h"
#include "lists/gui_combo_box_drop_down.h"
#include "lists/gui_list_ctrl.h"
#include "lists/gui_property_grid.h"
#include "lists/gui_tree_list_ctrl.h"
#include "support/control_helpers.h"
#include "support/file_menu.h"
#include "support/points.h"

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr SDL_Color white{255, 255, 255, 255};
constexpr SDL_Color black{0, 0, 0, 255};
constexpr SDL_Color grey{240, 240, 240, 255};

int listRowHeight() { return TTF_FontLineSkip(defaultFont) + 4; }

std::string text(const SDL_Rect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

using Items = std::vector<std::pair<std::string, SDL_Rect>>;

} // namespace

class ItemNamesTest : public ControlTest {
protected:
    // What move_to finds under a name that no object carries: the rectangle, or "none".
    std::string found(const std::string& name)
    {
        GuiObject* owner = nullptr;
        SDL_Rect r{0, 0, 0, 0};
        return root()->findItem(name, owner, r) ? text(r) : "none";
    }
    GuiObject* ownerOf(const std::string& name)
    {
        GuiObject* owner = nullptr;
        SDL_Rect r{0, 0, 0, 0};
        return root()->findItem(name, owner, r) ? owner : nullptr;
    }
    // The name a recorder gets for a point, empty for none.
    std::string nameAt(SDL_Point p)
    {
        std::string name;
        return root()->itemNameAt(p.x, p.y, name) ? name : "";
    }
    void expectItems(const Items& items)
    {
        for (const auto& [name, r] : items) {
            EXPECT_EQ(found(name), text(r)) << name;
            EXPECT_EQ(nameAt(centreOf(r)), name) << "the middle of " << name;
        }
    }
    void expectNotFound(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            EXPECT_EQ(found(name), "none") << name;
    }

    GuiListCtrl* list(const std::string& name, int x, int y, int w, int h, int rows)
    {
        auto* l = add<GuiListCtrl>(1, x, y, w, h, white, defaultFont);
        l->name = name;
        for (int i = 0; i < rows; ++i)
            l->addItem(i, "Zeile " + std::to_string(i));
        l->updateLayout();
        return l;
    }
};

// ---------------------------------------------------------------------------
// Lists and combo boxes

TEST_F(ItemNamesTest, listRowsGoByTheirTextWhileTheyShowTheFirstOfTwoCounting)
{
    const int rh = listRowHeight();
    GuiListCtrl* l = list("liste", 20, 30, 200, 4 * rh + rh / 2, 10);
    l->addItem(10, "Zeile 1"); // the same text again, last
    l->updateLayout();
    ASSERT_TRUE(l->verticalBar.visible);
    const int viewW = 200 - GuiRowView::barThickness;
    expectItems({{"liste.Zeile 0", {20, 30, viewW, rh}},
                 {"liste.Zeile 3", {20, 30 + 3 * rh, viewW, rh}},
                 {"liste.Zeile 4", {20, 30 + 4 * rh, viewW, rh / 2}}}); // cut where the view ends
    expectNotFound({"liste.Zeile 5", "liste.Zeile 99", "liste", "liste.", "andere.Zeile 0", "listeZeile 0"});
    EXPECT_EQ(nameAt({20 + viewW + 5, 40}), "") << "on the bar";

    // Scrolled to the end: the first "Zeile 1" is out of view, so not found, and the
    // second one has no name, since its text leads to the first.
    l->setSelection(10);
    expectNotFound({"liste.Zeile 1", "liste.Zeile 0"});
    EXPECT_EQ(nameAt(rowPoint(l, 10, 50)), "");
    expectItems({{"liste.Zeile 9", {20, 30 + 4 * rh + rh / 2 - 2 * rh, viewW, rh}}});

    // Without a name a list has no named rows.
    l->name.clear();
    expectNotFound({".Zeile 9", "Zeile 9"});
    EXPECT_EQ(nameAt(rowPoint(l, 9, 50)), "");
}

TEST_F(ItemNamesTest, comboRowsAreTheOpenDropDownsAboveWhatLiesBelow)
{
    GuiListCtrl* below = list("unten", 20, 50, 200, 200, 8);
    auto* combo = add<GuiComboBox>(100, 20, 20, 200, 24, grey, black, defaultFont, 150);
    combo->name = "auswahl";
    for (const char* entry : {"Eins", "Zwei", "Drei"})
        combo->addItem(-1, entry);
    expectNotFound({"auswahl.Zwei"});

    combo->openDropDown();
    GuiComboBoxDropDown* drop = combo->dropDown();
    ASSERT_NE(drop, nullptr);
    const int rh = listRowHeight();
    const SDL_Rect second{20, 44 + rh, drop->viewWidth(), rh};
    expectItems({{"auswahl.Zwei", second}});
    EXPECT_EQ(ownerOf("auswahl.Zwei"), drop);
    EXPECT_NE(found("unten.Zeile 1"), "none") << "the list below keeps its rows";

    // A click on the row found chooses it, and the rows go with the drop-down.
    click(centreOf(second));
    EXPECT_EQ(combo->selectedText(), "Zwei");
    expectNotFound({"auswahl.Zwei"});
    EXPECT_EQ(nameAt(rowPoint(below, 1, 50)), "unten.Zeile 1");
}

// ---------------------------------------------------------------------------
// Tree list

class TreeItemNamesTest : public ItemNamesTest {
protected:
    static constexpr int X = 10, Y = 10;

    // Dokumente { Bericht.docx, Briefe { Brief an A/B } }, Bilder { a.png }
    GuiTreeListCtrl* tree(bool withColumns = true)
    {
        auto* t = add<GuiTreeListCtrl>(4001, X, Y, 380, 200, grey, defaultFont);
        t->name = "baum";
        if (withColumns) {
            t->addColumn("Name", 150);
            t->addColumn("Typ", 100);
        }
        const int documents = t->addNode(-1, 1, {"Dokumente", "Ordner"});
        t->addNode(documents, 2, {"Bericht.docx", "Datei"});
        const int letters = t->addNode(documents, 3, {"Briefe", "Ordner"});
        t->addNode(letters, 4, {"Brief an A/B", "Datei"});
        const int pictures = t->addNode(-1, 5, {"Bilder", "Ordner"});
        t->addNode(pictures, 6, {"a.png", "Bild"});
        t->updateLayout();
        return t;
    }
    int rowTop(const GuiTreeListCtrl* t, int row) const { return Y + t->headerHeight() + row * t->rowHeight; }
    // A node's row from where its text begins: past the indent and the box's room.
    SDL_Rect rowFrom(const GuiTreeListCtrl* t, int row, int depth) const
    {
        const int left = X + 4 + (depth + 1) * GuiTreeListCtrl::indent;
        return {left, rowTop(t, row), X + t->viewWidth() - left, t->rowHeight};
    }
    SDL_Rect box(const GuiTreeListCtrl* t, int row, int depth) const
    {
        return {X + 4 + depth * GuiTreeListCtrl::indent, rowTop(t, row) + (t->rowHeight - 8) / 2, 8, 8};
    }
};

TEST_F(TreeItemNamesTest, nodesGoByTheirPathAndTheirBoxesByExpanderAndThePath)
{
    GuiTreeListCtrl* t = tree();
    expectItems({{"baum.Dokumente", rowFrom(t, 0, 0)},
                 {"baum.Dokumente/Bericht.docx", rowFrom(t, 1, 1)},
                 {"baum.Dokumente/Briefe/Brief an A\\/B", rowFrom(t, 3, 2)},
                 {"baum.expander:Dokumente", box(t, 0, 0)},
                 {"baum.expander:Dokumente/Briefe", box(t, 2, 1)}});
    // Leaves have no box; a slash in a cell needs its backslash.
    expectNotFound({"baum.expander:Dokumente/Bericht.docx", "baum.Dokumente/Briefe/Brief an A/B", "baum.Briefe"});

    // A press anywhere on a row but its box counts as on the row: the indent too.
    EXPECT_EQ(nameAt({X + 2, rowTop(t, 2) + 3}), "baum.Dokumente/Briefe");
    EXPECT_EQ(nameAt({X + 20, Y + 5}), "") << "on the header";

    // The rows inside a collapsed node do not show.
    t->setExpanded(2, false, false);
    expectNotFound({"baum.Dokumente/Briefe/Brief an A\\/B"});
    expectItems({{"baum.Bilder", rowFrom(t, 3, 0)}});
}

TEST_F(TreeItemNamesTest, aBoxIsNamedOnlyWhereAPressTogglesAndItsNameLeadsBack)
{
    GuiTreeListCtrl* t = tree(false);
    // Without columns a press on the box selects: there is no box to name.
    expectNotFound({"baum.expander:Dokumente"});
    EXPECT_EQ(nameAt(centreOf(box(t, 0, 0))), "baum.Dokumente");

    // A node whose own path reads as another's box takes that name.
    t->name = "flach";
    GuiTreeListCtrl* named = tree();
    named->addNode(-1, 9, {"expander:Bilder"});
    EXPECT_EQ(found("baum.expander:Bilder"), text(rowFrom(named, 6, 0)));
    EXPECT_EQ(nameAt(centreOf(box(named, 4, 0))), "") << "the box of Bilder";
}

// ---------------------------------------------------------------------------
// Property grid

TEST_F(ItemNamesTest, propertiesGoByNameToTheirValueCellsWhileTheyShow)
{
    auto* grid = add<GuiPropertyGrid>(1, 10, 10, 380, 100, white, defaultFont, defaultFace);
    grid->name = "eigenschaften";
    grid->addCategory("Basis");
    grid->addText("Titel", "Hallo");
    grid->addBool("Sichtbar", true);
    for (int i = 0; i < 10; ++i)
        grid->addText("Feld " + std::to_string(i), "x");
    const int rh = grid->rowHeight;
    const int cellX = 10 + grid->labelWidth;
    const int cellW = 380 - GuiPropertyGrid::barWidth - GuiPropertyGrid::frameWidth - grid->labelWidth;
    const int bottom = 10 + 100 - GuiPropertyGrid::frameWidth;
    expectItems({{"eigenschaften.Titel", {cellX, 10 + rh, cellW, rh}},
                 {"eigenschaften.Sichtbar", {cellX, 10 + 2 * rh, cellW, rh}},
                 {"eigenschaften.Feld 1", {cellX, 10 + 4 * rh, cellW, bottom - (10 + 4 * rh)}}}); // cut by the frame
    expectNotFound({"eigenschaften.Basis", "eigenschaften.Feld 2", "eigenschaften.Fehlt"});
    EXPECT_EQ(nameAt({30, 10 + rh + 5}), "") << "on the name";
    EXPECT_EQ(nameAt({10 + 380 - 5, 10 + rh + 5}), "") << "on the bar's strip";

    grid->ensureRowVisible(12);
    expectNotFound({"eigenschaften.Titel"});
    EXPECT_EQ(nameAt({cellX + 5, bottom - 2}), "eigenschaften.Feld 9");
}

// ---------------------------------------------------------------------------
// Parts of value controls and of the splitter

TEST_F(ItemNamesTest, spinArrowsSliderThumbAndSashAreNamedParts)
{
    auto* spin = add<GuiSpinBox>(1, 20, 20, 100, 24, white, black, black, defaultFont, 0.0, 100.0, 42.0, 1.0);
    spin->name = "zahl";
    auto* slider = add<GuiSlider>(2, 20, 60, 200, 24, grey, grey, black, 0.0, 100.0, 25.0, false);
    slider->name = "regler";
    auto* splitter = add<GuiSplitterWindow>(3, 10, 150, 380, 100, grey, false);
    splitter->name = "teiler";
    // Arrows 24 wide at a box wider than 74; the thumb 20 wide, a quarter along 178.
    expectItems({{"zahl.up", {96, 20, 24, 12}},
                 {"zahl.down", {96, 32, 24, 12}},
                 {"regler.thumb", {20 + 44 + 1, 62, 20, 20}},
                 {"teiler.sash", {10 + 190, 150, 6, 100}}});
    EXPECT_EQ(nameAt({40, 30}), "") << "on the number";
    EXPECT_EQ(nameAt({200, 72}), "") << "beside the thumb";
    expectNotFound({"zahl.left", "regler.up", "teiler.thumb"});

    slider->setNumericValue(100);
    expectItems({{"regler.thumb", {20 + 178 + 1, 62, 20, 20}}});

    // What a pane holds is found through the splitter.
    GuiListCtrl* inPane = splitter->secondPane->add(new GuiListCtrl(nullptr, 4, 10, 10, 150, 80, white, defaultFont));
    inPane->name = "rechts";
    inPane->addItem(0, "Eintrag");
    const int rh = listRowHeight();
    expectItems({{"rechts.Eintrag", {10 + 196 + 10, 160, 150, rh}}});
}

// ---------------------------------------------------------------------------
// Tabs and menus: named by their own names, from their points too

TEST_F(ItemNamesTest, tabsTitlesAndEntriesAreNamedFromTheirPoints)
{
    auto* notebook = add<GuiNotebook>(-1, 10, 40, 380, 200, white, defaultFont);
    notebook->addPage("Allgemein", "tab_general");
    notebook->addPage("Info", "tab_info");
    GuiListCtrl* onPage =
        notebook->currentPanel()->add(new GuiListCtrl(nullptr, 1, 10, 10, 200, 100, white, defaultFont));
    onPage->name = "seite";
    onPage->addItem(0, "Eintrag");
    GuiMenuBar* bar = addFileMenu(root());
    GuiMenu* menu = bar->entries.front().menu.get();

    SDL_Rect tabInfo{0, 0, 0, 0}, title{0, 0, 0, 0};
    ASSERT_TRUE(notebook->itemRect("tab_info", tabInfo));
    ASSERT_TRUE(bar->itemRect("file", title));
    const int rh = listRowHeight();
    expectItems({{"tab_info", tabInfo}, {"file", title}, {"seite.Eintrag", {20, 40 + 26 + 10, 200, rh}}});

    ASSERT_TRUE(bar->openMenu(0));
    const int h = menu->itemHeight();
    expectItems({{"file_open", {0, 25 + h, 220, h}}});
    // While it is open, "file" is the menu itself: the title's point has no name.
    EXPECT_EQ(nameAt(centreOf(title)), "");
}

// ---------------------------------------------------------------------------
// HTML view

class HtmlItemNamesTest : public ItemNamesTest {
protected:
    GuiHtmlBox* box()
    {
        auto* b = add<GuiHtmlBox>(1, 10, 10, 380, 200, white, renderer());
        b->name = "seite";
        b->setHtml("<p>Text eins mit <a href=\"ziel\">mehr lesen</a>.</p><p>Text zwei</p>"
                   "<p>a</p><p>b</p><p>c</p><p>d</p><p>e</p><p>f</p><p>g</p><p>h</p><p>i</p><p>j</p>");
        return b;
    }
    // The fragment with the text, in window coordinates.
    static std::pair<int, SDL_Rect> fragment(const GuiHtmlBox* b, const std::string& text, int nth = 0)
    {
        for (std::size_t i = 0; i < b->fragments.size(); ++i) {
            const SDL_Rect& r = b->fragments[i].rect;
            if (b->fragments[i].text == text && nth-- == 0)
                return {static_cast<int>(i), {b->x + r.x, b->y + r.y - b->scrollY, r.w, r.h}};
        }
        return {-1, {0, 0, 0, 0}};
    }
};

TEST_F(HtmlItemNamesTest, linksGoByTheirTextAndPlacesByTheWordsThatBeginThere)
{
    GuiHtmlBox* b = box();
    const auto [more, moreRect] = fragment(b, "mehr");
    const auto [first, firstText] = fragment(b, "Text");
    const auto [second, secondText] = fragment(b, "Text", 1);
    ASSERT_GE(more, 0);
    ASSERT_GE(second, 0);
    // A link at its first word; a place one pixel wide where its first letter begins.
    expectItems({{"seite.link:mehr lesen", moreRect},
                 {"seite.text:Text", {firstText.x, firstText.y, 1, firstText.h}},
                 {"seite.text:Text zwei", {secondText.x, secondText.y, 1, secondText.h}}});
    expectNotFound({"seite.link:mehr", "seite.text:Text drei", "seite.text:ext", "seite.text:", "seite.Text"});

    // A press there starts a selection before the place's first letter.
    for (const auto& [index, name] : {std::pair{first, "seite.text:Text eins"}, {second, "seite.text:Text zwei"}}) {
        SDL_Rect r{0, 0, 0, 0};
        GuiObject* owner = nullptr;
        ASSERT_TRUE(root()->findItem(name, owner, r)) << name;
        const HtmlPosition at = b->positionAt(centreOf(r).x, centreOf(r).y);
        EXPECT_EQ(at.fragment, index) << name;
        EXPECT_EQ(at.offset, 0) << name;
    }
    // Inside a word there is no place a name leads to.
    EXPECT_EQ(nameAt({firstText.x + firstText.w - 2, centreOf(firstText).y}), "");

    // Scrolled away, neither shows.
    b->scrollY = b->contentHeight;
    b->updateScroll();
    expectNotFound({"seite.link:mehr lesen", "seite.text:Text"});
}
