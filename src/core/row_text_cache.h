#pragma once
// RowTextCache: the kept text textures of the rows a list, tree or grid shows. A
// drawing pass asks for the cells it draws; cells it did not ask for are released when
// the pass ends, so the textures follow what is visible, not the number of items.
#include "core/text_texture.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

class RowTextCache {
public:
    void beginPass() { ++pass; }
    // The kept texture of a cell for this pass; update it with the cell's text.
    TextTexture& cell(std::size_t row, int column = 0);
    // Releases the cells not asked for since beginPass.
    void endPass();
    void clear() { cells.clear(); }
    std::size_t size() const { return cells.size(); }

private:
    struct Entry {
        TextTexture texture;
        unsigned pass = 0;
    };
    std::unordered_map<std::uint64_t, Entry> cells;
    unsigned pass = 0;
};
