#include "controls/gui_radio_button.h"

#include "core/palette.h"

#include <utility>
#include <vector>

namespace {

constexpr int markRadius = 8; // the round mark: a black disc, a white one a pixel smaller on it
constexpr int dotRadius = 4;  // the black dot of a selected button
constexpr int labelX = 24;    // from the left edge to the label

// The pixels within the radius around (cx, cy).
void drawDisc(SDL_Renderer* r, int cx, int cy, int radius, SDL_Color colour)
{
    const OpaqueDraw ink(r, colour);
    std::vector<SDL_Point> points;
    points.reserve((2 * radius + 1) * (2 * radius + 1));
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius)
                points.push_back({cx + dx, cy + dy});
    SDL_RenderDrawPoints(r, points.data(), static_cast<int>(points.size()));
}

} // namespace

GuiRadioButton::GuiRadioButton(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                               std::string label, TTF_Font* font, int flags)
    : GuiButton(parent, id, x, y, width, height, colour, std::move(label), font, flags | GUI_BUTTON_TOGGLE)
{
}

void GuiRadioButton::draw(SDL_Renderer* r)
{
    if (!r)
        return;
    const int cx = x + markRadius, cy = y + markRadius;
    drawDisc(r, cx, cy, markRadius, palette::black);
    drawDisc(r, cx, cy, markRadius - 1, palette::white);
    if (pressed)
        drawDisc(r, cx, cy, dotRadius, palette::black);
    if (prepareLabel(r))
        labelTexture.draw(r, x + labelX, y + (2 * markRadius - labelTexture.height()) / 2);
}
