#pragma once
// The combo box's arrow: a 9 × 9 white downward triangle on a transparent ground, tinted
// when drawn, made into a texture the first time a renderer draws it and kept until the
// renderer's window closes.
#include "engine/sdl_handles.h"

#include <SDL.h>

#include <unordered_map>

struct ComboArrow {
    SdlTexturePtr texture; // none when loading failed; not tried again
    int width = 0;
    int height = 0;
};

// Every renderer's arrow, one entry per renderer that has drawn a combo box.
std::unordered_map<SDL_Renderer*, ComboArrow>& comboArrowCache();
// The renderer's arrow, loaded on its first request.
const ComboArrow& comboArrow(SDL_Renderer* renderer);
// Destroys the renderer's arrow texture and forgets the entry.
void releaseComboArrow(SDL_Renderer* renderer);
