#include "core/draw_text.h"

#include "core/utf8_decode.h"
#include "engine/fallback_fonts.h"
#include "engine/texture_release_ring.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Bytes [begin, end) of a text, drawn by one font.
struct FontRun {
    TTF_Font* font;
    std::size_t begin;
    std::size_t end;
};

// The text cut where the font that draws it changes. A character no font has stays with
// the text's own font, which draws it as its missing-glyph box.
std::vector<FontRun> fontRuns(TTF_Font* font, std::string_view text)
{
    FallbackFonts* fallbacks = activeFallbackFonts();
    if (!fallbacks || fallbacks->pointSizeOf(font) <= 0)
        return {{font, 0, text.size()}};
    std::vector<FontRun> runs;
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char c = decodeUtf8At(text, pos);
        TTF_Font* drawing = font;
        if (!TTF_GlyphIsProvided32(font, c.codePoint))
            if (TTF_Font* other = fallbacks->fontFor(c.codePoint, font))
                drawing = other;
        const std::size_t end = pos + static_cast<std::size_t>(c.length);
        if (runs.empty() || runs.back().font != drawing)
            runs.push_back({drawing, pos, end});
        else
            runs.back().end = end;
        pos = end;
    }
    return runs;
}

bool drawnByItself(TTF_Font* font, const std::vector<FontRun>& runs)
{
    return runs.size() <= 1 && (runs.empty() || runs.front().font == font);
}

std::string runText(const std::string& text, const FontRun& run) { return text.substr(run.begin, run.end - run.begin); }

// Copies the pixels of part that cover more than what is there: the runs share one
// colour, and a glyph that reaches over a run's edge keeps its ink.
void mergeCoverage(SDL_Surface* part, SDL_Surface* into, int left, int top)
{
    const int fromRow = std::max(0, -top);
    const int toRow = std::min(part->h, into->h - top);
    const int fromCol = std::max(0, -left);
    const int toCol = std::min(part->w, into->w - left);
    for (int row = fromRow; row < toRow; ++row) {
        const auto* source = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(part->pixels) + row * part->pitch);
        auto* target = reinterpret_cast<Uint32*>(static_cast<Uint8*>(into->pixels) + (row + top) * into->pitch);
        for (int col = fromCol; col < toCol; ++col)
            if ((source[col] >> 24) > (target[col + left] >> 24))
                target[col + left] = source[col];
    }
}

SdlSurfacePtr renderRuns(TTF_Font* font, const std::string& text, const std::vector<FontRun>& runs, SDL_Color colour)
{
    std::vector<SdlSurfacePtr> parts;
    int width = 0;
    for (const FontRun& run : runs) {
        SdlSurfacePtr rendered(TTF_RenderUTF8_Blended(run.font, runText(text, run).c_str(), colour));
        if (!rendered)
            return nullptr;
        parts.emplace_back(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!parts.back())
            return nullptr;
        width += parts.back()->w;
    }
    SdlSurfacePtr line(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(TTF_FontHeight(font), 1), 32,
                                                      SDL_PIXELFORMAT_ARGB8888));
    if (!line)
        return nullptr;
    SDL_FillRect(line.get(), nullptr, 0);
    int x = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        mergeCoverage(parts[i].get(), line.get(), x, TTF_FontAscent(font) - TTF_FontAscent(runs[i].font));
        x += parts[i]->w;
    }
    return line;
}

} // namespace

bool measureText(TTF_Font* font, const std::string& text, int* width, int* height)
{
    if (!font)
        return false;
    const std::vector<FontRun> runs = fontRuns(font, text);
    if (drawnByItself(font, runs))
        return TTF_SizeUTF8(font, text.c_str(), width, height) == 0;
    int total = 0;
    for (const FontRun& run : runs) {
        int w = 0;
        if (TTF_SizeUTF8(run.font, runText(text, run).c_str(), &w, nullptr) != 0)
            return false;
        total += w;
    }
    if (width)
        *width = total;
    if (height)
        *height = TTF_FontHeight(font);
    return true;
}

SDL_Point textSize(TTF_Font* font, const std::string& text)
{
    int w = 0, h = 0;
    if (!measureText(font, text, &w, &h))
        return {0, 0};
    return {w, h};
}

SdlSurfacePtr renderTextSurface(TTF_Font* font, const std::string& text, SDL_Color colour)
{
    if (!font || text.empty())
        return nullptr;
    const std::vector<FontRun> runs = fontRuns(font, text);
    if (drawnByItself(font, runs))
        return SdlSurfacePtr(TTF_RenderUTF8_Blended(font, text.c_str(), colour));
    return renderRuns(font, text, runs, colour);
}

SDL_Texture* renderTextTexture(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_Color colour,
                               int* width, int* height)
{
    if (!renderer)
        return nullptr;
    const SdlSurfacePtr surface = renderTextSurface(font, text, colour);
    if (!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface.get());
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (width)
            *width = surface->w;
        if (height)
            *height = surface->h;
    }
    return texture;
}

SDL_Point drawText(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_Color colour, int x, int y)
{
    int w = 0, h = 0;
    SDL_Texture* texture = renderTextTexture(renderer, font, text, colour, &w, &h);
    if (!texture)
        return {0, 0};
    const SDL_Rect target{x, y, w, h};
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    deferTextureRelease(renderer, texture);
    return {w, h};
}
