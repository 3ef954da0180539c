// Glyph cache: the per-face store lives in the face's generic slot, so FreeType frees it
// together with the face (FT_Done_Face, FT_Done_FreeType) and a later face at the same
// address starts empty.
//
// [SECTION] Atlas textures
// [SECTION] Per-face store
// [SECTION] Loading from FreeType
// [SECTION] GlyphSource
// [SECTION] Textures
#include "text/glyph_cache.h"

#include "engine/fallback_fonts.h"
#include "engine/renderer_release.h"
#include "engine/sdl_handles.h"
#include "engine/texture_release_ring.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>

// ---------------------------------------------------------------------------
// [SECTION] Atlas textures

// The glyph textures of one face size on one renderer: pages filled shelf by shelf,
// with a transparent pixel between glyphs.
struct GlyphAtlas {
    static constexpr int pageSize = 512;
    // shelfX and shelfY are where the next glyph goes; shelfHeight is the tallest glyph on the
    // open shelf, gap included, and so the distance to the next shelf.
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfX = 0;
        int shelfY = 0;
        int shelfHeight = 0;
    };
    std::vector<Page> pages;
    std::vector<SDL_Texture*> singles; // glyphs larger than a page
    // Keyed by glyph index and shade; the sprites only point at textures held in pages and
    // singles.
    std::unordered_map<std::uint64_t, GlyphSprite> sprites;

    std::vector<SDL_Texture*> textures() const
    {
        std::vector<SDL_Texture*> all = singles;
        for (const Page& page : pages)
            all.push_back(page.texture);
        return all;
    }
};

// ---------------------------------------------------------------------------
// [SECTION] Per-face store

struct GlyphSizeCache {
    // These five values identify a size in sizeCacheOf. The scales separate sizes that round to
    // the same ppem, and the charmap counts because it decides which glyph index a code point
    // yields.
    FT_UShort xPpem = 0;
    FT_UShort yPpem = 0;
    FT_Fixed xScale = 0;
    FT_Fixed yScale = 0;
    FT_Int charmap = -1;

    // Zero cannot mark an entry not yet looked up, since it is FreeType's answer for a missing
    // character and is cached like other answers.
    static constexpr FT_UInt unknownIndex = ~FT_UInt{0};
    std::vector<FT_UInt> basicIndex; // code points below 0x10000
    std::unordered_map<char32_t, FT_UInt> otherIndex;
    std::vector<std::int32_t> imageSlot; // by glyph index, -1 until loaded
    // GlyphSource::image hands out references to these elements. Appending to a deque leaves them
    // valid, whereas a growing vector would move them.
    std::deque<GlyphImage> images;
    std::unordered_map<std::uint64_t, int> kerning;
    // A GlyphSource keeps a pointer to its atlas, which holds because an unordered_map does not
    // move its values when it grows.
    std::unordered_map<SDL_Renderer*, GlyphAtlas> atlases;

    // Covers a face that goes before its renderer. An atlas already erased by dropGlyphTextures is
    // no longer in the map, so its textures are not released a second time.
    ~GlyphSizeCache()
    {
        for (auto& [renderer, atlas] : atlases)
            for (SDL_Texture* texture : atlas.textures())
                deferTextureRelease(renderer, texture);
    }
};

namespace {

bool cacheEnabled = true;

struct FaceCache {
    // Held by pointer so that the GlyphSizeCache a GlyphSource uses stays in place when another
    // size is added.
    std::vector<std::unique_ptr<GlyphSizeCache>> sizes;
};

// Every face store alive, so that a renderer's textures can be found when it goes.
std::vector<FaceCache*> liveFaceCaches;

// FreeType calls this while destroying the face. Its address also serves as the mark by which
// faceCacheOf recognises its own slot.
void finalizeFace(void* object)
{
    auto face = static_cast<FT_Face>(object);
    auto* cache = static_cast<FaceCache*>(face->generic.data);
    face->generic.data = nullptr;
    face->generic.finalizer = nullptr;
    // Must leave the list before being deleted, or dropGlyphTextures and the counters would walk a
    // freed store.
    liveFaceCaches.erase(std::remove(liveFaceCaches.begin(), liveFaceCaches.end(), cache), liveFaceCaches.end());
    delete cache;
}

FaceCache* faceCacheOf(FT_Face face)
{
    if (face->generic.finalizer == finalizeFace)
        return static_cast<FaceCache*>(face->generic.data);
    if (face->generic.finalizer || face->generic.data)
        return nullptr; // the slot is someone else's
    auto* cache = new FaceCache;
    face->generic.data = cache;
    face->generic.finalizer = finalizeFace;
    liveFaceCaches.push_back(cache);
    return cache;
}

// Finds the store for the face's current size and charmap, or creates it. A null result, from a
// face without a size or with a foreign generic slot, makes GlyphSource work uncached.
GlyphSizeCache* sizeCacheOf(FT_Face face)
{
    if (!face || !face->size)
        return nullptr;
    FaceCache* faceCache = faceCacheOf(face);
    if (!faceCache)
        return nullptr;
    const FT_Size_Metrics& m = face->size->metrics;
    const FT_Int charmap = face->charmap ? FT_Get_Charmap_Index(face->charmap) : -1;
    for (auto& size : faceCache->sizes)
        if (size->xPpem == m.x_ppem && size->yPpem == m.y_ppem && size->xScale == m.x_scale &&
            size->yScale == m.y_scale && size->charmap == charmap)
            return size.get();
    auto size = std::make_unique<GlyphSizeCache>();
    size->xPpem = m.x_ppem;
    size->yPpem = m.y_ppem;
    size->xScale = m.x_scale;
    size->yScale = m.y_scale;
    size->charmap = charmap;
    size->basicIndex.assign(0x10000, GlyphSizeCache::unknownIndex);
    // num_glyphs is signed, hence the clamp to 0. Indices beyond this table are served by the
    // scratch image in GlyphSource::image.
    size->imageSlot.assign(static_cast<std::size_t>(std::max<FT_Long>(face->num_glyphs, 0)), -1);
    faceCache->sizes.push_back(std::move(size));
    return faceCache->sizes.back().get();
}

// ---------------------------------------------------------------------------
// [SECTION] Loading from FreeType

void loadImage(FT_Face face, FT_UInt glyphIndex, GlyphImage& out)
{
    // Everything is reset first because the scratch image is reused; a failed load must not show
    // the previous glyph's values.
    out.loaded = false;
    out.advance = out.bitmapLeft = out.bitmapTop = out.width = out.rows = 0;
    out.grey = false;
    out.coverage.clear();
    if (!face || FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER) != 0)
        return;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.loaded = true;
    // The advance is in 26.6 fixed point, so the shift drops the fraction: 704 gives 11 pixels,
    // 700 gives 10.
    out.advance = static_cast<int>(slot->advance.x >> 6);
    out.bitmapLeft = slot->bitmap_left;
    out.bitmapTop = slot->bitmap_top;
    out.width = static_cast<int>(bitmap.width);
    out.rows = static_cast<int>(bitmap.rows);
    out.grey = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
    // Other pixel modes and blank glyphs keep their metrics, so text still advances, but get no
    // coverage and hence no sprite.
    if (!out.grey || out.width == 0 || out.rows == 0 || !bitmap.buffer)
        return;
    // Packed without row padding, one byte per pixel; glyphSurface relies on this when it finds a
    // row at row * width.
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.rows));
    for (int row = 0; row < out.rows; ++row) {
        // A negative pitch means the rows are stored bottom-up.
        const int sourceRow = bitmap.pitch >= 0 ? row : out.rows - 1 - row;
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(sourceRow) * std::abs(bitmap.pitch);
        std::memcpy(&out.coverage[static_cast<std::size_t>(row) * out.width], source,
                    static_cast<std::size_t>(out.width));
    }
}

// Default mode gives grid-fitted 26.6 values, so -64 becomes -1 pixel. A failed query counts as no
// kerning.
int loadKerning(FT_Face face, FT_UInt left, FT_UInt right)
{
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(face, left, right, FT_KERNING_DEFAULT, &delta) != 0)
        return 0;
    return static_cast<int>(delta.x >> 6);
}

// Bakes the shade into red, green and blue and puts the coverage in alpha. The image must have
// coverage, which sprite checks before coming here.
SdlSurfacePtr glyphSurface(const GlyphImage& image, Uint8 shade)
{
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.rows, 32, SDL_PIXELFORMAT_ABGR8888));
    if (!surface)
        return nullptr;
    // As a 32-bit value this format has red in the lowest byte and alpha in the highest: shade
    // 0x40 with coverage 0x80 makes 0x80404040.
    const Uint32 colour =
        static_cast<Uint32>(shade) | static_cast<Uint32>(shade) << 8 | static_cast<Uint32>(shade) << 16;
    for (int row = 0; row < image.rows; ++row) {
        // The pitch counts bytes and may exceed the width, so the row is found in bytes before the
        // cast.
        auto* pixels = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + row * surface->pitch);
        const unsigned char* alpha = &image.coverage[static_cast<std::size_t>(row) * image.width];
        for (int col = 0; col < image.width; ++col)
            pixels[col] = colour | static_cast<Uint32>(alpha[col]) << 24;
    }
    return surface;
}

SDL_Texture* makeTexture(SDL_Renderer* renderer, const GlyphImage& image, Uint8 shade)
{
    SdlSurfacePtr surface = glyphSurface(image, shade);
    return surface ? SDL_CreateTextureFromSurface(renderer, surface.get()) : nullptr;
}

// A transparent page made the way a single glyph's texture is made, so that it gets
// the same texture format and blend mode, and so the same pixels on the screen.
SDL_Texture* makePage(SDL_Renderer* renderer)
{
    SdlSurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, GlyphAtlas::pageSize, GlyphAtlas::pageSize, 32, SDL_PIXELFORMAT_ABGR8888));
    if (!surface)
        return nullptr;
    SDL_FillRect(surface.get(), nullptr, 0);
    return SDL_CreateTextureFromSurface(renderer, surface.get());
}

bool uploadToPage(SDL_Texture* page, const SDL_Rect& where, const GlyphImage& image, Uint8 shade)
{
    // SDL chose the page's format for the renderer, and SDL_UpdateTexture expects pixels in that
    // format, so the surface is converted first.
    Uint32 format = 0;
    if (SDL_QueryTexture(page, &format, nullptr, nullptr, nullptr) != 0)
        return false;
    SdlSurfacePtr surface = glyphSurface(image, shade);
    if (!surface)
        return false;
    // Buffer and pitch reckon four bytes per pixel, so the page needs a 32-bit format.
    std::vector<Uint32> converted(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.rows));
    if (SDL_ConvertPixels(image.width, image.rows, SDL_PIXELFORMAT_ABGR8888, surface->pixels, surface->pitch, format,
                          converted.data(), image.width * 4) != 0)
        return false;
    return SDL_UpdateTexture(page, &where, converted.data(), image.width * 4) == 0;
}

// Places the bitmap on a page with room, opening a new page when none has any.
GlyphSprite placeInAtlas(GlyphAtlas& atlas, SDL_Renderer* renderer, const GlyphImage& image, Uint8 shade)
{
    constexpr int gap = 1;
    const int w = image.width + gap;
    const int h = image.rows + gap;
    // The gap counts towards the limit: a side of 511 still fits a page, one of 512 needs 513 and
    // gets its own texture.
    if (w > GlyphAtlas::pageSize || h > GlyphAtlas::pageSize) {
        SDL_Texture* single = makeTexture(renderer, image, shade);
        if (!single)
            return {};
        atlas.singles.push_back(single);
        return {single, {0, 0, image.width, image.rows}, false};
    }
    // Only the newest page is tried; room left on earlier ones stays unused.
    GlyphAtlas::Page* page = atlas.pages.empty() ? nullptr : &atlas.pages.back();
    // Starts a new shelf below the tallest glyph of the full one. With shelfX 505 and a glyph 10
    // wide, 505 + 11 exceeds 512, so a shelf of height 14 at 0 is followed by one at 14.
    if (page && page->shelfX + w > GlyphAtlas::pageSize) {
        page->shelfY += page->shelfHeight;
        page->shelfX = 0;
        page->shelfHeight = 0;
    }
    // Tested after the shelf change, since that may have moved shelfY too far down. A glyph taller
    // than the open shelf is fine, as nothing lies below it yet.
    if (!page || page->shelfY + h > GlyphAtlas::pageSize) {
        SDL_Texture* texture = makePage(renderer);
        if (!texture)
            return {};
        atlas.pages.push_back({texture, 0, 0, 0});
        page = &atlas.pages.back();
    }
    const SDL_Rect where{page->shelfX, page->shelfY, image.width, image.rows};
    if (!uploadToPage(page->texture, where, image, shade))
        return {};
    // Advanced only once the upload has succeeded, so a failed glyph leaves its place to the next
    // one.
    page->shelfX += w;
    page->shelfHeight = std::max(page->shelfHeight, h);
    return {page->texture, where, false};
}

} // namespace

// Read when a GlyphSource is constructed; existing ones keep the mode they started with, and
// stores already filled remain.
void setGlyphCacheEnabled(bool enabled) { cacheEnabled = enabled; }
bool glyphCacheEnabled() { return cacheEnabled; }

// ---------------------------------------------------------------------------
// [SECTION] GlyphSource

GlyphSource::GlyphSource(FT_Face face) : face_(face), cache_(cacheEnabled ? sizeCacheOf(face) : nullptr) {}

bool GlyphSource::hasKerning() const { return face_ && FT_HAS_KERNING(face_); }

FT_UInt GlyphSource::charIndex(char32_t codePoint)
{
    if (!face_)
        return 0;
    if (!cache_)
        return FT_Get_Char_Index(face_, codePoint);
    if (codePoint < 0x10000) {
        // A reference into the table, so the first lookup fills the entry in place.
        FT_UInt& slot = cache_->basicIndex[codePoint];
        if (slot == GlyphSizeCache::unknownIndex)
            slot = FT_Get_Char_Index(face_, codePoint);
        return slot;
    }
    // One call both searches and reserves the entry; inserted tells that FreeType has still to be
    // asked.
    auto [it, inserted] = cache_->otherIndex.try_emplace(codePoint, 0);
    if (inserted)
        it->second = FT_Get_Char_Index(face_, codePoint);
    return it->second;
}

FoundGlyph GlyphSource::find(char32_t codePoint)
{
    const FT_UInt own = charIndex(codePoint);
    FallbackFonts* fallbacks = activeFallbackFonts();
    if (own != 0 || !fallbacks || !face_)
        return {this, own};
    FT_Face other = fallbacks->faceFor(codePoint, face_);
    if (!other)
        return {this, 0};
    auto it = std::find_if(fallbacks_.begin(), fallbacks_.end(),
                           [other](const std::unique_ptr<GlyphSource>& source) { return source->face() == other; });
    if (it == fallbacks_.end())
        it = fallbacks_.insert(fallbacks_.end(), std::make_unique<GlyphSource>(other));
    return {it->get(), (*it)->charIndex(codePoint)};
}

// A cached image lives as long as the face's store, but the scratch image is overwritten by the
// next uncached call, so use or copy it before then.
const GlyphImage& GlyphSource::image(FT_UInt glyphIndex)
{
    if (!cache_ || glyphIndex >= cache_->imageSlot.size()) {
        loadImage(face_, glyphIndex, scratch_);
        return scratch_;
    }
    std::int32_t& slot = cache_->imageSlot[glyphIndex];
    // A failed load takes a slot too, with loaded false, and is not tried again.
    if (slot < 0) {
        cache_->images.emplace_back();
        loadImage(face_, glyphIndex, cache_->images.back());
        slot = static_cast<std::int32_t>(cache_->images.size() - 1);
    }
    return cache_->images[static_cast<std::size_t>(slot)];
}

int GlyphSource::kerningX(FT_UInt left, FT_UInt right)
{
    if (!face_)
        return 0;
    if (!cache_)
        return loadKerning(face_, left, right);
    // Order matters in a pair, so left fills the upper half: 5 then 7 gives 21474836487, a
    // different key from 7 then 5.
    const std::uint64_t key = static_cast<std::uint64_t>(left) << 32 | right;
    auto [it, inserted] = cache_->kerning.try_emplace(key, 0);
    if (inserted)
        it->second = loadKerning(face_, left, right);
    return it->second;
}

// ---------------------------------------------------------------------------
// [SECTION] Textures

GlyphSprite GlyphSource::sprite(SDL_Renderer* renderer, FT_UInt glyphIndex, const GlyphImage& image, Uint8 shade)
{
    if (!image.grey || image.coverage.empty())
        return {};
    // Without a store nothing here keeps the texture, and the last field is true if one was made;
    // sprites held by an atlas carry false.
    if (!cache_) {
        SDL_Texture* texture = makeTexture(renderer, image, shade);
        return {texture, {0, 0, image.width, image.rows}, texture != nullptr};
    }
    // The atlas is looked up again only when the renderer changes. Once dropGlyphTextures has run
    // for that renderer, atlas_ no longer points at a live atlas, so this source must not draw
    // there again.
    if (renderer != rendererOfAtlas_) {
        addRendererReleaseHook(dropGlyphTextures);
        atlas_ = &cache_->atlases[renderer];
        rendererOfAtlas_ = renderer;
    }
    // The shade takes the low 8 bits: glyph 65 at shade 255 gives 16895. The image is not in the
    // key, so it must be the one belonging to glyphIndex.
    const std::uint64_t key = static_cast<std::uint64_t>(glyphIndex) << 8 | shade;
    if (auto it = atlas_->sprites.find(key); it != atlas_->sprites.end())
        return it->second;
    const GlyphSprite placed = placeInAtlas(*atlas_, renderer, image, shade);
    // Failures are not kept: a later drawing tries again.
    if (placed.texture)
        atlas_->sprites.emplace(key, placed);
    return placed;
}

// Destroys the textures directly, so it must run while the renderer still exists. Erasing the
// atlas also removes its sprites, and a later renderer at the same address starts with none.
void dropGlyphTextures(SDL_Renderer* renderer)
{
    for (FaceCache* face : liveFaceCaches)
        for (auto& size : face->sizes) {
            auto it = size->atlases.find(renderer);
            if (it == size->atlases.end())
                continue;
            for (SDL_Texture* texture : it->second.textures())
                SDL_DestroyTexture(texture);
            size->atlases.erase(it);
        }
}

namespace {

// Sums count over the renderer's atlases in every live face and size. It uses find because
// operator[] would create empty atlases while counting.
template <typename Count>
std::size_t countAtlases(SDL_Renderer* renderer, Count count)
{
    std::size_t total = 0;
    for (FaceCache* face : liveFaceCaches)
        for (auto& size : face->sizes)
            if (auto it = size->atlases.find(renderer); it != size->atlases.end())
                total += count(it->second);
    return total;
}

} // namespace

// One sprite per glyph and shade in each size, so a glyph drawn in two shades counts twice.
std::size_t cachedGlyphSpriteCount(SDL_Renderer* renderer)
{
    return countAtlases(renderer, [](const GlyphAtlas& atlas) { return atlas.sprites.size(); });
}

// Counts whole pages and single textures, so those two sprites can add up to one texture here.
std::size_t cachedGlyphTextureCount(SDL_Renderer* renderer)
{
    return countAtlases(renderer, [](const GlyphAtlas& atlas) { return atlas.pages.size() + atlas.singles.size(); });
}
