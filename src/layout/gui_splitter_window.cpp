#include "layout/gui_splitter_window.h"

#include "core/focus_indicator.h"
#include "core/gui_event.h"
#include "core/gui_scheme.h"
#include "core/key_event.h"
#include "core/palette.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr std::string_view sashItem = "sash";

} // namespace

GuiSplitterWindow::GuiSplitterWindow(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                                     bool horizontal)
    : GuiObject(parent, id, x, y, width, height, colour),
      firstPane(std::make_unique<GuiPanel>(this, -1, x, y, width, height, colour)),
      secondPane(std::make_unique<GuiPanel>(this, -1, x, y, width, height, colour)),
      horizontal(horizontal)
{
    // Places the sash for the first time, in the middle, and replaces the full-size bounds both
    // panes were created with.
    relayout();
}

GuiSplitterWindow::~GuiSplitterWindow() = default;

// ---------------------------------------------------------------------------
// Sash and panes

void GuiSplitterWindow::relayout()
{
    for (GuiPanel* pane : {firstPane.get(), secondPane.get()}) {
        pane->window = window;
        pane->parent = this;
    }
    const int length = splitLength();
    // Later calls keep the position in pixels instead of halving again.
    if (!sashPlaced) {
        sashPlaced = true;
        sashPosition = length / 2;
    }
    // The first pane keeps its minimum always, the second one when there is room for it.
    const int last = std::max(length - minPane - sashSize, minPane);
    // Example with minPane 20 and sashSize 4: at length 100 the position is held between 20 and
    // 76, while at length 30 it is 20 and the second pane gets only 6. The limited value is
    // stored, so enlarging the splitter again does not bring back an earlier position.
    sashPosition = sashPosition < minPane ? minPane : std::min(sashPosition, last);
    // The second pane is given at least 1 pixel, even if that reaches past the splitter's edge.
    const int rest = std::max(length - sashPosition - sashSize, 1);
    if (horizontal) {
        firstPane->setBounds(x, y, width, sashPosition);
        secondPane->setBounds(x, y + sashPosition + sashSize, width, rest);
    } else {
        firstPane->setBounds(x, y, sashPosition, height);
        secondPane->setBounds(x + sashPosition + sashSize, y, rest, height);
    }
}

void GuiSplitterWindow::setSashPosition(int position)
{
    const int before = sashPosition;
    sashPosition = position;
    relayout();
    // Compared after relayout has applied the limits, so pushing the sash further against a limit
    // causes no redraw.
    if (sashPosition != before)
        markDirty();
}

void GuiSplitterWindow::setSize(SDL_Renderer*, int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
    relayout();
}

SDL_Rect GuiSplitterWindow::sashRect() const
{
    if (horizontal)
        return {x, y + sashPosition, width, sashSize};
    return {x + sashPosition, y, sashSize, height};
}

bool GuiSplitterWindow::sashHit(int px, int py) const
{
    const SDL_Rect sash = sashRect();
    return px >= sash.x && px < sash.x + sash.w && py >= sash.y && py < sash.y + sash.h;
}

// Splits at the start of the sash, so points on the sash, or anywhere beyond it, count as the
// second pane. The result is never null.
GuiPanel* GuiSplitterWindow::paneAt(int px, int py) const
{
    const int origin = horizontal ? y : x;
    return alongAxis(px, py) < origin + sashPosition ? firstPane.get() : secondPane.get();
}

// ---------------------------------------------------------------------------
// Values and lookup

bool GuiSplitterWindow::getValue(std::string& value)
{
    value = formatDouble(sashPosition);
    return true;
}

bool GuiSplitterWindow::setValue(const std::string& value)
{
    // NaN has to be refused here: std::clamp would pass it through, and converting it to int is
    // undefined.
    double number = 0;
    if (!parseDouble(value, number) || std::isnan(number))
        return false;
    // Clamped first: the pane limits apply anyway, and a huge number must not overflow.
    const double inRange = std::clamp(number, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    // Rounds to the nearest pixel, halves away from zero: 120.5 becomes 121. A value outside the
    // pane limits still succeeds and ends at the nearest limit.
    setSashPosition(static_cast<int>(std::round(inRange)));
    return true;
}

bool GuiSplitterWindow::itemRect(const std::string& item, SDL_Rect& r)
{
    std::string_view part;
    if (!itemOfControl(name, item, part) || part != sashItem)
        return false;
    r = sashRect();
    return true;
}

bool GuiSplitterWindow::findItem(const std::string& item, GuiObject*& owner, SDL_Rect& r)
{
    return firstPane->findItem(item, owner, r) || secondPane->findItem(item, owner, r) ||
           GuiObject::findItem(item, owner, r);
}

bool GuiSplitterWindow::itemNameAt(int px, int py, std::string& found)
{
    if (sashHit(px, py))
        return nameIfItemAt(name, sashItem, px, py, found);
    return paneAt(px, py)->itemNameAt(px, py, found);
}

GuiObject* GuiSplitterWindow::findByName(const std::string& wanted)
{
    if (GuiObject* self = GuiObject::findByName(wanted))
        return self;
    if (GuiObject* found = firstPane->findByName(wanted))
        return found;
    return secondPane->findByName(wanted);
}

GuiObject* GuiSplitterWindow::activeObject() { return hoveredPane ? hoveredPane->activeObject() : this; }

GuiObject* GuiSplitterWindow::hitTest(int px, int py)
{
    if (GuiObject* hit = paneAt(px, py)->hitTest(px, py))
        return hit;
    // Reached when the pane finds nothing at the point; the splitter then answers for its own
    // area, including the sash.
    return contains(px, py) ? this : nullptr;
}

GuiObject* GuiSplitterWindow::findScrollable(int px, int py) { return paneAt(px, py)->findScrollable(px, py); }

// ---------------------------------------------------------------------------
// Timing and input

void GuiSplitterWindow::tick(Uint32 ticks)
{
    firstPane->tick(ticks);
    secondPane->tick(ticks);
}

void GuiSplitterWindow::handleInput(GuiEvent& event, const SDL_Event& s)
{
    switch (s.type) {
    case SDL_MOUSEBUTTONDOWN:
        handlePress(event, s);
        break;
    case SDL_MOUSEMOTION:
        handleMotion(event, s);
        break;
    case SDL_MOUSEBUTTONUP:
        handleRelease(event);
        break;
    case SDL_KEYDOWN:
        if (keyboardMode())
            moveSashByKey(s.key);
        break;
    default:
        break;
    }
}

void GuiSplitterWindow::handlePress(GuiEvent& event, const SDL_Event& s)
{
    if (s.button.button != SDL_BUTTON_LEFT)
        return;
    // Tested before the panes, because paneAt would assign a press on the sash to the second one.
    if (sashHit(s.button.x, s.button.y)) {
        draggingSash = true;
        dragAnchor = alongAxis(s.button.x, s.button.y);
        // Keeping both the pointer and the sash position preserves the grab point: pressed at 150
        // with the sash at 148, a move to 170 gives 168.
        dragAnchorPosition = sashPosition;
        return;
    }
    pressedPane = paneAt(s.button.x, s.button.y);
    deliverToChild(event, pressedPane);
}

void GuiSplitterWindow::handleMotion(GuiEvent& event, const SDL_Event& s)
{
    if (draggingSash) {
        const int wanted = alongAxis(s.motion.x, s.motion.y) - dragAnchor + dragAnchorPosition;
        if (wanted != sashPosition)
            setSashPosition(wanted);
        return;
    }
    // The pressed pane goes on receiving motion when the pointer leaves it, so a drag begun inside
    // it is not cut off at the sash. The hovered pane stays as it was meanwhile.
    if (pressedPane) {
        deliverToChild(event, pressedPane);
        return;
    }
    // The pane the pointer left hears of it first, so its children drop their hover.
    GuiPanel* under = paneAt(s.motion.x, s.motion.y);
    deliverToChild(event, under == firstPane.get() ? secondPane.get() : firstPane.get());
    deliverToChild(event, under);
    hoveredPane = under;
}

void GuiSplitterWindow::handleRelease(GuiEvent& event)
{
    if (draggingSash) {
        draggingSash = false;
        return;
    }
    GuiPanel* pressed = pressedPane;
    if (!pressed)
        return;
    // pressedPane stays set during delivery and is cleared afterwards; from then on motion follows
    // the pointer again.
    deliverToChild(event, pressed);
    pressedPane = nullptr;
}

// Both panes are asked even if the first has already released something; a result from the second
// takes its place. The panes themselves are not given up.
std::unique_ptr<GuiObject> GuiSplitterWindow::detach(GuiObject* doomed)
{
    std::unique_ptr<GuiObject> released = firstPane->detach(doomed);
    if (auto inner = secondPane->detach(doomed))
        released = std::move(inner);
    return released;
}

void GuiSplitterWindow::onMouseLeave()
{
    GuiPanel* pane = hoveredPane;
    if (!pane)
        return;
    // Cleared before the pane is told, so activeObject already returns the splitter while the pane
    // reacts.
    hoveredPane = nullptr;
    sendMotionAway(pane);
}

// ---------------------------------------------------------------------------
// Drawing

void GuiSplitterWindow::draw(SDL_Renderer* renderer)
{
    firstPane->draw(renderer);
    secondPane->draw(renderer);
    drawSash(renderer);
}

// The sash in the window's colour; a grip of three dots across its middle where the
// scheme draws one, and the outline where it has no rounded frames.
void GuiSplitterWindow::drawSash(SDL_Renderer* renderer)
{
    const GuiScheme& look = scheme();
    const SDL_Rect sash = sashRect();
    fillRect(renderer, sash, look.colour(SchemeRole::window));
    if (look.frames != FrameStyle::rounded)
        drawRect(renderer, sash, look.colour(SchemeRole::frame));
    if (look.sash != SashStyle::grip)
        return;
    constexpr int dot = 2, gap = 3, dots = 3;
    const int along = dots * dot + (dots - 1) * gap;
    const SDL_Point mid{sash.x + sash.w / 2, sash.y + sash.h / 2};
    for (int i = 0; i < dots; ++i) {
        const int offset = i * (dot + gap) - along / 2;
        const SDL_Rect grip = horizontal ? SDL_Rect{mid.x + offset, mid.y - dot / 2, dot, dot}
                                         : SDL_Rect{mid.x - dot / 2, mid.y + offset, dot, dot};
        fillRect(renderer, grip, look.colour(SchemeRole::symbol));
    }
}

void GuiSplitterWindow::forEachShownChild(const std::function<void(GuiObject*)>& visit)
{
    visit(firstPane.get());
    visit(secondPane.get());
}

// ---------------------------------------------------------------------------
// Keyboard mode

void GuiSplitterWindow::forEachFocusable(const std::function<void(GuiObject*)>& visit)
{
    if (reachableInside(*this, *firstPane))
        firstPane->forEachFocusable(visit);
    visit(this);
    if (reachableInside(*this, *secondPane))
        secondPane->forEachFocusable(visit);
}

void GuiSplitterWindow::moveSashByKey(const SDL_KeyboardEvent& key)
{
    if (!withoutCommandKeys(key))
        return;
    const SDL_Keycode sym = key.keysym.sym;
    const SDL_Keycode towardsFirst = horizontal ? SDLK_UP : SDLK_LEFT;
    const SDL_Keycode towardsSecond = horizontal ? SDLK_DOWN : SDLK_RIGHT;
    if (sym != towardsFirst && sym != towardsSecond)
        return;
    setSashPosition(sashPosition + (sym == towardsSecond ? sashKeyStep : -sashKeyStep));
    markDirty();
}

void GuiSplitterWindow::drawFocusIndicator(SDL_Renderer* renderer)
{
    const SDL_Rect sash = sashRect();
    drawFocusRect(renderer, scheme(), focusRectInside(sash), sash);
}
