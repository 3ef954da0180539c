#pragma once
// Where the engine finds its default font: a font given in memory (setDefaultFontData),
// or else the first font file found in a few places, so that an installed application
// finds it from whatever folder it is started.
#include <cstddef>
#include <string>
#include <vector>

// The places looked at, in order: data/fonts/Vera.ttf in the working directory, the same
// beside the executable, then in the installed data folder, seen from the executable's
// folder and as the build installs it. No place is named twice.
std::vector<std::string> defaultFontCandidates();
// The first candidate that is a file; the first candidate when none is.
std::string defaultFontPath();

struct MemoryFont {
    const void* data = nullptr; // none: the font comes from a file
    std::size_t size = 0;
};
MemoryFont defaultFontData();

// The default font's file read into memory once, and the font openDefaultFont uses for as
// long as it lives: the fonts and faces opened from it never read the file again, so a
// file that is rewritten or cut short later cannot reach them (a face that reads its
// file through a mapping would fault). The engine keeps one; it outlives the fonts and
// faces opened from it.
class DefaultFontBytes {
public:
    DefaultFontBytes() = default;
    ~DefaultFontBytes();
    DefaultFontBytes(const DefaultFontBytes&) = delete;
    DefaultFontBytes& operator=(const DefaultFontBytes&) = delete;

    // Reads the file defaultFontPath finds, unless a font is in memory already (given by
    // the application); false when the file cannot be read or is empty.
    bool load();

private:
    std::vector<unsigned char> bytes;
};
