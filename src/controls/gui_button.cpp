// The button family.
//
// [SECTION] GuiButton: values, mouse, auto-repeat
// [SECTION] Drawing: frame, push button, check box, radio button, image button
#include "controls/gui_button.h"

#include "controls/builtin_icon.h"
#include "core/gui_event.h"
#include "core/gui_window.h"
#include "core/opaque_draw.h"
#include "core/palette.h"
#include "engine/ticks.h"

#include <cstdio>
#include <utility>

namespace {

using palette::black;
using palette::white;

void line(SDL_Renderer* r, int x1, int y1, int x2, int y2) { SDL_RenderDrawLine(r, x1, y1, x2, y2); }

// The pixels within a circle of the given squared radius around (cx, cy).
void drawDisc(SDL_Renderer* r, int cx, int cy, int reach, int radiusSquared, SDL_Color colour)
{
    const OpaqueDraw ink(r, colour);
    std::vector<SDL_Point> points;
    points.reserve((2 * reach + 1) * (2 * reach + 1));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= radiusSquared)
                points.push_back({cx + dx, cy + dy});
    SDL_RenderDrawPoints(r, points.data(), static_cast<int>(points.size()));
}

} // namespace

// ---------------------------------------------------------------------------
// [SECTION] GuiButton: values, mouse, auto-repeat

GuiButton::GuiButton(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                     std::string label, TTF_Font* font, int flags)
    : GuiObject(parent, id, x, y, width, height, colour), label(std::move(label)), flags(flags), font(font)
{
    this->colour.a = 0;
}

bool GuiButton::getValue(std::string& value)
{
    if (!isToggle())
        return false;
    value.assign(1, pressed ? '1' : '0');
    return true;
}

bool GuiButton::setValue(const std::string& value)
{
    bool state = false;
    if (!isToggle() || !parseBool(value, state))
        return false;
    if (state != pressed) {
        pressed = state;
        markDirty();
        notifyListeners();
    }
    return true;
}

void GuiButton::notifyListeners()
{
    // By index and by copy: a listener may add listeners.
    for (std::size_t i = 0; i < stateListeners.size(); ++i) {
        const StateListener listener = stateListeners[i];
        if (listener)
            listener(this, pressed);
    }
}

void GuiButton::press(Uint32 ticks)
{
    std::puts("BUTTON DOWN");
    std::fflush(stdout);
    if (isToggle()) {
        pressed = !pressed;
    } else {
        pressed = true;
        pressTime = ticks;
        lastRepeatTime = ticks;
        repeated = false;
    }
    markDirty();
    notifyListeners();
}

void GuiButton::release(int px, int py)
{
    if (isToggle())
        return;
    pressed = false;
    markDirty();
    if (repeated)
        return;
    // The left and top border pixels do not count.
    const bool inside = x < px && px < x + width && y < py && py < y + height;
    if (inside && window)
        window->postEvent(GUI_EVENT_BUTTON, id, 0, this);
}

void GuiButton::handleInput(GuiEvent&, const SDL_Event& s)
{
    if (s.type == SDL_MOUSEBUTTONDOWN)
        press(SDL_GetTicks());
    else if (s.type == SDL_MOUSEBUTTONUP)
        release(s.button.x, s.button.y);
}

void GuiButton::tick(Uint32 ticks)
{
    if (!(flags & GUI_BUTTON_AUTOREPEAT) || isToggle() || !pressed)
        return;
    const Uint32 next = nextRepeat(pressTime, lastRepeatTime, repeatDelay, repeatInterval);
    if (!reached(ticks, next)) {
        tickAgainAt(next);
        return;
    }
    lastRepeatTime = ticks;
    repeated = true;
    if (window)
        window->postEvent(GUI_EVENT_BUTTON, id, 0, this);
}

// ---------------------------------------------------------------------------
// [SECTION] Drawing: frame, push button, check box, radio button, image button

void drawButtonFrame(SDL_Renderer* r, const SDL_Rect& b, SDL_Color colour, bool pressed)
{
    const int X = b.x, Y = b.y, W = b.w, H = b.h;
    {
        const OpaqueDraw ink(r, black);
        line(r, X + 1, Y, X + W - 1, Y);
        line(r, X, Y + 1, X + W, Y + 1);
        line(r, X, Y + H - 1, X + W, Y + H - 1);
        line(r, X + 1, Y + H, X + W - 1, Y + H);
        line(r, X, Y + 1, X, Y + H - 1);
        line(r, X + 1, Y + 1, X + 1, Y + H - 1);
        line(r, X + W, Y + 1, X + W, Y + H - 1);
        line(r, X + W - 1, Y + 1, X + W - 1, Y + H - 1);
    }
    if (colour.a != 0) {
        fillRect(r, SDL_Rect{X + 2, Y + 2, W - 3, H - 3}, colour);
        return;
    }
    {
        const OpaqueDraw light(r, pressed ? palette::face : white);
        line(r, X + 2, Y + 2, X + W - 3, Y + 2);
        line(r, X + 2, Y + 3, X + W - 4, Y + 3);
        line(r, X + 2, Y + 2, X + 2, Y + H - 3);
        line(r, X + 3, Y + 2, X + 3, Y + H - 4);
    }
    const OpaqueDraw shade(r, pressed ? palette::face : palette::shadow);
    line(r, X + 2, Y + H - 2, X + W - 3, Y + H - 2);
    line(r, X + 3, Y + H - 3, X + W - 3, Y + H - 3);
    line(r, X + W - 2, Y + 2, X + W - 2, Y + H - 2);
    line(r, X + W - 3, Y + 3, X + W - 3, Y + H - 2);
}

bool GuiButton::prepareLabel(SDL_Renderer* renderer)
{
    return labelTexture.update(renderer, font, label, black) != nullptr;
}

void GuiButton::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    drawButtonFrame(renderer, rect(), colour, pressed);
    if (!prepareLabel(renderer))
        return;
    const int tx = x + (width - labelTexture.width()) / 2;
    const int ty = y + (height - labelTexture.height()) / 2 + (pressed ? 1 : 0);
    labelTexture.draw(renderer, tx, ty);
}

GuiCheckBox::GuiCheckBox(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                         std::string label, TTF_Font* font, int flags)
    : GuiButton(parent, id, x, y, width, height, colour, std::move(label), font, flags | GUI_BUTTON_TOGGLE)
{
}

void GuiCheckBox::draw(SDL_Renderer* r)
{
    if (!r)
        return;
    fillRect(r, SDL_Rect{x + 2, y + 2, 12, 12}, white);
    drawRect(r, SDL_Rect{x, y, 16, 16}, black);
    drawRect(r, SDL_Rect{x + 1, y + 1, 14, 14}, black);
    if (pressed) {
        const OpaqueDraw ink(r, black);
        for (int k = 0; k < 3; ++k) {
            line(r, x + 1, y + k, x + 14, y + 13 + k);
            line(r, x + 1, y + 15 - k, x + 14, y + 2 - k);
        }
    }
    if (prepareLabel(r))
        labelTexture.draw(r, x + 25, y);
}

GuiRadioButton::GuiRadioButton(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                               std::string label, TTF_Font* font, int flags)
    : GuiButton(parent, id, x, y, width, height, colour, std::move(label), font, flags | GUI_BUTTON_TOGGLE)
{
}

void GuiRadioButton::draw(SDL_Renderer* r)
{
    if (!r)
        return;
    const int cx = x + 8, cy = y + 8;
    drawDisc(r, cx, cy, 8, 64, black);
    drawDisc(r, cx, cy, 7, 49, white);
    if (pressed)
        drawDisc(r, cx, cy, 4, 16, black);
    if (prepareLabel(r))
        labelTexture.draw(r, x + 24, y + (16 - labelTexture.height()) / 2);
}

GuiImageButton::GuiImageButton(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                               SDL_Renderer* renderer, int flags)
    : GuiButton(parent, id, x, y, width, height, colour, std::string(), nullptr, flags)
{
    loadImageFromMemory(renderer, builtinIconPng, builtinIconPngSize);
}

bool imageButtonTarget(const SDL_Rect& b, int imageWidth, int imageHeight, bool pressed, SDL_Rect& target)
{
    const SDL_Rect inner{b.x + 4, b.y + 4 + (pressed ? 1 : 0), b.w - 8, b.h - 8};
    return fitImage(inner, imageWidth, imageHeight, target);
}

void GuiImageButton::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    drawButtonFrame(renderer, rect(), colour, pressed);
    SDL_Rect target;
    if (image && imageButtonTarget(rect(), imageWidth, imageHeight, pressed, target))
        SDL_RenderCopy(renderer, image, nullptr, &target);
}
