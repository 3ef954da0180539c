// DemoPlayer: what commands address. Windows by title, controls by reference (a name,
// or a control's name and an item's), and the point of a move_to target that a real
// pointer could reach there.
//
// [SECTION] Targets of move_to
// [SECTION] Controls and windows
#include "core/gui_window.h"
#include "demo_player/control_listing.h"
#include "demo_player/demo_player.h"
#include "demo_player/move_target.h"
#include "demo_player/nearest_words.h"
#include "demo_player/printable_text.h"
#include "engine/app_window.h"
#include "engine/translation.h"
#include "engine/vez_iravav.h"

namespace {

SDL_Point centreOf(const SDL_Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// The names of the window a mistyped reference was probably meant as; for CONTROL.ITEM
// with an unknown control, the near controls with the same item.
std::vector<std::string> nearestReferences(AppWindow* window, const std::string& reference)
{
    const std::vector<std::string> known = listedReferences(window);
    std::vector<std::string> nearest = nearestWords(reference, known);
    const std::size_t dot = reference.find('.');
    if (!nearest.empty() || dot == std::string::npos)
        return nearest;
    for (const std::string& control : nearestWords(reference.substr(0, dot), known))
        if (control != reference.substr(0, dot)) // a control that has no such item
            nearest.push_back(control + reference.substr(dot));
    return nearest;
}

} // namespace

// ---------------------------------------------------------------------------
// [SECTION] Targets of move_to

bool DemoPlayer::moveTarget(const std::string& name, SDL_Point& point)
{
    GuiWindow* root = currentRoot();
    if (!root) {
        failScript(tr("no window selected"));
        return false;
    }
    MoveTarget target;
    if (!findMoveTarget(root, name, target)) {
        failNotFound(name);
        return false;
    }
    aimAt(target.rect);
    if (!reachablePoint(root, target, point)) {
        failScript(formatMessage(tr("Control %s not reachable"), inQuotes(name).c_str()) +
                   unreachableReason(target.rect));
        return false;
    }
    return true;
}

std::string DemoPlayer::unreachableReason(const SDL_Rect& rect) const
{
    GuiWindow* root = currentRoot();
    const int cx = rect.x + rect.w / 2;
    const int cy = rect.y + rect.h / 2;
    GuiObject* hit = root ? root->hitTest(cx, cy) : nullptr;
    const std::string reason =
        hit ? formatMessage(tr("centre %d,%d hits %s"), cx, cy, describeObject(root, hit).c_str())
            : formatMessage(tr("centre %d,%d lies outside the window"), cx, cy);
    return " (" + reason + ")";
}

// ---------------------------------------------------------------------------
// [SECTION] Controls and windows

SDL_Point DemoPlayer::windowPosition(AppWindow* window)
{
    SDL_Point p{0, 0};
    SDL_GetWindowPosition(window->sdlWindow.get(), &p.x, &p.y);
    return p;
}

void DemoPlayer::aimAt(const SDL_Rect& rect) { aim = centreOf(rect); }

AppWindow* DemoPlayer::registeredWindow(Uint32 id) const
{
    if (!engine || id == 0)
        return nullptr;
    auto it = engine->windows.find(id);
    return it == engine->windows.end() ? nullptr : it->second.get();
}

AppWindow* DemoPlayer::currentWindow() const { return registeredWindow(windowId); }

GuiWindow* DemoPlayer::currentRoot() const
{
    AppWindow* window = currentWindow();
    return window ? window->root.get() : nullptr;
}

// Creation order, so that of two windows with one title the older one is found.
AppWindow* DemoPlayer::findWindowByTitle(const std::string& title) const
{
    for (AppWindow* window : windowList)
        if (window->engine == engine && window->title == title)
            return window;
    return nullptr;
}

AppWindow* DemoPlayer::startWindow() const
{
    if (!engine)
        return nullptr;
    if (mainWindow && registeredWindow(mainWindow->id) == mainWindow)
        return mainWindow;
    return registeredWindow(engine->focusWindowId);
}

bool DemoPlayer::findControl(const std::string& reference, ControlRef& control)
{
    GuiWindow* root = currentRoot();
    if (!root) {
        failScript(tr("no window selected"));
        return false;
    }
    if (GuiObject* whole = root->findByName(reference)) {
        control = {whole, {}, false};
        aimAt(whole->rect());
        return true;
    }
    const std::size_t dot = reference.find('.');
    if (dot != std::string::npos) {
        if (GuiObject* owner = root->findByName(reference.substr(0, dot))) {
            control = {owner, reference.substr(dot + 1), true};
            aimAt(owner->rect());
            return true;
        }
    }
    failNotFound(reference);
    return false;
}

// The suggestions go to the report line only: errorText and the log stay as they are.
void DemoPlayer::failNotFound(const std::string& reference)
{
    std::vector<std::string> nearest = nearestReferences(currentWindow(), reference);
    failScript(formatMessage(tr("Control %s not found"), inQuotes(reference).c_str()));
    scriptError.suggestions = std::move(nearest);
}

bool DemoPlayer::readControlValue(const std::string& reference, std::string& value)
{
    ControlRef control;
    if (!findControl(reference, control))
        return false;
    const bool has =
        control.hasItem ? control.object->getItemValue(control.item, value) : control.object->getValue(value);
    if (!has)
        failScript(formatMessage(tr("Control %s has no value"), inQuotes(reference).c_str()));
    return has;
}
