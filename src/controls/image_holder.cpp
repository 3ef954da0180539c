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
    // The stream reads the caller's bytes in place. The 1 makes IMG_Load_RW close it, even on
    // failure, so the data must last only for this call.
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    return stream && adopt(renderer, IMG_Load_RW(stream, 1));
}

namespace {

constexpr Uint32 alphaMask = 0xFF000000; // of an ARGB8888 pixel

// Without a single pixel below full alpha, whatever the format says.
bool isOpaque(SDL_Surface* surface)
{
    if (!surface->format->Amask && !surface->format->palette && !SDL_HasColorKey(surface))
        return true;
    const SdlSurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb || SDL_LockSurface(argb.get()) != 0)
        return false;
    bool opaque = true;
    for (int row = 0; row < argb->h && opaque; ++row) {
        const auto* pixel =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + row * argb->pitch);
        opaque = std::all_of(pixel, pixel + argb->w, [](Uint32 p) { return (p & alphaMask) == alphaMask; });
    }
    SDL_UnlockSurface(argb.get());
    return opaque;
}

} // namespace

bool ImageHolder::adopt(SDL_Renderer* renderer, SDL_Surface* loaded)
{
    // Owning the surface first frees it on every return below.
    const SdlSurfacePtr surface(loaded);
    if (!surface || !renderer)
        return false;
    image = SDL_CreateTextureFromSurface(renderer, surface.get());
    if (!image)
        return false;
    imageRenderer = renderer;
    imageWidth = surface->w;
    imageHeight = surface->h;
    // Blending at full alpha gives the picture's own pixels: an opaque one is copied, the
    // same picture at a fraction of the cost (a scaled blend divides for every channel).
    SDL_SetTextureBlendMode(image, isOpaque(surface.get()) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
    // The smaller ratio fits both sides: a 200 x 100 picture in a 100 x 100 area gets 0.5, so it
    // becomes 100 x 50 and sits 25 below the top.
    const double scale = std::min(static_cast<double>(area.w) / imageWidth, static_cast<double>(area.h) / imageHeight);
    const int w = std::max(1, static_cast<int>(imageWidth * scale));
    const int h = std::max(1, static_cast<int>(imageHeight * scale));
    target = {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
    return true;
}
