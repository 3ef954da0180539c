#pragma once
// Picture checks: a picture as drawn against its reference. A pixel differs when one of
// its channels differs by more than the tolerance; the difference picture shows the
// differing pixels in pure red over the drawn picture dimmed to a quarter, so that no
// other pixel there has a channel above 63.
#include "engine/sdl_handles.h"

#include <string>

struct PictureDifference {
    long long differing = 0;
    SDL_Point first{0, 0}; // the first differing pixel, row by row
    SDL_Color actual{0, 0, 0, 255};
    SDL_Color expected{0, 0, 0, 255};
};

// Both pictures RGB24 and of one size.
PictureDifference comparePictures(SDL_Surface* actual, SDL_Surface* expected, int tolerance);
SdlSurfacePtr differencePicture(SDL_Surface* actual, SDL_Surface* expected, int tolerance);

// Where the pictures of a failed check go, beside the reference: "knopf.png" gives
// "knopf-actual.png" and "knopf-diff.png"; a name without ".png" keeps its whole name.
std::string besideReference(const std::string& reference, const std::string& suffix);
