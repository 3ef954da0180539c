#include "demo_player/image_check.h"

#include <cstdlib>

namespace {

constexpr SDL_Color differenceMark{255, 0, 0, 255};
constexpr int dimmedShare = 4; // the rest of a difference picture: each channel over this

Uint8* pixelOf(SDL_Surface* picture, int x, int y)
{
    return static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * 3;
}

bool channelsDiffer(const Uint8* a, const Uint8* b, int tolerance)
{
    for (int channel = 0; channel < 3; ++channel)
        if (std::abs(a[channel] - b[channel]) > tolerance)
            return true;
    return false;
}

// Every pixel of the two pictures, row by row, with whether it differs.
template <typename Visit>
void eachPixel(SDL_Surface* actual, SDL_Surface* expected, int tolerance, Visit visit)
{
    for (int y = 0; y < actual->h; ++y)
        for (int x = 0; x < actual->w; ++x) {
            const Uint8* a = pixelOf(actual, x, y);
            const Uint8* e = pixelOf(expected, x, y);
            visit(x, y, a, e, channelsDiffer(a, e, tolerance));
        }
}

SDL_Color colourOf(const Uint8* p) { return {p[0], p[1], p[2], 255}; }

} // namespace

PictureDifference comparePictures(SDL_Surface* actual, SDL_Surface* expected, int tolerance)
{
    PictureDifference difference;
    eachPixel(actual, expected, tolerance, [&](int x, int y, const Uint8* a, const Uint8* e, bool differs) {
        if (!differs || difference.differing++ > 0)
            return;
        difference.first = {x, y};
        difference.actual = colourOf(a);
        difference.expected = colourOf(e);
    });
    return difference;
}

SdlSurfacePtr differencePicture(SDL_Surface* actual, SDL_Surface* expected, int tolerance)
{
    SdlSurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(
        0, actual->w, actual->h, SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGB24), SDL_PIXELFORMAT_RGB24));
    if (!picture)
        return nullptr;
    eachPixel(actual, expected, tolerance, [&](int x, int y, const Uint8* a, const Uint8*, bool differs) {
        Uint8* out = pixelOf(picture.get(), x, y);
        const Uint8 mark[3] = {differenceMark.r, differenceMark.g, differenceMark.b};
        for (int channel = 0; channel < 3; ++channel)
            out[channel] = differs ? mark[channel] : static_cast<Uint8>(a[channel] / dimmedShare);
    });
    return picture;
}

std::string besideReference(const std::string& reference, const std::string& suffix)
{
    constexpr std::string_view extension = ".png";
    const bool png = reference.size() > extension.size() && reference.ends_with(extension) &&
                     reference[reference.size() - extension.size() - 1] != '/';
    const std::string stem = png ? reference.substr(0, reference.size() - extension.size()) : reference;
    return stem + "-" + suffix + ".png";
}
