// GuiButton and the frame the button family draws.
//
// [SECTION] GuiButton: values, mouse, auto-repeat
// [SECTION] Drawing: frame, push button
#include "controls/gui_button.h"

#include "core/focus_indicator.h"
#include "core/gui_event.h"
#include "core/gui_scheme.h"
#include "core/gui_window.h"
#include "core/kept_shapes.h"
#include "core/key_event.h"
#include "core/opaque_draw.h"
#include "core/palette.h"
#include "engine/fixed_output.h"
#include "engine/ticks.h"

#include <utility>

namespace {

// The black outline is two pixels thick; the bevel or the flat fill lies inside it.
constexpr int outlineThickness = 2;

void line(SDL_Renderer* r, int x1, int y1, int x2, int y2) { SDL_RenderDrawLine(r, x1, y1, x2, y2); }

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

// Text that parseBool rejects leaves the button as it was. Setting the state it already has
// succeeds but neither redraws nor calls listeners, so a listener that writes the same value back
// ends there.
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
        // If the vector grows during the call, the element being run could be destroyed; the copy
        // outlives it. The size is read anew each round, so a listener added meanwhile is called
        // in this same pass.
        const StateListener listener = stateListeners[i];
        if (listener)
            listener(this, pressed);
    }
}

void GuiButton::press(Uint32 ticks)
{
    printFixedLine("BUTTON DOWN");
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

void GuiButton::release(bool click)
{
    if (isToggle())
        return;
    pressed = false;
    markDirty();
    if (!repeated && click && window)
        window->postEvent(GUI_EVENT_BUTTON, id, 0, this);
}

void GuiButton::handleInput(GuiEvent&, const SDL_Event& s)
{
    if (s.type == SDL_MOUSEBUTTONDOWN) {
        press(SDL_GetTicks());
    } else if (s.type == SDL_MOUSEBUTTONUP) {
        // The left and top border pixels do not count.
        const int px = s.button.x, py = s.button.y;
        release(x < px && px < x + width && y < py && py < y + height);
    } else if ((s.type == SDL_KEYDOWN || s.type == SDL_KEYUP) && keyboardMode()) {
        handleKey(s.key);
    }
}

void GuiButton::handleKey(const SDL_KeyboardEvent& key)
{
    const bool down = key.type == SDL_KEYDOWN;
    const SDL_Keycode sym = key.keysym.sym;
    if (sym == SDLK_SPACE) {
        if (down && !key.repeat && !keyHeld && withoutCommandKeys(key)) {
            keyHeld = true;
            press(SDL_GetTicks());
        } else if (!down && keyHeld) {
            keyHeld = false;
            release(true);
        }
        return;
    }
    if (down && isEnterKey(sym) && !keyHeld && withoutCommandKeys(key) && clicksOnReturn()) {
        press(SDL_GetTicks());
        release(true);
    }
}

void GuiButton::focusLost(GuiObject*)
{
    if (!keyHeld)
        return;
    keyHeld = false;
    release(false);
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
    // Stores when the repeat really fired, not when it was due, so the next one is timed from
    // here. Setting repeated keeps release from posting once more.
    lastRepeatTime = ticks;
    repeated = true;
    if (window)
        window->postEvent(GUI_EVENT_BUTTON, id, 0, this);
}

// ---------------------------------------------------------------------------
// [SECTION] Drawing: frame, push button

namespace {

void drawBevelFrame(SDL_Renderer* r, const GuiScheme& look, const SDL_Rect& b, SDL_Color colour, bool pressed)
{
    const int X = b.x, Y = b.y, W = b.w, H = b.h;
    {
        const OpaqueDraw ink(r, look.colour(SchemeRole::outline));
        line(r, X + 1, Y, X + W - 1, Y);
        line(r, X, Y + 1, X + W, Y + 1);
        line(r, X, Y + H - 1, X + W, Y + H - 1);
        line(r, X + 1, Y + H, X + W - 1, Y + H);
        line(r, X, Y + 1, X, Y + H - 1);
        line(r, X + 1, Y + 1, X + 1, Y + H - 1);
        line(r, X + W, Y + 1, X + W, Y + H - 1);
        line(r, X + W - 1, Y + 1, X + W - 1, Y + H - 1);
    }
    // The pixels next to the outline on each side: the bevel's outer edges.
    const int left = X + outlineThickness, top = Y + outlineThickness;
    const int right = X + W - outlineThickness, bottom = Y + H - outlineThickness;
    if (colour.a != 0) {
        fillRect(r, SDL_Rect{left, top, right - left + 1, bottom - top + 1}, look.shown(colour));
        return;
    }
    const SDL_Color face = look.colour(SchemeRole::face);
    {
        const OpaqueDraw light(r, pressed ? face : look.colour(SchemeRole::bevelLight));
        line(r, left, top, right - 1, top);
        line(r, left, top + 1, right - 2, top + 1);
        line(r, left, top, left, bottom - 1);
        line(r, left + 1, top, left + 1, bottom - 2);
    }
    const OpaqueDraw shade(r, pressed ? face : look.colour(SchemeRole::bevelShadow));
    line(r, left, bottom, right - 1, bottom);
    line(r, left + 1, bottom - 1, right - 1, bottom - 1);
    line(r, right, top, right, bottom);
    line(r, right - 1, top + 1, right - 1, bottom);
}

} // namespace

void drawButtonFrame(SDL_Renderer* r, const GuiScheme& look, const SDL_Rect& b, SDL_Color colour, bool pressed,
                     SDL_Color backdrop)
{
    if (look.frames == FrameStyle::bevel) {
        drawBevelFrame(r, look, b, colour, pressed);
        return;
    }
    const SDL_Color face =
        pressed ? look.colour(SchemeRole::pressedFace) : look.shown({colour.r, colour.g, colour.b, 255}, SchemeRole::face);
    const int radius = look.frameRadius();
    drawRoundedBox(r, b, radius, face, look.colour(SchemeRole::border), backdrop);
}

bool GuiButton::prepareLabel(SDL_Renderer* renderer)
{
    return labelTexture.update(renderer, font, label, scheme().colour(SchemeRole::text)) != nullptr;
}

void GuiButton::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    drawButtonFrame(renderer, scheme(), rect(), colour, pressed, backdrop());
    if (!prepareLabel(renderer))
        return;
    const int tx = x + (width - labelTexture.width()) / 2;
    const int ty = y + (height - labelTexture.height()) / 2 + (pressed ? 1 : 0);
    labelTexture.draw(renderer, tx, ty);
}

void GuiButton::drawFocusIndicator(SDL_Renderer* renderer)
{
    // A solid ring takes the frame's place; a dotted one keeps inside the outline and the
    // bevel, which take two pixels each.
    const GuiScheme& look = scheme();
    const int inset = look.focusStyle == FocusStyle::solid ? 0 : 2 * outlineThickness;
    drawFocusRect(renderer, look, focusRectInside(rect(), inset), rect());
}

void GuiButton::drawLabelFocus(SDL_Renderer* renderer, int labelX, int labelY, int markSize, int markRadius)
{
    // A solid ring goes round the mark, in its shape.
    if (scheme().focusStyle == FocusStyle::solid) {
        drawFocusRect(renderer, scheme(), {x, y, markSize, markSize}, rect(), markRadius);
        return;
    }
    constexpr int around = 2; // between the indicator and what it marks
    SDL_Rect marked = labelTexture.width() > 0 ? SDL_Rect{labelX - around, labelY - 1,
                                                          labelTexture.width() + 2 * around, labelTexture.height() + 2}
                                               : SDL_Rect{x, y, markSize, markSize};
    // Whole within the bounds, so that every side shows.
    const SDL_Rect bounds = rect();
    if (SDL_IntersectRect(&marked, &bounds, &marked))
        drawFocusRect(renderer, scheme(), marked, bounds);
}
