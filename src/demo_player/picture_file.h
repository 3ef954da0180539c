#pragma once
// The player's pictures as files: what a renderer shows, read back; pictures saved as
// PNG through writeFileSafely, encoded in memory first, so that a write that falls short
// is told and never taken for a saved picture; pictures read back for comparison. Pixels
// are RGB24 throughout: what a window shows has no transparency.
#include "engine/sdl_handles.h"

#include <string>

// What the renderer shows now, the whole output or the area (output pixels, inside the
// output); none with the reason.
SdlSurfacePtr readRendererPicture(SDL_Renderer* renderer, const SDL_Rect* area, std::string& error);
// "" on success, else the reason.
std::string savePicture(SDL_Surface* picture, const std::string& path);
// Any picture SDL_image reads, in RGB24 (an alpha channel is dropped); none with the reason.
SdlSurfacePtr loadPicture(const std::string& path, std::string& error);
