// Cached and direct drawing look the same: every widget class, drawn by the window
// through its texture cache (freshly rendered and copied from the kept texture), gives
// the pixels it gives drawn directly. One row per class, or per look of a class that
// draws differently; a new widget class adds its rows to the table.
#include "support/control_helpers.h"

#include "controls/gui_button.h"
#include "controls/gui_cairo_panel.h"
#include "controls/gui_color_swatch.h"
#include "controls/gui_gauge.h"
#include "controls/gui_image_panel.h"
#include "controls/gui_label.h"
#include "controls/gui_slider.h"
#include "controls/gui_spin_box.h"
#include "controls/gui_status_bar.h"
#include "core/gui_menu.h"
#include "dialogs/gui_color_picker_dialog.h"
#include "dialogs/gui_file_dialog.h"
#include "layout/gui_notebook.h"
#include "layout/gui_panel.h"
#include "layout/gui_scrolled_panel.h"
#include "layout/gui_splitter_window.h"
#include "lists/gui_combo_box.h"
#include "lists/gui_list_ctrl.h"
#include "lists/gui_property_grid.h"
#include "lists/gui_tree_list_ctrl.h"
#include "text/gui_search_ctrl.h"
#include "text/gui_text_ctrl.h"

#include <cairo.h>

#include <utility>

namespace {

// A fully opaque background for the rows. The alpha of 255 leaves nothing of the window's own
// background showing through these widgets.
constexpr SDL_Color white{255, 255, 255, 255};
// Alpha 0 marks a button colour that is not to be painted as a plain fill. flatButton overwrites
// it with an opaque colour to get the other look.
constexpr SDL_Color bevelled{0, 0, 0, 0};
constexpr SDL_Color panelGrey{230, 230, 230, 255};
constexpr SDL_Color black{0, 0, 0, 255};
constexpr SDL_Color green{40, 160, 60, 255};

// The row builders are free functions, so the using declarations put these members of ControlTest
// into the public part, where a builder can reach them through the fixture reference it is given.
class CachedDrawingTest : public ControlTest {
public:
    using ControlTest::add;
    using ControlTest::renderer;
    using ControlTest::root;
    using ControlTest::windowHeight;
    using ControlTest::windowWidth;

    // A dialog as the window's root, filling it.
    template <typename Dialog, typename... Arguments>
    Dialog* rootDialog(Arguments&&... arguments)
    {
        // The dialog is sized to the whole window, so the region read back in drawnWith covers all
        // of it.
        auto* dialog = new Dialog(window, -1, 0, 0, windowWidth, windowHeight, SDL_Color{200, 200, 200, 255},
                                  std::forward<Arguments>(arguments)...);
        // The window owns its root from here on, and reset drops the previous root with whatever
        // was added to it. A row that uses rootDialog must therefore create the dialog before
        // anything else, and must not keep pointers into the old root.
        window->root.reset(dialog);
        return dialog;
    }
};

// A look of a widget class, built into the window as the table row says.
struct LookCase {
    // Becomes part of the GoogleTest test name, so it has to be unique in the table and made of
    // letters, digits and underscores only.
    const char* name;
    // A plain function pointer, so a builder cannot capture anything and works only on the fixture
    // it is passed. It returns void, which also lets a builder use the ASSERT macros.
    void (*build)(CachedDrawingTest&);
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LookCase. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const LookCase& c, std::ostream* out) { *out << c.name; }

class CachedLooks : public CachedDrawingTest, public ::testing::WithParamInterface<LookCase> {
protected:
    // Draws the window once under the given policy and returns its pixels. Each call is one
    // drawing, and the test relies on that: its second call with Always is the one that finds a
    // texture already there.
    PixelRegion drawnWith(GuiWindow::CachePolicy policy)
    {
        // The policy has to be set before the drawing it is to govern, and the pixels read after
        // it.
        root()->setCachePolicy(policy);
        drawWindow();
        return readRegion(renderer(), {0, 0, windowWidth, windowHeight});
    }
};

// Where two pictures differ by more than the tolerance per channel: the count and the
// first place, for the failure message.
::testing::AssertionResult samePixels(const PixelRegion& direct, const PixelRegion& cached, int tolerance)
{
    // The count goes on after the first difference, so the message tells a stray pixel from a
    // wholly wrong picture.
    int differing = 0;
    std::string first;
    // Coordinates are those of the window, starting at the region's own corner and not at 0. Only
    // the area of the direct picture is walked, so the cached one has to cover the same area.
    for (int y = direct.area.y; y < direct.area.y + direct.area.h; ++y)
        for (int x = direct.area.x; x < direct.area.x + direct.area.w; ++x) {
            const SDL_Color d = direct.at(x, y);
            const SDL_Color c = cached.at(x, y);
            if (colourNear(c, d, tolerance))
                continue;
            // The postfix increment compares the old count, so the text is put together for the
            // first difference only and not for every pixel of a bad picture.
            if (differing++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): direct " + std::to_string(d.r) + "," +
                        std::to_string(d.g) + "," + std::to_string(d.b) + "," + std::to_string(d.a) + ", cached " +
                        std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
                        std::to_string(c.a);
        }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    // Returned as an assertion result instead of being reported here, so the caller can add which
    // of the two cached drawings failed.
    return ::testing::AssertionFailure() << differing << " pixels differ, the first at " << first;
}

// ---------------------------------------------------------------------------
// The table's rows

void pushButton(CachedDrawingTest& t)
{
    t.add<GuiButton>(1, 20, 20, 120, 30, bevelled, "Knopf 1", defaultFont, 0);
    // Side by side, the outline of one runs into the next.
    t.add<GuiButton>(2, 140, 20, 80, 30, bevelled, "Zwei", defaultFont, 0);
}

void pressedButton(CachedDrawingTest& t)
{
    // The state is set directly and not by a mouse event, so it holds unchanged through all three
    // drawings.
    t.add<GuiButton>(1, 20, 20, 120, 30, bevelled, "Gedrückt", defaultFont, 0)->pressed = true;
}

void flatButton(CachedDrawingTest& t)
{
    t.add<GuiButton>(1, 20, 20, 120, 30, bevelled, "Flach", defaultFont, 0)->colour = {40, 120, 200, 255};
}

void buttonAtTheWindowEdge(CachedDrawingTest& t)
{
    // The right and bottom edges fall exactly on the window's, so whatever is drawn outside the
    // button's rectangle there is cut off by the window.
    t.add<GuiButton>(1, t.windowWidth - 100, t.windowHeight - 30, 100, 30, bevelled, "Rand", defaultFont, 0);
}

void checkBoxes(CachedDrawingTest& t)
{
    // One box of each state, since the mark is drawn only for the pressed one.
    t.add<GuiCheckBox>(1, 20, 20, 150, 20, panelGrey, "Ein", defaultFont, 0)->pressed = true;
    t.add<GuiCheckBox>(2, 20, 50, 150, 20, panelGrey, "Aus", defaultFont, 0);
}

void radioButtons(CachedDrawingTest& t)
{
    t.add<GuiRadioButton>(1, 20, 20, 150, 20, panelGrey, "Eins", defaultFont, 0)->pressed = true;
    t.add<GuiRadioButton>(2, 20, 50, 150, 20, panelGrey, "Zwei", defaultFont, 0);
}

void imageButton(CachedDrawingTest& t) { t.add<GuiImageButton>(1, 20, 20, 60, 60, bevelled, t.renderer(), 0); }

void labels(CachedDrawingTest& t)
{
    t.add<GuiLabel>(1, 20, 20, 200, 20, white, "Mittig", defaultFont, 0);
    t.add<GuiLabel>(2, 20, 50, 200, 20, white, "Links", defaultFont, GUI_LABEL_LEFT);
    // A long path in 120 pixels, against 200 for the labels above, gives the eliding something to
    // shorten.
    t.add<GuiLabel>(3, 20, 80, 120, 20, white, "/usr/share/fonts/truetype/Vera.ttf", defaultFont, GUI_LABEL_ELIDE_PATH);
}

void statusBar(CachedDrawingTest& t)
{
    auto* bar = t.add<GuiStatusBar>(-1, panelGrey, defaultFont);
    // The fields are laid out first, because the texts below address them by index 0 and 1.
    bar->setFields({120, -1});
    bar->setFieldText("Bereit", 0);
    bar->setFieldText("Zeile 1", 1);
}

void imagePanel(CachedDrawingTest& t)
{
    auto* panel = t.add<GuiImagePanel>(-1, 20, 20, 120, 90, white);
    // A relative path, so the picture has to lie in the run directory. A failed load is reported
    // but does not stop the row, and the comparison then runs on a panel without its picture.
    EXPECT_TRUE(panel->loadImage(t.renderer(), "fobrin_small.png"));
}

void cairoPanel(CachedDrawingTest& t)
{
    auto* panel = t.add<GuiCairoPanel>(-1, 20, 20, 120, 80, white, t.renderer());
    // Borrowed from the panel, which keeps ownership, so it must not be destroyed here.
    cairo_t* cr = panel->cairoContext.get();
    // Half opacity makes the disc blend with what lies below it, where a cached drawing could
    // blend once too often or with the wrong factor.
    cairo_set_source_rgba(cr, 0.2, 0.4, 0.8, 0.5);
    // The centre of the 120 by 80 panel, with 10 pixels left above and below the radius of 30. The
    // end angle 6.3 is just over a full turn of about 6.283, so the disc closes.
    cairo_arc(cr, 60, 40, 30, 0, 6.3);
    cairo_fill(cr);
    // Drawing through the cairo context goes past the panel's own methods, so the panel has to be
    // told afterwards that its content changed.
    panel->markContentDirty();
}

void colorSwatch(CachedDrawingTest& t) { t.add<GuiColorSwatch>(1, 20, 20, 40, 40, SDL_Color{200, 60, 30, 255}); }

void panelWithCaption(CachedDrawingTest& t)
{
    auto* panel = t.add<GuiPanel>(-1, 20, 20, 250, 150, panelGrey, "Gruppe", defaultFont);
    // Built with a null parent and attached by add, where t.add does both in one step.
    panel->add(new GuiButton(nullptr, 1, 10, 30, 100, 30, bevelled, "Innen", defaultFont, 0));
    panel->add(new GuiCheckBox(nullptr, 2, 10, 70, 150, 20, panelGrey, "Wahl", defaultFont, 0));
}

void scrolledPanel(CachedDrawingTest& t)
{
    auto* panel = t.add<GuiScrolledPanel>(-1, 20, 20, 200, 120, white);
    // Row n starts at y 4 + 34 * n, so the last one runs from 174 to 203, inside the content
    // height of 210 but well below the 120 pixels shown.
    for (int row = 0; row < 6; ++row)
        panel->add(new GuiButton(nullptr, row, 4, 4 + 34 * row, 240, 30, bevelled, "Zeile " + std::to_string(row),
                                 defaultFont, 0));
    panel->setContentSize(250, 210);
    // Comes after the content size, which makes room for the offset. At y 40 row 0 is out of sight
    // and row 1, from 38 to 67, is cut by the top edge, so the clipping of children is compared
    // too.
    panel->scrollTo(10, 40);
}

void singleLineText(CachedDrawingTest& t)
{
    auto* field = t.add<GuiTextCtrl>(1, 20, 20, 200, 30, white, defaultFace, 0u);
    field->setText("Grüße aus Köln");
    // A caret shown steadily: the field was just typed in.
    field->focusShown = true;
    field->caretVisible = true;
    // The three drawings follow within moments of this time stamp. A caret that blinked off
    // between two of them would look like a caching difference.
    field->lastInputTime = SDL_GetTicks();
}

void multiLineTextWithSelection(CachedDrawingTest& t)
{
    auto* field = t.add<GuiTextCtrl>(1, 20, 20, 200, 80, white, defaultFace, GUI_TEXT_MULTILINE | GUI_TEXT_WORDWRAP);
    field->setText("Eine lange Zeile, die umbricht, und noch eine Zeile darunter.\nZweiter Absatz\nDritter\nVierter");
    field->focused = true; // a selection shows in a focused field
    // From the space after "Eine" to the comma after "umbricht". The text up to there is plain
    // ASCII, so bytes and characters count alike.
    field->selectionStart = 4;
    field->selectionEnd = 30;
}

void passwordText(CachedDrawingTest& t)
{
    t.add<GuiTextCtrl>(1, 20, 20, 200, 30, white, defaultFace, GUI_TEXT_PASSWORD)->setText("geheim");
}

void searchField(CachedDrawingTest& t)
{
    t.add<GuiSearchCtrl>(1, 20, 20, 200, 26, white, defaultFace)->setValue("Apfel");
}

void gauges(CachedDrawingTest& t)
{
    // Neither empty nor full, so both the filled and the unfilled part are drawn; the second gauge
    // is the upright form.
    t.add<GuiGauge>(1, 20, 20, 200, 24, panelGrey, green, black, defaultFont, false)->setPercent(42);
    t.add<GuiGauge>(2, 240, 20, 24, 150, panelGrey, green, black, defaultFont, true)->setPercent(70);
}

void sliders(CachedDrawingTest& t)
{
    t.add<GuiSlider>(1, 20, 20, 200, 24, panelGrey, black, green, 0.0, 100.0, 25.0, false);
    t.add<GuiSlider>(2, 240, 20, 24, 150, panelGrey, black, green, 0.0, 100.0, 60.0, true);
}

void spinBox(CachedDrawingTest& t)
{
    t.add<GuiSpinBox>(1, 20, 20, 120, 24, white, black, black, defaultFont, 0.0, 100.0, 42.0, 1.0);
}

void propertyGridWithItsEditor(CachedDrawingTest& t)
{
    auto* grid = t.add<GuiPropertyGrid>(1, 20, 20, 300, 200, white, defaultFont, defaultFace);
    grid->addCategory("Form");
    grid->addText("Name", "QUORBEX");
    grid->addInt("Breite", 120);
    grid->addBool("Sichtbar", true);
    grid->addChoice("Fluss", {"Keiner", "Konstant", "Puls"}, 1);
    // With these there are 25 entries in 200 pixels, 8 pixels for each, so the grid cannot show
    // them all at once.
    for (int i = 0; i < 20; ++i)
        grid->addText("Eintrag " + std::to_string(i), "Wert");
    grid->beginEdit(1, nullptr); // the in-place editor is a child of the window
}

void listSelectedAndScrolled(CachedDrawingTest& t)
{
    auto* list = t.add<GuiListCtrl>(1, 20, 20, 200, 150, white, defaultFont);
    // Forty entries in 150 pixels leave less than 4 pixels for each, so most are out of sight.
    // Entry 7 is lengthened to differ in width from its neighbours.
    for (int i = 0; i < 40; ++i)
        list->addItem(-1, "Eintrag " + std::to_string(i) + (i == 7 ? " mit einem sehr langen Text" : ""));
    // Nothing else in this row scrolls the list; selecting an entry further down is what moves it.
    list->setSelection(12);
}

// Shared by the closed and the open row, which differ only in the call of openDropDown. If the
// open row alone fails, the drop-down is the place to look.
GuiComboBox* comboBox(CachedDrawingTest& t)
{
    auto* combo = t.add<GuiComboBox>(1, 20, 20, 200, 24, SDL_Color{240, 240, 240, 255}, black, defaultFont, 150);
    for (int i = 0; i < 20; ++i)
        combo->addItem(-1, "Eintrag " + std::to_string(i));
    combo->setSelection(3, false);
    return combo;
}

void closedComboBox(CachedDrawingTest& t) { comboBox(t); }

void comboBoxWithItsDropDown(CachedDrawingTest& t) { comboBox(t)->openDropDown(); }

void treeWithColumns(CachedDrawingTest& t)
{
    auto* tree = t.add<GuiTreeListCtrl>(1, 20, 20, 360, 200, SDL_Color{240, 240, 240, 255}, defaultFont);
    // The columns add up to 400 pixels in a control of 360, so they do not all fit.
    tree->addColumn("Name", 160);
    tree->addColumn("Typ", 120);
    tree->addColumn("Größe", 120);
    // addNode returns the value that children pass as their parent, so a parent has to be added
    // before its children; -1 puts a node at the top level.
    const int documents = tree->addNode(-1, 1, {"Dokumente", "Ordner", ""});
    tree->addNode(documents, 11, {"Bericht.docx", "Word-Dokument", "128 KB"});
    const int archive = tree->addNode(documents, 13, {"Archiv", "Ordner", ""});
    tree->addNode(archive, 131, {"alt.docx", "Word-Dokument", "32 KB"});
    const int pictures = tree->addNode(-1, 2, {"Bilder", "Ordner", ""});
    tree->addNode(pictures, 21, {"urlaub.png", "PNG-Bild", "2,1 MB"});
    tree->setExpanded(pictures, false, false); // one box of each kind
    tree->setSelection(archive, false);
}

void notebook(CachedDrawingTest& t)
{
    auto* book = t.add<GuiNotebook>(-1, 20, 20, 300, 180, white, defaultFont);
    book->addPage("Allgemein", "tab_general")
        ->add(new GuiButton(nullptr, 1, 10, 10, 100, 30, bevelled, "Seite 1", defaultFont, 0));
    // A second page, so the strip has a tab beside the first one to draw.
    book->addPage("Info", "tab_info");
}

void splitter(CachedDrawingTest& t)
{
    auto* split = t.add<GuiSplitterWindow>(-1, 20, 20, 300, 150, white, false);
    // Both children sit at 10, 10 without covering each other, because each pane is a parent of
    // its own.
    split->firstPane->add(new GuiButton(nullptr, 1, 10, 10, 100, 30, bevelled, "Links", defaultFont, 0));
    split->secondPane->add(new GuiCheckBox(nullptr, 2, 10, 10, 120, 20, panelGrey, "Rechts", defaultFont, 0));
}

GuiMenuBar* menuBarWithFileMenu(CachedDrawingTest& t)
{
    auto* bar = t.add<GuiMenuBar>(-1, SDL_Color{192, 192, 192, 255}, "MenuBar", defaultFont);
    auto* file = new GuiMenu(nullptr, -1, 0, 0, 180, 0, white, "Datei", defaultFont);
    file->items.push_back(std::make_unique<GuiMenuItem>(257, "&Neu"));
    // A null entry takes up a place in the list, so "&Zuletzt" has index 2. openMenuAndSubmenu
    // depends on that number, so it has to change with the order here.
    file->items.push_back(nullptr);
    // The submenu's items come from this callback, which is handed the submenu to fill.
    file->items.push_back(std::make_unique<GuiMenuItem>(258, "&Zuletzt", true, [](GuiMenu* sub) {
        sub->items.push_back(std::make_unique<GuiMenuItem>(300, "eins.txt"));
    }));
    bar->addMenu("&Datei", file);
    bar->addMenu("&Hilfe", new GuiMenu(nullptr, -1, 0, 0, 180, 0, white, "Hilfe", defaultFont));
    return bar;
}

void menuBar(CachedDrawingTest& t) { menuBarWithFileMenu(t); }

void openMenuAndSubmenu(CachedDrawingTest& t)
{
    GuiMenuBar* bar = menuBarWithFileMenu(t);
    // A failure leaves only this function. The test body goes on to draw the window with the menu
    // closed, though the test already counts as failed.
    ASSERT_TRUE(bar->openMenu(0));
    GuiMenu* file = bar->entries[0].menu.get();
    // Index 2 is "&Zuletzt", after "&Neu" and the null entry, and the only item here with a
    // submenu.
    file->highlighted = 2;
    file->openSubmenu(2, true);
}

// The run directory, a row picked, a message in the status line.
void fileDialog(CachedDrawingTest& t)
{
    auto* dialog = t.rootDialog<GuiOpenFileDialog>(".", std::vector<std::string>{});
    // Index 1 is the second row, so what is highlighted depends on what the run directory holds;
    // the direct and cached drawings show the same dialog.
    dialog->fileList->setSelection(1);
    dialog->nameField->setText("fobrin_small.png");
    // The name has to be missing from the run directory, since it is the failed move that brings
    // up the message.
    dialog->navigate("fehlt");
}

// The bytes run alpha, blue, green, red: 0x80 is alpha 128, then DC is blue 220, 5A green 90 and
// 28 red 40. Half opacity makes both the colour and the checkerboard count in the preview.
void colorPickerHalfTransparent(CachedDrawingTest& t) { t.rootDialog<GuiColorPickerDialog>(0x80DC5A28u); }

} // namespace

// The order of the drawings matters. The direct one comes first as the reference, the first Always
// drawing has to render the textures, and only the second can copy them; swapped, the failure
// messages would name the wrong path.
TEST_P(CachedLooks, drawnThroughTheCacheAsDrawnDirectly)
{
    GetParam().build(*this);
    const PixelRegion direct = drawnWith(GuiWindow::CachePolicy::Never);
    const PixelRegion fresh = drawnWith(GuiWindow::CachePolicy::Always);
    const PixelRegion kept = drawnWith(GuiWindow::CachePolicy::Always);
    // The software renderer's blitters round a blended pixel a level or two apart,
    // depending on the pair of texture formats; the accelerated one blends alike.
    const int tolerance = acceleratedRenderer() ? 0 : 2;
    EXPECT_TRUE(samePixels(direct, fresh, tolerance)) << "rendered into the cache";
    EXPECT_TRUE(samePixels(direct, kept, tolerance)) << "copied from the kept texture";
    // Guards against an empty success: if the policy had no effect, three direct drawings would be
    // equal as well. A child that says it is cached must therefore hold a texture by now.
    for (GuiObject* child : childrenOf(root())) {
        if (child->isCached()) {
            EXPECT_NE(child->cachedTexture, nullptr) << child->className() << " was not drawn through the cache";
        }
    }
}

// A builder runs only if it is listed here. The last argument names each test after its row, so a
// single look can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(
    EveryWidgetClass, CachedLooks,
    ::testing::Values(
        LookCase{"pushButtons", pushButton}, LookCase{"pressedButton", pressedButton},
        LookCase{"flatButton", flatButton}, LookCase{"buttonAtTheWindowEdge", buttonAtTheWindowEdge},
        LookCase{"checkBoxes", checkBoxes}, LookCase{"radioButtons", radioButtons},
        LookCase{"imageButton", imageButton}, LookCase{"labels", labels}, LookCase{"statusBar", statusBar},
        LookCase{"imagePanel", imagePanel}, LookCase{"cairoPanel", cairoPanel}, LookCase{"colorSwatch", colorSwatch},
        LookCase{"panelWithCaption", panelWithCaption}, LookCase{"scrolledPanel", scrolledPanel},
        LookCase{"singleLineText", singleLineText}, LookCase{"multiLineTextWithSelection", multiLineTextWithSelection},
        LookCase{"passwordText", passwordText}, LookCase{"searchField", searchField}, LookCase{"gauges", gauges},
        LookCase{"sliders", sliders}, LookCase{"spinBox", spinBox},
        LookCase{"propertyGridWithItsEditor", propertyGridWithItsEditor},
        LookCase{"listSelectedAndScrolled", listSelectedAndScrolled}, LookCase{"closedComboBox", closedComboBox},
        LookCase{"comboBoxWithItsDropDown", comboBoxWithItsDropDown}, LookCase{"treeWithColumns", treeWithColumns},
        LookCase{"notebook", notebook}, LookCase{"splitter", splitter}, LookCase{"menuBar", menuBar},
        LookCase{"openMenuAndSubmenu", openMenuAndSubmenu}, LookCase{"fileDialog", fileDialog},
        LookCase{"colorPickerHalfTransparent", colorPickerHalfTransparent}),
    [](const auto& info) { return std::string(info.param.name); });
