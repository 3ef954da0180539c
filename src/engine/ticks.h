#pragma once
// SDL tick arithmetic that holds across the 49-day wrap of the 32-bit counter.
#include <SDL.h>

// The later of two moments less than 24 days apart.
inline Uint32 laterOf(Uint32 a, Uint32 b) { return static_cast<Sint32>(a - b) > 0 ? a : b; }
