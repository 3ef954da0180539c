// GuiWindow: deferred deletion, popups and tooltips.
//
// [SECTION] Deferred deletion
// [SECTION] Popups
// [SECTION] Tooltips
#include "core/gui_window.h"

#include "core/gui_menu.h"
#include "core/gui_menu_bar.h"
#include "core/gui_scheme.h"
#include "core/ieditable.h"
#include "core/kept_shapes.h"
#include "core/palette.h"
#include "engine/vez_iravav.h"

#include <algorithm>

namespace {

constexpr Uint32 tooltipDelay = 500; // the pointer rests this long before the tooltip shows
constexpr int tooltipPadX = 6;       // between the tooltip's text and its box
constexpr int tooltipPadY = 3;
constexpr int tooltipOffsetX = 14; // the box's corner from the pointer
constexpr int tooltipOffsetY = 18;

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

} // namespace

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
    setMnemonicCue(altHeld, false);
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
    if (!tooltipText.update(renderer, defaultFont, tooltipObject->tooltip, scheme().colour(SchemeRole::tooltipText)))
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
    const GuiScheme& look = scheme();
    const int radius = look.frameRadius();
    drawRoundedBox(renderer, box, radius, look.colour(SchemeRole::tooltip), look.colour(SchemeRole::outline),
                   transparent);
    tooltipText.draw(renderer, box.x + tooltipPadX, box.y + tooltipPadY);
}
