#include "text/gui_search_ctrl.h"

#include "core/gui_event.h"
#include "core/gui_window.h"
#include "core/opaque_draw.h"
#include "core/palette.h"
#include "core/rounding.h"
#include "engine/vez_iravav.h"

#include <algorithm>
#include <cmath>
#include <numbers>

GuiSearchCtrl::GuiSearchCtrl(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                             FT_Face face)
    : GuiObject(parent, id, x, y, width, height, colour),
      editor(
          std::make_unique<GuiTextCtrl>(this, id, x + 20, y, std::max(1, width - 40), height, palette::white, face, 0))
{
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
    editor->x = x + 20;
    editor->y = y + 2;
    editor->width = std::max(1, width - 40);
    editor->height = std::max(1, height - 4);
    editor->relayout();
    markDirty();
}

void GuiSearchCtrl::tick(Uint32 now)
{
    editor->tick(now);
    // The editor is drawn only as part of this control.
    if (editor->dirty) {
        markDirty();
        editor->dirty = false;
    }
}

bool GuiSearchCtrl::inClearArea(int px, int py) const
{
    return px >= x + width - 20 && px < x + width && py >= y && py < y + height;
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
    const SDL_Rect bounds = rect();
    const int cy = y + height / 2;
    fillRect(renderer, bounds, palette::white);

    {
        const OpaqueDraw ink(renderer, palette::symbol);
        SDL_Point circle[17];
        for (int k = 0; k <= 16; ++k) {
            const double angle = k * std::numbers::pi / 8;
            circle[k] = {x + 10 + roundHalfAway(static_cast<float>(5 * std::cos(angle))),
                         cy + roundHalfAway(static_cast<float>(5 * std::sin(angle)))};
        }
        SDL_RenderDrawLines(renderer, circle, 17);
        SDL_RenderDrawLine(renderer, x + 14, cy + 4, x + 19, cy + 9);
    }

    editor->draw(renderer);

    if (!editor->text.empty()) {
        drawLine(renderer, x + width - 14, y + 6, x + width - 6, y + height - 6, palette::symbol);
        drawLine(renderer, x + width - 14, y + height - 6, x + width - 6, y + 6, palette::symbol);
    }
    drawRect(renderer, bounds, palette::fieldBorder);
}
