#include "sdl_ledger.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<Uint32> monkeyClock;

} // namespace

SdlLedger& sdlLedger()
{
    static SdlLedger ledger;
    return ledger;
}

std::size_t SdlLedger::liveTexturesOf(SDL_Renderer* renderer) const
{
    return static_cast<std::size_t>(std::count_if(liveTextures.begin(), liveTextures.end(),
                                                  [renderer](const auto& entry) { return entry.second == renderer; }));
}

void setMonkeyClock(Uint32 ticks) { monkeyClock = ticks; }
void releaseMonkeyClock() { monkeyClock.reset(); }

extern "C" {

SDL_Texture* __real_SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h);
SDL_Texture* __real_SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
void __real_SDL_DestroyTexture(SDL_Texture* texture);
SDL_Renderer* __real_SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags);
void __real_SDL_DestroyRenderer(SDL_Renderer* renderer);
SDL_Window* __real_SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags);
void __real_SDL_DestroyWindow(SDL_Window* window);
Uint32 __real_SDL_GetTicks(void);
Uint64 __real_SDL_GetTicks64(void);

static SDL_Texture* counted(SDL_Renderer* renderer, SDL_Texture* texture)
{
    if (texture) {
        sdlLedger().liveTextures[texture] = renderer;
        ++sdlLedger().texturesCreated;
    }
    return texture;
}

SDL_Texture* __wrap_SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h)
{
    return counted(renderer, __real_SDL_CreateTexture(renderer, format, access, w, h));
}

SDL_Texture* __wrap_SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface)
{
    return counted(renderer, __real_SDL_CreateTextureFromSurface(renderer, surface));
}

void __wrap_SDL_DestroyTexture(SDL_Texture* texture)
{
    if (sdlLedger().liveTextures.erase(texture) > 0)
        ++sdlLedger().texturesDestroyed;
    __real_SDL_DestroyTexture(texture);
}

SDL_Renderer* __wrap_SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags)
{
    SDL_Renderer* renderer = __real_SDL_CreateRenderer(window, index, flags);
    if (renderer)
        sdlLedger().liveRenderers.insert(renderer);
    return renderer;
}

void __wrap_SDL_DestroyRenderer(SDL_Renderer* renderer)
{
    SdlLedger& ledger = sdlLedger();
    ledger.texturesLeftToRenderer +=
        std::erase_if(ledger.liveTextures, [renderer](const auto& entry) { return entry.second == renderer; });
    ledger.liveRenderers.erase(renderer);
    __real_SDL_DestroyRenderer(renderer);
}

SDL_Window* __wrap_SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags)
{
    SDL_Window* window = __real_SDL_CreateWindow(title, x, y, w, h, flags);
    if (window)
        sdlLedger().liveWindows.insert(window);
    return window;
}

void __wrap_SDL_DestroyWindow(SDL_Window* window)
{
    sdlLedger().liveWindows.erase(window);
    __real_SDL_DestroyWindow(window);
}

Uint32 __wrap_SDL_GetTicks(void) { return monkeyClock ? *monkeyClock : __real_SDL_GetTicks(); }
Uint64 __wrap_SDL_GetTicks64(void) { return monkeyClock ? *monkeyClock : __real_SDL_GetTicks64(); }

} // extern "C"
