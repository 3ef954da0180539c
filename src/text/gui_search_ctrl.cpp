#include "text/gui_search_ctrl.h"

#include "core/field_frame.h"
#include "core/gui_event.h"
#include "core/gui_scheme.h"
#include "core/gui_window.h"
#include "core/opaque_draw.h"
#include "core/palette.h"
#include "core/rounding.h"
#include "engine/vez_iravav.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int iconWidth = 20;   // the magnifier's area at the left end, the clear cross's at the right
constexpr int editorInsetY = 2; // the editor's gap to the top and the bottom edge
constexpr int lensCentre = 10;  // the magnifier's centre, from the left edge
constexpr int lensRadius = 5;
constexpr int lensSegments = 16;
constexpr int handleStart = 4; // the handle begins this far right of and below the lens's centre
constexpr int handleLength = 5;
constexpr int crossInset = 6; // the clear cross's distance to the right, top and bottom edges
constexpr int crossSize = 8;

} // namespace

GuiSearchCtrl::GuiSearchCtrl(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                             FT_Face face)
    : GuiObject(parent, id, x, y, width, height, colour),
      editor(std::make_unique<GuiTextCtrl>(this, id, x + iconWidth, y, std::max(1, width - 2 * iconWidth), height,
                                           palette::white, face, 0))
{
    editor->framed = false;
    editor->onChange = [this] {
        markDirty();
        if (onChange)
            onChange();
    };
    relayout();
}

GuiSearchCtrl::~GuiSearchCtrl()
{
    // The window and the engine know the editor, which is not one of the window's
    // children: forget it here, or they would keep a dangling pointer.
    if (!window)
        return;
    if (window->focusObject == editor.get())
        window->focusObject = nullptr;
    if (VezIravav* engine = window->engine) {
        if (engine->activeEditor == editor.get())
            engine->activeEditor = nullptr;
        if (engine->savedEditor == editor.get())
            engine->savedEditor = nullptr;
    }
}

bool GuiSearchCtrl::getValue(std::string& value) { return editor->getValue(value); }

bool GuiSearchCtrl::setValue(const std::string& value)
{
    editor->setText(value);
    return true;
}

void GuiSearchCtrl::relayout()
{
    editor->parent = this;
    editor->window = window;
    editor->x = x + iconWidth;
    editor->y = y + editorInsetY;
    editor->width = std::max(1, width - 2 * iconWidth);
    editor->height = std::max(1, height - 2 * editorInsetY);
    editor->relayout();
    markDirty();
}

void GuiSearchCtrl::tick(Uint32 now)
{
    editor->tick(now);
    // The editor is drawn only as part of this control.
    if (editor->dirty) {
        // The flag is moved, not copied: left set on the editor, it would mark this control dirty
        // again at every tick.
        markDirty();
        editor->dirty = false;
    }
}

bool GuiSearchCtrl::inClearArea(int px, int py) const
{
    return px >= x + width - iconWidth && px < x + width && py >= y && py < y + height;
}

void GuiSearchCtrl::handleInput(GuiEvent& event, const SDL_Event& s)
{
    switch (s.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (s.button.button != SDL_BUTTON_LEFT)
            return;
        if (!editor->text.empty() && inClearArea(s.button.x, s.button.y)) {
            editor->setText("");
            if (window)
                window->setFocus(editor.get());
            return;
        }
        if (window)
            window->setFocus(editor.get());
        editor->handleEvent(event);
        return;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
        editor->handleEvent(event);
        return;
    default:
        return;
    }
}

void GuiSearchCtrl::draw(SDL_Renderer* renderer)
{
    const GuiScheme& look = scheme();
    const SDL_Rect bounds = rect();
    const int cy = y + height / 2;
    const SDL_Color symbol = look.colour(SchemeRole::symbol);
    fillRect(renderer, bounds, look.colour(SchemeRole::field));

    {
        const OpaqueDraw ink(renderer, symbol);
        const int cx = x + lensCentre;
        SDL_Point circle[lensSegments + 1];
        for (int k = 0; k <= lensSegments; ++k) {
            const double angle = k * 2 * std::numbers::pi / lensSegments;
            circle[k] = {cx + roundHalfAway(static_cast<float>(lensRadius * std::cos(angle))),
                         cy + roundHalfAway(static_cast<float>(lensRadius * std::sin(angle)))};
        }
        SDL_RenderDrawLines(renderer, circle, lensSegments + 1);
        SDL_RenderDrawLine(renderer, cx + handleStart, cy + handleStart, cx + handleStart + handleLength,
                           cy + handleStart + handleLength);
    }

    editor->draw(renderer);
    if (window)
        window->drawFocusIndicatorOf(renderer, editor.get());

    if (!editor->text.empty()) {
        const int right = x + width - crossInset;
        const int left = right - crossSize;
        const int top = y + crossInset;
        const int bottom = y + height - crossInset;
        drawLine(renderer, left, top, right, bottom, symbol);
        drawLine(renderer, left, bottom, right, top, symbol);
    }
    drawFieldFrame(renderer, look, bounds, look.colour(SchemeRole::border),
                   editor->focusShown ? look.colour(SchemeRole::accent) : look.colour(SchemeRole::border), backdrop());
}

void GuiSearchCtrl::forEachFocusable(const std::function<void(GuiObject*)>& visit)
{
    if (reachableInside(*this, *editor))
        editor->forEachFocusable(visit);
}
