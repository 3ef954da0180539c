#pragma once
// What kind of rasterizer stands behind a renderer: the window's drawing strategy
// depends on it.
#include <SDL.h>

// SDL's own software renderer: it draws into the window's surface, which keeps its
// pixels from one present to the next.
bool isSoftwareRenderer(SDL_Renderer* renderer);
// An OpenGL renderer whose driver rasterizes on the CPU (Mesa's llvmpipe, softpipe or
// swrast): every extra pass through a render target costs it a round of its threads.
bool isOpenGlOnCpu(SDL_Renderer* renderer);
// The same decision from the driver's GL_RENDERER string.
bool namesCpuRasterizer(const char* glRenderer);
