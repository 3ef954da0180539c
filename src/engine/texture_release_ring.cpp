/*
 * Parks replaced textures in a ring of three lists per renderer and destroys a list when the ring
 * comes round to it again. A texture parked in list 0 survives the advances to 1 and 2 and is
 * destroyed by the third, which returns to 0.
 */
#include "engine/texture_release_ring.h"

std::unordered_map<SDL_Renderer*, TextureReleaseRing> textureReleaseRings;

namespace {

void destroyAll(std::vector<SDL_Texture*>& list)
{
    for (SDL_Texture* t : list)
        SDL_DestroyTexture(t);
    list.clear();
}

} // namespace

void deferTextureRelease(SDL_Renderer* renderer, SDL_Texture* texture)
{
    if (!renderer || !texture)
        return;
    // Creates the ring on a renderer's first deferred texture.
    TextureReleaseRing& ring = textureReleaseRings[renderer];
    ring.lists[ring.current].push_back(texture);
}

void advanceTextureReleaseRing(SDL_Renderer* renderer)
{
    auto it = textureReleaseRings.find(renderer);
    if (it == textureReleaseRings.end())
        return;
    TextureReleaseRing& ring = it->second;
    ring.current = (ring.current + 1) % ring.count;
    destroyAll(ring.lists[ring.current]);
}

// Must run while the renderer is alive, since SDL destroys a renderer's textures along with it.
// Erasing the entry also keeps a later renderer at the same address from inheriting the ring.
void releaseRendererTextures(SDL_Renderer* renderer)
{
    auto it = textureReleaseRings.find(renderer);
    if (it == textureReleaseRings.end())
        return;
    for (auto& list : it->second.lists)
        destroyAll(list);
    textureReleaseRings.erase(it);
}

void releaseAllTextureRings()
{
    for (auto& [renderer, ring] : textureReleaseRings)
        for (auto& list : ring.lists)
            destroyAll(list);
    textureReleaseRings.clear();
}
