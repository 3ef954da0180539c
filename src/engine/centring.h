#pragma once
// The arithmetic of centring a dialog over the main window: centred on it, then kept
// inside the usable display bounds when they are known (positive size).
#include <SDL.h>

SDL_Point centredOver(const SDL_Rect& mainRect, const SDL_Rect& displayBounds, int width, int height);
bool isCentredRequest(int position);
