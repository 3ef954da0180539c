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
#include "demo/showcase_column.h"
#include "engine/vez_iravav.h"
#include "layout/gui_box_sizer.h"
#include "layout/gui_grid_sizer.h"
#include "layout/gui_notebook.h"
#include "layout/gui_splitter_window.h"
#include "text/gui_text_ctrl.h"

#include <tuple>

namespace {

using namespace showcase;

constexpr SDL_Color white = palette::white;
constexpr SDL_Color grey = palette::face;

constexpr int notebookHeight = 150;
constexpr int optionWidth = 160;
constexpr int thresholdWidth = 200;
constexpr int thresholdMax = 100;
constexpr int thresholdStart = 50;
constexpr int infoWidth = 300;
// The input page sits tighter: its fields a small inset from the page's edges, the
// password field a row gap right of its label, the word-wrap field below both.
constexpr int inputInset = 6;
constexpr int inputTop = 8;
constexpr int passwordLabelWidth = 80;
constexpr int passwordLeft = inputInset + passwordLabelWidth + rowGap;
constexpr int passwordWidth = 240;
constexpr int wrapTop = inputTop + textFieldHeight + inputInset;
// The sizer page: a grid of six cells beside a stack of two, each with a border.
constexpr int gridRows = 2;
constexpr int gridColumns = 3;
constexpr int cellCount = gridRows * gridColumns;
constexpr int sizerPageBorder = 6;
constexpr int gridShare = 3; // of the page's width against the stack's 1
// The splitter page's buttons, nearer to the top of their panes.
constexpr int splitButtonTop = 8;

// The pieces are joined without a separator, so the blanks at their ends count. The last two join
// inside the long word, which has to stay unbroken to show the split within a word.
const char* const wrapText =
    "Dieses Textfeld bricht lange Zeilen am Wortende um und braucht deshalb keinen waagrechten Rollbalken. Ein Wort, "
    "das breiter als das Feld ist, wird mitten im Wort getrennt: "
    "Donaudampfschifffahrtsgesellschaftskapitänswitwenrentenversicherungsanstaltsbeamtenausbildungsverordnungsänderungs"
    "gesetz. Tippen Sie hier weiter, um den Umbruch zu sehen.";

// Returns the label so that a caller can go on to set what the constructor does not take, as the
// info page does with its tooltip.
GuiLabel* pageLabel(GuiPanel* page, int x, int y, int width, int height, const char* text)
{
    return page->add(new GuiLabel(nullptr, -1, x, y, width, height, white, text, defaultFont, 0));
}

void buildGeneralPage(GuiPanel* page)
{
    for (const auto& [row, label, tooltip, name] : {std::tuple{0, "Option A", "Schaltet Option A um", "option_a"},
                                                    std::tuple{1, "Option B", "Schaltet Option B um", "option_b"}})
        logToggles(page->add(named(new GuiCheckBox(nullptr, 0, paneInset, paneInset + row * rowPitch, optionWidth,
                                                   buttonHeight, white, label, defaultFont, 0),
                                   tooltip, name)));
}

void buildAdvancedPage(GuiPanel* page)
{
    pageLabel(page, paneInset, paneInset, thresholdWidth, buttonHeight, "Grenzwert:");
    page->add(named(new GuiSlider(nullptr, 2002, paneInset, paneInset + rowPitch, thresholdWidth, fieldHeight,
                                  valueBackground, groove, green, 0, thresholdMax, thresholdStart, false),
                    "Grenzwert einstellen (0-100)", "threshold"));
}

void buildInputPage(GuiPanel* page)
{
    pageLabel(page, inputInset, inputTop, passwordLabelWidth, textFieldHeight, "Passwort:");
    auto* password = page->add(named(new GuiTextCtrl(nullptr, -1, passwordLeft, inputTop, passwordWidth,
                                                     textFieldHeight, light, defaultFace, GUI_TEXT_PASSWORD),
                                     "Zeigt Punkte, lässt sich nicht kopieren", "password"));
    password->setText("wolkig");
    auto* wrap = page->add(named(new GuiTextCtrl(nullptr, -1, inputInset, wrapTop, page->width - 2 * inputInset,
                                                 page->height - wrapTop - inputInset, light, defaultFace,
                                                 GUI_TEXT_MULTILINE | GUI_TEXT_WORDWRAP),
                                 "Mehrzeilig mit Wortumbruch", "text_wrap"));
    wrap->setText(wrapText);
}

// Six cells in a 2 × 3 grid beside a column of two, both filling their share of the page.
void buildSizerPage(GuiPanel* page)
{
    auto grid = std::make_unique<GuiGridSizer>(gridRows, gridColumns, sizerSpacing, sizerSpacing);
    for (int c = 1; c <= cellCount; ++c) {
        const std::string digit = std::to_string(c);
        auto* cell = page->add(named(
            new GuiButton(nullptr, 0, 0, 0, sizedButtonWidth, buttonHeight, grey, "Zelle " + digit, defaultFont, 0), "",
            "cell" + digit));
        grid->add(cell, 0, GUI_SIZER_EXPAND, 0);
    }
    auto stack = std::make_unique<GuiBoxSizer>(topToBottom, sizerSpacing);
    for (const auto& [label, name] : {std::pair{"Oben", "stack_top"}, std::pair{"Unten", "stack_bottom"}})
        stack->add(page->add(named(
                       new GuiButton(nullptr, 0, 0, 0, sizedButtonWidth, buttonHeight, grey, label, defaultFont, 0), "",
                       name)),
                   1, GUI_SIZER_EXPAND, 0);
    auto row = std::make_unique<GuiBoxSizer>(leftToRight, sizerSpacing);
    row->add(std::move(grid), gridShare, allBorders | GUI_SIZER_EXPAND, sizerPageBorder);
    row->add(std::move(stack), 1, allBorders | GUI_SIZER_EXPAND, sizerPageBorder);
    page->setSizer(std::move(row));
}

void buildSplitterPage(GuiPanel* page)
{
    auto* splitter =
        page->add(named(new GuiSplitterWindow(nullptr, -1, 0, 0, page->width, page->height, panelGrey, true), "",
                        "splitter_horizontal"));
    for (const auto& [pane, label, name] : {std::tuple{splitter->firstPane.get(), "Oben", "split_top"},
                                            std::tuple{splitter->secondPane.get(), "Unten", "split_bottom"}})
        pane->add(named(new GuiButton(nullptr, 0, paneInset, splitButtonTop, buttonWidth, buttonHeight, grey, label,
                                      defaultFont, 0),
                        "", name));
}

} // namespace

void buildNotebook(GuiWindow* root, ShowcaseColumn& column)
{
    auto* notebook = root->addChild(named(new GuiNotebook(nullptr, -1, column.x, column.row(notebookHeight),
                                                          column.width, notebookHeight, white, defaultFont),
                                          "", "notebook"));
    buildGeneralPage(notebook->addPage("Allgemein", "tab_general"));
    buildAdvancedPage(notebook->addPage("Erweitert", "tab_advanced"));
    pageLabel(notebook->addPage("Info", "tab_info"), paneInset, paneInset, infoWidth, buttonHeight,
              "rurivever Demo - GuiNotebook-Beispiel")
        ->tooltip = "Info-Seite des Notizbuchs";
    buildInputPage(notebook->addPage("Eingabe", "tab_input"));
    buildSizerPage(notebook->addPage("Sizer", "tab_sizer"));
    buildSplitterPage(notebook->addPage("Splitter", "tab_split"));
}
