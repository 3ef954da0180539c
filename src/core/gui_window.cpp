// GuiWindow: construction, children, focus and posting. The rest of the window lives
// beside it: gui_window_routing.cpp (input routing), gui_window_popups.cpp (deferred
// deletion, popups, tooltips), gui_window_drawing.cpp (damage, drawing, resizing).
#include "core/gui_window.h"

#include "core/gui_event.h"
#include "core/gui_menu_bar.h"
#include "core/ieditable.h"
#include "engine/accessibility_hooks.h"
#include "engine/app_window.h"
#include "engine/script_hooks.h"
#include "engine/texture_release_ring.h"
#include "engine/vez_iravav.h"

GuiWindow::GuiWindow(AppWindow* appWindow, int id, int x, int y, int width, int height, SDL_Color colour)
    : GuiObject(nullptr, id, x, y, width, height, colour),
      appWindow(appWindow),
      engine(appWindow ? appWindow->engine : nullptr)
{
}

GuiWindow::~GuiWindow()
{
    // Open popups are only listed here (a menu bar's menu goes with its bar, which may go
    // first); objects still to delete go with the children that hold them.
    tearingDown = true;
    // tearingDown is already set, so forgetShown returns at once for the children destroyed below
    // and does not touch this list or the damage.
    shownObjects.clear();
    popups.clear();
    activePopup = nullptr;
    pendingDeletes.clear();
    // Children go one by one from the first to the last, and the emptied slots stay until all are
    // gone.
    for (auto& child : children)
        child.reset();
    children.clear();
    if (appWindow && appWindow->renderer) {
        deferTextureRelease(appWindow->renderer.get(), scratchTexture);
        deferTextureRelease(appWindow->renderer.get(), frameTexture);
    }
}

// ---------------------------------------------------------------------------
// [SECTION] Children, focus and posting

void GuiWindow::adoptChild(GuiObject* object)
{
    // Takes ownership. The object's position comes in relative to the window and is turned into
    // window coordinates here, so adopting an object twice would shift it twice. Parent, window
    // and position are set before relayout because inner geometry may depend on them.
    object->parent = this;
    object->window = this;
    object->x += x;
    object->y += y;
    object->relayout();
    children.emplace_back(object);
}

template <typename Visit>
GuiObject* GuiWindow::visitLayersTopDown(Visit&& visit)
{
    // The reverse of visitLayers, so the object drawn last is asked first. It runs on iterators,
    // so a visit must not change either list.
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
        if (visit(*it))
            return *it;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GuiObject* child = it->get();
        if (!isOpenPopup(child) && visit(child))
            return child;
    }
    return nullptr;
}

bool GuiWindow::postEvent(std::int32_t code, std::int32_t value, std::uint64_t extra, GuiObject* source)
{
    if (!appWindow || !engine)
        return false;
    if (engine->modalDialog && engine->modalDialog != this)
        return false;
    GuiEvent event;
    event.kind = GUI_EVENT_WIDGET;
    event.windowId = appWindow->id;
    event.code = code;
    event.value = value;
    event.extra = extra;
    event.source = source ? source : this;
    GuiObject* poster = event.source;
    if (engine->scriptPlayer)
        engine->scriptPlayer->observeEvent(event);
    engine->onGuiEvent(appWindow, event);
    // A copy: the callback may replace itself.
    if (const std::function<void(const GuiEvent&)> callback = poster->onEvent)
        callback(event);
    return true;
}

void GuiWindow::setFocus(GuiObject* object)
{
    if (object == focusObject)
        return;
    if (indicatorShown)
        damageFocus();
    if (GuiObject* old = focusObject) {
        old->focused = false;
        old->focusLost(object);
        old->markDirty();
    }
    for (const auto& child : children)
        child->focused = false;
    focusObject = object;
    if (object) {
        object->focused = true;
        object->markDirty();
    }
    if (indicatorShown)
        damageFocus();
    if (engine)
        engine->activeEditor = dynamic_cast<IEditable*>(object);
    if (engine && engine->accessibility)
        engine->accessibility->focusChanged(this, object);
}

void GuiWindow::cancelPress()
{
    GuiObject* child = pressedChild;
    if (!child)
        return;
    // Cleared before the handler runs, so that a nested call finds no press to cancel.
    pressedChild = nullptr;
    SDL_Event release{};
    release.type = SDL_MOUSEBUTTONUP;
    release.button.windowID = appWindow ? appWindow->id : 0;
    release.button.button = SDL_BUTTON_LEFT;
    release.button.state = SDL_RELEASED;
    release.button.clicks = 1;
    // The made-up release lies outside the window, and the local position is derived from it: for
    // a child at x = 100, localX is -101. The child thus sees its press end with the pointer away
    // from it.
    release.button.x = -1;
    release.button.y = -1;
    GuiEvent event;
    event.windowId = release.button.windowID;
    event.sdlEvent = &release;
    event.localX = -1 - child->x;
    event.localY = -1 - child->y;
    child->handleEvent(event);
}

// The outputs are written only when a child is found, and either may be null. For a child at x =
// 40, px = 55 gives localX = 15.
GuiObject* GuiWindow::childAt(int px, int py, int* localX, int* localY)
{
    GuiObject* child = visitLayersTopDown([&](GuiObject* c) { return c->contains(px, py); });
    if (child && localX)
        *localX = px - child->x;
    if (child && localY)
        *localY = py - child->y;
    return child;
}

GuiMenuBar* GuiWindow::findMenuBar()
{
    for (const auto& child : children)
        if (auto* bar = dynamic_cast<GuiMenuBar*>(child.get()))
            return bar;
    return nullptr;
}

GuiObject* GuiWindow::findByName(const std::string& wanted)
{
    if (GuiObject* self = GuiObject::findByName(wanted))
        return self;
    // visitLayers returns the layer that matched, while the match may lie deeper inside it, so the
    // lambda keeps the match itself.
    GuiObject* found = nullptr;
    visitLayers([&](GuiObject* child) { return (found = child->findByName(wanted)) != nullptr; });
    return found;
}

bool GuiWindow::findItem(const std::string& item, GuiObject*& owner, SDL_Rect& r)
{
    // Open popups are asked first, the topmost before the rest, so an entry of an open submenu
    // wins over one of the same name below it.
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
        if ((*it)->findItem(item, owner, r))
            return true;
    for (const auto& child : children)
        if (child->findItem(item, owner, r))
            return true;
    return false;
}

bool GuiWindow::itemNameAt(int px, int py, std::string& name)
{
    GuiObject* child = childAt(px, py);
    std::string found;
    if (!child || !child->itemNameAt(px, py, found) || findByName(found))
        return false;
    GuiObject* owner = nullptr;
    SDL_Rect r{0, 0, 0, 0};
    GuiObject* hit = hitTest(px, py);
    if (!findItem(found, owner, r) || !owner || !hit || !hit->isPartOf(owner))
        return false;
    name = found;
    return true;
}

GuiObject* GuiWindow::hitTest(int px, int py)
{
    if (GuiObject* child = childAt(px, py))
        return child->hitTest(px, py);
    return contains(px, py) ? this : nullptr;
}
