#include "access/bus_watch.h"

#include <glib.h>
#include <unistd.h>

#include <cerrno>
#include <fcntl.h>

BusWatch::BusWatch(Uint32 wakeEventType) : wakeEventType(wakeEventType)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        interruptRead = ends[0];
        interruptWrite = ends[1];
    }
    thread = std::thread([this] { watch(); });
}

BusWatch::~BusWatch()
{
    {
        const std::lock_guard<std::mutex> held(lock);
        stopping = true;
    }
    armedChanged.notify_one();
    interrupt();
    thread.join();
    if (interruptRead >= 0)
        close(interruptRead);
    if (interruptWrite >= 0)
        close(interruptWrite);
}

void BusWatch::interrupt()
{
    const char byte = 0;
    if (interruptWrite >= 0 && write(interruptWrite, &byte, 1) < 0 && errno != EAGAIN) {
        // Nothing to do: a full pipe wakes the poll as well.
    }
}

void BusWatch::disarm()
{
    {
        const std::lock_guard<std::mutex> held(lock);
        if (!armed)
            return;
        armed = false;
    }
    interrupt();
}

int BusWatch::arm()
{
    GMainContext* context = g_main_context_default();
    if (!g_main_context_acquire(context))
        return 0;
    gint priority = 0;
    g_main_context_prepare(context, &priority);
    std::vector<GPollFD> polled(8);
    gint timeout = -1;
    gint count = 0;
    while ((count = g_main_context_query(context, priority, &timeout, polled.data(), static_cast<gint>(polled.size()))) >
           static_cast<gint>(polled.size()))
        polled.resize(static_cast<std::size_t>(count));
    // The cycle ends without a poll of its own: the watch polls instead, and the next
    // pump dispatches what came.
    g_main_context_check(context, priority, polled.data(), 0);
    g_main_context_release(context);
    {
        const std::lock_guard<std::mutex> held(lock);
        descriptors.clear();
        for (gint i = 0; i < count; ++i)
            descriptors.push_back({polled[static_cast<std::size_t>(i)].fd,
                                   static_cast<short>(polled[static_cast<std::size_t>(i)].events), 0});
        descriptors.push_back({interruptRead, POLLIN, 0});
        armed = true;
    }
    armedChanged.notify_one();
    return timeout;
}

void BusWatch::watch()
{
    std::unique_lock<std::mutex> held(lock);
    for (;;) {
        armedChanged.wait(held, [this] { return armed || stopping; });
        if (stopping)
            return;
        std::vector<pollfd> watched = descriptors;
        held.unlock();
        const int ready = poll(watched.data(), watched.size(), -1);
        char drained[64];
        while (interruptRead >= 0 && read(interruptRead, drained, sizeof drained) > 0) {
        }
        held.lock();
        if (stopping)
            return;
        const bool busReady = ready > 0 && [&] {
            for (std::size_t i = 0; i + 1 < watched.size(); ++i)
                if (watched[i].revents != 0)
                    return true;
            return false;
        }();
        if (!armed || !busReady)
            continue;
        // One wake per arming: the pump reads what came and arms again.
        armed = false;
        SDL_Event wake{};
        wake.type = wakeEventType;
        SDL_PushEvent(&wake);
    }
}
