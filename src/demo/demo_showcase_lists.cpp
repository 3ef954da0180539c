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
#include "engine/app_window.h"
#include "engine/vez_iravav.h"
#include "layout/gui_box_sizer.h"
#include "layout/gui_scrolled_panel.h"
#include "lists/gui_list_ctrl.h"
#include "text/gui_search_ctrl.h"

namespace {

constexpr int columnX = 310;
constexpr int columnWidth = 280;

// Only ASCII letters: the search compares bytes, so umlauts match only as typed.
std::string asciiLower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

void buildSearch(GuiWindow* root)
{
    addSectionHeading(root, columnX, 263, columnWidth, "Suche (GuiSearchCtrl)");
    auto* search = root->addChild(
        named(new GuiSearchCtrl(nullptr, 5001, columnX, 281, columnWidth, 24, showcase::light, defaultFace),
              "Obstsorte suchen", "search"));
    auto* results = root->addChild(
        named(new GuiListCtrl(nullptr, 5002, columnX, 309, columnWidth, 130, palette::white, defaultFont),
              "Suchergebnisse", "search_results"));
    for (const std::string& fruit : fruitNames())
        results->addItem(-1, fruit);
    search->onChange = [search, results] { onSearchChanged(search, results); };
}

void buildScrolledPanel(GuiWindow* root)
{
    addSectionHeading(root, columnX, 627, columnWidth, "Scrollbares Panel (GuiScrolledPanel)");
    auto* scrolled =
        root->addChild(named(new GuiScrolledPanel(nullptr, -1, columnX, 645, columnWidth, 150, palette::white),
                             "Scrollbarer Bereich mit 10 Einträgen", "scrolled"));
    auto sizer = std::make_unique<GuiBoxSizer>(1, 4);
    for (char c = '0'; c <= '9'; ++c) {
        const std::string digit(1, c);
        auto* row = scrolled->add(
            named(new GuiButton(nullptr, 0, 0, 0, 254, 25, palette::face, "Eintrag " + digit, defaultFont, 0),
                  "Eintrag Nr. " + digit, "row" + digit));
        sizer->add(row, 0, showcase::allBorders, 4);
    }
    scrolled->setSizer(std::move(sizer));
}

} // namespace

const std::vector<std::string>& fruitNames()
{
    static const std::vector<std::string> names{"Apfel",       "Banane",       "Birne",    "Erdbeere",  "Himbeere",
                                                "Kirsche",     "Kiwi",         "Mango",    "Orange",    "Pfirsich",
                                                "Zitrone",     "Ananas",       "Aprikose", "Brombeere", "Heidelbeere",
                                                "Honigmelone", "Wassermelone", "Traube",   "Feige",     "Granatapfel"};
    return names;
}

void onSearchChanged(GuiSearchCtrl* search, GuiListCtrl* results)
{
    std::string text;
    search->getValue(text);
    if (statusBar)
        statusBar->setFieldText("Suche: " + text, 0);
    const GuiListItem* selected = results->selectedItem();
    const std::string remembered = selected ? selected->text : std::string();
    const std::string query = asciiLower(text);
    results->clear();
    int keep = -1;
    for (const std::string& fruit : fruitNames()) {
        if (!query.empty() && asciiLower(fruit).find(query) == std::string::npos)
            continue;
        if (selected && fruit == remembered)
            keep = results->itemCount();
        results->addItem(-1, fruit);
    }
    if (keep >= 0)
        results->setSelection(keep);
}

void buildListColumn(GuiWindow* root)
{
    addSectionHeading(root, columnX, 35, columnWidth, "Liste (GuiListCtrl)");
    auto* list = named(new GuiListCtrl(nullptr, 42, columnX, 53, columnWidth, 200, showcase::light, defaultFont),
                       "10001 Einträge", "list");
    for (int i = 0; i < 10000; ++i)
        list->addItem(-1, "Eintrag " + std::to_string(i));
    list->addItem(-1, "Eintrag LAST");
    root->addChild(list);

    buildSearch(root);

    addSectionHeading(root, columnX, 449, columnWidth, "Bildanzeige (GuiImagePanel)");
    imagePanel = root->addChild(named(new GuiImagePanel(nullptr, -1, imagePanelRestX, 467, 150, 150, palette::white),
                                      "fobrin_small.png", "image"));
    imagePanel->loadImage(root->appWindow->renderer.get(), "fobrin_small.png");

    buildScrolledPanel(root);
}
