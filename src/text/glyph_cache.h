#pragma once
// What FreeType gives for the glyphs of a face at its current size (glyph indexes,
// advances, rendered bitmaps, kerning), kept with the face so that layout and drawing
// load and render each glyph only once, and the glyph textures made from those
// bitmaps, kept per renderer in atlas textures (so that a line of glyphs is drawn from
// one texture). With the cache switched off every request goes to FreeType again and
// every glyph gets a texture of its own for one drawing, which is what the benchmark
// compares with.
//
// A character the face lacks is taken from the first fallback face that has it (see
// FallbackFonts), at the face's size: find says which face draws it.
#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct GlyphImage {
    bool loaded = false; // loading and rendering succeeded
    int advance = 0;     // pixels
    int bitmapLeft = 0;
    int bitmapTop = 0;
    int width = 0;
    int rows = 0;
    bool grey = false;                   // an 8-bit grey bitmap
    std::vector<unsigned char> coverage; // rows × width, no padding
};

// Where a glyph's bitmap is drawn from.
struct GlyphSprite {
    SDL_Texture* texture = nullptr; // none: nothing to draw
    SDL_Rect source{0, 0, 0, 0};
    bool release = false; // the texture is the caller's, for deferTextureRelease after use
};

struct GlyphSizeCache;
struct GlyphAtlas;
class GlyphSource;

// A glyph and the source of the face that has it.
struct FoundGlyph {
    GlyphSource* source;
    FT_UInt index; // 0: no face has the character, the face's missing-glyph box
};

// The glyphs of one face at the size it has when the source is made. A source is
// short-lived: one layout pass or one drawing.
class GlyphSource {
public:
    explicit GlyphSource(FT_Face face);

    FT_Face face() const { return face_; }
    bool hasKerning() const;
    // The face's own glyph index; 0 when it lacks the character.
    FT_UInt charIndex(char32_t codePoint);
    // The glyph of the face, or of the fallback face that has the character.
    FoundGlyph find(char32_t codePoint);
    // The rendered glyph; the reference stays valid until the next call of image.
    const GlyphImage& image(FT_UInt glyphIndex);
    // Default kerning between two glyphs, whole pixels.
    int kerningX(FT_UInt left, FT_UInt right);
    // The bitmap of image (the glyph's own, from image) as blended pixels of colour
    // (shade, shade, shade) with the coverage as alpha; no texture for an empty or
    // non-grey bitmap.
    GlyphSprite sprite(SDL_Renderer* renderer, FT_UInt glyphIndex, const GlyphImage& image, Uint8 shade);

private:
    FT_Face face_;
    GlyphSizeCache* cache_; // none: every request goes to FreeType
    GlyphAtlas* atlas_ = nullptr;
    SDL_Renderer* rendererOfAtlas_ = nullptr;
    GlyphImage scratch_;
    std::vector<std::unique_ptr<GlyphSource>> fallbacks_; // opened by find, one per fallback face
};

void setGlyphCacheEnabled(bool enabled);
bool glyphCacheEnabled();

// Destroys the glyph textures kept for a renderer; called before the renderer goes.
void dropGlyphTextures(SDL_Renderer* renderer);
// Glyph bitmaps kept as textures for the renderer, and the textures holding them.
std::size_t cachedGlyphSpriteCount(SDL_Renderer* renderer);
std::size_t cachedGlyphTextureCount(SDL_Renderer* renderer);
