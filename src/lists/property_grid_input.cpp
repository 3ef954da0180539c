// GuiPropertyGrid: keys, presses on rows and on the bar's strip, bar drags and the wheel.
#include "lists/gui_property_grid.h"

#include "core/gui_event.h"
#include "core/gui_window.h"

#include <algorithm>

void GuiPropertyGrid::select(int rowIndex)
{
    selected = rowIndex;
    ensureRowVisible(rowIndex);
}

void GuiPropertyGrid::handleKey(SDL_Keycode key)
{
    const int last = rowCount() - 1;
    const int current = std::min(selected, last);
    const int page = std::max(height / rowHeight, 1);
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: {
        const PropertyRow* target = row(selected);
        if (!target || target->kind == GUI_PROPERTY_CATEGORY || target->readOnly)
            return;
        if (target->kind == GUI_PROPERTY_BOOL || target->kind == GUI_PROPERTY_CHOICE)
            toggleRow(selected);
        else
            beginEdit(selected, nullptr);
        return;
    }
    case SDLK_UP:
        if (current == 0)
            return;
        select(current < 0 ? 0 : current - 1);
        return;
    case SDLK_DOWN:
        select(current < 0 ? 0 : std::min(current + 1, last));
        return;
    case SDLK_PAGEUP:
        if (current >= 0 && current - page < 0)
            return;
        select(current < 0 ? 0 : current - page);
        return;
    case SDLK_PAGEDOWN:
        select(current < 0 ? 0 : std::min(current + page, last));
        return;
    case SDLK_HOME:
        select(0);
        return;
    case SDLK_END:
        select(last);
        return;
    default:
        return;
    }
}

void GuiPropertyGrid::pressRow(const GuiEvent& event, const SDL_MouseButtonEvent& button)
{
    const int rowIndex = rowAt(event.localY);
    PropertyRow* target = row(rowIndex);
    const bool onValue = event.localX >= labelWidth;
    if (button.button == SDL_BUTTON_RIGHT) {
        if (!target)
            return;
        selected = rowIndex;
        markDirty();
        if (onValue)
            toggleRow(rowIndex);
        return;
    }
    if (button.button != SDL_BUTTON_LEFT)
        return;
    if (!target) {
        cancelEditor();
        selected = -1;
        markDirty();
        return;
    }
    selected = rowIndex;
    markDirty();
    if (target->kind == GUI_PROPERTY_CATEGORY || !onValue) {
        cancelEditor();
        return;
    }
    if (target->readOnly)
        return;
    if (target->kind == GUI_PROPERTY_BOOL || target->kind == GUI_PROPERTY_CHOICE)
        cancelEditor();
    else
        beginEdit(rowIndex, &event);
}

void GuiPropertyGrid::pressScrollBar(int px, int py)
{
    placeScrollBar();
    if (!scrollBar.visible)
        return;
    if (scrollBar.thumbContains(px, py))
        scrollBar.beginDrag(py);
    else
        scrollTo(scrollBar.pageClick(py, scrollY, height));
}

void GuiPropertyGrid::handlePress(const GuiEvent& event, const SDL_MouseButtonEvent& button)
{
    if (event.localX < width - barWidth)
        pressRow(event, button);
    else
        pressScrollBar(button.x, button.y);
}

void GuiPropertyGrid::handleWheel(const SDL_MouseWheelEvent& wheel)
{
    if (wheel.y == 0)
        return;
    scrollTo(scrollY - static_cast<long long>(wheel.y) * rowHeight);
    const bool wasEditing = editor != nullptr;
    commitEditor();
    if (wasEditing && window)
        window->setFocus(this);
}

void GuiPropertyGrid::handleInput(GuiEvent& event, const SDL_Event& s)
{
    if (event.kind != GUI_EVENT_INPUT)
        return;
    switch (s.type) {
    case SDL_KEYDOWN:
        if (!editor && !rows.empty())
            handleKey(s.key.keysym.sym);
        break;
    case SDL_MOUSEBUTTONDOWN:
        handlePress(event, s.button);
        break;
    case SDL_MOUSEMOTION:
        if (!scrollBar.dragging)
            break;
        placeScrollBar();
        if (scrollBar.visible)
            scrollTo(scrollBar.dragTo(s.motion.y, contentHeight, height, -1));
        else
            scrollBar.dragging = false;
        break;
    case SDL_MOUSEBUTTONUP:
        // Any button: a drag begun with another button must not outlive its release.
        scrollBar.dragging = false;
        break;
    case SDL_MOUSEWHEEL:
        handleWheel(s.wheel);
        break;
    default:
        break;
    }
}
