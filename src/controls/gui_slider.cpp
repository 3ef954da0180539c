#include "controls/gui_slider.h"

#include "core/gui_event.h"
#include "core/gui_scheme.h"
#include "core/gui_window.h"
#include "core/kept_shapes.h"
#include "core/key_event.h"
#include "core/palette.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int grooveThickness = 6;
constexpr int thumbInset = 2; // the thumb keeps this far inside the edges across the slider
constexpr int thinGroove = 4; // the groove under a round knob
constexpr int knobInset = 2;  // the knob within the thumb's square
constexpr std::string_view thumbItem = "thumb";

} // namespace

GuiSlider::GuiSlider(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color background,
                     SDL_Color groove, SDL_Color thumb, double min, double max, double initial, bool vertical)
    : GuiValueControl(parent, id, x, y, width, height, background, min, max, initial),
      backgroundColour(background),
      grooveColour(groove),
      thumbColour(thumb),
      vertical(vertical)
{
}

GuiSlider::~GuiSlider()
{
    // A slider destroyed in mid-drag must give up the mouse capture, as no release will reach it
    // any more.
    if (tracking)
        SDL_CaptureMouse(SDL_FALSE);
}

void GuiSlider::setVertical(bool isVertical)
{
    vertical = isVertical;
    markDirty();
}

void GuiSlider::setColours(SDL_Color background, SDL_Color groove, SDL_Color thumb)
{
    backgroundColour = colour = background;
    grooveColour = groove;
    thumbColour = thumb;
    markDirty();
}

int GuiSlider::thumbSize() const { return (vertical ? width : height) - 2 * thumbInset; }

SDL_Rect GuiSlider::thumbRect() const
{
    const int side = thumbSize();
    const int length = vertical ? height : width;
    const int offset = static_cast<int>(std::max(0, length - side - 2) * fraction()) + 1;
    return vertical ? SDL_Rect{x + thumbInset, y + offset, side, side}
                    : SDL_Rect{x + offset, y + thumbInset, side, side};
}

void GuiSlider::setFromPoint(int px, int py)
{
    const int half = thumbSize() / 2;
    const int track = (vertical ? height : width) - 2 * half;
    // Without any travel for the thumb's centre the division below has no meaning, so the value
    // stays. Otherwise, with length 100 and half 8, the track is 84 and a pointer at 50 gives (50
    // - 8) / 84 = 0.5.
    if (track < 1)
        return;
    const int along = vertical ? py - y : px - x;
    setFraction(static_cast<double>(along - half) / track);
}

bool GuiSlider::setValue(const std::string& text)
{
    if (!GuiValueControl::setValue(text))
        return false;
    postChanged();
    return true;
}

bool GuiSlider::itemRect(const std::string& item, SDL_Rect& r)
{
    std::string_view part;
    if (!itemOfControl(name, item, part) || part != thumbItem)
        return false;
    r = thumbRect();
    return r.w > 0;
}

bool GuiSlider::itemNameAt(int px, int py, std::string& found) { return nameIfItemAt(name, thumbItem, px, py, found); }

void GuiSlider::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    const GuiScheme& look = scheme();
    const SDL_Rect bounds = rect();
    const SDL_Color background = look.shown(backgroundColour);
    fillRect(renderer, bounds, background);
    if (look.thumbs == ThumbStyle::round) {
        drawKnob(renderer, background);
        return;
    }
    const SDL_Rect groove = vertical ? SDL_Rect{x + width / 2 - grooveThickness / 2, y, grooveThickness, height}
                                     : SDL_Rect{x, y + height / 2 - grooveThickness / 2, width, grooveThickness};
    fillRect(renderer, groove, look.shown(grooveColour));
    const SDL_Rect thumb = thumbRect();
    if (thumb.w > 0)
        fillRect(renderer, thumb, look.shown(thumbColour));
    drawRect(renderer, bounds, look.colour(SchemeRole::outline));
}

// A thin groove between the thumb's centres at either end, in the thumb's colour up to
// the thumb, and a round knob on it.
void GuiSlider::drawKnob(SDL_Renderer* renderer, SDL_Color background)
{
    const GuiScheme& look = scheme();
    const SDL_Rect thumb = thumbRect();
    const int half = std::max(thumb.w / 2, 1);
    const int centre = vertical ? thumb.y + thumb.h / 2 : thumb.x + thumb.w / 2;
    SDL_Rect groove, filled;
    if (vertical) {
        groove = {x + width / 2 - thinGroove / 2, y + half, thinGroove, height - 2 * half};
        filled = {groove.x, groove.y, thinGroove, centre - groove.y};
    } else {
        groove = {x + half, y + height / 2 - thinGroove / 2, width - 2 * half, thinGroove};
        filled = {groove.x, groove.y, centre - groove.x, thinGroove};
    }
    drawRoundedBox(renderer, groove, thinGroove / 2, look.shown(grooveColour), transparent, background);
    drawRoundedBox(renderer, filled, thinGroove / 2, look.shown(thumbColour), transparent, background);
    if (thumb.w <= 2 * knobInset)
        return;
    const SDL_Rect knob{thumb.x + knobInset, thumb.y + knobInset, thumb.w - 2 * knobInset, thumb.h - 2 * knobInset};
    drawRoundedBox(renderer, knob, knob.w / 2, look.colour(SchemeRole::face), look.colour(SchemeRole::border),
                   background);
}

void GuiSlider::endTracking()
{
    tracking = false;
    SDL_CaptureMouse(SDL_FALSE);
}

void GuiSlider::handleInput(GuiEvent&, const SDL_Event& s)
{
    switch (s.type) {
    case SDL_MOUSEBUTTONDOWN: {
        const int px = s.button.x, py = s.button.y;
        if (px < x || px > x + width || py < y || py > y + height)
            return;
        tracking = true;
        lastPoint = {px, py};
        setFromPoint(px, py);
        SDL_CaptureMouse(SDL_TRUE);
        break;
    }
    case SDL_MOUSEMOTION:
        if (!tracking)
            return;
        lastPoint = {s.motion.x, s.motion.y};
        setFromPoint(s.motion.x, s.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (!tracking)
            return;
        endTracking();
        postChanged();
        break;
    case SDL_KEYDOWN:
        if (keyboardMode())
            handleKey(s.key);
        break;
    default:
        break;
    }
}

void GuiSlider::postChanged()
{
    if (window)
        window->postEvent(GUI_EVENT_SLIDER_CHANGED, id, static_cast<std::uint64_t>(-1), this);
}

void GuiSlider::handleKey(const SDL_KeyboardEvent& key)
{
    if (!withoutCommandKeys(key))
        return;
    constexpr double pagesPerRange = 10;
    constexpr double unit = 1;
    const double page = (maxValue() - minValue()) / pagesPerRange;
    // Up and Page Up go towards the top: the minimum of a vertical slider, the maximum of
    // a horizontal one.
    const double up = vertical ? -1 : 1;
    double target = numericValue();
    switch (key.keysym.sym) {
    case SDLK_RIGHT:
        target += unit;
        break;
    case SDLK_LEFT:
        target -= unit;
        break;
    case SDLK_UP:
        target += up * unit;
        break;
    case SDLK_DOWN:
        target -= up * unit;
        break;
    case SDLK_PAGEUP:
        target += up * page;
        break;
    case SDLK_PAGEDOWN:
        target -= up * page;
        break;
    case SDLK_HOME:
        target = minValue();
        break;
    case SDLK_END:
        target = maxValue();
        break;
    default:
        return;
    }
    setNumericValue(target);
    postChanged();
}
