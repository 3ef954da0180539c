#include "engine/fallback_fonts.h"

#include "engine/sdl_handles.h"
#include "engine/vez_iravav.h"

#include <fontconfig/fontconfig.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace {

FallbackFonts* active = nullptr;

struct FontconfigDeleter {
    void operator()(FcConfig* p) const { FcConfigDestroy(p); }
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
    void operator()(FcFontSet* p) const { FcFontSetDestroy(p); }
};
using FcConfigPtr = std::unique_ptr<FcConfig, FontconfigDeleter>;
using FcPatternPtr = std::unique_ptr<FcPattern, FontconfigDeleter>;
using FcFontSetPtr = std::unique_ptr<FcFontSet, FontconfigDeleter>;

// One font file fontconfig offers, and its bytes once a character needed them.
struct Candidate {
    std::string file;
    int index = 0;         // the face in a collection
    FcCharSet* charset;    // belongs to the font set
    bool unusable = false; // could not be read or opened
    std::vector<unsigned char> bytes;
};

// What tells one font from another of the same address.
struct SizeNote {
    int pointSize;
    int height;
    int ascent;
    int descent;
    int lineSkip;
};

SizeNote noteOf(TTF_Font* font, int pointSize)
{
    return {pointSize, TTF_FontHeight(font), TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

bool readFile(const std::string& path, std::vector<unsigned char>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !bytes.empty();
}

} // namespace

struct FallbackFonts::Impl {
    bool discovered = false;
    FcConfigPtr config;
    FcFontSetPtr fontSet;
    std::vector<Candidate> candidates;
    std::unordered_map<char32_t, int> candidateOf; // -1: no candidate has it
    std::map<std::tuple<int, FT_UShort, FT_UShort>, FtFacePtr> faces;
    std::map<std::tuple<int, int, int>, TtfFontPtr> fonts;
    std::unordered_map<TTF_Font*, SizeNote> pointSizes;

    void discover();
    bool usable(Candidate& candidate);
    int candidateFor(char32_t codePoint);
};

// The fonts for sans-serif text in fontconfig's order, trimmed to those that add
// characters; only outline fonts without colour, which render as grey coverage.
void FallbackFonts::Impl::discover()
{
    discovered = true;
    config.reset(FcInitLoadConfigAndFonts());
    if (!config)
        return;
    FcPatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")));
    if (!pattern)
        return;
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    fontSet.reset(FcFontSort(config.get(), pattern.get(), FcTrue, nullptr, &result));
    if (!fontSet)
        return;
    for (int i = 0; i < fontSet->nfont; ++i) {
        FcPattern* font = fontSet->fonts[i];
        FcChar8* file = nullptr;
        FcCharSet* charset = nullptr;
        FcBool outline = FcFalse;
        FcBool colour = FcFalse;
        int index = 0;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch)
            continue;
        if (FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && !outline)
            continue;
        if (FcPatternGetBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour)
            continue;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        Candidate candidate;
        candidate.file = reinterpret_cast<const char*>(file);
        candidate.index = index;
        candidate.charset = charset;
        candidates.push_back(std::move(candidate));
    }
}

bool FallbackFonts::Impl::usable(Candidate& candidate)
{
    if (candidate.unusable)
        return false;
    if (candidate.bytes.empty() && !readFile(candidate.file, candidate.bytes))
        candidate.unusable = true;
    return !candidate.unusable;
}

int FallbackFonts::Impl::candidateFor(char32_t codePoint)
{
    auto [entry, isNew] = candidateOf.try_emplace(codePoint, -1);
    if (!isNew)
        return entry->second;
    if (!discovered)
        discover();
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (FcCharSetHasChar(candidates[i].charset, codePoint) && usable(candidates[i])) {
            entry->second = static_cast<int>(i);
            break;
        }
    return entry->second;
}

FallbackFonts::FallbackFonts() : impl(std::make_unique<Impl>())
{
    if (!active)
        active = this;
}

FallbackFonts::~FallbackFonts()
{
    release();
    if (active == this)
        active = nullptr;
}

FallbackFonts* activeFallbackFonts() { return active; }

bool FallbackFonts::drawable(char32_t codePoint)
{
    return codePoint >= 0x20 && !(codePoint >= 0x7F && codePoint < 0xA0);
}

FT_Face FallbackFonts::faceFor(char32_t codePoint, FT_Face primary)
{
    if (!primary || !primary->size || !freetypeLibrary || !drawable(codePoint))
        return nullptr;
    const int which = impl->candidateFor(codePoint);
    if (which < 0)
        return nullptr;
    const FT_Size_Metrics& size = primary->size->metrics;
    const auto key = std::make_tuple(which, size.x_ppem, size.y_ppem);
    auto [entry, isNew] = impl->faces.try_emplace(key);
    if (isNew) {
        Candidate& candidate = impl->candidates[static_cast<std::size_t>(which)];
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(freetypeLibrary, candidate.bytes.data(), static_cast<FT_Long>(candidate.bytes.size()),
                               candidate.index, &face) == 0) {
            entry->second.reset(face);
            FT_Select_Charmap(face, FT_ENCODING_UNICODE);
            FT_Set_Pixel_Sizes(face, size.x_ppem, size.y_ppem);
        }
    }
    FT_Face face = entry->second.get();
    // Fontconfig's character set and the face's character map may disagree.
    return face && FT_Get_Char_Index(face, codePoint) != 0 ? face : nullptr;
}

TTF_Font* FallbackFonts::fontFor(char32_t codePoint, TTF_Font* primary)
{
    const int pointSize = pointSizeOf(primary);
    if (pointSize <= 0 || !drawable(codePoint))
        return nullptr;
    const int which = impl->candidateFor(codePoint);
    if (which < 0)
        return nullptr;
    const int style = TTF_GetFontStyle(primary);
    const auto key = std::make_tuple(which, pointSize, style);
    auto [entry, isNew] = impl->fonts.try_emplace(key);
    if (isNew) {
        const Candidate& candidate = impl->candidates[static_cast<std::size_t>(which)];
        SDL_RWops* stream = SDL_RWFromConstMem(candidate.bytes.data(), static_cast<int>(candidate.bytes.size()));
        if (stream)
            entry->second.reset(TTF_OpenFontIndexRW(stream, 1, pointSize, candidate.index));
        if (entry->second) {
            TTF_SetFontStyle(entry->second.get(), style);
            TTF_SetFontHinting(entry->second.get(), TTF_GetFontHinting(primary));
        }
    }
    TTF_Font* font = entry->second.get();
    return font && TTF_GlyphIsProvided32(font, codePoint) ? font : nullptr;
}

void FallbackFonts::notePointSize(TTF_Font* font, int pointSize)
{
    if (font)
        impl->pointSizes[font] = noteOf(font, pointSize);
}

int FallbackFonts::pointSizeOf(TTF_Font* font) const
{
    if (!font)
        return 0;
    const auto found = impl->pointSizes.find(font);
    if (found == impl->pointSizes.end())
        return 0;
    const SizeNote& noted = found->second;
    const SizeNote now = noteOf(font, noted.pointSize);
    const bool same = now.height == noted.height && now.ascent == noted.ascent && now.descent == noted.descent &&
                      now.lineSkip == noted.lineSkip;
    return same ? noted.pointSize : 0;
}

void FallbackFonts::release()
{
    impl->faces.clear();
    impl->fonts.clear();
    impl->pointSizes.clear();
    impl->candidateOf.clear();
    impl->candidates.clear();
    impl->fontSet.reset();
    impl->config.reset();
    impl->discovered = false;
}
