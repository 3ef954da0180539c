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
#include "engine/app_window.h"
#include "engine/vez_iravav.h"
#include "layout/gui_box_sizer.h"
#include "layout/gui_panel.h"
#include "lists/gui_combo_box.h"

namespace {

constexpr int columnX = 10;
constexpr int columnWidth = 280;
constexpr SDL_Color grey = palette::face;

GuiButton* button(GuiWindow* root, int id, int x, int y, const char* label, int flags, const char* tooltip,
                  const char* name)
{
    return root->addChild(
        named(new GuiButton(nullptr, id, x, y, 100, 25, grey, label, defaultFont, flags), tooltip, name));
}

template <typename Toggle>
GuiButton* toggle(GuiWindow* root, int x, int y, int width, const char* label, const char* tooltip, const char* name)
{
    return root->addChild(named(new Toggle(nullptr, 0, x, y, width, 25, grey, label, defaultFont, 0), tooltip, name));
}

GuiImageButton* imageButton(GuiWindow* root, int x, int flags, const char* tooltip, const char* name)
{
    SDL_Renderer* renderer = root->appWindow->renderer.get();
    return root->addChild(named(new GuiImageButton(nullptr, 0, x, 53, 50, 50, grey, renderer, flags), tooltip, name));
}

void buildSizerPanel(GuiWindow* root)
{
    auto* panel = root->addChild(named(
        new GuiPanel(nullptr, -1, columnX, 228, columnWidth, 70, showcase::panelGrey, "Panel & Sizer", defaultFont),
        "Ein Panel mit horizontalem Sizer", "panel"));
    auto sizer = std::make_unique<GuiBoxSizer>(0, 4);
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
            named(new GuiButton(nullptr, 0, 0, 0, 60, 25, grey, cell.label, defaultFont, 0), cell.tooltip, cell.name));
        sizer->add(b, cell.proportion, showcase::allBorders, 4);
    }
    panel->setSizer(std::move(sizer));
}

void buildComboBox(GuiWindow* root)
{
    addSectionHeading(root, columnX, 308, columnWidth, "ComboBox");
    auto* combo = root->addChild(named(
        new GuiComboBox(nullptr, 100, columnX, 326, columnWidth, 24, showcase::light, palette::black, defaultFont, 150),
        "Klicken zum Aufklappen", "combo"));
    for (int i = 0; i < 1000; ++i)
        combo->addItem(-1, "Eintrag " + std::to_string(i));
    combo->addItem(-1, "Eintrag LAST");
    combo->setSelection(0, false);
}

void buildValueControls(Demo& demo, GuiWindow* root)
{
    using namespace showcase;
    addSectionHeading(root, columnX, 360, columnWidth, "Slider & SpinBox");
    root->addChild(
        named(new GuiSlider(nullptr, 2001, columnX, 378, 180, 24, valueBackground, groove, green, 0, 100, 25, false),
              "Horizontaler Regler (0-100)", "slider"));
    root->addChild(
        named(new GuiSlider(nullptr, 2001, columnX, 406, 24, 150, valueBackground, groove, green, 0, 100, 25, true),
              "Vertikaler Regler (0-100)", "slider_vertical"));
    root->addChild(named(new GuiSpinBox(nullptr, 3001, 50, 406, 60, 24, palette::white, palette::black, palette::black,
                                        defaultFont, 0, 100, 42, 1),
                         "Wert per Pfeil oder Eingabe ändern", "spin"));

    addSectionHeading(root, columnX, 566, columnWidth, "Gauges & Labels");
    demo.horizontalGauge =
        root->addChild(named(new GuiGauge(nullptr, 1001, columnX, 584, columnWidth, 24, valueBackground, green,
                                          palette::black, defaultFont, false),
                             "Horizontale Gauge", "gauge"));
    demo.verticalGauge = root->addChild(named(
        new GuiGauge(nullptr, 1001, columnX, 612, 40, 90, valueBackground, green, palette::black, defaultFont, true),
        "Vertikale Gauge", "gauge_vertical"));
    root->addChild(named(new GuiLabel(nullptr, 1002, 70, 612, 120, 25, green, "Testlabel1", defaultFont, 0),
                         "Ein einfaches Label", "label1"));
    root->addChild(named(new GuiLabel(nullptr, 1003, 70, 641, 120, 25, green, "Testlabel2", defaultFont, 0),
                         "Noch ein Label", "label2"));
}

} // namespace

void buildButtonColumn(Demo& demo, GuiWindow* root)
{
    addSectionHeading(root, columnX, 35, columnWidth, "Buttons");
    button(root, 0, columnX, 53, "Button 1", 0, "Ein einfacher Button", "button1");
    GuiButton* button2 =
        button(root, 0, columnX, 82, "Button 2", GUI_BUTTON_TOGGLE, "Toggle-Button (bleibt gedrückt)", "button2");
    imageButton(root, 130, 0, "Bild-Button (Default-Icon)", "image_button");
    GuiImageButton* imageToggle = imageButton(root, 190, GUI_BUTTON_TOGGLE, "Bild-Toggle-Button", "image_toggle");
    imageToggle->loadImage(root->appWindow->renderer.get(), "fobrin_small.png");
    button(root, repeatButtonId, columnX, 111, "Zähler ++", GUI_BUTTON_AUTOREPEAT, "Gedrückt halten zum Wiederholen",
           "counter");
    counterLabel = root->addChild(named(new GuiLabel(nullptr, -1, 120, 111, 60, 25, grey, "0", defaultFont, 0),
                                        "Klick-/Wiederholungszähler", "counter_value"));

    addSectionHeading(root, columnX, 146, columnWidth, "Checkboxen & Radiobuttons");
    GuiButton* checkbox1 =
        toggle<GuiCheckBox>(root, columnX, 164, 128, "Checkbox 1", "Unabhängige Option 1", "checkbox1");
    GuiButton* checkbox2 =
        toggle<GuiCheckBox>(root, columnX, 193, 128, "Checkbox 2", "Unabhängige Option 2", "checkbox2");
    GuiButton* radio1 =
        toggle<GuiRadioButton>(root, 140, 164, 100, "Radio 1", "Sich gegenseitig ausschließende Option 1", "radio1");
    GuiButton* radio2 =
        toggle<GuiRadioButton>(root, 140, 193, 100, "Radio 2", "Sich gegenseitig ausschließende Option 2", "radio2");
    buildSizerPanel(root);

    for (GuiButton* b : {button2, static_cast<GuiButton*>(imageToggle), checkbox1, checkbox2, radio1, radio2})
        logToggles(b);
    demo.radioGroup = std::make_unique<GuiButtonGroup>();
    demo.radioGroup->add(radio1);
    demo.radioGroup->add(radio2);
    demo.toggleGroup = std::make_unique<GuiButtonGroup>();
    demo.toggleGroup->add(button2);
    demo.toggleGroup->add(imageToggle);

    buildComboBox(root);
    buildValueControls(demo, root);
}
