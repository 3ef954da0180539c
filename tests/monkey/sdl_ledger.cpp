/*
 * Keeps one process-wide ledger up to date from inside the calls the linker redirects here. A
 * __wrap_ function takes the place of the SDL function, calls the original through its __real_
 * name and enters or removes the handle. Both ways of making a texture pass through counted, and
 * both ways of losing one through forget, so the byte total moves with the map. The clock is
 * separate state that shares only the redirection.
 */
#include "sdl_ledger.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// Empty means real time; a value of 0 is still a set clock.
std::optional<Uint32> monkeyClock;

SDL_Texture* counted(SDL_Renderer* renderer, SDL_Texture* texture)
{
    // A failed creation passes through as null and leaves the ledger untouched.
    if (!texture)
        return nullptr;
    Uint32 format = 0;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, &format, nullptr, &w, &h);
    // A 4 by 4 RGBA8888 texture counts 64 bytes; the figure comes from size and format, not from
    // what the driver really takes.
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * SDL_BYTESPERPIXEL(format);
    SdlLedger& ledger = sdlLedger();
    ledger.liveTextures[texture] = {renderer, bytes};
    ledger.liveTextureBytes += bytes;
    ++ledger.texturesCreated;
    return texture;
}

// Takes the bytes off before erasing, since the entry that holds them goes with the iterator.
void forget(SdlLedger& ledger, std::unordered_map<SDL_Texture*, SdlLedger::Texture>::iterator it)
{
    ledger.liveTextureBytes -= it->second.bytes;
    ledger.liveTextures.erase(it);
}

} // namespace

SdlLedger& sdlLedger()
{
    static SdlLedger ledger;
    return ledger;
}

std::size_t SdlLedger::liveTexturesOf(SDL_Renderer* renderer) const
{
    return static_cast<std::size_t>(
        std::count_if(liveTextures.begin(), liveTextures.end(),
                      [renderer](const auto& entry) { return entry.second.renderer == renderer; }));
}

void setMonkeyClock(Uint32 ticks) { monkeyClock = ticks; }
void releaseMonkeyClock() { monkeyClock.reset(); }

extern "C" {

// The linker binds these to SDL's own functions; C linkage keeps the names exactly as --wrap
// spells them.
SDL_Texture* __real_SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h);
SDL_Texture* __real_SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
void __real_SDL_DestroyTexture(SDL_Texture* texture);
SDL_Renderer* __real_SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags);
void __real_SDL_DestroyRenderer(SDL_Renderer* renderer);
SDL_Window* __real_SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags);
void __real_SDL_DestroyWindow(SDL_Window* window);
Uint32 __real_SDL_GetTicks(void);
Uint64 __real_SDL_GetTicks64(void);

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
    SdlLedger& ledger = sdlLedger();
    // Null or a texture not on the ledger goes on to SDL uncounted.
    if (auto it = ledger.liveTextures.find(texture); it != ledger.liveTextures.end()) {
        forget(ledger, it);
        ++ledger.texturesDestroyed;
    }
    __real_SDL_DestroyTexture(texture);
}

SDL_Renderer* __wrap_SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags)
{
    SDL_Renderer* renderer = __real_SDL_CreateRenderer(window, index, flags);
    if (renderer)
        sdlLedger().liveRenderers.insert(renderer);
    return renderer;
}

// SDL destroys what is left of a renderer's textures with it.
void __wrap_SDL_DestroyRenderer(SDL_Renderer* renderer)
{
    SdlLedger& ledger = sdlLedger();
    for (auto it = ledger.liveTextures.begin(); it != ledger.liveTextures.end();) {
        // Taken first because forget erases the entry and with it the iterator; an unordered_map
        // leaves the others valid.
        const auto next = std::next(it);
        if (it->second.renderer == renderer) {
            forget(ledger, it);
            ++ledger.texturesLeftToRenderer;
        }
        it = next;
    }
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
    // Removed while the handle is still valid; erasing one that isn't there does nothing.
    sdlLedger().liveWindows.erase(window);
    __real_SDL_DestroyWindow(window);
}

Uint32 __wrap_SDL_GetTicks(void) { return monkeyClock ? *monkeyClock : __real_SDL_GetTicks(); }
Uint64 __wrap_SDL_GetTicks64(void) { return monkeyClock ? *monkeyClock : __real_SDL_GetTicks64(); }

} // extern "C"
