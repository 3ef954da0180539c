#include "controls/gui_color_swatch.h"

#include "core/gui_event.h"
#include "core/gui_window.h"
#include "core/key_event.h"
#include "core/gui_scheme.h"
#include "core/palette.h"

GuiColorSwatch::GuiColorSwatch(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour)
    : GuiObject(parent, id, x, y, width, height, colour)
{
}

void GuiColorSwatch::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    // The colour is what the swatch shows, not a part of the look: no scheme changes it.
    fillRect(renderer, rect(), colour);
    drawRect(renderer, rect(), scheme().colour(SchemeRole::border));
}

void GuiColorSwatch::handleInput(GuiEvent&, const SDL_Event& s)
{
    if (s.type == SDL_MOUSEBUTTONDOWN) {
        pressed = true;
    } else if (s.type == SDL_MOUSEBUTTONUP) {
        if (pressed && contains(s.button.x, s.button.y) && window)
            window->postEvent(GUI_EVENT_BUTTON, id, 0, this);
        pressed = false;
    } else if (s.type == SDL_KEYDOWN && keyboardMode() && isActivationKey(s.key) && window) {
        window->postEvent(GUI_EVENT_BUTTON, id, 0, this);
    }
}
