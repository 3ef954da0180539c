#pragma once
// FallbackFonts: the fonts that draw the characters a control's own font lacks (the
// default font has no CJK, few symbols). Fontconfig names them, in the order it prefers
// them for sans-serif text, the first time a character is missing. A font file is read
// into memory once, when a character first needs it; its FreeType faces and SDL_ttf
// fonts are opened from those bytes for each size asked for, so that a file changed
// later cannot reach them. The engine keeps one for as long as it runs, and the text
// paths find it through activeFallbackFonts().
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

class FallbackFonts {
public:
    FallbackFonts();
    ~FallbackFonts();
    FallbackFonts(const FallbackFonts&) = delete;
    FallbackFonts& operator=(const FallbackFonts&) = delete;

    // A face at the pixel size of primary that has the character, or none.
    FT_Face faceFor(char32_t codePoint, FT_Face primary);
    // A font at the point size and in the style of primary that has the character, or
    // none; also none for a font whose point size is not known (see notePointSize).
    TTF_Font* fontFor(char32_t codePoint, TTF_Font* primary);
    // Whether a missing character is worth looking for: not a control character.
    static bool drawable(char32_t codePoint);

    // SDL_ttf does not tell a font's point size: the fonts the engine opens are noted
    // here, with their measures, so that a later font at the same address is not taken
    // for the noted one.
    void notePointSize(TTF_Font* font, int pointSize);
    int pointSizeOf(TTF_Font* font) const;

    // Closes every face and font; before FreeType and SDL_ttf shut down.
    void release();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// The fallback fonts of the running engine; none before and after.
FallbackFonts* activeFallbackFonts();
