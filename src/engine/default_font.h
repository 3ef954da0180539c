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
