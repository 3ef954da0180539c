#include "demo_player/picture_file.h"

#include "demo_player/safe_file.h"

#include <SDL_image.h>

namespace {

// An SDL stream that appends what is written to a string: the encoder writes straight
// through and never reads or seeks back.
std::string* streamBytes(SDL_RWops* stream) { return static_cast<std::string*>(stream->hidden.unknown.data1); }

size_t appendBytes(SDL_RWops* stream, const void* data, size_t size, size_t count)
{
    streamBytes(stream)->append(static_cast<const char*>(data), size * count);
    return count;
}

size_t readNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }

Sint64 streamSize(SDL_RWops* stream) { return static_cast<Sint64>(streamBytes(stream)->size()); }

// Only telling where the end is works.
Sint64 seekEnd(SDL_RWops* stream, Sint64 offset, int whence)
{
    if (offset == 0 && whence != RW_SEEK_SET)
        return streamSize(stream);
    return SDL_SetError("not seekable");
}

int freeStream(SDL_RWops* stream)
{
    SDL_FreeRW(stream);
    return 0;
}

std::string encodePng(SDL_Surface* picture, std::string& bytes)
{
    SdlStreamPtr stream(SDL_AllocRW());
    if (!stream)
        return SDL_GetError();
    stream->size = streamSize;
    stream->seek = seekEnd;
    stream->read = readNothing;
    stream->write = appendBytes;
    stream->close = freeStream;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    return IMG_SavePNG_RW(picture, stream.get(), 0) == 0 ? std::string() : SDL_GetError();
}

} // namespace

SdlSurfacePtr readRendererPicture(SDL_Renderer* renderer, const SDL_Rect* area, std::string& error)
{
    SDL_Rect r{0, 0, 0, 0};
    if (area)
        r = *area;
    else if (SDL_GetRendererOutputSize(renderer, &r.w, &r.h) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SdlSurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGB24), SDL_PIXELFORMAT_RGB24));
    if (!surface || SDL_RenderReadPixels(renderer, area, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    return surface;
}

std::string savePicture(SDL_Surface* picture, const std::string& path)
{
    std::string bytes;
    if (std::string error = encodePng(picture, bytes); !error.empty())
        return error;
    return writeFileSafely(path, bytes);
}

SdlSurfacePtr loadPicture(const std::string& path, std::string& error)
{
    SdlSurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    SdlSurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!converted)
        error = SDL_GetError();
    return converted;
}
