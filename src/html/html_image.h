#pragma once
// The pictures of the HTML view: an image source, a file path or a "data:…;base64,"
// URI, turned into a surface. Only PNG, JPEG and BMP are decoded, formats whose header
// states the size the decoder allocates, and only when that size is at most
// htmlImagePixelLimit pixels: whatever a document declares, one picture never takes
// more memory than that.
#include "engine/sdl_handles.h"

#include <cstdint>
#include <string_view>

inline constexpr std::int64_t htmlImagePixelLimit = std::int64_t{32} * 1024 * 1024; // 8192 x 4096

// None when the source cannot be read, is of another format or too large, or does not
// decode. Relative paths are relative to the working directory; only regular files are read.
SdlSurfacePtr loadHtmlImage(std::string_view source);

// An RGBA32 copy of the picture at the given size (nearest pixel), drawn blended; none
// when a surface cannot be made.
SdlSurfacePtr scaledPicture(SDL_Surface* picture, int width, int height);
