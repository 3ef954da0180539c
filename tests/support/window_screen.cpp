// Xlib stays here: its macros (Always, None, ...) clash with names of the toolkit.
#include "support/window_screen.h"

#include "support/frame_compare.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

struct ScreenReading {
    bool taken = false;
    std::vector<std::uint32_t> pixels; // ARGB8888, as readWindowPixels gives them
};

// Left to the test's own handling: a window that cannot be read gives no reading.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

bool exposurePending(Uint32 windowId)
{
    SDL_PumpEvents();
    SDL_Event events[64];
    const int n = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < n; ++i)
        if (events[i].window.windowID == windowId && events[i].window.event == SDL_WINDOWEVENT_EXPOSED)
            return true;
    return false;
}

ScreenReading readScreen(AppWindow* window)
{
    ScreenReading reading;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window->sdlWindow.get(), &info) || info.subsystem != SDL_SYSWM_X11)
        return reading;
    Display* display = info.info.x11.display;
    // Every event the server has sent by now reaches SDL's queue.
    XSync(display, False);
    if (exposurePending(window->id))
        return reading;
    const int w = window->logicalWidth;
    const int h = window->logicalHeight;
    auto* previous = XSetErrorHandler(ignoreXErrors);
    XImage* image = XGetImage(display, info.info.x11.window, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h),
                              AllPlanes, ZPixmap);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (!image)
        return reading;
    reading.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const bool xrgb = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 &&
                      image->blue_mask == 0xFF && image->byte_order == LSBFirst;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + static_cast<std::ptrdiff_t>(y) *
                                                                                   image->bytes_per_line);
        for (int x = 0; x < w; ++x) {
            const auto pixel = xrgb ? row[x] : static_cast<std::uint32_t>(XGetPixel(image, x, y));
            reading.pixels[static_cast<std::size_t>(y) * w + x] = 0xFF000000u | (pixel & 0xFFFFFFu);
        }
    }
    XDestroyImage(image);
    reading.taken = true;
    return reading;
}

} // namespace

std::string screenDifference(AppWindow* window)
{
    const ScreenReading screen = readScreen(window);
    if (!screen.taken)
        return {};
    return frameDifference(window, screen.pixels, readWindowPixels(window), "on the screen", "in the renderer");
}
