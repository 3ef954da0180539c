#pragma once
// ImageHolder: the picture a control shows (image button, image panel): an owned
// texture with alpha blending (copied where no pixel is transparent), the size of the
// loaded picture and the file it came from.
#include <SDL.h>

#include <cstddef>
#include <string>

class ImageHolder {
public:
    ImageHolder() = default;
    ~ImageHolder();
    ImageHolder(const ImageHolder&) = delete;
    ImageHolder& operator=(const ImageHolder&) = delete;

    // Loads a picture file with SDL_image's generic loader. The old picture goes first,
    // so a failed load leaves none.
    bool loadImage(SDL_Renderer* renderer, const std::string& path);
    // The same for a picture held in memory; imagePath stays empty.
    bool loadImageFromMemory(SDL_Renderer* renderer, const void* data, std::size_t size);
    void clearImage();

    SDL_Texture* image = nullptr;
    int imageWidth = 0;
    int imageHeight = 0;
    std::string imagePath;

private:
    bool adopt(SDL_Renderer* renderer, SDL_Surface* surface);
    SDL_Renderer* imageRenderer = nullptr;
};

// Where a picture of imageWidth x imageHeight goes when scaled, up or down, to fit the
// area and centred in it; false when the picture or the area has no positive size.
bool fitImage(const SDL_Rect& area, int imageWidth, int imageHeight, SDL_Rect& target);
