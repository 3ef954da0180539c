// GuiWindow.
//
// [SECTION] Children, focus and posting
// [SECTION] Input routing
// [SECTION] Deferred deletion
// [SECTION] Popups
// [SECTION] Tooltips
// [SECTION] Damage
// [SECTION] Drawing and resizing
#include "core/gui_window.h"

#include "core/gui_event.h"
#include "core/gui_menu.h"
#include "core/ieditable.h"
#include "core/palette.h"
#include "engine/app_window.h"
#include "engine/renderer_kind.h"
#include "engine/script_hooks.h"
#include "engine/texture_release_ring.h"
#include "engine/vez_iravav.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace {

constexpr Uint32 tooltipDelay = 500; // the pointer rests this long before the tooltip shows
constexpr int tooltipPadX = 6;       // between the tooltip's text and its box
constexpr int tooltipPadY = 3;
constexpr int tooltipOffsetX = 14; // the box's corner from the pointer
constexpr int tooltipOffsetY = 18;
constexpr int cacheHoldoffFrames = 15; // drawn without caching after a resize
// More separate damaged areas than this are drawn as the one area around them all.
constexpr std::size_t maxDamagedAreas = 16;

bool containsPointer(const std::vector<GuiObject*>& list, const GuiObject* object)
{
    return std::find(list.begin(), list.end(), object) != list.end();
}

bool ownsChild(const std::vector<std::unique_ptr<GuiObject>>& children, const GuiObject* object)
{
    return std::any_of(children.begin(), children.end(), [object](const auto& c) { return c.get() == object; });
}

bool isPersistentMenu(const GuiObject* object)
{
    auto* menu = dynamic_cast<const GuiMenu*>(object);
    return menu && menu->persistent;
}

// What the object draws, as the window draws it: its bounds and what it draws past them,
// within the window.
SDL_Rect areaShownBy(GuiObject* object, int windowWidth, int windowHeight)
{
    SDL_Rect area = object->boundsAndDrawnArea();
    const SDL_Rect whole{0, 0, windowWidth, windowHeight};
    if (!SDL_IntersectRect(&area, &whole, &area))
        return {0, 0, 0, 0};
    return area;
}

bool isEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

bool encloses(const SDL_Rect& outer, const SDL_Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Overlapping areas become one, so that no pixel is drawn twice in a frame.
void mergeOverlapping(std::vector<SDL_Rect>& areas)
{
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < areas.size() && !merged; ++j)
                if (SDL_HasIntersection(&areas[i], &areas[j])) {
                    SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
    }
}

// A render target of the window's size, kept while the size stays; fresh when it was
// made anew, so that its pixels are undefined.
SDL_Texture* keepTarget(SDL_Renderer* renderer, SDL_Texture*& texture, int width, int height, bool& fresh)
{
    int tw = 0, th = 0;
    if (texture && (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw != width || th != height)) {
        deferTextureRelease(renderer, texture);
        texture = nullptr;
    }
    if (!texture) {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (texture)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        fresh = true;
    }
    return texture;
}

} // namespace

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
    shownObjects.clear();
    popups.clear();
    activePopup = nullptr;
    pendingDeletes.clear();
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
    object->parent = this;
    object->window = this;
    object->x += x;
    object->y += y;
    object->relayout();
    children.emplace_back(object);
}

template <typename Visit>
GuiObject* GuiWindow::visitLayers(Visit&& visit)
{
    // Index loops: a visit may add children or open popups.
    for (std::size_t i = 0; i < children.size(); ++i) {
        GuiObject* child = children[i].get();
        if (!isOpenPopup(child) && visit(child))
            return child;
    }
    for (std::size_t i = 0; i < popups.size(); ++i)
        if (visit(popups[i]))
            return popups[i];
    return nullptr;
}

template <typename Visit>
GuiObject* GuiWindow::visitLayersTopDown(Visit&& visit)
{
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

void GuiWindow::postEvent(std::int32_t code, std::int32_t value, std::uint64_t extra, GuiObject* source)
{
    if (!appWindow || !engine)
        return;
    if (engine->modalDialog && engine->modalDialog != this)
        return;
    GuiEvent event;
    event.kind = GUI_EVENT_WIDGET;
    event.windowId = appWindow->id;
    event.code = code;
    event.value = value;
    event.extra = extra;
    event.source = source ? source : this;
    if (engine->scriptPlayer)
        engine->scriptPlayer->observeEvent(event);
    engine->onGuiEvent(appWindow, event);
}

void GuiWindow::setFocus(GuiObject* object)
{
    if (object == focusObject)
        return;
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
    if (engine)
        engine->activeEditor = dynamic_cast<IEditable*>(object);
}

void GuiWindow::cancelPress()
{
    GuiObject* child = pressedChild;
    if (!child)
        return;
    pressedChild = nullptr;
    SDL_Event release{};
    release.type = SDL_MOUSEBUTTONUP;
    release.button.windowID = appWindow ? appWindow->id : 0;
    release.button.button = SDL_BUTTON_LEFT;
    release.button.state = SDL_RELEASED;
    release.button.clicks = 1;
    release.button.x = -1;
    release.button.y = -1;
    GuiEvent event;
    event.windowId = release.button.windowID;
    event.sdlEvent = &release;
    event.localX = -1 - child->x;
    event.localY = -1 - child->y;
    child->handleEvent(event);
}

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
    GuiObject* found = nullptr;
    visitLayers([&](GuiObject* child) { return (found = child->findByName(wanted)) != nullptr; });
    return found;
}

bool GuiWindow::findItem(const std::string& item, GuiObject*& owner, SDL_Rect& r)
{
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

// ---------------------------------------------------------------------------
// [SECTION] Input routing

void GuiWindow::deliver(GuiEvent& event, GuiObject* target, bool withPosition)
{
    if (!target)
        return;
    event.target = target;
    event.targetId = target->id;
    if (withPosition && event.sdlEvent) {
        const SDL_Event& s = *event.sdlEvent;
        const int px = s.type == SDL_MOUSEMOTION ? s.motion.x : s.button.x;
        const int py = s.type == SDL_MOUSEMOTION ? s.motion.y : s.button.y;
        event.localX = px - target->x;
        event.localY = py - target->y;
    }
    target->handleEvent(event);
}

void GuiWindow::handleEvent(GuiEvent& event)
{
    if (event.sdlEvent && !(activePopup && handlePopupEvent(event, *event.sdlEvent))) {
        SDL_Event& s = *event.sdlEvent;
        switch (s.type) {
        case SDL_MOUSEBUTTONDOWN:
            handleMouseDown(event, s);
            break;
        case SDL_MOUSEBUTTONUP:
            if (GuiObject* pressed = pressedChild) {
                deliver(event, pressed, true);
                pressedChild = nullptr;
            } else {
                deliver(event, focusObject, true);
            }
            break;
        case SDL_MOUSEMOTION:
            handleMotion(event, s);
            break;
        case SDL_MOUSEWHEEL:
            handleWheel(event, s);
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event, s);
            break;
        default:
            deliver(event, focusObject, false);
            break;
        }
    }
    flushDeletes();
}

// What an open popup takes; presses, window events and the rest go the usual way.
bool GuiWindow::handlePopupEvent(GuiEvent& event, SDL_Event& s)
{
    switch (s.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTEDITING:
    case SDL_TEXTINPUT:
    case SDL_MOUSEWHEEL:
        deliver(event, activePopup, false);
        return true;
    case SDL_MOUSEBUTTONUP:
        deliver(event, activePopup, true);
        return true;
    case SDL_MOUSEMOTION: {
        mouseX = s.motion.x;
        mouseY = s.motion.y;
        GuiObject* under = popupAt(mouseX, mouseY);
        if (under && under != activePopup)
            activePopup = under;
        GuiMenuBar* bar = findMenuBar();
        if (bar && bar->openIndex >= 0) {
            const int title = bar->titleAt(mouseX, mouseY);
            if (title >= 0 && title != bar->openIndex) {
                bar->openMenu(title);
                return true;
            }
        }
        activePopup->handleEvent(event);
        return true;
    }
    default:
        return false;
    }
}

void GuiWindow::handleMouseDown(GuiEvent& event, SDL_Event& s)
{
    tooltipVisible = false;
    tooltipSince = SDL_GetTicks();
    if (!popups.empty() && !popupAt(s.button.x, s.button.y)) {
        closeAllPopups(true);
        flushDeletes();
    }
    if (activePopup) {
        deliver(event, activePopup, true);
        return;
    }
    GuiObject* child = childAt(s.button.x, s.button.y);
    if (!child)
        return;
    setFocus(child);
    pressedChild = child;
    deliver(event, child, true);
}

void GuiWindow::handleMotion(GuiEvent& event, SDL_Event& s)
{
    mouseX = s.motion.x;
    mouseY = s.motion.y;
    if (pressedChild) {
        deliver(event, pressedChild, true);
        return;
    }
    GuiObject* child = childAt(mouseX, mouseY);
    if (child != hoveredChild) {
        if (GuiObject* old = hoveredChild) {
            old->onMouseLeave();
            old->markDirty();
        }
        hoveredChild = child;
        if (!child)
            return;
        child->onMouseEnter(mouseX - child->x, mouseY - child->y);
        child->markDirty();
    }
    deliver(event, child, true);
}

void GuiWindow::handleWheel(GuiEvent& event, SDL_Event& s)
{
    const int px = s.wheel.mouseX;
    const int py = s.wheel.mouseY;
    GuiObject* target = nullptr;
    if (GuiObject* child = childAt(px, py))
        target = child->findScrollable(px, py);
    deliver(event, target ? target : focusObject, false);
}

void GuiWindow::handleWindowEvent(GuiEvent& event, SDL_Event& s)
{
    if (s.window.event == SDL_WINDOWEVENT_EXPOSED)
        presentDue = true;
    if (s.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        closeAllPopups(true);
        if (GuiObject* old = hoveredChild) {
            old->onMouseLeave();
            old->markDirty();
            hoveredChild = nullptr;
        }
    }
    std::vector<GuiObject*> notified;
    visitLayers([&](GuiObject* child) {
        notified.push_back(child);
        return false;
    });
    for (GuiObject* child : notified)
        child->handleEvent(event);
}

// ---------------------------------------------------------------------------
// [SECTION] Deferred deletion

void GuiWindow::scheduleDelete(GuiObject* object)
{
    if (object && !containsPointer(pendingDeletes, object))
        pendingDeletes.push_back(object);
}

std::unique_ptr<GuiObject> GuiWindow::detach(GuiObject* doomed)
{
    // The children first: one that goes may close what it opened (a menu bar its menu).
    std::unique_ptr<GuiObject> released = detachFromChildren(children, doomed);
    detachPopups(doomed);
    for (GuiObject** ref : {&focusObject, &hoveredChild, &pressedChild, &tooltipObject})
        if (*ref && (*ref)->isPartOf(doomed))
            *ref = nullptr;
    if (!tooltipObject)
        tooltipVisible = false;
    // The editor saved while a dialog is modal would come back as the active one.
    if (engine)
        for (IEditable** editor : {&engine->activeEditor, &engine->savedEditor})
            if (auto* object = dynamic_cast<GuiObject*>(*editor); object && object->isPartOf(doomed))
                *editor = nullptr;
    return released;
}

// An open popup that goes takes the ones opened above it along.
void GuiWindow::detachPopups(GuiObject* doomed)
{
    auto it = std::find_if(popups.begin(), popups.end(), [doomed](GuiObject* p) { return p->isPartOf(doomed); });
    if (it == popups.end())
        return;
    const std::size_t index = static_cast<std::size_t>(it - popups.begin());
    while (popups.size() > index + 1)
        closeTopPopup();
    popups.pop_back();
    activePopup = popups.empty() ? nullptr : popups.back();
    if (popups.empty())
        closeAllPopups(true);
}

void GuiWindow::flushDeletes()
{
    // In order; a destructor may schedule further deletes, handled in the same flush.
    while (!pendingDeletes.empty()) {
        GuiObject* doomed = pendingDeletes.front();
        pendingDeletes.erase(pendingDeletes.begin());
        // What lies inside it goes with it.
        std::erase_if(pendingDeletes, [doomed](GuiObject* o) { return o->isPartOf(doomed); });
        // Only what a holder gives up is deleted: a part of a control (the editor of a
        // search field) is not the window's to delete.
        detach(doomed).reset();
    }
}

// ---------------------------------------------------------------------------
// [SECTION] Popups

void GuiWindow::showPopup(GuiObject* popup)
{
    if (!popup)
        return;
    SDL_StopTextInput();
    popup->parent = this;
    popup->window = this;
    // A menu of a menu bar stays its bar's; any other popup becomes the window's.
    if (!isPersistentMenu(popup) && !ownsChild(children, popup))
        addChild(popup);
    popups.push_back(popup);
    activePopup = popup;
}

void GuiWindow::closeTopPopup()
{
    if (popups.empty())
        return;
    GuiObject* top = popups.back();
    popups.pop_back();
    if (isPersistentMenu(top)) {
        top->parent = nullptr;
    } else {
        top->deleteLater();
    }
    activePopup = popups.empty() ? nullptr : popups.back();
}

void GuiWindow::closePopupsAbove(GuiObject* popup)
{
    while (!popups.empty() && popups.back() != popup)
        closeTopPopup();
}

void GuiWindow::closeAllPopups(bool reset)
{
    while (!popups.empty())
        closeTopPopup();
    if (!reset)
        return;
    if (GuiMenuBar* bar = findMenuBar()) {
        bar->openIndex = -1;
        bar->markDirty();
    }
    SDL_StartTextInput();
}

GuiObject* GuiWindow::popupAt(int px, int py)
{
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
        if ((*it)->contains(px, py))
            return *it;
    return nullptr;
}

bool GuiWindow::isOpenPopup(const GuiObject* object) const { return containsPointer(popups, object); }

// ---------------------------------------------------------------------------
// [SECTION] Tooltips

void GuiWindow::tick(Uint32 ticks)
{
    visitLayers([ticks](GuiObject* child) {
        child->tick(ticks);
        return false;
    });
    const bool wasVisible = tooltipVisible;
    updateTooltip(ticks);
    if (tooltipVisible != wasVisible)
        requestRedraw();
}

void GuiWindow::updateTooltip(Uint32 ticks)
{
    if (!hoveredChild || !popups.empty() || activePopup || pressedChild) {
        if (tooltipObject) {
            tooltipObject = nullptr;
            tooltipSince = ticks;
        }
        tooltipVisible = false;
        return;
    }
    GuiObject* shown = hoveredChild->activeObject();
    if (shown != tooltipObject) {
        tooltipObject = shown;
        tooltipSince = ticks;
        tooltipVisible = false;
    }
    if (!shown || shown->tooltip.empty()) {
        tooltipVisible = false;
        return;
    }
    if (tooltipVisible)
        return;
    if (static_cast<Uint32>(ticks - tooltipSince) >= tooltipDelay)
        tooltipVisible = true;
    else if (engine)
        engine->wakeAt(tooltipSince + tooltipDelay);
}

// The tooltip's box in this frame; false when none shows.
bool GuiWindow::tooltipBox(SDL_Renderer* renderer, SDL_Rect& box)
{
    if (!tooltipVisible || !tooltipObject || tooltipObject->tooltip.empty() || !defaultFont)
        return false;
    // Kept while the tooltip shows: it is drawn every frame, its text rendered once.
    if (!tooltipText.update(renderer, defaultFont, tooltipObject->tooltip, palette::black))
        return false;
    const int bw = tooltipText.width() + 2 * tooltipPadX;
    const int bh = tooltipText.height() + 2 * tooltipPadY;
    int bx = mouseX + tooltipOffsetX;
    if (bx + bw > width)
        bx = width - bw;
    int by = mouseY + tooltipOffsetY;
    if (by + bh > height)
        by = height - bh;
    box = {std::max(bx, 0), std::max(by, 0), bw, bh};
    return true;
}

void GuiWindow::damageTooltip(SDL_Renderer* renderer)
{
    SDL_Rect box{0, 0, 0, 0};
    tooltipBox(renderer, box);
    if (SDL_RectEquals(&box, &shownTooltip))
        return;
    addDamage(shownTooltip);
    addDamage(box);
    shownTooltip = box;
}

void GuiWindow::drawTooltip(SDL_Renderer* renderer)
{
    SDL_Rect box;
    if (!tooltipBox(renderer, box))
        return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    fillRect(renderer, box, palette::tooltip);
    drawRect(renderer, box, palette::black);
    tooltipText.draw(renderer, box.x + tooltipPadX, box.y + tooltipPadY);
}

// ---------------------------------------------------------------------------
// [SECTION] Damage

void GuiWindow::setRedrawPolicy(RedrawPolicy policy) { redrawPolicy = policy; }

void GuiWindow::addDamage(const SDL_Rect& area)
{
    SDL_Rect clipped;
    const SDL_Rect whole{0, 0, width, height};
    if (damagedAll || isEmpty(area) || !SDL_IntersectRect(&area, &whole, &clipped))
        return;
    for (const SDL_Rect& d : damaged)
        if (encloses(d, clipped))
            return;
    std::erase_if(damaged, [&clipped](const SDL_Rect& d) { return encloses(clipped, d); });
    damaged.push_back(clipped);
    if (damaged.size() <= maxDamagedAreas)
        return;
    SDL_Rect around = damaged.front();
    for (const SDL_Rect& d : damaged)
        SDL_UnionRect(&around, &d, &around);
    damaged.assign(1, around);
}

void GuiWindow::damageAll()
{
    damagedAll = true;
    damaged.clear();
    requestRedraw();
}

void GuiWindow::damageObject(GuiObject* object)
{
    // A part of a control (a search field's editor) is never followed by itself; the
    // nearest followed object above it tells whether it is shown.
    const GuiObject* followed = object;
    while (followed && followed->shownFrame == 0 && followed != this)
        followed = followed->parent;
    if (!followed || followed == this || followed->shownFrame != shownGeneration)
        return;
    if (object->shownFrame == shownGeneration)
        addDamage(object->shownArea);
    addDamage(areaShownBy(object, width, height));
}

void GuiWindow::forgetShown(GuiObject* object)
{
    if (tearingDown || object->shownFrame != shownGeneration)
        return;
    addDamage(object->shownArea);
    std::erase(shownObjects, object);
}

bool GuiWindow::frameDue(SDL_Renderer* renderer)
{
    surveyShown();
    damageTooltip(renderer);
    return damagedAll || !damaged.empty() || presentDue || redrawPolicy == RedrawPolicy::Full ||
           (engine && engine->scriptPlayer);
}

void GuiWindow::surveyShown()
{
    ++shownGeneration;
    if (shownGeneration == 0) // 0 stands for never shown
        shownGeneration = 1;
    surveyed.clear();
    drawnWhole.clear();
    visitLayers([this](GuiObject* child) {
        surveyObject(child);
        return false;
    });
    for (GuiObject* object : shownObjects)
        if (object->shownFrame != shownGeneration) // hidden or no longer drawn
            addDamage(object->shownArea);
    std::swap(shownObjects, surveyed);
}

void GuiWindow::surveyObject(GuiObject* object)
{
    const SDL_Rect area = areaShownBy(object, width, height);
    const bool shownBefore = object->shownFrame == shownGeneration - 1 && object->shownFrame != 0;
    if (!shownBefore || !SDL_RectEquals(&area, &object->shownArea)) {
        if (shownBefore)
            addDamage(object->shownArea);
        addDamage(area);
    }
    object->shownArea = area;
    object->shownFrame = shownGeneration;
    surveyed.push_back(object);
    if (!object->drawsAlikeClipped())
        drawnWhole.push_back(object);
    object->forEachShownChild([this](GuiObject* child) { surveyObject(child); });
}

void GuiWindow::growOverWholeObjects(std::vector<SDL_Rect>& areas) const
{
    for (bool grown = true; grown;) {
        grown = false;
        mergeOverlapping(areas);
        for (SDL_Rect& area : areas)
            for (const GuiObject* object : drawnWhole)
                if (SDL_HasIntersection(&area, &object->shownArea) && !encloses(area, object->shownArea)) {
                    SDL_UnionRect(&area, &object->shownArea, &area);
                    grown = true;
                }
    }
}

// ---------------------------------------------------------------------------
// [SECTION] Drawing and resizing

void GuiWindow::setCachePolicy(CachePolicy policy) { cachePolicy = policy; }

bool GuiWindow::cachingThisFrame(SDL_Renderer* renderer)
{
    if (!cacheCheckDone) {
        softwareRenderer = isSoftwareRenderer(renderer);
        // A rasterizer on the CPU pays more for the passes through the textures than
        // they save.
        cacheAllowed = !softwareRenderer && !isOpenGlOnCpu(renderer);
        cacheCheckDone = true;
    }
    const bool allowed = cachePolicy == CachePolicy::Always || (cachePolicy == CachePolicy::ByRenderer && cacheAllowed);
    if (!allowed || cacheHoldoff > 0) {
        if (cacheHoldoff > 0)
            --cacheHoldoff;
        return false;
    }
    bool fresh = false;
    return keepTarget(renderer, scratchTexture, width, height, fresh) != nullptr;
}

// The texture holds what the child draws, past its bounds too (a button's outline), as
// far as the window reaches.
void GuiWindow::drawChildCached(SDL_Renderer* renderer, GuiObject* child)
{
    const SDL_Rect r = child->rect();
    SDL_Rect area = child->boundsAndDrawnArea();
    const SDL_Rect whole{0, 0, width, height};
    SDL_IntersectRect(&area, &whole, &area);

    int tw = 0, th = 0;
    SDL_Texture*& cached = child->cachedTexture;
    if (cached && (SDL_QueryTexture(cached, nullptr, nullptr, &tw, &th) != 0 || tw != area.w || th != area.h)) {
        deferTextureRelease(renderer, cached);
        cached = nullptr;
    }
    if (!cached) {
        cached = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
        child->dirty = true;
        if (!cached) {
            child->draw(renderer);
            return;
        }
        SDL_SetTextureBlendMode(cached, SDL_BLENDMODE_BLEND);
    }
    if (r.x < 0 || r.y < 0 || r.x + r.w > width || r.y + r.h > height) {
        child->draw(renderer);
        return;
    }
    if (child->dirty) {
        // A change of target drops the clip; the frame's own comes back with its target.
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        const bool clipped = SDL_RenderIsClipEnabled(renderer);
        SDL_SetRenderTarget(renderer, scratchTexture);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer, &area);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        child->draw(renderer);
        SDL_SetRenderTarget(renderer, cached);
        const SDL_Rect texture{0, 0, area.w, area.h};
        SDL_RenderCopy(renderer, scratchTexture, &area, &texture);
        SDL_SetRenderTarget(renderer, drawTarget);
        SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
        child->dirty = false;
    }
    SDL_RenderCopy(renderer, cached, nullptr, &area);
}

SDL_Texture* GuiWindow::frameTarget(SDL_Renderer* renderer, bool& fresh)
{
    fresh = false;
    if (softwareRenderer)
        return nullptr;
    return keepTarget(renderer, frameTexture, width, height, fresh);
}

void GuiWindow::drawLayers(SDL_Renderer* renderer, const SDL_Rect& area, bool caching)
{
    SDL_RenderSetClipRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    setDrawColour(renderer, colour);
    SDL_RenderFillRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    visitLayers([&](GuiObject* child) {
        if (!SDL_HasIntersection(&child->shownArea, &area))
            return false;
        if (caching && child->isCached())
            drawChildCached(renderer, child);
        else
            child->draw(renderer);
        return false;
    });
    drawAboveChildren(renderer);
    drawTooltip(renderer);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void GuiWindow::draw(SDL_Renderer* renderer)
{
    const bool caching = cachingThisFrame(renderer);
    // Cached and direct drawing may differ by a level in blended edges: a frame is
    // drawn all one way or all the other.
    const bool switchedPath = caching != lastDrawCached;
    lastDrawCached = caching;
    surveyShown();
    damageTooltip(renderer);

    bool fresh = false;
    drawTarget = frameTarget(renderer, fresh);
    if (drawTarget)
        SDL_SetRenderTarget(renderer, drawTarget);
    // The player's overlay is drawn over every frame, into the window's own pixels.
    const bool full = redrawPolicy == RedrawPolicy::Full || damagedAll || fresh || switchedPath ||
                      (softwareRenderer && engine && engine->scriptPlayer);
    // Damage found while drawing belongs to the next frame.
    std::vector<SDL_Rect> areas;
    if (full)
        areas.push_back({0, 0, width, height});
    else
        areas.swap(damaged);
    damaged.clear();
    damagedAll = false;
    presentDue = false;
    growOverWholeObjects(areas);
    for (const SDL_Rect& area : areas)
        drawLayers(renderer, area, caching);

    if (drawTarget) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, drawTarget, nullptr, nullptr);
        drawTarget = nullptr;
    }
    if (engine && engine->scriptPlayer)
        engine->scriptPlayer->drawOverlay(appWindow, renderer);
}

void GuiWindow::setSize(SDL_Renderer* renderer, int newWidth, int newHeight)
{
    const int oldWidth = width;
    const int oldHeight = height;
    width = newWidth;
    height = newHeight;
    for (const auto& child : children)
        child->windowResized(renderer, oldWidth, oldHeight, newWidth, newHeight);
    cacheHoldoff = cacheHoldoffFrames;
    damageAll();
}
