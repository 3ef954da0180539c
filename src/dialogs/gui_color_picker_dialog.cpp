#include "dialogs/gui_color_picker_dialog.h"

#include "controls/gui_button.h"
#include "controls/gui_color_swatch.h"
#include "controls/gui_label.h"
#include "controls/gui_slider.h"
#include "core/gui_event.h"
#include "core/gui_scheme.h"
#include "core/palette.h"
#include "dialogs/dialog_layout.h"
#include "engine/translation.h"
#include "engine/vez_iravav.h"
#include "text/gui_text_ctrl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int checkerCell = 8;
constexpr SDL_Color checkerLight{255, 255, 255, 255};
constexpr SDL_Color checkerDark{200, 200, 200, 255};
constexpr SDL_Color sliderFace{220, 220, 220, 255};
constexpr SDL_Color sliderGroove{100, 150, 220, 255};
constexpr SDL_Color sliderThumb{60, 60, 60, 255};
constexpr double channelMax = 255;    // a channel's slider runs from 0 to here
constexpr int labelGap = 4;           // between a label and the control it names
constexpr int hexLabelWidth = 30;     // the "Hex:" label
constexpr int letterWidth = 16;       // a channel's letter
constexpr int valueWidth = 34;        // a channel's value
constexpr int channelRowStep = 30;    // from one channel's row to the next
constexpr int swatchSide = 20;        // the swatches are square
constexpr int swatchStep = 24;        // from one swatch to the next, across and down
constexpr std::size_t rgbDigits = 6;  // a colour in hexadecimal digits, without alpha
constexpr std::size_t rgbaDigits = 8; // and with it
constexpr int hexBase = 16;

// Returns -1 for a character that is no digit; parseHexColour rules that out before it calculates
// with the result.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Returns a reference, so the same function serves for reading and for writing a channel. Every
// value other than Red, Green and Blue ends at alpha, ChannelCount included.
Uint8& channelOf(SDL_Color& colour, int channel)
{
    switch (channel) {
    case GuiColorPickerDialog::Red:
        return colour.r;
    case GuiColorPickerDialog::Green:
        return colour.g;
    case GuiColorPickerDialog::Blue:
        return colour.b;
    default:
        return colour.a;
    }
}

} // namespace

const std::array<SDL_Color, pickerPaletteSize>& pickerPalette()
{
    static const std::array<SDL_Color, pickerPaletteSize> colours{{
        {0, 0, 0, 255},
        {255, 255, 255, 255},
        {220, 40, 40, 255},
        {40, 180, 60, 255},
        {40, 90, 220, 255},
        {230, 210, 40, 255},
        {40, 200, 200, 255},
        {200, 50, 180, 255},
        {128, 128, 128, 255},
        {230, 140, 30, 255},
        {130, 60, 170, 255},
        {120, 80, 40, 255},
        {235, 160, 190, 255},
        {200, 200, 200, 255},
        {70, 70, 70, 255},
        {30, 40, 90, 255},
    }};
    return colours;
}

std::string formatHexColour(SDL_Color colour)
{
    char text[sizeof "#RRGGBBAA"];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", colour.r, colour.g, colour.b, colour.a);
    return text;
}

bool parseHexColour(const std::string& text, Uint8 alpha, SDL_Color& colour)
{
    const std::string digits = !text.empty() && text.front() == '#' ? text.substr(1) : text;
    if (digits.size() != rgbDigits && digits.size() != rgbaDigits)
        return false;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return hexDigit(c) >= 0; }))
        return false;
    // Two digits a byte.
    const auto byteAt = [&digits](std::size_t i) {
        return static_cast<Uint8>(hexDigit(digits[2 * i]) * hexBase + hexDigit(digits[2 * i + 1]));
    };
    colour = {byteAt(0), byteAt(1), byteAt(2), digits.size() == rgbaDigits ? byteAt(3) : alpha};
    return true;
}

GuiColorPickerDialog::GuiColorPickerDialog(AppWindow* appWindow, int id, int x, int y, int width, int height,
                                           SDL_Color colour, std::uint32_t initialColour)
    : GuiDialog(appWindow, id, x, y, width, height, colour), pickedColour(colourFromPacked(initialColour))
{
    const int m = dialogMargin;
    const int hexLabelX = preview.x + preview.w + dialogSpacing;
    const int hexFieldX = hexLabelX + hexLabelWidth + labelGap;
    int rowY = preview.y;
    addChild(new GuiLabel(nullptr, -1, hexLabelX, rowY, hexLabelWidth, dialogRowHeight, palette::black, tr("Hex:"),
                          defaultFont, 0));
    hexField = addChild(new GuiTextCtrl(nullptr, -1, hexFieldX, rowY, width - hexFieldX - m, dialogRowHeight,
                                        palette::white, defaultFace, 0u));

    rowY = preview.y + preview.h + dialogSpacing;
    const int sliderX = m + letterWidth + labelGap;
    const int sliderWidth = width - sliderX - labelGap - valueWidth - m;
    static const char* const letters[ChannelCount] = {trNoopIn("colour channel", "R"), trNoopIn("colour channel", "G"),
                                                      trNoopIn("colour channel", "B"), trNoopIn("colour channel", "A")};
    static const char* const names[ChannelCount] = {"red", "green", "blue", "alpha"};
    for (int channel = Red; channel < ChannelCount; ++channel) {
        const double value = channelOf(pickedColour, channel);
        addChild(new GuiLabel(nullptr, -1, m, rowY, letterWidth, dialogRowHeight, palette::black,
                              trIn("colour channel", letters[channel]), defaultFont, 0));
        GuiSlider* slider = addChild(new GuiSlider(nullptr, -1, sliderX, rowY, sliderWidth, dialogRowHeight, sliderFace,
                                                   sliderGroove, sliderThumb, 0.0, channelMax, value, false));
        slider->name = names[channel];
        sliders[channel] = slider;
        valueLabels[channel] =
            addChild(new GuiLabel(nullptr, -1, sliderX + sliderWidth + labelGap, rowY, valueWidth, dialogRowHeight,
                                  palette::black, std::to_string(static_cast<int>(value)), defaultFont, 0));
        rowY += channelRowStep;
    }

    int swatchX = m;
    for (std::size_t i = 0; i < pickerPalette().size(); ++i) {
        if (swatchX + swatchSide - 1 >= width - m) {
            rowY += swatchStep;
            swatchX = m;
        }
        GuiColorSwatch* swatch = addChild(new GuiColorSwatch(nullptr, static_cast<int>(i), swatchX, rowY, swatchSide,
                                                             swatchSide, pickerPalette()[i]));
        swatch->name = "swatch" + std::to_string(i); // for scripts
        swatches.push_back(swatch);
        swatchX += swatchStep;
    }

    const OkCancelButtons buttons = addOkCancelButtons(*this, tr("OK"), m);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    hexField->name = "hex";

    lastHexText = formatHexColour(pickedColour);
    hexField->setText(lastHexText);
    updateValueLabels();
}

// Leaves pickedColour alone. A channel whose slider is gone is skipped and so cannot be changed
// this way.
void GuiColorPickerDialog::setColour(std::uint32_t rgba)
{
    SDL_Color colour = colourFromPacked(rgba);
    for (int channel = Red; channel < ChannelCount; ++channel)
        if (sliders[channel])
            sliders[channel]->setNumericValue(channelOf(colour, channel));
}

void GuiColorPickerDialog::updateValueLabels()
{
    for (int channel = Red; channel < ChannelCount; ++channel)
        if (valueLabels[channel])
            valueLabels[channel]->setValue(std::to_string(channelOf(pickedColour, channel)));
}

void GuiColorPickerDialog::tick(Uint32 ticks)
{
    GuiDialog::tick(ticks);
    // Comes before the field is looked at, because typed text with six digits takes its alpha from
    // pickedColour, and the other branch formats that colour.
    readSliders();
    // While the field has the focus it is only read, never rewritten, so half-typed text is not
    // replaced under the user's hands.
    if (hexField && focusObject == hexField) {
        if (hexField->text != lastHexText)
            takeTypedHex();
    } else {
        // Once the field is left it shows the sliders' colour again.
        lastHexText = formatHexColour(pickedColour);
        if (hexField && hexField->text != lastHexText)
            hexField->setText(lastHexText);
    }
    updateValueLabels();
    // The preview is the dialog's own drawing, which no child's change brings along.
    if (packedColour(previewShown) != packedColour(pickedColour)) {
        previewShown = pickedColour;
        // preview is relative to the dialog, so the dialog's position is added, just as
        // drawAboveChildren does.
        addDamage({x + preview.x, y + preview.y, preview.w, preview.h});
        requestRedraw();
    }
}

void GuiColorPickerDialog::readSliders()
{
    // The sliders were built with the range 0 to 255, so the rounded value fits a byte; 127.5
    // becomes 128.
    for (int channel = Red; channel < ChannelCount; ++channel)
        if (sliders[channel])
            channelOf(pickedColour, channel) = static_cast<Uint8>(std::lround(sliders[channel]->numericValue()));
}

// Text that is no colour stays as typed and is not examined again until it changes.
void GuiColorPickerDialog::takeTypedHex()
{
    lastHexText = hexField->text;
    SDL_Color typed{};
    if (!parseHexColour(lastHexText, pickedColour.a, typed))
        return;
    // Moving the sliders alone would show only at the next tick. Setting pickedColour too lets the
    // labels and the preview follow within this one.
    setColour(packedColour(typed));
    pickedColour = typed;
}

void GuiColorPickerDialog::onChildCommand(GuiEvent& event)
{
    if (event.code != GUI_EVENT_BUTTON)
        return;
    // The palette colours all have alpha 255, so choosing one also makes a translucent colour
    // opaque.
    if (std::find(swatches.begin(), swatches.end(), event.source) != swatches.end())
        setColour(packedColour(event.source->colour));
}

// Takes pickedColour as it stands, without reading the sliders again. The flag is set before
// finishModal so that it is right by the time the result is reported.
void GuiColorPickerDialog::accept()
{
    accepted = true;
    finishModal(GUI_RESULT_OK);
}

void GuiColorPickerDialog::cancel()
{
    accepted = false;
    finishModal(GUI_RESULT_CANCEL);
}

// All pointers into the doomed part are dropped first, while the children are still in place; then
// the base class takes it out and hands over its ownership.
std::unique_ptr<GuiObject> GuiColorPickerDialog::detach(GuiObject* doomed)
{
    for (GuiSlider*& slider : sliders)
        forgetDoomed(slider, doomed);
    for (GuiLabel*& label : valueLabels)
        forgetDoomed(label, doomed);
    forgetDoomed(hexField, doomed);
    forgetDoomed(okButton, doomed);
    forgetDoomed(cancelButton, doomed);
    std::erase_if(swatches, [doomed](GuiColorSwatch* swatch) { return swatch->isPartOf(doomed); });
    return GuiDialog::detach(doomed);
}

void GuiColorPickerDialog::drawAboveChildren(SDL_Renderer* renderer)
{
    const SDL_Rect area{x + preview.x, y + preview.y, preview.w, preview.h};
    for (int row = 0; row * checkerCell < area.h; ++row)
        for (int column = 0; column * checkerCell < area.w; ++column) {
            const SDL_Rect cell{area.x + column * checkerCell, area.y + row * checkerCell,
                                std::min(checkerCell, area.w - column * checkerCell),
                                std::min(checkerCell, area.h - row * checkerCell)};
            fillRect(renderer, cell, (column + row) % 2 ? checkerLight : checkerDark);
        }
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &previous);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    fillRect(renderer, area, pickedColour);
    SDL_SetRenderDrawBlendMode(renderer, previous);
    drawRect(renderer, area, scheme().colour(SchemeRole::border));
}
