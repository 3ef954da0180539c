#include "layout/gui_container.h"

#include "core/clip_scope.h"
#include "core/gui_event.h"
#include "core/gui_window.h"
#include "engine/app_window.h"

// The placed position starts equal to the real one, so the first followContainer sees no move.
GuiContainer::GuiContainer(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour)
    : GuiObject(parent, id, x, y, width, height, colour), placedX(x), placedY(y)
{
}

GuiContainer::~GuiContainer() = default;

// ---------------------------------------------------------------------------
// Children

void GuiContainer::adoptChild(GuiObject* child)
{
    // With the default origin, a child given (10, 20) in a container at (100, 50) ends up at (110,
    // 70).
    const SDL_Point origin = contentOrigin();
    child->parent = this;
    child->window = window;
    child->x += origin.x;
    child->y += origin.y;
    // Comes after the window and position are set, because a child that is itself a container
    // passes both on to its own children here.
    child->relayout();
    children.emplace_back(child);
}

// Applies the difference between the current and the recorded position. If x went from 100 to 130,
// the children move by 30, and a second call moves nothing because the new position is already
// recorded.
void GuiContainer::followContainer()
{
    const int dx = x - placedX;
    const int dy = y - placedY;
    placedX = x;
    placedY = y;
    const bool moved = dx != 0 || dy != 0;
    for (const auto& child : children) {
        // Without a move, only children holding a different window need work; their shift is then
        // zero.
        if (!moved && child->window == window)
            continue;
        child->window = window;
        child->x += dx;
        child->y += dy;
        child->relayout();
    }
}

// Shifts the children while the container stays put. The placed position is left alone, so a later
// move of the container is still added correctly.
void GuiContainer::moveChildren(int dx, int dy)
{
    for (const auto& child : children) {
        child->x += dx;
        child->y += dy;
        child->relayout();
    }
}

void GuiContainer::relayout() { followContainer(); }

std::unique_ptr<GuiObject> GuiContainer::detach(GuiObject* doomed)
{
    // The tracked child may be the object itself or lie inside it; either way the pointer must not
    // outlive the removal.
    if (pressedChild && pressedChild->isPartOf(doomed))
        pressedChild = nullptr;
    if (hoveredChild && hoveredChild->isPartOf(doomed))
        hoveredChild = nullptr;
    if (sizer)
        sizer->detach(doomed);
    return detachFromChildren(children, doomed);
}

GuiObject* GuiContainer::childAt(int px, int py)
{
    // Searched from the back because later children are drawn over earlier ones.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->contains(px, py))
            return it->get();
    return nullptr;
}

// ---------------------------------------------------------------------------
// Lookup and timing

GuiObject* GuiContainer::activeObject() { return hoveredChild ? hoveredChild->activeObject() : this; }

GuiObject* GuiContainer::findByName(const std::string& wanted)
{
    if (GuiObject* self = GuiObject::findByName(wanted))
        return self;
    for (const auto& child : children)
        if (GuiObject* found = child->findByName(wanted))
            return found;
    return nullptr;
}

// Children are asked before the container's own items, the reverse of findByName, which tries the
// container itself first.
bool GuiContainer::findItem(const std::string& item, GuiObject*& owner, SDL_Rect& r)
{
    for (const auto& child : children)
        if (child->findItem(item, owner, r))
            return true;
    return GuiObject::findItem(item, owner, r);
}

bool GuiContainer::itemNameAt(int px, int py, std::string& name)
{
    GuiObject* child = childAt(px, py);
    return child && child->itemNameAt(px, py, name);
}

GuiObject* GuiContainer::hitTest(int px, int py)
{
    // The topmost child's answer is final, even when it is null; the container is returned only
    // where no child lies.
    if (GuiObject* child = childAt(px, py))
        return child->hitTest(px, py);
    return contains(px, py) ? this : nullptr;
}

// Unlike hitTest, this falls back to the container when the child finds nothing, and it does not
// check the point against the container's own bounds.
GuiObject* GuiContainer::findScrollable(int px, int py)
{
    if (GuiObject* child = childAt(px, py))
        if (GuiObject* found = child->findScrollable(px, py))
            return found;
    return isScrollable() ? this : nullptr;
}

void GuiContainer::tick(Uint32 ticks)
{
    // Index loop: a child's tick may add children.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->tick(ticks);
}

// ---------------------------------------------------------------------------
// Routing

void GuiContainer::handleInput(GuiEvent& event, const SDL_Event& s)
{
    switch (s.type) {
    case SDL_WINDOWEVENT:
        routeWindowEvent(event, s);
        break;
    case SDL_MOUSEMOTION:
        routeMotion(event, s);
        break;
    case SDL_MOUSEBUTTONDOWN:
        routePress(event, s);
        break;
    case SDL_MOUSEBUTTONUP:
        routeRelease(event);
        break;
    default:
        break;
    }
}

// The SDL event keeps its window coordinates and only the local point is converted: a pointer at
// (55, 42) over a child at (40, 30) gives (15, 12). Nested containers repeat this, so the
// innermost receiver's values remain in the event.
void deliverToChild(GuiEvent& event, GuiObject* child)
{
    event.target = child;
    event.targetId = child->id;
    if (event.sdlEvent) {
        const SDL_Event& s = *event.sdlEvent;
        if (s.type == SDL_MOUSEMOTION) {
            event.localX = s.motion.x - child->x;
            event.localY = s.motion.y - child->y;
        } else if (s.type == SDL_MOUSEBUTTONDOWN || s.type == SDL_MOUSEBUTTONUP) {
            event.localX = s.button.x - child->x;
            event.localY = s.button.y - child->y;
        }
    }
    child->handleEvent(event);
}

// While a child is pressed, the motion goes to that child and the hover stays as it is.
void sendMotionAway(GuiObject* container)
{
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = -1;
    motion.motion.y = -1;
    if (container->window && container->window->appWindow)
        motion.motion.windowID = container->window->appWindow->id;
    GuiEvent event;
    event.windowId = motion.motion.windowID;
    event.sdlEvent = &motion;
    container->handleEvent(event);
}

void GuiContainer::releaseHover()
{
    GuiObject* old = hoveredChild;
    if (!old)
        return;
    // Cleared before the callback, so a nested call finds no hover and returns.
    hoveredChild = nullptr;
    old->onMouseLeave();
    old->markDirty();
}

void GuiContainer::routeWindowEvent(GuiEvent& event, const SDL_Event& s)
{
    if (s.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        releaseHover();
    // Works on a copy of the pointers, since a handler that adds a child can reallocate the
    // vector. A child added meanwhile does not get this event.
    std::vector<GuiObject*> notified;
    notified.reserve(children.size());
    for (const auto& child : children)
        notified.push_back(child.get());
    for (GuiObject* child : notified)
        child->handleEvent(event);
}

void GuiContainer::routeMotion(GuiEvent& event, const SDL_Event& s)
{
    // A pressed child keeps the pointer until the release, wherever it goes.
    if (pressedChild) {
        deliverToChild(event, pressedChild);
        return;
    }
    GuiObject* target = childAt(s.motion.x, s.motion.y);
    if (!target) {
        releaseHover();
        return;
    }
    // The old child hears of the leave before the new one hears of the enter, and both happen
    // before the motion itself is delivered.
    if (target != hoveredChild) {
        releaseHover();
        hoveredChild = target;
        target->onMouseEnter(s.motion.x - target->x, s.motion.y - target->y);
        target->markDirty();
    }
    deliverToChild(event, target);
}

void GuiContainer::routePress(GuiEvent& event, const SDL_Event& s)
{
    GuiObject* target = childAt(s.button.x, s.button.y);
    if (!target)
        return;
    // Focus moves before the press arrives, so the child handles it already focused. A press on
    // empty ground returned above and leaves the focus alone.
    if (window)
        window->setFocus(target);
    pressedChild = target;
    deliverToChild(event, target);
}

void GuiContainer::routeRelease(GuiEvent& event)
{
    GuiObject* pressed = pressedChild;
    if (!pressed)
        return;
    // Goes to the pressed child even if the pointer has left it. The tracking is cleared only
    // after its handler has run.
    deliverToChild(event, pressed);
    pressedChild = nullptr;
}

// ---------------------------------------------------------------------------
// Drawing

void GuiContainer::drawChildren(SDL_Renderer* renderer, const SDL_Rect& area)
{
    ClipScope clip(renderer, area);
    if (clip.empty)
        return;
    SDL_Rect visible;
    SDL_RenderGetClipRect(renderer, &visible);
    for (std::size_t i = 0; i < children.size(); ++i) {
        GuiObject* child = children[i].get();
        const SDL_Rect drawn = child->boundsAndDrawnArea();
        if (!SDL_HasIntersection(&drawn, &visible))
            continue;
        child->draw(renderer);
        if (window)
            window->drawFocusIndicatorOf(renderer, child);
    }
}

void GuiContainer::forEachShownChild(const std::function<void(GuiObject*)>& visit)
{
    for (const auto& child : children)
        visit(child.get());
}
