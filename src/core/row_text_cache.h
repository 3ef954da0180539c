#pragma once
// RowTextCache: the kept text textures of the rows a list, tree or grid shows. A
// drawing pass asks for the cells it draws; cells it did not ask for are released when
// the pass ends, so the textures follow what is visible, not the number of items.
// RowCellCache is the same for a cell type of the widget's own (a texture with what it
// was made from).
#include "core/text_texture.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

template <typename Cell>
class RowCellCache {
public:
    void beginPass() { ++pass; }
    // The kept cell for this pass; update it with the cell's text.
    Cell& cell(std::size_t row, int column = 0)
    {
        const std::uint64_t key = static_cast<std::uint64_t>(row) << 16 | static_cast<std::uint16_t>(column);
        Entry& entry = cells[key];
        entry.pass = pass;
        return entry.value;
    }
    // Releases the cells not asked for since beginPass.
    void endPass()
    {
        std::erase_if(cells, [this](const auto& item) { return item.second.pass != pass; });
    }
    void clear() { cells.clear(); }
    std::size_t size() const { return cells.size(); }

private:
    struct Entry {
        Cell value;
        unsigned pass = 0;
    };
    std::unordered_map<std::uint64_t, Entry> cells;
    unsigned pass = 0;
};

using RowTextCache = RowCellCache<TextTexture>;
