// The showcase's fourth column: the file tree, the property grid and the HTML view.
#include "controls/gui_label.h"
#include "core/gui_window.h"
#include "core/palette.h"
#include "demo/demo_showcase.h"
#include "demo/demo_state.h"
#include "demo/showcase_html.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"
#include "html/gui_html_box.h"
#include "lists/gui_property_grid.h"
#include "lists/gui_tree_list_ctrl.h"

namespace {

// The column covers x 1250 to 1890, which leaves 10 pixels of the main window's width of 1900.
constexpr int columnX = 1250;
constexpr int columnWidth = 640;

void buildTree(GuiWindow* root)
{
    addSectionHeading(root, columnX, 35, columnWidth, "TreeListCtrl (GuiTreeListCtrl)");
    auto* tree = root->addChild(
        named(new GuiTreeListCtrl(nullptr, 4001, columnX, 53, columnWidth, 260, showcase::light, defaultFont),
              "Explorer-artige Baumansicht", "tree"));
    // The widths add up to 570 of the control's 640 pixels. The nodes below carry one text per
    // column in this order; folders pass an empty size to keep the third cell.
    tree->addColumn("Name", 300);
    tree->addColumn("Typ", 150);
    tree->addColumn("Größe", 120);
    constexpr int topLevel = -1;
    // The returned value is what children name as their parent, so a parent must be added before
    // them. The order is otherwise free: Bilder comes before the entries of Dokumente.
    const int documents = tree->addNode(topLevel, 1, {"Dokumente", "Ordner", ""});
    const int pictures = tree->addNode(topLevel, 2, {"Bilder", "Ordner", ""});
    tree->addNode(documents, 11, {"Bericht.docx", "Word-Dokument", "128 KB"});
    tree->addNode(documents, 12, {"Rechnung.pdf", "PDF-Dokument", "64 KB"});
    // A folder inside a folder gives the tree a third level. The numbers in the second argument
    // follow the nesting: 131 under 13 under 1.
    const int archive = tree->addNode(documents, 13, {"Archiv", "Ordner", ""});
    tree->addNode(archive, 131, {"alt.docx", "Word-Dokument", "32 KB"});
    tree->addNode(pictures, 21, {"urlaub.png", "PNG-Bild", "2,1 MB"});
    tree->addNode(pictures, 22, {"profil.jpg", "JPEG-Bild", "512 KB"});
    tree->addNode(topLevel, 3, {"readme.txt", "Textdatei", "2 KB"});
}

void buildPropertyGrid(GuiWindow* root)
{
    addSectionHeading(root, columnX, 323, columnWidth, "PropertyGrid");
    auto* grid = root->addChild(named(
        new GuiPropertyGrid(nullptr, -1, columnX, 341, columnWidth, 300, palette::white, defaultFont, defaultFace),
        "Eigenschaften", "properties"));
    grid->addCategory("Shape");
    grid->addText("Name", "QUORBEX");
    grid->addInt("Width", 120);
    grid->addBool("Show Position", true);
    grid->addChoice("Flow Type", {"None", "Constant", "Pulse"}, 1);
    // A hundred more rows cannot fit into 300 pixels, so the grid has to scroll. The running
    // number keeps the names distinct, which matters because listControls asks for a row's value
    // by its name.
    for (int i = 0; i < 100; ++i)
        grid->addText("Eintrag " + std::to_string(i), "Dummy");
}

void buildHtmlView(GuiWindow* root)
{
    addSectionHeading(root, columnX, 651, columnWidth, "HTML-Anzeige (GuiHtmlBox)");
    auto* html = root->addChild(named(
        new GuiHtmlBox(nullptr, -1, columnX, 669, columnWidth, 259, palette::white, root->appWindow->renderer.get()),
        "HTML-Subset-Anzeige", "html"));
    // The page contains a picture from a file and an embedded one; the box received the window's
    // renderer in its constructor.
    html->setHtml(showcaseHtml());
    // A click just writes the target to the event log; nothing is opened.
    html->onLinkClicked = [](const std::string& target) { appendLog("Link: " + target); };
}

} // namespace

// The three parts have fixed places, so their order here decides the order of root's children and
// not the layout.
void buildTreeColumn(GuiWindow* root)
{
    buildTree(root);
    buildPropertyGrid(root);
    buildHtmlView(root);
}
