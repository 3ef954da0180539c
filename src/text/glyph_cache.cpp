// Glyph cache: the per-face store lives in the face's generic slot, so FreeType frees it
// together with the face (FT_Done_Face, FT_Done_FreeType) and a later face at the same
// address starts empty.
//
// [SECTION] Per-face store
// [SECTION] Loading from FreeType
// [SECTION] GlyphSource
// [SECTION] Textures
#include "text/glyph_cache.h"

#include "engine/sdl_handles.h"
#include "engine/texture_release_ring.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>

// ---------------------------------------------------------------------------
// [SECTION] Per-face store

struct GlyphSizeCache {
    FT_UShort xPpem = 0;
    FT_UShort yPpem = 0;
    FT_Fixed xScale = 0;
    FT_Fixed yScale = 0;
    FT_Int charmap = -1;

    static constexpr FT_UInt unknownIndex = ~FT_UInt{0};
    std::vector<FT_UInt> basicIndex; // code points below 0x10000
    std::unordered_map<char32_t, FT_UInt> otherIndex;
    std::vector<std::int32_t> imageSlot; // by glyph index, -1 until loaded
    std::deque<GlyphImage> images;
    std::unordered_map<std::uint64_t, int> kerning;
    std::unordered_map<SDL_Renderer*, std::unordered_map<std::uint64_t, SDL_Texture*>> textures;

    ~GlyphSizeCache()
    {
        for (auto& [renderer, list] : textures)
            for (auto& [key, texture] : list)
                deferTextureRelease(renderer, texture);
    }
};

namespace {

bool cacheEnabled = true;

struct FaceCache {
    std::vector<std::unique_ptr<GlyphSizeCache>> sizes;
};

// Every face store alive, so that a renderer's textures can be found when it goes.
std::vector<FaceCache*> liveFaceCaches;

void finalizeFace(void* object)
{
    auto face = static_cast<FT_Face>(object);
    auto* cache = static_cast<FaceCache*>(face->generic.data);
    face->generic.data = nullptr;
    face->generic.finalizer = nullptr;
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
    size->imageSlot.assign(static_cast<std::size_t>(std::max<FT_Long>(face->num_glyphs, 0)), -1);
    faceCache->sizes.push_back(std::move(size));
    return faceCache->sizes.back().get();
}

// ---------------------------------------------------------------------------
// [SECTION] Loading from FreeType

void loadImage(FT_Face face, FT_UInt glyphIndex, GlyphImage& out)
{
    out.loaded = false;
    out.advance = out.bitmapLeft = out.bitmapTop = out.width = out.rows = 0;
    out.grey = false;
    out.coverage.clear();
    if (!face || FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER) != 0)
        return;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.loaded = true;
    out.advance = static_cast<int>(slot->advance.x >> 6);
    out.bitmapLeft = slot->bitmap_left;
    out.bitmapTop = slot->bitmap_top;
    out.width = static_cast<int>(bitmap.width);
    out.rows = static_cast<int>(bitmap.rows);
    out.grey = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
    if (!out.grey || out.width == 0 || out.rows == 0 || !bitmap.buffer)
        return;
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.rows));
    for (int row = 0; row < out.rows; ++row) {
        // A negative pitch means the rows are stored bottom-up.
        const int sourceRow = bitmap.pitch >= 0 ? row : out.rows - 1 - row;
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(sourceRow) * std::abs(bitmap.pitch);
        std::memcpy(&out.coverage[static_cast<std::size_t>(row) * out.width], source, static_cast<std::size_t>(out.width));
    }
}

int loadKerning(FT_Face face, FT_UInt left, FT_UInt right)
{
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(face, left, right, FT_KERNING_DEFAULT, &delta) != 0)
        return 0;
    return static_cast<int>(delta.x >> 6);
}

SDL_Texture* makeTexture(SDL_Renderer* renderer, const GlyphImage& image, Uint8 shade)
{
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.rows, 32, SDL_PIXELFORMAT_ABGR8888));
    if (!surface)
        return nullptr;
    const Uint32 colour = static_cast<Uint32>(shade) | static_cast<Uint32>(shade) << 8 | static_cast<Uint32>(shade) << 16;
    for (int row = 0; row < image.rows; ++row) {
        auto* pixels = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + row * surface->pitch);
        const unsigned char* alpha = &image.coverage[static_cast<std::size_t>(row) * image.width];
        for (int col = 0; col < image.width; ++col)
            pixels[col] = colour | static_cast<Uint32>(alpha[col]) << 24;
    }
    return SDL_CreateTextureFromSurface(renderer, surface.get());
}

} // namespace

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
        FT_UInt& slot = cache_->basicIndex[codePoint];
        if (slot == GlyphSizeCache::unknownIndex)
            slot = FT_Get_Char_Index(face_, codePoint);
        return slot;
    }
    auto [it, inserted] = cache_->otherIndex.try_emplace(codePoint, 0);
    if (inserted)
        it->second = FT_Get_Char_Index(face_, codePoint);
    return it->second;
}

const GlyphImage& GlyphSource::image(FT_UInt glyphIndex)
{
    if (!cache_ || glyphIndex >= cache_->imageSlot.size()) {
        loadImage(face_, glyphIndex, scratch_);
        return scratch_;
    }
    std::int32_t& slot = cache_->imageSlot[glyphIndex];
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
    const std::uint64_t key = static_cast<std::uint64_t>(left) << 32 | right;
    auto [it, inserted] = cache_->kerning.try_emplace(key, 0);
    if (inserted)
        it->second = loadKerning(face_, left, right);
    return it->second;
}

// ---------------------------------------------------------------------------
// [SECTION] Textures

SDL_Texture* GlyphSource::texture(SDL_Renderer* renderer, FT_UInt glyphIndex, Uint8 shade, bool& release)
{
    release = false;
    if (!cache_) {
        const GlyphImage& glyph = image(glyphIndex);
        if (!glyph.grey || glyph.coverage.empty())
            return nullptr;
        release = true;
        return makeTexture(renderer, glyph, shade);
    }
    if (renderer != rendererOfTextures_) {
        rendererTextures_ = &cache_->textures[renderer];
        rendererOfTextures_ = renderer;
    }
    const std::uint64_t key = static_cast<std::uint64_t>(glyphIndex) << 8 | shade;
    auto it = rendererTextures_->find(key);
    if (it != rendererTextures_->end())
        return it->second;
    const GlyphImage& glyph = image(glyphIndex);
    SDL_Texture* made = glyph.grey && !glyph.coverage.empty() ? makeTexture(renderer, glyph, shade) : nullptr;
    // Failures are not kept: a later drawing tries again.
    if (made)
        rendererTextures_->emplace(key, made);
    return made;
}

void dropGlyphTextures(SDL_Renderer* renderer)
{
    for (FaceCache* face : liveFaceCaches)
        for (auto& size : face->sizes) {
            auto it = size->textures.find(renderer);
            if (it == size->textures.end())
                continue;
            for (auto& [key, texture] : it->second)
                SDL_DestroyTexture(texture);
            size->textures.erase(it);
        }
}

std::size_t cachedGlyphTextureCount(SDL_Renderer* renderer)
{
    std::size_t count = 0;
    for (FaceCache* face : liveFaceCaches)
        for (auto& size : face->sizes)
            if (auto it = size->textures.find(renderer); it != size->textures.end())
                count += it->second.size();
    return count;
}
