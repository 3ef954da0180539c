#include "controls/gui_image_panel.h"

#include "core/gui_event.h"
#include "core/gui_window.h"
#include "core/key_event.h"

GuiImagePanel::GuiImagePanel(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour)
    : GuiObject(parent, id, x, y, width, height, colour)
{
    // The parameter hides the member of the same name, so this-> is needed to change the stored
    // colour.
    this->colour.a = 0;
}

void GuiImagePanel::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    if (colour.a != 0)
        GuiObject::draw(renderer);
    SDL_Rect target;
    if (image && fitImage(rect(), imageWidth, imageHeight, target))
        SDL_RenderCopy(renderer, image, nullptr, &target);
}

void GuiImagePanel::handleInput(GuiEvent&, const SDL_Event& s)
{
    const bool pressedByKey = s.type == SDL_KEYDOWN && keyboardMode() && isActivationKey(s.key);
    if ((s.type == SDL_MOUSEBUTTONDOWN || pressedByKey) && window)
        window->postEvent(GUI_EVENT_IMAGE_PANEL, id, 0, this);
}
