// A loop that sleeps between events wakes when a client's request arrives on the bus:
// the watch pushes the engine's wake event once a descriptor GLib polls is ready, and
// the engine drops that event instead of routing it.
#if TAMSEL_ACCESSIBILITY
#include "support/engine_fixture.h"

#include "access/bus_watch.h"

#include <glib-unix.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

namespace {

gboolean countReady(gint fd, GIOCondition, gpointer count)
{
    char byte = 0;
    if (read(fd, &byte, 1) == 1)
        ++*static_cast<int*>(count);
    return G_SOURCE_CONTINUE;
}

// The next event of the type, waiting at most the bound (a hang fails, it does not block).
bool awaitEvent(Uint32 type)
{
    constexpr int bound = 10000; // ms
    const Uint32 start = SDL_GetTicks();
    SDL_Event event;
    while (SDL_GetTicks() - start < bound)
        if (SDL_WaitEventTimeout(&event, bound) && event.type == type)
            return true;
    return false;
}

class BusWatchTest : public EngineTest {};

TEST_F(BusWatchTest, aRequestWhileTheLoopSleepsWakesItAndIsAnsweredByThePump)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    int answered = 0;
    const guint source = g_unix_fd_add(ends[0], G_IO_IN, countReady, &answered);
    {
        BusWatch watch(engine->wakeEventType);
        watch.arm();
        ASSERT_EQ(write(ends[1], "x", 1), 1);
        EXPECT_TRUE(awaitEvent(engine->wakeEventType));
        watch.disarm();
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        EXPECT_EQ(answered, 1);
    }
    g_source_remove(source);
    close(ends[0]);
    close(ends[1]);
}

TEST_F(BusWatchTest, theEngineDropsTheWakeEvent)
{
    SDL_Event wake{};
    wake.type = engine->wakeEventType;
    SDL_PushEvent(&wake);
    turn();
    EXPECT_EQ(std::count(engine->inputTypes.begin(), engine->inputTypes.end(), engine->wakeEventType), 0);
    EXPECT_EQ(SDL_PeepEvents(&wake, 1, SDL_PEEKEVENT, engine->wakeEventType, engine->wakeEventType), 0);
}

} // namespace
#endif
