#pragma once
// The earliest moment the time-driven controls asked to be ticked at, gathered during
// one turn of the loop: a loop that idles sleeps no longer than that.
#include <SDL.h>

class WakeUps {
public:
    void ask(Uint32 ticks);
    void clear() { asked = false; }
    // Milliseconds from now to the earliest moment asked for (0 once it passed), at most
    // limit; limit when nothing was asked.
    Uint32 msUntil(Uint32 now, Uint32 limit) const;

private:
    bool asked = false;
    Uint32 earliest = 0;
};
