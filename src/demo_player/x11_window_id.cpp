/*
 * Gets the X11 id of a window from SDL's window manager information.
 */
#include "demo_player/x11_window_id.h"

#include <SDL_syswm.h>

bool x11WindowId(SDL_Window* window, unsigned long& id)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the version is filled in first.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    id = static_cast<unsigned long>(info.info.x11.window);
    return true;
#else
    (void)window;
    (void)id;
    return false;
#endif
}
