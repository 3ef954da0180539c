#include "demo_player/display_watch.h"

#include <SDL_syswm.h>

#include <dlfcn.h>

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using IoErrorHandler = int (*)(Display*);
using IoErrorExitHandler = void (*)(Display*, void*);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);
using SetIoErrorExitHandler = void (*)(Display*, IoErrorExitHandler, void*);

// Xlib calls the error handler, which prints its message, and then the exit handler,
// which ends the process: the watch keeps the first quiet and takes the second.
int quietIoError(Display*) { return 0; }

struct Xlib {
    SetIoErrorHandler setIoErrorHandler = nullptr;
    SetIoErrorExitHandler setIoErrorExitHandler = nullptr;
};

// SDL's own libX11, only when SDL has loaded it; the exit handler came with libX11 1.7.
bool loadedXlib(Xlib& xlib)
{
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return false;
    xlib.setIoErrorHandler = reinterpret_cast<SetIoErrorHandler>(dlsym(library, "XSetIOErrorHandler"));
    xlib.setIoErrorExitHandler = reinterpret_cast<SetIoErrorExitHandler>(dlsym(library, "XSetIOErrorExitHandler"));
    // The library stays loaded for SDL; this handle only counts it once more.
    dlclose(library);
    return xlib.setIoErrorHandler && xlib.setIoErrorExitHandler;
}

Display* windowDisplay(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    return info.info.x11.display;
}

} // namespace

DisplayWatch::DisplayWatch(SDL_Window* window, LostHandler handler, void* data) : handler(handler), data(data)
{
    Xlib xlib;
    Display* x11 = windowDisplay(window);
    if (!x11 || !loadedXlib(xlib))
        return;
    display = x11;
    previousHandler = reinterpret_cast<void (*)()>(xlib.setIoErrorHandler(quietIoError));
    xlib.setIoErrorExitHandler(
        x11, [](Display* lost, void* watch) { connectionLost(lost, watch); }, this);
}

DisplayWatch::~DisplayWatch()
{
    Xlib xlib;
    if (!display || !loadedXlib(xlib))
        return;
    xlib.setIoErrorHandler(reinterpret_cast<IoErrorHandler>(previousHandler));
    xlib.setIoErrorExitHandler(static_cast<Display*>(display), nullptr, nullptr);
}

#else

DisplayWatch::DisplayWatch(SDL_Window*, LostHandler handler, void* data) : handler(handler), data(data) {}

DisplayWatch::~DisplayWatch() = default;

#endif

void DisplayWatch::connectionLost(void*, void* watch)
{
    const auto* self = static_cast<const DisplayWatch*>(watch);
    self->handler(self->data);
}
