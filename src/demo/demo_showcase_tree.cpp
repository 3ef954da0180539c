// The showcase's fourth column: the file tree, the property grid and the HTML view.
#include "controls/gui_label.h"
#include "core/gui_window.h"
#include "core/palette.h"
#include "demo/demo_showcase.h"
#include "demo/demo_state.h"
#include "demo/showcase_column.h"
#include "demo/showcase_html.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"
#include "html/gui_html_box.h"
#include "lists/gui_property_grid.h"
#include "lists/gui_tree_list_ctrl.h"

namespace {

using namespace showcase;

constexpr int treeHeight = 260;
constexpr int nameColumnWidth = 300;
constexpr int typeColumnWidth = 150;
constexpr int sizeColumnWidth = 120;
constexpr int gridHeight = 300;
constexpr int gridEntries = 100;

void buildTree(GuiWindow* root, ShowcaseColumn& column)
{
    column.section("TreeListCtrl (GuiTreeListCtrl)");
    auto* tree = root->addChild(named(new GuiTreeListCtrl(nullptr, 4001, column.x, column.row(treeHeight), column.width,
                                                          treeHeight, light, defaultFont),
                                      "Explorer-artige Baumansicht", "tree"));
    tree->addColumn("Name", nameColumnWidth);
    tree->addColumn("Typ", typeColumnWidth);
    tree->addColumn("Größe", sizeColumnWidth);
    constexpr int topLevel = -1;
    const int documents = tree->addNode(topLevel, 1, {"Dokumente", "Ordner", ""});
    const int pictures = tree->addNode(topLevel, 2, {"Bilder", "Ordner", ""});
    tree->addNode(documents, 11, {"Bericht.docx", "Word-Dokument", "128 KB"});
    tree->addNode(documents, 12, {"Rechnung.pdf", "PDF-Dokument", "64 KB"});
    const int archive = tree->addNode(documents, 13, {"Archiv", "Ordner", ""});
    tree->addNode(archive, 131, {"alt.docx", "Word-Dokument", "32 KB"});
    tree->addNode(pictures, 21, {"urlaub.png", "PNG-Bild", "2,1 MB"});
    tree->addNode(pictures, 22, {"profil.jpg", "JPEG-Bild", "512 KB"});
    tree->addNode(topLevel, 3, {"readme.txt", "Textdatei", "2 KB"});
}

void buildPropertyGrid(GuiWindow* root, ShowcaseColumn& column)
{
    column.section("PropertyGrid");
    auto* grid = root->addChild(named(new GuiPropertyGrid(nullptr, -1, column.x, column.row(gridHeight), column.width,
                                                          gridHeight, palette::white, defaultFont, defaultFace),
                                      "Eigenschaften", "properties"));
    grid->addCategory("Shape");
    grid->addText("Name", "QUORBEX");
    grid->addInt("Width", 120);
    grid->addBool("Show Position", true);
    grid->addChoice("Flow Type", {"None", "Constant", "Pulse"}, 1);
    for (int i = 0; i < gridEntries; ++i)
        grid->addText("Eintrag " + std::to_string(i), "Dummy");
}

// The view reaches down to the bottom of the content.
void buildHtmlView(GuiWindow* root, ShowcaseColumn& column)
{
    const int top = column.section("HTML-Anzeige (GuiHtmlBox)");
    auto* html =
        root->addChild(named(new GuiHtmlBox(nullptr, -1, column.x, column.row(contentBottom - top), column.width,
                                            contentBottom - top, palette::white, root->appWindow->renderer.get()),
                             "HTML-Subset-Anzeige", "html"));
    html->setHtml(showcaseHtml());
    html->onLinkClicked = [](const std::string& target) { appendLog("Link: " + target); };
}

} // namespace

void buildTreeColumn(GuiWindow* root)
{
    ShowcaseColumn column(root, treeColumnX, treeColumnWidth);
    buildTree(root, column);
    buildPropertyGrid(root, column);
    buildHtmlView(root, column);
}
