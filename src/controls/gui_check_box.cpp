#include "controls/gui_check_box.h"

#include "core/palette.h"

#include <utility>

namespace {

constexpr int boxSide = 16;      // the box, its outline included
constexpr int boxOutline = 2;    // two one-pixel outlines around the white inside
constexpr int markThickness = 3; // the cross's strokes are this many rows thick
constexpr int labelX = 25;       // from the left edge to the label

} // namespace

GuiCheckBox::GuiCheckBox(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                         std::string label, TTF_Font* font, int flags)
    : GuiButton(parent, id, x, y, width, height, colour, std::move(label), font, flags | GUI_BUTTON_TOGGLE)
{
}

void GuiCheckBox::draw(SDL_Renderer* r)
{
    if (!r)
        return;
    const int inside = boxSide - 2 * boxOutline;
    fillRect(r, SDL_Rect{x + boxOutline, y + boxOutline, inside, inside}, palette::white);
    drawRect(r, SDL_Rect{x, y, boxSide, boxSide}, palette::black);
    drawRect(r, SDL_Rect{x + 1, y + 1, boxSide - 2, boxSide - 2}, palette::black);
    if (pressed) {
        // Two diagonals across the inner outline, the second the first mirrored top to bottom.
        const OpaqueDraw ink(r, palette::black);
        const int reach = boxSide - markThickness;
        const int left = x + 1, right = left + reach;
        for (int k = 0; k < markThickness; ++k) {
            const int top = y + k, bottom = y + boxSide - 1 - k;
            SDL_RenderDrawLine(r, left, top, right, top + reach);
            SDL_RenderDrawLine(r, left, bottom, right, bottom - reach);
        }
    }
    if (prepareLabel(r))
        labelTexture.draw(r, x + labelX, y);
}

void GuiCheckBox::drawFocusIndicator(SDL_Renderer* r) { drawLabelFocus(r, x + labelX, y, boxSide); }
