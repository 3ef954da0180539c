#pragma once
// Lists of changed areas, as a window keeps them for its next frame and a cairo panel
// for its next upload: few rectangles, none inside another.
#include <SDL.h>

#include <cstddef>
#include <vector>

bool isEmptyArea(const SDL_Rect& r);
bool encloses(const SDL_Rect& outer, const SDL_Rect& inner);
// Adds the area unless one listed holds it, dropping those it holds; more than `most`
// become the one area around them all.
void addArea(std::vector<SDL_Rect>& areas, const SDL_Rect& area, std::size_t most);
// Overlapping areas become one, so that no pixel is handled twice.
void mergeOverlapping(std::vector<SDL_Rect>& areas);
