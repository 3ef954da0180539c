// The showcase's notebook: options, a threshold slider, an info line, a password and a
// word-wrapping field, buttons laid out by nested sizers, and a splitter of its own.
#include "controls/gui_button.h"
#include "controls/gui_check_box.h"
#include "controls/gui_label.h"
#include "controls/gui_slider.h"
#include "core/gui_window.h"
#include "core/palette.h"
#include "demo/demo_showcase.h"
#include "demo/demo_state.h"
#include "engine/vez_iravav.h"
#include "layout/gui_box_sizer.h"
#include "layout/gui_grid_sizer.h"
#include "layout/gui_notebook.h"
#include "layout/gui_splitter_window.h"
#include "text/gui_text_ctrl.h"

#include <tuple>

namespace {

constexpr SDL_Color white = palette::white;
constexpr SDL_Color grey = palette::face;

const char* const wrapText =
    "Dieses Textfeld bricht lange Zeilen am Wortende um und braucht deshalb keinen waagrechten Rollbalken. Ein Wort, "
    "das breiter als das Feld ist, wird mitten im Wort getrennt: "
    "Donaudampfschifffahrtsgesellschaftskapitänswitwenrentenversicherungsanstaltsbeamtenausbildungsverordnungsänderungs"
    "gesetz. Tippen Sie hier weiter, um den Umbruch zu sehen.";

GuiLabel* pageLabel(GuiPanel* page, int x, int y, int width, int height, const char* text)
{
    return page->add(new GuiLabel(nullptr, -1, x, y, width, height, white, text, defaultFont, 0));
}

void buildGeneralPage(GuiPanel* page)
{
    for (const auto& [y, label, tooltip, name] : {std::tuple{10, "Option A", "Schaltet Option A um", "option_a"},
                                                  std::tuple{39, "Option B", "Schaltet Option B um", "option_b"}})
        logToggles(
            page->add(named(new GuiCheckBox(nullptr, 0, 10, y, 160, 25, white, label, defaultFont, 0), tooltip, name)));
}

void buildAdvancedPage(GuiPanel* page)
{
    using namespace showcase;
    pageLabel(page, 10, 10, 200, 25, "Grenzwert:");
    page->add(named(new GuiSlider(nullptr, 2002, 10, 39, 200, 24, valueBackground, groove, green, 0, 100, 50, false),
                    "Grenzwert einstellen (0-100)", "threshold"));
}

void buildInputPage(GuiPanel* page)
{
    pageLabel(page, 6, 8, 80, 22, "Passwort:");
    auto* password =
        page->add(named(new GuiTextCtrl(nullptr, -1, 90, 8, 240, 22, showcase::light, defaultFace, GUI_TEXT_PASSWORD),
                        "Zeigt Punkte, lässt sich nicht kopieren", "password"));
    password->setText("wolkig");
    auto* wrap = page->add(named(new GuiTextCtrl(nullptr, -1, 6, 36, 608, page->height - 42, showcase::light,
                                                 defaultFace, GUI_TEXT_MULTILINE | GUI_TEXT_WORDWRAP),
                                 "Mehrzeilig mit Wortumbruch", "text_wrap"));
    wrap->setText(wrapText);
}

// Six cells in a 2 × 3 grid beside a column of two, both filling their share of the page.
void buildSizerPage(GuiPanel* page)
{
    auto grid = std::make_unique<GuiGridSizer>(2, 3, 4, 4);
    for (int c = 1; c <= 6; ++c) {
        const std::string digit = std::to_string(c);
        auto* cell = page->add(
            named(new GuiButton(nullptr, 0, 0, 0, 60, 25, grey, "Zelle " + digit, defaultFont, 0), "", "cell" + digit));
        grid->add(cell, 0, GUI_SIZER_EXPAND, 0);
    }
    auto stack = std::make_unique<GuiBoxSizer>(1, 4);
    for (const auto& [label, name] : {std::pair{"Oben", "stack_top"}, std::pair{"Unten", "stack_bottom"}})
        stack->add(page->add(named(new GuiButton(nullptr, 0, 0, 0, 60, 25, grey, label, defaultFont, 0), "", name)), 1,
                   GUI_SIZER_EXPAND, 0);
    auto row = std::make_unique<GuiBoxSizer>(0, 4);
    row->add(std::move(grid), 3, showcase::allBorders | GUI_SIZER_EXPAND, 6);
    row->add(std::move(stack), 1, showcase::allBorders | GUI_SIZER_EXPAND, 6);
    page->setSizer(std::move(row));
}

void buildSplitterPage(GuiPanel* page)
{
    auto* splitter =
        page->add(named(new GuiSplitterWindow(nullptr, -1, 0, 0, page->width, page->height, showcase::panelGrey, true),
                        "", "splitter_horizontal"));
    splitter->firstPane->add(
        named(new GuiButton(nullptr, 0, 10, 8, 100, 25, grey, "Oben", defaultFont, 0), "", "split_top"));
    splitter->secondPane->add(
        named(new GuiButton(nullptr, 0, 10, 8, 100, 25, grey, "Unten", defaultFont, 0), "", "split_bottom"));
}

} // namespace

void buildNotebook(GuiWindow* root)
{
    auto* notebook =
        root->addChild(named(new GuiNotebook(nullptr, -1, 610, 207, 620, 150, white, defaultFont), "", "notebook"));
    buildGeneralPage(notebook->addPage("Allgemein", "tab_general"));
    buildAdvancedPage(notebook->addPage("Erweitert", "tab_advanced"));
    pageLabel(notebook->addPage("Info", "tab_info"), 10, 10, 300, 25, "rurivever Demo - GuiNotebook-Beispiel")
        ->tooltip = "Info-Seite des Notizbuchs";
    buildInputPage(notebook->addPage("Eingabe", "tab_input"));
    buildSizerPage(notebook->addPage("Sizer", "tab_sizer"));
    buildSplitterPage(notebook->addPage("Splitter", "tab_split"));
}
