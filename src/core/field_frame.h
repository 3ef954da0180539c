#pragma once
// The border of a field (a text field, a list, a combo or spin box, a grid) in the
// scheme's style, drawn over what the field drew inside it.
#include <SDL.h>

class GuiScheme;

// classic: the border the field has in the classic scheme (transparent: none); border:
// the one it has in the others, flat or with rounded corners, outside them the backdrop.
void drawFieldFrame(SDL_Renderer* renderer, const GuiScheme& scheme, const SDL_Rect& bounds, SDL_Color classic,
                    SDL_Color border, SDL_Color backdrop);
