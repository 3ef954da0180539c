/*
 * Gives C objects a single owner whose release function is chosen at compile time by the pointer's
 * type. The handles are never asked to release null, as std::unique_ptr skips it. Members die in
 * reverse order of declaration, so a class such as AppWindow must declare its window before the
 * renderer and the renderer before the texture.
 */
#pragma once
// Owning handles for the C libraries' objects: std::unique_ptr with one deleter
// that knows how each kind is released.
#include <SDL.h>
#include <SDL_ttf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

struct HandleDeleter {
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
    // Must run before TTF_Quit.
    void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
    // Drops one reference; a cairo context still drawing on the surface keeps it alive.
    void operator()(cairo_surface_t* p) const { cairo_surface_destroy(p); }
    void operator()(cairo_t* p) const { cairo_destroy(p); }
    // FT_Done_FreeType destroys the faces left in its library, so a face handle must go before the
    // library does.
    void operator()(FT_Face p) const { FT_Done_Face(p); }
    void operator()(SDL_RWops* p) const { SDL_RWclose(p); }
};

using SdlWindowPtr = std::unique_ptr<SDL_Window, HandleDeleter>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, HandleDeleter>;
using SdlTexturePtr = std::unique_ptr<SDL_Texture, HandleDeleter>;
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, HandleDeleter>;
using TtfFontPtr = std::unique_ptr<TTF_Font, HandleDeleter>;
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, HandleDeleter>;
using CairoContextPtr = std::unique_ptr<cairo_t, HandleDeleter>;
using FtFacePtr = std::unique_ptr<FT_FaceRec_, HandleDeleter>;
using SdlStreamPtr = std::unique_ptr<SDL_RWops, HandleDeleter>;
