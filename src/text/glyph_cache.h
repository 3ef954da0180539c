#pragma once
// What FreeType gives for the glyphs of a face at its current size (glyph indexes,
// advances, rendered bitmaps, kerning), kept with the face so that layout and drawing
// load and render each glyph only once, and the glyph textures made from those
// bitmaps, kept per renderer. With the cache switched off every request goes to
// FreeType again and every texture is new, which is what the benchmark compares with.
#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <cstdint>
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

struct GlyphSizeCache;

// The glyphs of one face at the size it has when the source is made. A source is
// short-lived: one layout pass or one drawing.
class GlyphSource {
public:
    explicit GlyphSource(FT_Face face);

    FT_Face face() const { return face_; }
    bool hasKerning() const;
    FT_UInt charIndex(char32_t codePoint);
    // The rendered glyph; the reference stays valid until the next call of image.
    const GlyphImage& image(FT_UInt glyphIndex);
    // Default kerning between two glyphs, whole pixels.
    int kerningX(FT_UInt left, FT_UInt right);
    // The glyph's bitmap as a blended texture of colour (shade, shade, shade) with the
    // coverage as alpha; nullptr for an empty or non-grey bitmap. When release is set
    // the texture is the caller's, to be handed to deferTextureRelease after use.
    SDL_Texture* texture(SDL_Renderer* renderer, FT_UInt glyphIndex, Uint8 shade, bool& release);

private:
    FT_Face face_;
    GlyphSizeCache* cache_; // none: every request goes to FreeType
    std::unordered_map<std::uint64_t, SDL_Texture*>* rendererTextures_ = nullptr;
    SDL_Renderer* rendererOfTextures_ = nullptr;
    GlyphImage scratch_;
};

void setGlyphCacheEnabled(bool enabled);
bool glyphCacheEnabled();

// Destroys the glyph textures kept for a renderer; called before the renderer goes.
void dropGlyphTextures(SDL_Renderer* renderer);
std::size_t cachedGlyphTextureCount(SDL_Renderer* renderer);
