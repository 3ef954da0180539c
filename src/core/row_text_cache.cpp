/*
 * Packs row and column into one key, so row 2, column 1 gives 131073; columns must fit 16 bits.
 */
#include "core/row_text_cache.h"

TextTexture& RowTextCache::cell(std::size_t row, int column)
{
    const std::uint64_t key = static_cast<std::uint64_t>(row) << 16 | static_cast<std::uint16_t>(column);
    Entry& entry = cells[key];
    entry.pass = pass;
    return entry.texture;
}

void RowTextCache::endPass()
{
    std::erase_if(cells, [this](const auto& item) { return item.second.pass != pass; });
}
