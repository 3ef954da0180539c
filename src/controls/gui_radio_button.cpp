#include "controls/gui_radio_button.h"

#include "controls/gui_button_group.h"
#include "core/gui_window.h"
#include "core/gui_scheme.h"
#include "core/kept_shapes.h"
#include "core/key_event.h"
#include "core/palette.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int markRadius = 8; // the round mark: a black disc, a white one a pixel smaller on it
constexpr int dotRadius = 4;  // the black dot of a selected button
constexpr int labelX = 24;    // from the left edge to the label
constexpr int smoothDot = 3;  // the dot of a selected button in the smooth schemes, its radius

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
    const GuiScheme& look = scheme();
    if (look.frames == FrameStyle::bevel) {
        const int cx = x + markRadius, cy = y + markRadius;
        drawDisc(r, cx, cy, markRadius, look.colour(SchemeRole::outline));
        drawDisc(r, cx, cy, markRadius - 1, look.colour(SchemeRole::field));
        if (pressed)
            drawDisc(r, cx, cy, dotRadius, look.colour(SchemeRole::text));
    } else {
        drawSmoothMark(r);
    }
    if (prepareLabel(r))
        labelTexture.draw(r, x + labelX, labelTop());
}

// Selected, the disc takes the accent and a dot in the colour of text on it.
void GuiRadioButton::drawSmoothMark(SDL_Renderer* r)
{
    const GuiScheme& look = scheme();
    const SDL_Color accent = look.colour(SchemeRole::accent);
    const int side = 2 * markRadius;
    drawRoundedBox(r, {x, y, side, side}, markRadius, pressed ? accent : look.colour(SchemeRole::field),
                   pressed ? accent : look.colour(SchemeRole::border), backdrop());
    if (pressed)
        drawRoundedBox(r, {x + markRadius - smoothDot, y + markRadius - smoothDot, 2 * smoothDot, 2 * smoothDot},
                       smoothDot, look.colour(SchemeRole::selectionText), transparent, accent);
}

int GuiRadioButton::labelTop() const { return y + (2 * markRadius - labelTexture.height()) / 2; }

void GuiRadioButton::drawFocusIndicator(SDL_Renderer* r)
{
    // The classic mark is a pixel wider than the smooth one.
    const bool smooth = scheme().frames != FrameStyle::bevel;
    drawLabelFocus(r, x + labelX, labelTop(), smooth ? 2 * markRadius : 2 * markRadius + 1, markRadius);
}

bool GuiRadioButton::acceptsFocus()
{
    if (!group || pressed)
        return true;
    return !group->checkedButton() && !group->members.empty() && group->members.front() == this;
}

void GuiRadioButton::handleInput(GuiEvent& event, const SDL_Event& s)
{
    if (s.type != SDL_KEYDOWN || !keyboardMode() || !group || !withoutCommandKeys(s.key)) {
        GuiButton::handleInput(event, s);
        return;
    }
    const SDL_Keycode key = s.key.keysym.sym;
    const bool forward = key == SDLK_DOWN || key == SDLK_RIGHT;
    if (!forward && key != SDLK_UP && key != SDLK_LEFT) {
        GuiButton::handleInput(event, s);
        return;
    }
    // The radio buttons of the group, in the group's order.
    std::vector<GuiRadioButton*> radios;
    for (GuiButton* member : group->members)
        if (auto* radio = dynamic_cast<GuiRadioButton*>(member))
            radios.push_back(radio);
    const auto at = std::find(radios.begin(), radios.end(), this);
    if (at == radios.end() || radios.size() < 2)
        return;
    const std::size_t count = radios.size();
    const std::size_t index = static_cast<std::size_t>(at - radios.begin());
    GuiRadioButton* next = radios[(index + (forward ? 1 : count - 1)) % count];
    if (window)
        window->focusByKeyboard(next, forward);
    // Selected as a click on it selects it.
    if (!next->pressed)
        next->press(SDL_GetTicks());
}
