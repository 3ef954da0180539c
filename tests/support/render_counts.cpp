// Interposes the library entry points that render text and glyphs and make and destroy
// textures, and counts their calls.
#include "support/render_counts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <dlfcn.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <cstdio>
#include <cstdlib>

namespace {

// Nothing here resets the totals, so the cost of a step is the difference between a copy taken
// before it and one taken after.
RenderCounts counts;
// FreeType calls itself through its exported names; only the outermost call counts.
thread_local int freetypeDepth = 0;

// RTLD_NEXT looks behind the object holding this code and so finds the library's function; an
// ordinary lookup could return the wrapper itself, which would then call itself forever.
template <typename Function>
Function next(const char* name)
{
    static_assert(sizeof(Function) == sizeof(void*));
    void* symbol = dlsym(RTLD_NEXT, name);
    if (!symbol) {
        // A wrapper without its real function has nothing to call, so the program stops here with
        // the missing name.
        std::fprintf(stderr, "no %s to count\n", name);
        std::abort();
    }
    return reinterpret_cast<Function>(symbol);
}

// Scope guard around one FreeType call. FT_Load_Glyph with FT_LOAD_RENDER enters at depth 0 and
// counts one; an FT_Render_Glyph nested in it arrives at depth 1 and adds none. A load without
// that flag raises the depth too, so a rendering nested in it is not counted.
struct FreetypeCall {
    explicit FreetypeCall(bool rasterises)
    {
        if (rasterises && freetypeDepth == 0)
            ++counts.glyphRenders;
        ++freetypeDepth;
    }
    ~FreetypeCall() { --freetypeDepth; }
};

} // namespace

extern "C" {

SDL_Surface* TTF_RenderUTF8_Blended(TTF_Font* font, const char* text, SDL_Color fg)
{
    // Looked up on the first call and kept for the later ones.
    static auto real = next<SDL_Surface* (*)(TTF_Font*, const char*, SDL_Color)>("TTF_RenderUTF8_Blended");
    ++counts.ttfRenders;
    return real(font, text, fg);
}

FT_Error FT_Load_Glyph(FT_Face face, FT_UInt glyphIndex, FT_Int32 flags)
{
    static auto real = next<FT_Error (*)(FT_Face, FT_UInt, FT_Int32)>("FT_Load_Glyph");
    // The guard must have a name: it has to live until the real call has returned, or nested calls
    // would look like outermost ones.
    FreetypeCall call((flags & FT_LOAD_RENDER) != 0);
    return real(face, glyphIndex, flags);
}

FT_Error FT_Render_Glyph(FT_GlyphSlot slot, FT_Render_Mode mode)
{
    static auto real = next<FT_Error (*)(FT_GlyphSlot, FT_Render_Mode)>("FT_Render_Glyph");
    FreetypeCall call(true);
    return real(slot, mode);
}

FT_Error FT_Glyph_To_Bitmap(FT_Glyph* glyph, FT_Render_Mode mode, const FT_Vector* origin, FT_Bool destroy)
{
    static auto real = next<FT_Error (*)(FT_Glyph*, FT_Render_Mode, const FT_Vector*, FT_Bool)>("FT_Glyph_To_Bitmap");
    FreetypeCall call(true);
    return real(glyph, mode, origin, destroy);
}

SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h)
{
    static auto real = next<SDL_Texture* (*)(SDL_Renderer*, Uint32, int, int, int)>("SDL_CreateTexture");
    SDL_Texture* texture = real(renderer, format, access, w, h);
    // A failed creation adds 0, so the created and destroyed totals stay comparable.
    counts.texturesCreated += texture != nullptr;
    return texture;
}

SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface)
{
    static auto real = next<SDL_Texture* (*)(SDL_Renderer*, SDL_Surface*)>("SDL_CreateTextureFromSurface");
    SDL_Texture* texture = real(renderer, surface);
    counts.texturesCreated += texture != nullptr;
    return texture;
}

void SDL_DestroyTexture(SDL_Texture* texture)
{
    static auto real = next<void (*)(SDL_Texture*)>("SDL_DestroyTexture");
    // Destroying null is passed on but not counted.
    counts.texturesDestroyed += texture != nullptr;
    real(texture);
}

} // extern "C"

RenderCounts renderCounts() { return counts; }
