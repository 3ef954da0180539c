#pragma once
// Caches above the engine that keep textures of a renderer (glyph atlases, shared
// icons) register a release function here; a window calls them all before its
// renderer goes, so the engine needs to know none of them.
#include <SDL.h>

using RendererReleaseHook = void (*)(SDL_Renderer* renderer);

// Registering the same function again has no effect.
void addRendererReleaseHook(RendererReleaseHook hook);
void runRendererReleaseHooks(SDL_Renderer* renderer);
