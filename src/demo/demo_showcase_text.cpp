// The showcase's third column: the two text fields, the notebook, the splitter with its
// panes, the event log and the cairo drawing panel.
#include "controls/gui_button.h"
#include "controls/gui_cairo_panel.h"
#include "controls/gui_label.h"
#include "core/gui_window.h"
#include "core/palette.h"
#include "demo/demo_showcase.h"
#include "demo/demo_state.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"
#include "layout/gui_splitter_window.h"
#include "text/gui_text_ctrl.h"

namespace {

// The column covers x 610 to 1230, 20 pixels short of the tree column at 1250. buildNotebook
// repeats both numbers.
constexpr int columnX = 610;
constexpr int columnWidth = 620;

// Hands back the field so that the caller can fill it or keep it in one of the global pointers;
// root holds it as a child.
GuiTextCtrl* textField(GuiWindow* root, int y, int height, unsigned style, const char* tooltip, const char* name)
{
    return root->addChild(
        named(new GuiTextCtrl(nullptr, -1, columnX, y, columnWidth, height, palette::white, defaultFace, style),
              tooltip, name));
}

// The button starts 4 pixels below the label: 10 + 25 + 4 = 39. The label gets an empty name, so
// it does not show up in listControls, while the button does.
void fillPane(GuiPanel* pane, const char* labelText, const char* labelTooltip, const char* buttonLabel,
              const char* buttonTooltip, const char* buttonName)
{
    pane->add(named(new GuiLabel(nullptr, -1, 10, 10, 200, 25, showcase::panelGrey, labelText, defaultFont, 0),
                    labelTooltip, ""));
    pane->add(named(new GuiButton(nullptr, 0, 10, 39, 100, 25, palette::face, buttonLabel, defaultFont, 0),
                    buttonTooltip, buttonName));
}

void buildSplitter(GuiWindow* root)
{
    addSectionHeading(root, columnX, 367, columnWidth, "Geteiltes Fenster (GuiSplitterWindow)");
    auto* splitter = root->addChild(
        named(new GuiSplitterWindow(nullptr, -1, columnX, 385, columnWidth, 100, showcase::panelGrey, false), "",
              "splitter"));
    // The splitter keeps its panes; get() merely lends them for filling.
    fillPane(splitter->firstPane.get(), "Linke Seite", "Label in der linken Pane", "Links", "Button in der linken Pane",
             "left");
    fillPane(splitter->secondPane.get(), "Rechte Seite", "Label in der rechten Pane", "Rechts",
             "Button in der rechten Pane", "right");
}

} // namespace

// Places are fixed numbers. A heading stands 18 pixels above its control, and the next heading
// follows 10 below that control's end: 79 + 100 + 10 = 189. A changed height therefore means
// shifting everything beneath it, including the notebook.
void buildTextColumn(GuiWindow* root)
{
    addSectionHeading(root, columnX, 35, columnWidth, "Textfelder (GuiTextCtrl)");
    textField(root, 53, 22, 0, "Einzeiliges Textfeld", "text")->setText("Das ist ein Text mit einem\tTab");
    // Start-up gives this field the focus and makes it the active editor, so the pointer must be
    // set before buildShowcase returns.
    multiLineText = textField(root, 79, 100, GUI_TEXT_MULTILINE, "Mehrzeiliges Textfeld", "text_multiline");
    multiLineText->setText("Das ist ein langer Text mit einem Tab\tund einiges Newlines.\n"
                           "Ich hoffe dies funktioniert problemlos!");

    addSectionHeading(root, columnX, 189, columnWidth, "Notizbuch (GuiNotebook)");
    buildNotebook(root);
    buildSplitter(root);

    addSectionHeading(root, columnX, 495, columnWidth, "Ereignisse (GuiTextCtrl, schreibgeschützt)");
    // Read-only for the user; the program fills it with the controls' messages.
    eventLog = textField(root, 513, 100, GUI_TEXT_MULTILINE | GUI_TEXT_READONLY, "Was die Controls melden (appendText)",
                         "log");

    addSectionHeading(root, columnX, 623, columnWidth, "GuiCairoPanel (Custom Drawing)");
    // The panel takes the renderer at construction, so root must already belong to a window that
    // has one. It ends at 641 + 287 = 928, level with the HTML view and with the third entry in
    // checkLayout.
    cairoPanel = root->addChild(named(
        new GuiCairoPanel(nullptr, -1, columnX, 641, columnWidth, 287, palette::white, root->appWindow->renderer.get()),
        "Live-Animation (Cairo)", "cairo"));
    // It grows and shrinks with the window's height but keeps its width.
    cairoPanel->followWidth = false;
    cairoPanel->followHeight = true;
}
