#include "controls/gui_check_box.h"

#include "core/gui_scheme.h"
#include "core/kept_shapes.h"
#include "core/palette.h"

#include <utility>

namespace {

constexpr int boxSide = 16;      // the box, its outline included
constexpr int boxOutline = 2;    // two one-pixel outlines around the white inside
constexpr int markThickness = 3; // the cross's strokes are this many rows thick
constexpr int labelX = 25;       // from the left edge to the label
constexpr int boxRadius = 3;     // a rounded box's corners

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
    if (scheme().frames == FrameStyle::bevel)
        drawCrossedBox(r);
    else
        drawTickedBox(r);
    if (prepareLabel(r))
        labelTexture.draw(r, x + labelX, y);
}

void GuiCheckBox::drawCrossedBox(SDL_Renderer* r)
{
    const GuiScheme& look = scheme();
    const int inside = boxSide - 2 * boxOutline;
    fillRect(r, SDL_Rect{x + boxOutline, y + boxOutline, inside, inside}, look.colour(SchemeRole::field));
    const SDL_Color outline = look.colour(SchemeRole::outline);
    drawRect(r, SDL_Rect{x, y, boxSide, boxSide}, outline);
    drawRect(r, SDL_Rect{x + 1, y + 1, boxSide - 2, boxSide - 2}, outline);
    if (!pressed)
        return;
    // Two diagonals across the inner outline, the second the first mirrored top to bottom.
    const OpaqueDraw ink(r, look.colour(SchemeRole::text));
    const int reach = boxSide - markThickness;
    const int left = x + 1, right = left + reach;
    for (int k = 0; k < markThickness; ++k) {
        const int top = y + k, bottom = y + boxSide - 1 - k;
        SDL_RenderDrawLine(r, left, top, right, top + reach);
        SDL_RenderDrawLine(r, left, bottom, right, bottom - reach);
    }
}

// Checked, the box takes the accent and a tick in the colour of text on it.
void GuiCheckBox::drawTickedBox(SDL_Renderer* r)
{
    const GuiScheme& look = scheme();
    const SDL_Color accent = look.colour(SchemeRole::accent);
    const SDL_Color fill = pressed ? accent : look.colour(SchemeRole::field);
    const SDL_Color edge = pressed ? accent : look.colour(SchemeRole::border);
    const int radius = look.frames == FrameStyle::rounded ? boxRadius : 0;
    const SDL_Rect box{x, y, boxSide, boxSide};
    drawRoundedBox(r, box, radius, fill, edge, backdrop());
    if (pressed)
        drawShapeMark(r, {x + 1, y + 1, boxSide - 2, boxSide - 2}, ShapeMark::check,
                      look.colour(SchemeRole::selectionText), accent);
}

void GuiCheckBox::drawFocusIndicator(SDL_Renderer* r)
{
    drawLabelFocus(r, x + labelX, y, boxSide, scheme().frames == FrameStyle::rounded ? boxRadius : 0);
}
