#include "lists/combo_arrow.h"

#include "engine/renderer_release.h"

#include <SDL_image.h>

namespace {

const char* const arrowXpm[] = {
    "9 9 2 1",   ". c None",  "# c #FFFFFF", ".........", "#########", ".#######.",
    "..#####..", "...###...", "....#....",   ".........", ".........", ".........",
};

ComboArrow loadArrow(SDL_Renderer* renderer)
{
    ComboArrow arrow;
    // The reader does not write to the rows; its signature is older than const.
    const SdlSurfacePtr surface(IMG_ReadXPMFromArray(const_cast<char**>(arrowXpm)));
    if (!surface) {
        SDL_Log("IMG_ReadXPMFromArray failed: %s", IMG_GetError());
        return arrow;
    }
    arrow.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!arrow.texture) {
        SDL_Log("SDL_CreateTextureFromSurface failed: %s", SDL_GetError());
        return arrow;
    }
    SDL_SetTextureBlendMode(arrow.texture.get(), SDL_BLENDMODE_BLEND);
    arrow.width = surface->w;
    arrow.height = surface->h;
    return arrow;
}

} // namespace

std::unordered_map<SDL_Renderer*, ComboArrow>& comboArrowCache()
{
    // Never destroyed, so no texture goes after SDL has shut down; windows release their own.
    static auto* cache = new std::unordered_map<SDL_Renderer*, ComboArrow>;
    return *cache;
}

const ComboArrow& comboArrow(SDL_Renderer* renderer)
{
    auto& cache = comboArrowCache();
    if (auto found = cache.find(renderer); found != cache.end())
        return found->second;
    addRendererReleaseHook(releaseComboArrow);
    return cache.emplace(renderer, loadArrow(renderer)).first->second;
}

void releaseComboArrow(SDL_Renderer* renderer) { comboArrowCache().erase(renderer); }
