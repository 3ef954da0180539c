#pragma once
// Counts of what drawing costs, whoever calls: SDL_ttf text renderings, FreeType glyph
// rasterisations (the toolkit's, SDL_ttf's and cairo's) and SDL textures created and
// destroyed. The library entry points are interposed in the program that links
// render_counts.cpp, so every call is counted without the toolkit knowing.
#include <cstdint>

struct RenderCounts {
    std::uint64_t ttfRenders = 0;
    std::uint64_t glyphRenders = 0;
    std::uint64_t texturesCreated = 0;
    std::uint64_t texturesDestroyed = 0;

    RenderCounts operator-(const RenderCounts& earlier) const
    {
        return {ttfRenders - earlier.ttfRenders, glyphRenders - earlier.glyphRenders,
                texturesCreated - earlier.texturesCreated, texturesDestroyed - earlier.texturesDestroyed};
    }
};

// The counts since the program started.
RenderCounts renderCounts();
