// The showcase's third column: the two text fields, the notebook, the splitter with its
// panes, the event log and the cairo drawing panel.
#include "controls/gui_button.h"
#include "controls/gui_cairo_panel.h"
#include "controls/gui_label.h"
#include "core/gui_window.h"
#include "core/palette.h"
#include "demo/demo_showcase.h"
#include "demo/demo_state.h"
#include "demo/showcase_column.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"
#include "layout/gui_splitter_window.h"
#include "text/gui_text_ctrl.h"

namespace {

using namespace showcase;

constexpr int multiLineHeight = 100; // the multi-line field and the event log
constexpr int splitterHeight = 100;
constexpr int paneLabelWidth = 200;

// A white text field across the column, as its next row.
GuiTextCtrl* textField(GuiWindow* root, ShowcaseColumn& column, int height, unsigned style, const char* tooltip,
                       const char* name)
{
    return root->addChild(named(new GuiTextCtrl(nullptr, -1, column.x, column.row(height), column.width, height,
                                                palette::white, defaultFace, style),
                                tooltip, name));
}

void fillPane(GuiPanel* pane, const char* labelText, const char* labelTooltip, const char* buttonLabel,
              const char* buttonTooltip, const char* buttonName)
{
    pane->add(named(new GuiLabel(nullptr, -1, paneInset, paneInset, paneLabelWidth, buttonHeight, panelGrey, labelText,
                                 defaultFont, 0),
                    labelTooltip, ""));
    pane->add(named(new GuiButton(nullptr, 0, paneInset, paneInset + rowPitch, buttonWidth, buttonHeight, palette::face,
                                  buttonLabel, defaultFont, 0),
                    buttonTooltip, buttonName));
}

void buildSplitter(GuiWindow* root, ShowcaseColumn& column)
{
    column.section("Geteiltes Fenster (GuiSplitterWindow)");
    auto* splitter = root->addChild(named(new GuiSplitterWindow(nullptr, -1, column.x, column.row(splitterHeight),
                                                                column.width, splitterHeight, panelGrey, false),
                                          "", "splitter"));
    fillPane(splitter->firstPane.get(), "Linke Seite", "Label in der linken Pane", "Links", "Button in der linken Pane",
             "left");
    fillPane(splitter->secondPane.get(), "Rechte Seite", "Label in der rechten Pane", "Rechts",
             "Button in der rechten Pane", "right");
}

} // namespace

void buildTextColumn(GuiWindow* root)
{
    ShowcaseColumn column(root, textColumnX, textColumnWidth);
    column.section("Textfelder (GuiTextCtrl)");
    textField(root, column, textFieldHeight, 0, "Einzeiliges Textfeld", "text")
        ->setText("Das ist ein Text mit einem\tTab");
    multiLineText =
        textField(root, column, multiLineHeight, GUI_TEXT_MULTILINE, "Mehrzeiliges Textfeld", "text_multiline");
    multiLineText->setText("Das ist ein langer Text mit einem Tab\tund einiges Newlines.\n"
                           "Ich hoffe dies funktioniert problemlos!");

    column.section("Notizbuch (GuiNotebook)");
    buildNotebook(root, column);
    buildSplitter(root, column);

    column.section("Ereignisse (GuiTextCtrl, schreibgeschützt)");
    eventLog = textField(root, column, multiLineHeight, GUI_TEXT_MULTILINE | GUI_TEXT_READONLY,
                         "Was die Controls melden (appendText)", "log");

    // The drawing panel reaches down to the bottom of the content.
    const int cairoTop = column.section("GuiCairoPanel (Custom Drawing)");
    cairoPanel = root->addChild(
        named(new GuiCairoPanel(nullptr, -1, column.x, column.row(contentBottom - cairoTop), column.width,
                                contentBottom - cairoTop, palette::white, root->appWindow->renderer.get()),
              "Live-Animation (Cairo)", "cairo"));
    // It grows and shrinks with the window's height but keeps its width.
    cairoPanel->followWidth = false;
    cairoPanel->followHeight = true;
    // The animation marks what it paints, so that only that is uploaded and drawn again.
    cairoPanel->uploadOnlyWhenMarked = true;
}
