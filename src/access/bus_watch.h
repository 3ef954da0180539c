#pragma once
// BusWatch: wakes a loop that sleeps in SDL's wait when a client's request arrives. A
// thread of its own waits on the descriptors GLib's default context polls (the bus
// connection's among them) and pushes the engine's wake event when one is ready; it
// calls nothing of GLib, ATK or the toolkit. Armed after each pump with what the context
// polls then, disarmed while the loop pumps.
#include <SDL.h>
#include <poll.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class BusWatch {
public:
    explicit BusWatch(Uint32 wakeEventType);
    ~BusWatch();
    BusWatch(const BusWatch&) = delete;
    BusWatch& operator=(const BusWatch&) = delete;

    // On the loop's thread, before it pumps the context: the watch stops looking.
    void disarm();
    // On the loop's thread, after the pump: looks at the descriptors from now on. The
    // context's own next timeout (ms, -1 for none) is returned.
    int arm();

private:
    void watch();
    void interrupt();

    Uint32 wakeEventType;
    std::mutex lock;
    std::condition_variable armedChanged;
    std::vector<pollfd> descriptors; // the context's, then the interrupt's
    bool armed = false;
    bool stopping = false;
    int interruptRead = -1;
    int interruptWrite = -1;
    std::thread thread;
};
