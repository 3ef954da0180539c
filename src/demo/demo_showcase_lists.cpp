// The showcase's second column: the long list, the fruit search with its result list,
// the swinging image panel and the scrolled panel of ten rows.
#include "controls/gui_button.h"
#include "controls/gui_image_panel.h"
#include "controls/gui_label.h"
#include "controls/gui_status_bar.h"
#include "core/gui_window.h"
#include "core/palette.h"
#include "demo/demo_showcase.h"
#include "demo/demo_state.h"
#include "demo/showcase_column.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"
#include "layout/gui_box_sizer.h"
#include "layout/gui_scrolled_panel.h"
#include "lists/gui_list_ctrl.h"
#include "text/gui_search_ctrl.h"

namespace {

using namespace showcase;

constexpr int listHeight = 200;
constexpr int listEntries = 10000;
constexpr int resultsHeight = 130;
constexpr int imageSize = 150;
constexpr int scrolledHeight = 150;
constexpr int scrolledRows = 10;
// Narrow enough, with their border, to leave room for the panel's scroll bar.
constexpr int scrolledRowWidth = 254;

// Only ASCII letters: the search compares bytes, so umlauts match only as typed.
std::string asciiLower(std::string text)
{
    // The text came by value, so the caller's string keeps its case. 'K' becomes 'k'; the bytes of
    // a UTF-8 umlaut lie outside 'A' to 'Z' and pass unchanged.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

void buildSearch(GuiWindow* root, ShowcaseColumn& column)
{
    column.section("Suche (GuiSearchCtrl)");
    auto* search = root->addChild(named(new GuiSearchCtrl(nullptr, 5001, column.x, column.row(fieldHeight),
                                                          column.width, fieldHeight, light, defaultFace),
                                        "Obstsorte suchen", "search"));
    auto* results = root->addChild(named(new GuiListCtrl(nullptr, 5002, column.x, column.row(resultsHeight),
                                                         column.width, resultsHeight, palette::white, defaultFont),
                                         "Suchergebnisse", "search_results"));
    for (const std::string& fruit : fruitNames())
        results->addItem(-1, fruit);
    search->onChange = [search, results] { onSearchChanged(search, results); };
}

void buildScrolledPanel(GuiWindow* root, ShowcaseColumn& column)
{
    column.section("Scrollbares Panel (GuiScrolledPanel)");
    auto* scrolled = root->addChild(named(new GuiScrolledPanel(nullptr, -1, column.x, column.row(scrolledHeight),
                                                               column.width, scrolledHeight, palette::white),
                                          "Scrollbarer Bereich mit 10 Einträgen", "scrolled"));
    auto sizer = std::make_unique<GuiBoxSizer>(topToBottom, sizerSpacing);
    for (int i = 0; i < scrolledRows; ++i) {
        const std::string digit = std::to_string(i);
        auto* row = scrolled->add(named(new GuiButton(nullptr, 0, 0, 0, scrolledRowWidth, buttonHeight, palette::face,
                                                      "Eintrag " + digit, defaultFont, 0),
                                        "Eintrag Nr. " + digit, "row" + digit));
        sizer->add(row, 0, allBorders, sizerSpacing);
    }
    scrolled->setSizer(std::move(sizer));
}

} // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The results appear in this order.
const std::vector<std::string>& fruitNames()
{
    static const std::vector<std::string> names{"Apfel",       "Banane",       "Birne",    "Erdbeere",  "Himbeere",
                                                "Kirsche",     "Kiwi",         "Mango",    "Orange",    "Pfirsich",
                                                "Zitrone",     "Ananas",       "Aprikose", "Brombeere", "Heidelbeere",
                                                "Honigmelone", "Wassermelone", "Traube",   "Feige",     "Granatapfel"};
    return names;
}

// Rebuilds the result list from scratch for the current text and selects the previously selected
// fruit again if it still matches. With "beere" typed, Erdbeere, Himbeere, Brombeere and
// Heidelbeere remain.
void onSearchChanged(GuiSearchCtrl* search, GuiListCtrl* results)
{
    std::string text;
    search->getValue(text);
    // The status bar is built after the showcase, so this hook has to cope with its absence.
    if (statusBar)
        statusBar->setFieldText("Suche: " + text, 0);
    const GuiListItem* selected = results->selectedItem();
    // Copied before clear() empties the list the pointer came from; afterwards the pointer is
    // merely tested for null.
    const std::string remembered = selected ? selected->text : std::string();
    const std::string query = asciiLower(text);
    results->clear();
    int keep = -1;
    for (const std::string& fruit : fruitNames()) {
        if (!query.empty() && asciiLower(fruit).find(query) == std::string::npos)
            continue;
        // The count before adding is the index the fruit is about to get: Brombeere is third for
        // "beere", so keep becomes 2. It stays -1 if the fruit was filtered out.
        if (selected && fruit == remembered)
            keep = results->itemCount();
        results->addItem(-1, fruit);
    }
    if (keep >= 0)
        results->setSelection(keep);
}

void buildListColumn(GuiWindow* root)
{
    ShowcaseColumn column(root, listColumnX, narrowColumnWidth);
    column.section("Liste (GuiListCtrl)");
    auto* list = named(
        new GuiListCtrl(nullptr, 42, column.x, column.row(listHeight), column.width, listHeight, light, defaultFont),
        "10001 Einträge", "list");
    for (int i = 0; i < listEntries; ++i)
        list->addItem(-1, "Eintrag " + std::to_string(i));
    list->addItem(-1, "Eintrag LAST");
    root->addChild(list);

    buildSearch(root, column);

    column.section("Bildanzeige (GuiImagePanel)");
    imagePanel = root->addChild(named(
        new GuiImagePanel(nullptr, -1, imagePanelRestX, column.row(imageSize), imageSize, imageSize, palette::white),
        "fobrin_small.png", "image"));
    imagePanel->loadImage(root->appWindow->renderer.get(), "fobrin_small.png");

    buildScrolledPanel(root, column);
}
