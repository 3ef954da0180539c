#include "controls/gui_image_button.h"

#include "controls/builtin_icon.h"

namespace {

constexpr int pictureMargin = 4; // the picture keeps this far inside the button's edges

} // namespace

GuiImageButton::GuiImageButton(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                               SDL_Renderer* renderer, int flags)
    : GuiButton(parent, id, x, y, width, height, colour, std::string(), nullptr, flags)
{
    loadImageFromMemory(renderer, builtinIconPng, builtinIconPngSize);
}

bool imageButtonTarget(const SDL_Rect& b, int imageWidth, int imageHeight, bool pressed, SDL_Rect& target)
{
    const SDL_Rect inner{b.x + pictureMargin, b.y + pictureMargin + (pressed ? 1 : 0), b.w - 2 * pictureMargin,
                         b.h - 2 * pictureMargin};
    return fitImage(inner, imageWidth, imageHeight, target);
}

void GuiImageButton::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    drawButtonFrame(renderer, scheme(), rect(), colour, pressed, backdrop());
    SDL_Rect target;
    if (image && imageButtonTarget(rect(), imageWidth, imageHeight, pressed, target))
        SDL_RenderCopy(renderer, image, nullptr, &target);
}
