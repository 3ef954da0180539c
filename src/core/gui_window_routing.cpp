// GuiWindow: input routing to the popup, pressed, hovered, focused or scrollable child.
#include "core/gui_window.h"

#include "core/gui_event.h"
#include "core/gui_menu_bar.h"
#include "engine/vez_iravav.h"

#include <vector>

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
    GuiObject::handleEvent(event);
    flushDeletes();
}

void GuiWindow::handleInput(GuiEvent& event, const SDL_Event& s)
{
    if (s.type == SDL_KEYDOWN || s.type == SDL_KEYUP)
        noteAlt(s.key);
    if (activePopup && handlePopupEvent(event, s))
        return;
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
    case SDL_KEYDOWN:
        handleKeyDown(event, s.key);
        break;
    default:
        deliver(event, focusObject, false);
        break;
    }
}

// What an open popup takes; presses, window events and the rest go the usual way.
bool GuiWindow::handlePopupEvent(GuiEvent& event, const SDL_Event& s)
{
    switch (s.type) {
    case SDL_KEYDOWN:
        // In keyboard mode F10 closes the menu bar's menus, as it opens them.
        if (engine && engine->keyboardNavigation && s.key.keysym.sym == SDLK_F10 &&
            !(s.key.keysym.mod & (KMOD_CTRL | KMOD_SHIFT | KMOD_ALT | KMOD_GUI))) {
            if (GuiMenuBar* bar = findMenuBar(); bar && bar->openIndex >= 0) {
                closeAllPopups(true);
                return true;
            }
        }
        [[fallthrough]];
    case SDL_KEYUP:
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT:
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

void GuiWindow::handleMouseDown(GuiEvent& event, const SDL_Event& s)
{
    showFocusIndicator(false);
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

void GuiWindow::handleMotion(GuiEvent& event, const SDL_Event& s)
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

void GuiWindow::handleWheel(GuiEvent& event, const SDL_Event& s)
{
    const int px = s.wheel.mouseX;
    const int py = s.wheel.mouseY;
    GuiObject* target = nullptr;
    if (GuiObject* child = childAt(px, py))
        target = child->findScrollable(px, py);
    deliver(event, target ? target : focusObject, false);
}

void GuiWindow::handleWindowEvent(GuiEvent& event, const SDL_Event& s)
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
