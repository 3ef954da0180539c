#include "controls/gui_spin_box.h"

#include "core/focus_indicator.h"
#include "core/gui_event.h"
#include "core/gui_scheme.h"
#include "core/kept_shapes.h"
#include "core/key_event.h"
#include "core/palette.h"
#include "engine/ticks.h"

#include <algorithm>
#include <cmath>

namespace {

// The arrows' width: wideArrow in a box at least wideFrom wide, a third of the box's
// width down to thirdFrom, narrowArrow below.
constexpr int wideArrow = 24;
constexpr int wideFrom = 75;
constexpr int thirdFrom = 48;
constexpr int narrowArrow = 16;
constexpr int textInsetX = 4; // the number keeps this far from the left edge and the arrows
constexpr int textInsetY = 2; // and from the top and bottom edges

constexpr std::string_view upItem = "up";
constexpr std::string_view downItem = "down";

// A step refused here becomes 1 in the constructor, while setStep keeps the previous one.
bool validStep(double s) { return std::isfinite(s) && s > 0; }

// The right and bottom edges are outside, so a point on the line between the two arrows belongs to
// the lower one alone.
bool pointIn(const SDL_Rect& r, int px, int py) { return px >= r.x && px < r.x + r.w && py >= r.y && py < r.y + r.h; }

// Draws the kept text centred in the rectangle, dy pixels lower.
void drawCentred(SDL_Renderer* renderer, TextTexture& texture, TTF_Font* font, const char* text, SDL_Color colour,
                 const SDL_Rect& r, int dy)
{
    if (texture.update(renderer, font, text, colour))
        texture.draw(renderer, r.x + (r.w - texture.width()) / 2, r.y + (r.h - texture.height()) / 2 + dy);
}

} // namespace

GuiSpinBox::GuiSpinBox(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color background,
                       SDL_Color border, SDL_Color text, TTF_Font* font, double min, double max, double initial,
                       double step)
    : GuiValueControl(parent, id, x, y, width, height, background, min, max, initial),
      backgroundColour(background),
      borderColour(border),
      textColour(text),
      font(font),
      stepSize(validStep(step) ? step : 1)
{
    // The rectangles start out empty; without this no arrow could be hit or seen.
    relayout();
}

bool GuiSpinBox::itemRect(const std::string& item, SDL_Rect& r)
{
    std::string_view part;
    if (!itemOfControl(name, item, part) || (part != upItem && part != downItem))
        return false;
    r = part == upItem ? upArrowRect : downArrowRect;
    return r.w > 0 && r.h > 0;
}

bool GuiSpinBox::itemNameAt(int px, int py, std::string& found)
{
    if (pointIn(upArrowRect, px, py))
        return nameIfItemAt(name, upItem, px, py, found);
    return pointIn(downArrowRect, px, py) && nameIfItemAt(name, downItem, px, py, found);
}

void GuiSpinBox::setStep(double s)
{
    if (!validStep(s))
        return;
    stepSize = s;
    markDirty();
}

void GuiSpinBox::stepBy(double delta)
{
    const double next = numericValue() + delta;
    if (!std::isnan(next))
        setNumericValue(next);
}

void GuiSpinBox::stepUp() { stepBy(stepSize); }
void GuiSpinBox::stepDown() { stepBy(-stepSize); }

std::string GuiSpinBox::valueText() const
{
    // The step alone decides: with a step of 0.25 the value 2 reads "2.00", with a step of 1 it
    // reads "2".
    return formatFixed(numericValue(), std::floor(stepSize) != stepSize ? 2 : 0);
}

void GuiSpinBox::setColours(SDL_Color background, SDL_Color border, SDL_Color text)
{
    backgroundColour = colour = background;
    borderColour = border;
    textColour = text;
    markDirty();
}

void GuiSpinBox::setFont(TTF_Font* newFont)
{
    font = newFont;
    markDirty();
}

void GuiSpinBox::relayout()
{
    const int a = width >= wideFrom ? wideArrow : width >= thirdFrom ? width / 3 : narrowArrow;
    spinArrowWidth = a;
    upArrowRect = {x + width - a, y, a, height / 2};
    downArrowRect = {x + width - a, y + height / 2, a, height - height / 2};
    valueTextRect = {x + textInsetX, y + textInsetY, width - a - 2 * textInsetX, height - 2 * textInsetY};
    markDirty();
}

void GuiSpinBox::repeatHeld(Uint32 now)
{
    if (!upPressed && !downPressed)
        return;
    const Uint32 next = nextRepeat(pressTime, lastRepeatTime, repeatDelay, repeatInterval);
    if (!reached(now, next)) {
        // A button held still sends no events, so the next step depends on a tick at its due time.
        tickAgainAt(next);
        return;
    }
    if (upPressed)
        stepUp();
    else
        stepDown();
    // Counted from now, not from the due time: a late call makes one step and the missed ones are
    // not made up.
    lastRepeatTime = now;
}

void GuiSpinBox::tick(Uint32 now) { repeatHeld(now); }

void GuiSpinBox::press(int px, int py)
{
    if (px < x || px > x + width || py < y || py > y + height)
        return;
    // At most one flag may be set, since repeatHeld takes anything but the up arrow as the down
    // arrow.
    upPressed = downPressed = false;
    if (pointIn(upArrowRect, px, py)) {
        upPressed = true;
        stepUp();
    } else if (pointIn(downArrowRect, px, py)) {
        downPressed = true;
        stepDown();
    } else {
        return;
    }
    // Restarted with each press, so that a new hold waits its full delay again.
    pressTime = lastRepeatTime = SDL_GetTicks();
}

void GuiSpinBox::handleInput(GuiEvent&, const SDL_Event& s)
{
    repeatHeld(SDL_GetTicks());
    if (s.type == SDL_MOUSEBUTTONDOWN) {
        press(s.button.x, s.button.y);
    } else if (s.type == SDL_MOUSEBUTTONUP) {
        upPressed = downPressed = false;
        markDirty();
    } else if (s.type == SDL_KEYDOWN && keyboardMode() && withoutCommandKeys(s.key)) {
        constexpr double stepsPerPage = 10;
        switch (s.key.keysym.sym) {
        case SDLK_UP:
            stepUp();
            break;
        case SDLK_DOWN:
            stepDown();
            break;
        case SDLK_PAGEUP:
            stepBy(stepsPerPage * stepSize);
            break;
        case SDLK_PAGEDOWN:
            stepBy(-stepsPerPage * stepSize);
            break;
        default:
            break;
        }
    }
}

void GuiSpinBox::drawFocusIndicator(SDL_Renderer* renderer)
{
    // The number's area, reaching halfway to the field's left edge and to the arrows.
    const SDL_Rect around{valueTextRect.x - textInsetX / 2, valueTextRect.y, valueTextRect.w + textInsetX,
                          valueTextRect.h};
    drawFocusRect(renderer, scheme(), around, rect());
}

void GuiSpinBox::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    const GuiScheme& look = scheme();
    const SDL_Rect bounds = rect();
    const SDL_Color background = look.shown(backgroundColour);
    const SDL_Color border = look.shown(borderColour, SchemeRole::outline);
    const SDL_Color held = look.colour(SchemeRole::pressedFace);
    const int radius = look.frameRadius();
    if (radius == 0) {
        fillRect(renderer, bounds, background);
        fillRect(renderer, upArrowRect, upPressed ? held : background);
        fillRect(renderer, downArrowRect, downPressed ? held : background);
    } else {
        // A held arrow lights its part within the frame.
        drawRoundedBox(renderer, bounds, radius, background, transparent, backdrop());
        for (const auto& [arrow, isHeld] : {std::pair{upArrowRect, upPressed}, std::pair{downArrowRect, downPressed}})
            if (isHeld)
                fillRect(renderer, {arrow.x, arrow.y + 1, arrow.w - 1, arrow.h - 2}, held);
    }
    drawRoundedBox(renderer, bounds, radius, transparent, border, radius ? backdrop() : transparent);
    const int a = spinArrowWidth;
    drawLine(renderer, x + width - a - 1, y + 1, x + width - a - 1, y + height - 2, border);
    const int between = upArrowRect.y + upArrowRect.h;
    drawLine(renderer, upArrowRect.x + 1, between, upArrowRect.x + upArrowRect.w - 1, between, border);
    if (!font)
        return;
    const SDL_Color ink = look.shown(textColour);
    if (valueTexture.update(renderer, font, valueText(), ink)) {
        const SDL_Rect& r = valueTextRect;
        valueTexture.draw(renderer, std::max(r.x, r.x + r.w - valueTexture.width()),
                          r.y + (r.h - valueTexture.height()) / 2);
    }
    if (look.arrows == ArrowStyle::chevron) {
        drawArrowChevron(renderer, upArrowRect, ShapeMark::chevronUp, ink, upPressed ? held : background);
        drawArrowChevron(renderer, downArrowRect, ShapeMark::chevronDown, ink, downPressed ? held : background);
        return;
    }
    drawCentred(renderer, plusTexture, font, "+", ink, upArrowRect, 0);
    drawCentred(renderer, minusTexture, font, "-", ink, downArrowRect, -1);
}

// A chevron as large as the arrow's part allows, clear of its frame and separator.
void GuiSpinBox::drawArrowChevron(SDL_Renderer* renderer, const SDL_Rect& arrow, ShapeMark mark, SDL_Color colour,
                                  SDL_Color background)
{
    const int side = std::min(arrow.w, arrow.h) - 2;
    if (side <= 0)
        return;
    drawShapeMark(renderer, {arrow.x + (arrow.w - side) / 2, arrow.y + (arrow.h - side) / 2, side, side}, mark,
                  colour, background);
}
