#pragma once
// SDL tick arithmetic that holds across the 49-day wrap of the 32-bit counter.
#include <SDL.h>

// The later of two moments less than 24 days apart.
inline Uint32 laterOf(Uint32 a, Uint32 b) { return static_cast<Sint32>(a - b) > 0 ? a : b; }
// Whether the moment has come by now.
inline bool reached(Uint32 now, Uint32 moment) { return static_cast<Sint32>(now - moment) >= 0; }

// When a held control repeats next: the delay after the press, then once per interval.
inline Uint32 nextRepeat(Uint32 pressTime, Uint32 lastRepeat, Uint32 delay, Uint32 interval)
{
    return laterOf(pressTime + delay, lastRepeat + interval);
}
