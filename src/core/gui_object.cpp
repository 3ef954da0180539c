#include "core/gui_object.h"

#include "core/accessible_peer.h"
#include "core/focus_indicator.h"
#include "core/gui_event.h"
#include "core/gui_window.h"
#include "core/palette.h"
#include "engine/app_window.h"
#include "engine/texture_release_ring.h"
#include "engine/vez_iravav.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {

constexpr int valueDigits = 15; // significant digits of a value written as text

} // namespace

GuiObject::GuiObject(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour)
    : x(x), y(y), relX(x), relY(y), width(width), height(height), parent(parent), id(id), colour(colour)
{
}

GuiObject::~GuiObject()
{
    if (accessiblePeer)
        accessiblePeer->objectGone();
    if (window && window != this)
        window->forgetShown(this);
    if (cachedTexture && window && window->appWindow && window->appWindow->renderer)
        deferTextureRelease(window->appWindow->renderer.get(), cachedTexture);
}

GuiObject* GuiObject::activeObject() { return this; }

GuiObject* GuiObject::findByName(const std::string& wanted)
{
    // An empty name matches nothing, so unnamed widgets are not found by an empty query.
    return !wanted.empty() && wanted == name ? this : nullptr;
}

bool GuiObject::itemRect(const std::string&, SDL_Rect&) { return false; }

bool GuiObject::findItem(const std::string& item, GuiObject*& owner, SDL_Rect& r)
{
    if (!itemRect(item, r))
        return false;
    owner = this;
    return true;
}

bool GuiObject::itemNameAt(int, int, std::string&) { return false; }

bool GuiObject::nameIfItemAt(const std::string& candidate, int px, int py, std::string& name)
{
    SDL_Rect r{0, 0, 0, 0};
    const SDL_Point point{px, py};
    if (candidate.empty() || !itemRect(candidate, r) || !SDL_PointInRect(&point, &r))
        return false;
    name = candidate;
    return true;
}

bool GuiObject::nameIfItemAt(const std::string& control, std::string_view part, int px, int py, std::string& name)
{
    std::string candidate;
    return controlItemName(control, part, candidate) && nameIfItemAt(candidate, px, py, name);
}

bool itemOfControl(const std::string& control, std::string_view item, std::string_view& part)
{
    if (control.empty() || item.size() <= control.size() || item[control.size()] != '.' ||
        item.substr(0, control.size()) != control)
        return false;
    part = item.substr(control.size() + 1);
    return true;
}

bool controlItemName(const std::string& control, std::string_view part, std::string& name)
{
    if (control.empty())
        return false;
    name = control;
    name += '.';
    name += part;
    return true;
}

bool GuiObject::getValue(std::string&) { return false; }
bool GuiObject::setValue(const std::string&) { return false; }
bool GuiObject::getItemValue(const std::string&, std::string&) { return false; }
bool GuiObject::setItemValue(const std::string&, const std::string&) { return false; }

GuiObject* GuiObject::hitTest(int px, int py) { return contains(px, py) ? this : nullptr; }

bool GuiObject::isScrollable() { return false; }

GuiObject* GuiObject::findScrollable(int, int) { return isScrollable() ? this : nullptr; }

bool GuiObject::isCached() { return false; }
const char* GuiObject::className() const { return "GuiObject"; }
void GuiObject::tick(Uint32) {}

void GuiObject::draw(SDL_Renderer* renderer) { fillRect(renderer, rect(), scheme().shown(colour)); }

void GuiObject::setSize(SDL_Renderer*, int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
}

void GuiObject::handleEvent(GuiEvent& event)
{
    if (event.sdlEvent)
        handleInput(event, *event.sdlEvent);
}

void GuiObject::handleInput(GuiEvent&, const SDL_Event&) {}

void GuiObject::onMouseEnter(int, int) {}
void GuiObject::onMouseLeave() {}
void GuiObject::focusLost(GuiObject*) {}
void GuiObject::relayout() {}
SDL_Rect GuiObject::drawnArea() { return rect(); }

SDL_Rect GuiObject::boundsAndDrawnArea()
{
    const SDL_Rect bounds = rect();
    SDL_Rect area = drawnArea();
    SDL_UnionRect(&area, &bounds, &area);
    return area;
}
std::unique_ptr<GuiObject> GuiObject::detach(GuiObject*) { return nullptr; }
void GuiObject::windowResized(SDL_Renderer*, int, int, int, int) {}
void GuiObject::forEachShownChild(const std::function<void(GuiObject*)>&) {}

bool GuiObject::acceptsFocus() { return false; }

void GuiObject::forEachFocusable(const std::function<void(GuiObject*)>& visit)
{
    if (acceptsFocus())
        visit(this);
    forEachShownChild([this, &visit](GuiObject* child) {
        if (reachableInside(*this, *child))
            child->forEachFocusable(visit);
    });
}

GuiObject* GuiObject::traversalAnchor() { return parent; }
bool GuiObject::moveInnerFocus(bool) { return false; }
void GuiObject::focusArrived(bool) {}
bool GuiObject::takeKeyFromInside(const SDL_KeyboardEvent&) { return false; }
void GuiObject::scrollIntoView(GuiObject*) {}
void GuiObject::drawFocusIndicator(SDL_Renderer* renderer)
{
    drawFocusRect(renderer, scheme(), focusRectInside(rect()), rect());
}

bool GuiObject::keyboardMode() const
{
    // A window is its own: its window link is empty.
    const auto* w = window ? window : dynamic_cast<const GuiWindow*>(this);
    return w && w->engine && w->engine->keyboardNavigation;
}

const GuiScheme& GuiObject::scheme() const
{
    const auto* w = window ? window : dynamic_cast<const GuiWindow*>(this);
    return w && w->engine ? w->engine->scheme() : GuiScheme::classic();
}

SDL_Color GuiObject::backdrop() const
{
    for (const GuiObject* around = parent; around; around = around->parent)
        if (around->colour.a == SDL_ALPHA_OPAQUE)
            return scheme().shown(around->colour);
    return scheme().colour(SchemeRole::window);
}

bool reachableInside(GuiObject& container, const GuiObject& child)
{
    if (child.width <= 0 || child.height <= 0)
        return false;
    const SDL_Rect outer = container.rect();
    const SDL_Rect inner = child.rect();
    return container.isScrollable() || SDL_HasIntersection(&outer, &inner);
}

void GuiObject::markDirty()
{
    dirty = true;
    requestRedraw();
    accessibleChanged();
    if (window && window != this)
        window->damageObject(this);
}

void GuiObject::accessibleChanged() const
{
    if (accessiblePeer)
        accessiblePeer->objectChanged();
}

void GuiObject::tickAgainAt(Uint32 ticks) const
{
    if (window && window->engine)
        window->engine->wakeAt(ticks);
}

void GuiObject::deleteLater()
{
    if (window)
        window->scheduleDelete(this);
}

bool GuiObject::isPartOf(const GuiObject* whole) const
{
    // The walk starts at the object itself, so an object is part of itself; a null whole gives
    // false.
    for (const GuiObject* o = this; o; o = o->parent)
        if (o == whole)
            return true;
    return false;
}

std::unique_ptr<GuiObject> detachFromChildren(std::vector<std::unique_ptr<GuiObject>>& children, GuiObject* doomed)
{
    std::unique_ptr<GuiObject> released;
    // The loop goes on after a child has handed the object over, because the others may still hold
    // references to it.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (auto inner = children[i]->detach(doomed))
            released = std::move(inner);
    auto it = std::find_if(children.begin(), children.end(), [doomed](const auto& c) { return c.get() == doomed; });
    if (it != children.end()) {
        // Moved out before the erase, so the object is still alive when the caller gets it.
        released = std::move(*it);
        children.erase(it);
    }
    return released;
}

// Case matters, and on failure value keeps what it had.
bool parseBool(const std::string& text, bool& value)
{
    if (text == "1" || text == "true") {
        value = true;
        return true;
    }
    if (text == "0" || text == "false") {
        value = false;
        return true;
    }
    return false;
}

std::string formatDouble(double value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(valueDigits) << value;
    return out.str();
}

bool parseDouble(const std::string& text, double& value)
{
    if (text.empty())
        return false;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double parsed = 0;
    in >> parsed;
    // The number must reach the end of the text: "1.5" passes, while "1.5x" and "1.5 " fail and
    // leave value unchanged.
    if (in.fail() || in.peek() != std::char_traits<char>::eof())
        return false;
    value = parsed;
    return true;
}

std::string formatFixed(double value, int decimals)
{
    // Wide enough for the largest double with six decimals and more.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // Too many decimals for the buffer end here, with the shorter general form instead of an
    // error.
    if (result.ec != std::errc())
        return formatDouble(value);
    return std::string(buffer, result.ptr);
}
