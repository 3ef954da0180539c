#include "controls/image_holder.h"

#include "engine/sdl_handles.h"
#include "engine/texture_release_ring.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>

ImageHolder::~ImageHolder() { clearImage(); }

bool ImageHolder::loadImage(SDL_Renderer* renderer, const std::string& path)
{
    clearImage();
    if (!adopt(renderer, IMG_Load(path.c_str())))
        return false;
    imagePath = path;
    return true;
}

bool ImageHolder::loadImageFromMemory(SDL_Renderer* renderer, const void* data, std::size_t size)
{
    clearImage();
    if (!data || size > static_cast<std::size_t>(INT_MAX))
        return false;
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    return stream && adopt(renderer, IMG_Load_RW(stream, 1));
}

bool ImageHolder::adopt(SDL_Renderer* renderer, SDL_Surface* loaded)
{
    const SdlSurfacePtr surface(loaded);
    if (!surface || !renderer)
        return false;
    image = SDL_CreateTextureFromSurface(renderer, surface.get());
    if (!image)
        return false;
    imageRenderer = renderer;
    imageWidth = surface->w;
    imageHeight = surface->h;
    SDL_SetTextureBlendMode(image, SDL_BLENDMODE_BLEND);
    return true;
}

void ImageHolder::clearImage()
{
    if (image)
        deferTextureRelease(imageRenderer, image);
    image = nullptr;
    imageRenderer = nullptr;
    imageWidth = 0;
    imageHeight = 0;
    imagePath.clear();
}

bool fitImage(const SDL_Rect& area, int imageWidth, int imageHeight, SDL_Rect& target)
{
    if (imageWidth <= 0 || imageHeight <= 0 || area.w <= 0 || area.h <= 0)
        return false;
    const double scale = std::min(static_cast<double>(area.w) / imageWidth, static_cast<double>(area.h) / imageHeight);
    const int w = std::max(1, static_cast<int>(imageWidth * scale));
    const int h = std::max(1, static_cast<int>(imageHeight * scale));
    target = {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
    return true;
}
