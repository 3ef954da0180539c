#pragma once
// The smooth shapes of the schemes: boxes with rounded corners, discs, check marks and
// chevrons. Cairo paints each shape once, at its size and in its colours, into a small
// texture kept for the renderer until the renderer's window closes or the scheme changes.
// Shapes are painted on an opaque background colour where one is given, so that their
// smooth edges come out alike however the window draws them.
#include <SDL.h>

#include <cstddef>

// A box whose corners are quarter circles of the radius (0: square), filled with fill and
// edged one pixel wide in border; a transparent colour draws no fill or no edge. The
// pixels outside the corners are painted in outside, or left alone when it is transparent.
// A square box whose radius is half its side is a disc.
void drawRoundedBox(SDL_Renderer* renderer, const SDL_Rect& box, int radius, SDL_Color fill, SDL_Color border,
                    SDL_Color outside);

enum class ShapeMark { check, chevronDown, chevronUp, chevronRight };
// The mark, centred in the area, in colour on background (transparent: on what is there).
void drawShapeMark(SDL_Renderer* renderer, const SDL_Rect& area, ShapeMark mark, SDL_Color colour,
                   SDL_Color background);

// Hands the renderer's shapes to the deferred release (the scheme changed).
void dropKeptShapes(SDL_Renderer* renderer);
// Destroys them now (the renderer goes).
void releaseKeptShapes(SDL_Renderer* renderer);
std::size_t keptShapeCount(SDL_Renderer* renderer);

inline constexpr SDL_Color transparent{0, 0, 0, 0};
