// The showcase's first column: buttons, check boxes and radio buttons, the panel with
// its sizer, the combo box, the slider and spin box, the gauges and labels.
#include "controls/gui_button.h"
#include "controls/gui_button_group.h"
#include "controls/gui_check_box.h"
#include "controls/gui_gauge.h"
#include "controls/gui_image_button.h"
#include "controls/gui_label.h"
#include "controls/gui_radio_button.h"
#include "controls/gui_slider.h"
#include "controls/gui_spin_box.h"
#include "core/gui_window.h"
#include "core/palette.h"
#include "demo/demo.h"
#include "demo/demo_showcase.h"
#include "demo/demo_state.h"
#include "demo/showcase_column.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"
#include "layout/gui_box_sizer.h"
#include "layout/gui_panel.h"
#include "lists/gui_combo_box.h"

namespace {

using namespace showcase;

constexpr SDL_Color grey = palette::face;

// Beside the push buttons, from the column's left edge: the two image buttons, spanning
// the first two rows, and the repeat count beside its button.
constexpr int imageButtonSize = 50;
constexpr int imageButtonLeft = buttonWidth + 20;
constexpr int imageToggleLeft = imageButtonLeft + imageButtonSize + 10;
constexpr int counterLabelLeft = buttonWidth + 10;
constexpr int counterLabelWidth = 60;
// Check boxes with the radio buttons right of them.
constexpr int checkBoxWidth = 128;
constexpr int radioLeft = checkBoxWidth + 2;
constexpr int panelHeight = 70;
constexpr int dropDownHeight = 150;
constexpr int comboEntries = 1000;
// Sliders and spin box share a range; the vertical slider has the spin box beside it.
constexpr int sliderLength = 180;
constexpr int verticalSliderLength = 150;
constexpr int spinLeft = fieldHeight + 16;
constexpr int spinWidth = 60;
constexpr int rangeMax = 100;
constexpr int sliderStart = 25;
constexpr int spinStart = 42;
// The vertical gauge with the two labels beside it.
constexpr int verticalGaugeWidth = 40;
constexpr int verticalGaugeHeight = 90;
constexpr int labelLeft = verticalGaugeWidth + 20;
constexpr int labelWidth = 120;

GuiButton* button(GuiWindow* root, int id, int x, int y, const char* label, int flags, const char* tooltip,
                  const char* name)
{
    return root->addChild(named(
        new GuiButton(nullptr, id, x, y, buttonWidth, buttonHeight, grey, label, defaultFont, flags), tooltip, name));
}

template <typename Toggle>
GuiButton* toggle(GuiWindow* root, int x, int y, int width, const char* label, const char* tooltip, const char* name)
{
    return root->addChild(
        named(new Toggle(nullptr, 0, x, y, width, buttonHeight, grey, label, defaultFont, 0), tooltip, name));
}

GuiImageButton* imageButton(GuiWindow* root, int x, int y, int flags, const char* tooltip, const char* name)
{
    SDL_Renderer* renderer = root->appWindow->renderer.get();
    return root->addChild(named(
        new GuiImageButton(nullptr, 0, x, y, imageButtonSize, imageButtonSize, grey, renderer, flags), tooltip, name));
}

void buildSizerPanel(GuiWindow* root, ShowcaseColumn& column)
{
    auto* panel = root->addChild(named(new GuiPanel(nullptr, -1, column.x, column.row(panelHeight), column.width,
                                                    panelHeight, panelGrey, "Panel & Sizer", defaultFont),
                                       "Ein Panel mit horizontalem Sizer", "panel"));
    auto sizer = std::make_unique<GuiBoxSizer>(leftToRight, sizerSpacing);
    const struct {
        const char* label;
        int proportion;
        const char* tooltip;
        const char* name;
    } cells[] = {{"A", 0, "Button A auf einem Panel", "panel_a"},
                 {"B", 1, "Button B (wächst mit dem Sizer)", "panel_b"},
                 {"C", 0, "Button C auf einem Panel", "panel_c"}};
    for (const auto& cell : cells) {
        auto* b = panel->add(
            named(new GuiButton(nullptr, 0, 0, 0, sizedButtonWidth, buttonHeight, grey, cell.label, defaultFont, 0),
                  cell.tooltip, cell.name));
        sizer->add(b, cell.proportion, allBorders, sizerSpacing);
    }
    panel->setSizer(std::move(sizer));
}

void buildComboBox(GuiWindow* root, ShowcaseColumn& column)
{
    column.section("ComboBox");
    auto* combo = root->addChild(named(new GuiComboBox(nullptr, 100, column.x, column.row(fieldHeight), column.width,
                                                       fieldHeight, light, palette::black, defaultFont, dropDownHeight),
                                       "Klicken zum Aufklappen", "combo"));
    for (int i = 0; i < comboEntries; ++i)
        combo->addItem(-1, "Eintrag " + std::to_string(i));
    combo->addItem(-1, "Eintrag LAST");
    combo->setSelection(0, false);
}

void buildValueControls(Demo& demo, GuiWindow* root, ShowcaseColumn& column)
{
    const int x = column.x;
    column.section("Slider & SpinBox");
    root->addChild(named(new GuiSlider(nullptr, 2001, x, column.row(fieldHeight), sliderLength, fieldHeight,
                                       valueBackground, groove, green, 0, rangeMax, sliderStart, false),
                         "Horizontaler Regler (0-100)", "slider"));
    const int verticalRow = column.row(verticalSliderLength);
    root->addChild(named(new GuiSlider(nullptr, 2001, x, verticalRow, fieldHeight, verticalSliderLength,
                                       valueBackground, groove, green, 0, rangeMax, sliderStart, true),
                         "Vertikaler Regler (0-100)", "slider_vertical"));
    root->addChild(
        named(new GuiSpinBox(nullptr, 3001, x + spinLeft, verticalRow, spinWidth, fieldHeight, palette::white,
                             palette::black, palette::black, defaultFont, 0, rangeMax, spinStart, 1),
              "Wert per Pfeil oder Eingabe ändern", "spin"));

    column.section("Gauges & Labels");
    demo.horizontalGauge =
        root->addChild(named(new GuiGauge(nullptr, 1001, x, column.row(fieldHeight), column.width, fieldHeight,
                                          valueBackground, green, palette::black, defaultFont, false),
                             "Horizontale Gauge", "gauge"));
    const int gaugeRow = column.row(verticalGaugeHeight);
    demo.verticalGauge =
        root->addChild(named(new GuiGauge(nullptr, 1001, x, gaugeRow, verticalGaugeWidth, verticalGaugeHeight,
                                          valueBackground, green, palette::black, defaultFont, true),
                             "Vertikale Gauge", "gauge_vertical"));
    root->addChild(named(new GuiLabel(nullptr, 1002, x + labelLeft, gaugeRow, labelWidth, buttonHeight, green,
                                      "Testlabel1", defaultFont, 0),
                         "Ein einfaches Label", "label1"));
    root->addChild(named(new GuiLabel(nullptr, 1003, x + labelLeft, gaugeRow + rowPitch, labelWidth, buttonHeight,
                                      green, "Testlabel2", defaultFont, 0),
                         "Noch ein Label", "label2"));
}

} // namespace

void buildButtonColumn(Demo& demo, GuiWindow* root)
{
    ShowcaseColumn column(root, buttonColumnX, narrowColumnWidth);
    const int x = column.x;
    const int firstRow = column.section("Buttons");
    button(root, 0, x, column.row(buttonHeight), "Button 1", 0, "Ein einfacher Button", "button1");
    GuiButton* button2 = button(root, 0, x, column.row(buttonHeight), "Button 2", GUI_BUTTON_TOGGLE,
                                "Toggle-Button (bleibt gedrückt)", "button2");
    imageButton(root, x + imageButtonLeft, firstRow, 0, "Bild-Button (Default-Icon)", "image_button");
    GuiImageButton* imageToggle =
        imageButton(root, x + imageToggleLeft, firstRow, GUI_BUTTON_TOGGLE, "Bild-Toggle-Button", "image_toggle");
    imageToggle->loadImage(root->appWindow->renderer.get(), "fobrin_small.png");
    const int counterRow = column.row(buttonHeight);
    button(root, repeatButtonId, x, counterRow, "Zähler ++", GUI_BUTTON_AUTOREPEAT, "Gedrückt halten zum Wiederholen",
           "counter");
    counterLabel = root->addChild(named(new GuiLabel(nullptr, -1, x + counterLabelLeft, counterRow, counterLabelWidth,
                                                     buttonHeight, grey, "0", defaultFont, 0),
                                        "Klick-/Wiederholungszähler", "counter_value"));

    column.section("Checkboxen & Radiobuttons");
    const int checkRow1 = column.row(buttonHeight);
    const int checkRow2 = column.row(buttonHeight);
    GuiButton* checkbox1 =
        toggle<GuiCheckBox>(root, x, checkRow1, checkBoxWidth, "Checkbox 1", "Unabhängige Option 1", "checkbox1");
    GuiButton* checkbox2 =
        toggle<GuiCheckBox>(root, x, checkRow2, checkBoxWidth, "Checkbox 2", "Unabhängige Option 2", "checkbox2");
    GuiButton* radio1 = toggle<GuiRadioButton>(root, x + radioLeft, checkRow1, buttonWidth, "Radio 1",
                                               "Sich gegenseitig ausschließende Option 1", "radio1");
    GuiButton* radio2 = toggle<GuiRadioButton>(root, x + radioLeft, checkRow2, buttonWidth, "Radio 2",
                                               "Sich gegenseitig ausschließende Option 2", "radio2");
    column.section();
    buildSizerPanel(root, column);

    for (GuiButton* b : {button2, static_cast<GuiButton*>(imageToggle), checkbox1, checkbox2, radio1, radio2})
        logToggles(b);
    demo.radioGroup = std::make_unique<GuiButtonGroup>();
    demo.radioGroup->add(radio1);
    demo.radioGroup->add(radio2);
    demo.toggleGroup = std::make_unique<GuiButtonGroup>();
    demo.toggleGroup->add(button2);
    demo.toggleGroup->add(imageToggle);

    buildComboBox(root, column);
    buildValueControls(demo, root, column);
}
