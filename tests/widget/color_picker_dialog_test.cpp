// The colour picker on a real window: its layout, the sliders as the source of truth,
// typed hexadecimal colours, the swatches, the results and the checkerboard preview.
#include "support/dialog_fixture.h"

#include "controls/gui_color_swatch.h"
#include "controls/gui_label.h"
#include "controls/gui_slider.h"
#include "dialogs/gui_color_picker_dialog.h"
#include "text/gui_text_ctrl.h"

#include <array>

namespace {

using Channels = std::array<double, 4>;

class ColorPickerTest : public DialogTest {
protected:
    void SetUp() override
    {
        // Comes first, because the engine used on the next line belongs to the base fixture.
        DialogTest::SetUp();
        engine->closeClosedDialogs = false; // the colour is read after the dialog closed
        // The bytes run alpha, blue, green, red, so this is red 40, green 90, blue 220, opaque,
        // which the field shows as #285ADCFF.
        picker = openOnOwnWindow<GuiColorPickerDialog>("Farbe wählen", 320, 310, 0xFFDC5A28u);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // picker without checking it.
        ASSERT_NE(picker, nullptr);
    }

    Channels sliders() const
    {
        Channels values{};
        for (int c = 0; c < 4; ++c)
            values[c] = picker->sliders[c]->numericValue();
        return values;
    }
    std::string hex() const { return picker->hexField->text; }
    // Into the field as a person types: a click, Ctrl+A, the text.
    void typeHex(const std::string& text)
    {
        clickIn(picker, "hex");
        send(keyDown(SDLK_a, KMOD_LCTRL, windowOf(picker)->id));
        send(textInput(text, windowOf(picker)->id));
    }
    // A click beside the field, on the "Hex:" label, takes the focus away.
    void leaveField() { clickAt(picker, {picker->hexField->x - 20, picker->hexField->y + 10}); }

    // Not owned by the fixture. It stays usable after the dialog has closed only because SetUp
    // turns closeClosedDialogs off.
    GuiColorPickerDialog* picker = nullptr;
};

} // namespace

TEST_F(ColorPickerTest, opensOnItsColourWithSlidersLabelsAndTwoRowsOfSwatches)
{
    EXPECT_EQ(hex(), "#285ADCFF");
    EXPECT_EQ(picker->lastHexText, "#285ADCFF");
    EXPECT_EQ(sliders(), (Channels{40, 90, 220, 255}));
    std::vector<std::string> labels;
    for (GuiLabel* label : picker->valueLabels)
        labels.push_back(label->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"40", "90", "220", "255"}));
    for (const char* name : {"hex", "red", "green", "blue", "alpha", "ok", "cancel"})
        EXPECT_NE(picker->findByName(name), nullptr) << name;
    ASSERT_EQ(picker->swatches.size(), 16u);
    // Twelve swatches to a row, 24 pixels apart: 10 + 11 * 24 = 274. Number 12 starts the second
    // row at x 10 again, 24 pixels lower.
    EXPECT_EQ(picker->swatches[11]->x, 274);
    EXPECT_EQ(picker->swatches[11]->y, picker->swatches[0]->y);
    EXPECT_EQ(picker->swatches[12]->x, 10);
    EXPECT_EQ(picker->swatches[12]->y, picker->swatches[0]->y + 24);
    turn();
    EXPECT_EQ(hex(), "#285ADCFF") << "a tick keeps the field in step";
}

// One typed text and its two effects, on the sliders while typing and on the field after leaving
// it.
struct TypedCase {
    const char* name;
    const char* typed;
    Channels channels;     // the sliders after typing, the alpha slider at 77 before
    const char* afterward; // the field once it is left
};

void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

class TypedHex : public ColorPickerTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedHex, aValidTextMovesTheSlidersAndAnyTextStaysWhileTyping)
{
    const TypedCase& c = GetParam();
    // Different from the 255 the dialog opens with, so a six-digit text that reset the alpha
    // instead of keeping it would be noticed.
    picker->sliders[GuiColorPickerDialog::Alpha]->setNumericValue(77);
    typeHex(c.typed);
    EXPECT_EQ(hex(), c.typed) << "never rewritten while typing";
    turn();
    EXPECT_EQ(sliders(), c.channels);
    // The cast drops the decimals, since std::to_string of a double would give "77.000000".
    EXPECT_EQ(picker->valueLabels[GuiColorPickerDialog::Alpha]->text, std::to_string(int(c.channels[3])));
    // Losing the focus is what lets the field be rewritten from the sliders, in capitals with "#"
    // and all eight digits.
    leaveField();
    EXPECT_EQ(hex(), c.afterward);
}

// "ff000080" needs neither "#" nor capitals, and its 80 is alpha 128. Six digits keep the alpha of
// 77, written 4D. Five digits or a "g" make no colour, so the sliders stay and the field falls
// back to #285ADC4D.
INSTANTIATE_TEST_SUITE_P(Texts, TypedHex,
                         ::testing::Values(TypedCase{"eightDigits", "ff000080", {255, 0, 0, 128}, "#FF000080"},
                                           TypedCase{"sixKeepAlpha", "#00FF00", {0, 255, 0, 77}, "#00FF004D"},
                                           TypedCase{"fiveDigits", "12345", {40, 90, 220, 77}, "#285ADC4D"},
                                           TypedCase{"notHex", "#12345g", {40, 90, 220, 77}, "#285ADC4D"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColorPickerTest, everySwatchSetsItsColourAndLeavesTheDialogOpen)
{
    for (std::size_t i = 0; i < pickerPalette().size(); ++i) {
        const SDL_Color c = pickerPalette()[i];
        clickIn(picker, ("swatch" + std::to_string(i)).c_str());
        // A swatch is expected to give full alpha. The field is compared with the palette entry
        // including its alpha, so the entries have to be opaque as well.
        EXPECT_EQ(sliders(), (Channels{double(c.r), double(c.g), double(c.b), 255})) << i;
        EXPECT_EQ(hex(), formatHexColour(c)) << i;
    }
    EXPECT_FALSE(closed());
}

TEST_F(ColorPickerTest, theSlidersRoundedAreTheColourTakenOnOk)
{
    // Halves round up: 100.5 becomes 101, which is 65 in hexadecimal, and 0.49 becomes 0. Blue DC
    // and alpha FF stay as opened, hence #6500DCFF.
    picker->sliders[GuiColorPickerDialog::Red]->setNumericValue(100.5);
    picker->sliders[GuiColorPickerDialog::Green]->setNumericValue(0.49);
    turn();
    press(picker, SDLK_RETURN);
    EXPECT_EQ(closedResult(), GUI_RESULT_OK);
    EXPECT_TRUE(picker->accepted);
    EXPECT_EQ(formatHexColour(picker->pickedColour), "#6500DCFF");
}

TEST_F(ColorPickerTest, cancelIsNoChoice)
{
    // Changes the colour first, so that there is a choice for the cancel to discard.
    clickIn(picker, "swatch2");
    clickIn(picker, "cancel");
    EXPECT_EQ(closedResult(), GUI_RESULT_CANCEL);
    EXPECT_FALSE(picker->accepted);
}

TEST_F(ColorPickerTest, thePreviewBlendsTheColourOverACheckerboard)
{
    const SDL_Color light{255, 255, 255, 255}, dark{200, 200, 200, 255}, outline{80, 80, 80, 255};
    EXPECT_COLOUR(dialogPixel(picker, 14, 14), (SDL_Color{40, 90, 220, 255}));
    // This corner and the one at 79, 53 put the preview at 70 by 44 pixels, outline included.
    EXPECT_COLOUR(dialogPixel(picker, 10, 10), outline);
    EXPECT_COLOUR(dialogPixel(picker, 79, 53), outline);

    // With alpha 0 the colour adds nothing and the checkerboard shows alone. Cells are 8 pixels
    // wide, dark where column plus row is even; 8 + 5 is 13, so the last one is light.
    picker->sliders[GuiColorPickerDialog::Alpha]->setNumericValue(0);
    turn();
    EXPECT_COLOUR(dialogPixel(picker, 12, 12), dark) << "cell 0, 0";
    EXPECT_COLOUR(dialogPixel(picker, 20, 12), light) << "cell 1, 0";
    EXPECT_COLOUR(dialogPixel(picker, 12, 20), light) << "cell 0, 1";
    EXPECT_COLOUR(dialogPixel(picker, 20, 20), dark) << "cell 1, 1";
    EXPECT_COLOUR(dialogPixel(picker, 78, 52), light) << "cell 8, 5, cut at the edge";

    picker->setColour(0x80000000u); // black at half strength
    turn();
    // Alpha 128 leaves 127/255 of the background: 200 becomes about 100 and 255 becomes 127. The
    // tolerance of 2 allows for rounding in the blending.
    EXPECT_COLOUR_NEAR(dialogPixel(picker, 12, 12), (SDL_Color{100, 100, 100, 255}), 2);
    EXPECT_COLOUR_NEAR(dialogPixel(picker, 20, 12), (SDL_Color{127, 127, 127, 255}), 2);
}

TEST_F(ColorPickerTest, anIdleRedrawRendersNoText)
{
    // Text that has not changed is expected to be drawn from what was rendered before, so any
    // count above 0 means a text is rendered again on each redraw.
    EXPECT_EQ(textRendersOfAnIdleRedraw(picker), 0u);
}

TEST_F(ColorPickerTest, aDeletedChildIsForgotten)
{
    picker->sliders[GuiColorPickerDialog::Green]->deleteLater();
    picker->swatches[3]->deleteLater();
    // deleteLater only marks the children; they go here, and the picker has to drop its own
    // pointers to them at the same time.
    picker->flushDeletes();
    EXPECT_EQ(picker->sliders[GuiColorPickerDialog::Green], nullptr);
    EXPECT_EQ(picker->swatches.size(), 15u);
    clickIn(picker, "swatch2");
    // With no slider left for it, green keeps 5A, the 90 the dialog opened with, while the swatch
    // gives red DC and blue 28.
    EXPECT_EQ(formatHexColour(picker->pickedColour), "#DC5A28FF");
    EXPECT_EQ(hex(), "#DC5A28FF") << "green stays where it was";
}
