#include "engine/renderer_choice.h"

#include "engine/renderer_kind.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

RenderRequest renderRequestFrom(const char* value)
{
    if (value && std::strcmp(value, "software") == 0)
        return RenderRequest::Software;
    if (value && std::strcmp(value, "accelerated") == 0)
        return RenderRequest::Accelerated;
    return RenderRequest::Automatic;
}

SdlRendererPtr createSoftwareRenderer(SDL_Window* window)
{
    // On some drivers SDL would otherwise keep the window's surface in a texture of an
    // accelerated renderer and copy all of it at every update.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // By index: SDL_RENDER_DRIVER would win over the flags.
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0)
            return SdlRendererPtr(SDL_CreateRenderer(window, i, SDL_RENDERER_SOFTWARE));
    }
    return SdlRendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

SdlRendererPtr RendererChoice::createFor(SDL_Window* window)
{
    const RenderRequest request = renderRequestFrom(std::getenv("TAMSEL_RENDERER"));
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool driverNamed = named && *named;
    // Under Wine the accelerated renderers are unreliable.
    if (request == RenderRequest::Software || std::getenv("WINEUSERNAME"))
        return createSoftwareRenderer(window);
    const bool lookAgain = request == RenderRequest::Accelerated || driverNamed;
    if (found == Accelerated::Untried || found == Accelerated::OnGpu || lookAgain) {
        SdlRendererPtr accelerated(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
        if (!accelerated)
            found = Accelerated::Missing;
        else if (found == Accelerated::Untried)
            found = isOpenGlOnCpu(accelerated.get()) ? Accelerated::OnCpu : Accelerated::OnGpu;
        // A CPU rasterizer copies the whole kept frame at every present; the software
        // renderer hands over only what changed.
        if (accelerated && (found != Accelerated::OnCpu || lookAgain))
            return accelerated;
    }
    if (found == Accelerated::Missing && !fallbackTold) {
        std::fprintf(stderr, "Kein beschleunigter Renderer verfügbar (%s), weiter mit dem Software-Renderer\n",
                     SDL_GetError());
        std::fflush(stderr);
        fallbackTold = true;
    }
    return createSoftwareRenderer(window);
}
