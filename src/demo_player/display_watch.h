#pragma once
// DisplayWatch: what happens when the connection to the display breaks (the X server
// ends or goes away). Xlib would print its own message and end the process with exit
// code 1, the code of a failed script; with a watch, the handler is called instead and
// ends the process itself, since Xlib cannot go on. The watch reaches the libX11 that
// SDL has loaded, so the toolkit links no X library. Kept apart: SDL_syswm.h brings in
// Xlib.
#include <SDL.h>

class DisplayWatch {
public:
    // Must not return: it ends the process.
    using LostHandler = void (*)(void* data);

    // Watches the display of the window; inactive where there is none to watch (another
    // video driver, a libX11 before 1.7, no window). One watch at a time.
    DisplayWatch(SDL_Window* window, LostHandler handler, void* data);
    // Gives Xlib its own handling back.
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

    bool active() const { return display != nullptr; }

private:
    static void connectionLost(void* display, void* watch);

    LostHandler handler;
    void* data;
    void* display = nullptr;
    void (*previousHandler)() = nullptr; // Xlib's error handler before the watch
};
