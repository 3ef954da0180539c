#pragma once
// GuiColorPickerDialog: a modal dialog for one RGBA colour, with a preview over a
// checkerboard, a hexadecimal field, a slider and its value per channel, 16 palette
// swatches and OK and Cancel. The sliders are the source of truth: every tick reads them
// into the colour and keeps the field in step; a valid hexadecimal text typed into the
// field or a swatch click moves them. The result arrives as GUI_EVENT_MODAL_CLOSED
// (1 chosen, 2 cancelled); the caller then reads accepted and pickedColour.
#include "core/gui_dialog.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class GuiButton;
class GuiColorSwatch;
class GuiLabel;
class GuiSlider;
class GuiTextCtrl;

// The colours every picker offers, in swatch order.
constexpr std::size_t pickerPaletteSize = 16;
const std::array<SDL_Color, pickerPaletteSize>& pickerPalette();

// "#RRGGBBAA" in upper-case hexadecimal.
std::string formatHexColour(SDL_Color colour);
// Six or eight hexadecimal digits of either case after at most one leading '#'; six
// digits keep the given alpha. False for any other text.
bool parseHexColour(const std::string& text, Uint8 alpha, SDL_Color& colour);

class GuiColorPickerDialog : public GuiDialog {
public:
    enum Channel { Red, Green, Blue, Alpha, ChannelCount };

    // The initial colour as one int: red in the lowest byte, alpha in the highest.
    GuiColorPickerDialog(AppWindow* appWindow, int id, int x, int y, int width, int height, SDL_Color colour,
                         std::uint32_t initialColour);

    // Moves the sliders; the next tick takes the colour over.
    void setColour(std::uint32_t rgba);
    void updateValueLabels();

    const char* className() const override { return "GuiColorPickerDialog"; }
    void tick(Uint32 ticks) override;
    void accept() override;
    void cancel() override;
    // A click on a swatch sets its colour.
    void onChildCommand(GuiEvent& event) override;
    std::unique_ptr<GuiObject> detach(GuiObject* doomed) override;

    SDL_Color pickedColour;
    bool accepted = false;
    std::string lastHexText; // last written to or taken from the field
    std::array<GuiSlider*, ChannelCount> sliders{};
    std::array<GuiLabel*, ChannelCount> valueLabels{};
    GuiTextCtrl* hexField = nullptr;
    GuiButton* okButton = nullptr;
    GuiButton* cancelButton = nullptr;
    SDL_Rect preview{10, 10, 70, 44};
    SDL_Color previewShown{0, 0, 0, 0};    // the colour the preview was last damaged for
    std::vector<GuiColorSwatch*> swatches; // in palette order

protected:
    // The preview: the colour blended over a checkerboard of 8-pixel cells.
    void drawAboveChildren(SDL_Renderer* renderer) override;

private:
    void readSliders();
    void takeTypedHex();
};
