// GuiWindow: keyboard mode's focus traversal, the keys that move the focus, and the
// focus indicator's state and damage.
#include "core/gui_event.h"
#include "core/gui_menu_bar.h"
#include "core/gui_window.h"
#include "core/ieditable.h"
#include "core/key_event.h"
#include "engine/vez_iravav.h"

#include <algorithm>

std::vector<GuiObject*> GuiWindow::focusOrder()
{
    std::vector<GuiObject*> order;
    const auto add = [&order](GuiObject* stop) { order.push_back(stop); };
    for (std::size_t i = 0; i < children.size(); ++i) {
        GuiObject* child = children[i].get();
        if (!isOpenPopup(child) && reachableInside(*this, *child))
            child->forEachFocusable(add);
    }
    return order;
}

void GuiWindow::moveFocus(bool forward)
{
    const std::vector<GuiObject*> order = focusOrder();
    if (order.empty())
        return;
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    std::ptrdiff_t next = forward ? 0 : count - 1;
    // A focus that is no stop itself (an in-place editor) lies just after its anchor.
    bool inside = false;
    for (GuiObject* o = focusObject; o && o != this; o = o->traversalAnchor()) {
        const auto found = std::find(order.begin(), order.end(), o);
        if (found == order.end()) {
            inside = true;
            continue;
        }
        const std::ptrdiff_t at = found - order.begin();
        next = forward ? (at + 1) % count : inside ? at : (at - 1 + count) % count;
        break;
    }
    focusByKeyboard(order[static_cast<std::size_t>(next)], forward);
}

void GuiWindow::focusByKeyboard(GuiObject* object, bool forward)
{
    setFocus(object);
    if (!object)
        return;
    revealFocus();
    object->focusArrived(forward);
    showFocusIndicator(true);
}

void GuiWindow::revealFocus()
{
    for (GuiObject* o = focusObject ? focusObject->traversalAnchor() : nullptr; o && o != this;
         o = o->traversalAnchor())
        o->scrollIntoView(focusObject);
}

void GuiWindow::showFocusIndicator(bool shown)
{
    if (shown == indicatorShown)
        return;
    indicatorShown = shown;
    damageFocus();
}

void GuiWindow::damageFocus()
{
    if (!focusObject)
        return;
    focusObject->markDirty();
    // A part drawn by its owner (a search field's editor) is in the owner's cached texture.
    for (GuiObject* o = focusObject->parent; o && o != this; o = o->parent)
        if (o->isCached())
            o->markDirty();
}

void GuiWindow::drawFocusIndicatorOf(SDL_Renderer* renderer, GuiObject* drawn)
{
    if (indicatorShown && drawn && drawn == focusObject && !marksFocusItself(drawn))
        drawn->drawFocusIndicator(renderer);
}

void GuiWindow::handleKeyDown(GuiEvent& event, const SDL_KeyboardEvent& key)
{
    if (!engine || !engine->keyboardNavigation) {
        deliver(event, focusObject, false);
        return;
    }
    GuiObject* before = focusObject;
    if (!takeNavigationKey(key))
        deliver(event, focusObject, false);
    // Whatever key moved the focus (to a notebook's tabs, into an in-place editor and
    // back) shows where it went.
    if (focusObject && focusObject != before) {
        revealFocus();
        showFocusIndicator(true);
    }
}

bool GuiWindow::takeNavigationKey(const SDL_KeyboardEvent& key)
{
    if (key.keysym.mod & (KMOD_ALT | KMOD_GUI))
        return false;
    const bool ctrl = withCtrlOnly(key);
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    switch (key.keysym.sym) {
    case SDLK_TAB:
        // A text field keeps Tab for its tab character; Ctrl+Tab leaves it.
        if (!ctrl && dynamic_cast<IEditable*>(focusObject))
            return false;
        if (!ctrl && focusObject && focusObject->moveInnerFocus(!shift)) {
            showFocusIndicator(true);
            return true;
        }
        moveFocus(!shift);
        return true;
    case SDLK_F10: {
        GuiMenuBar* bar = ctrl || shift ? nullptr : findMenuBar();
        if (!bar || !bar->openMenu(0))
            return false;
        setMnemonicCue(altHeld, true);
        return true;
    }
    default:
        break;
    }
    for (GuiObject* o = focusObject ? focusObject->traversalAnchor() : nullptr; o && o != this;
         o = o->traversalAnchor())
        if (o->takeKeyFromInside(key))
            return true;
    return false;
}
