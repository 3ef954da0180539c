/*
 * Runs the cache through beginPass, cell and endPass, and checks that endPass drops the cells the
 * pass did not ask for while the others keep their address.
 */
#include "core/row_text_cache.h"

#include <gtest/gtest.h>

namespace {

TEST(RowTextCache, keepsOnlyTheCellsThePassAskedFor)
{
    RowTextCache cache;
    cache.beginPass();
    for (std::size_t row = 0; row < 10; ++row)
        cache.cell(row);
    cache.endPass();
    EXPECT_EQ(cache.size(), 10u);

    // Scrolled by three rows: three new cells, three released.
    cache.beginPass();
    for (std::size_t row = 3; row < 13; ++row)
        cache.cell(row);
    cache.endPass();
    EXPECT_EQ(cache.size(), 10u);
}

TEST(RowTextCache, aCellKeepsItsTextureAcrossPassesAndColumnsAreDistinct)
{
    RowTextCache cache;
    cache.beginPass();
    TextTexture* first = &cache.cell(5, 0);
    TextTexture* second = &cache.cell(5, 1);
    EXPECT_NE(first, second);
    cache.endPass();
    cache.beginPass();
    EXPECT_EQ(&cache.cell(5, 0), first);
    cache.endPass();
    // Only column 0 was asked for in the second pass, so column 1 is gone.
    EXPECT_EQ(cache.size(), 1u);
}

} // namespace
