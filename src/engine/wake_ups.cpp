/*
 * Keeps the earliest tick asked for.
 */
#include "engine/wake_ups.h"

#include <algorithm>

void WakeUps::ask(Uint32 ticks)
{
    // The signed difference keeps the order right when the 32-bit tick counter wraps.
    if (!asked || static_cast<Sint32>(ticks - earliest) < 0)
        earliest = ticks;
    asked = true;
}

Uint32 WakeUps::msUntil(Uint32 now, Uint32 limit) const
{
    if (!asked)
        return limit;
    const Sint32 left = static_cast<Sint32>(earliest - now);
    return left <= 0 ? 0 : std::min(static_cast<Uint32>(left), limit);
}
