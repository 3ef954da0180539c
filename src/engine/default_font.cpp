#include "engine/default_font.h"

#include "engine/data_places.h"
#include "engine/fallback_fonts.h"
#include "engine/vez_iravav.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

const char* const fontFile = "data/fonts/Vera.ttf";
MemoryFont memoryFont;

} // namespace

std::vector<std::string> defaultFontCandidates()
{
    const std::filesystem::path file = fontFile;
    return dataPlaces(fontFile, (TAMSEL_DATA_FROM_BINDIR / file).string(), (TAMSEL_DATA_DIR / file).string());
}

std::string defaultFontPath()
{
    const std::vector<std::string> candidates = defaultFontCandidates();
    for (const std::string& candidate : candidates) {
        // With an error_code the test does not throw: a folder that cannot be read counts as a
        // miss and the search goes on.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    // The list starts with fontFile and so is never empty.
    return candidates.front();
}

MemoryFont defaultFontData() { return memoryFont; }

void setDefaultFontData(const void* data, std::size_t size) { memoryFont = {data, size}; }

bool DefaultFontBytes::load()
{
    if (memoryFont.data)
        return false;
    std::ifstream in(defaultFontPath(), std::ios::binary);
    if (!in)
        return false;
    std::vector<unsigned char> read{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (read.empty())
        return false;
    bytes = std::move(read);
    memoryFont = {bytes.data(), bytes.size()};
    return true;
}

DefaultFontBytes::~DefaultFontBytes()
{
    if (!bytes.empty() && memoryFont.data == bytes.data())
        memoryFont = {};
}

TTF_Font* openDefaultFont(int pointSize)
{
    TTF_Font* font = nullptr;
    if (!memoryFont.data) {
        font = TTF_OpenFont(defaultFontPath().c_str(), pointSize);
    } else if (SDL_RWops* stream = SDL_RWFromConstMem(memoryFont.data, static_cast<int>(memoryFont.size))) {
        font = TTF_OpenFontRW(stream, 1, pointSize);
    }
    // Its fallback fonts are opened at the same size.
    if (FallbackFonts* fallbacks = activeFallbackFonts())
        fallbacks->notePointSize(font, pointSize);
    return font;
}
