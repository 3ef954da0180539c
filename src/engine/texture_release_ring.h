#pragma once
// Deferred texture release: textures replaced while a frame is drawn are destroyed
// two presented frames later, never while the renderer may still use them.
#include <SDL.h>

#include <array>
#include <unordered_map>
#include <vector>

struct TextureReleaseRing {
    int count = 3;
    std::array<std::vector<SDL_Texture*>, 3> lists;
    int current = 0;
};

extern std::unordered_map<SDL_Renderer*, TextureReleaseRing> textureReleaseRings;

void deferTextureRelease(SDL_Renderer* renderer, SDL_Texture* texture);
// Called once per frame for each window, after its onFrame.
void advanceTextureReleaseRing(SDL_Renderer* renderer);
void releaseRendererTextures(SDL_Renderer* renderer);
void releaseAllTextureRings();
