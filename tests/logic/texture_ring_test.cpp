/*
 * Checks how textures given up during a frame are kept for a while before they are destroyed.
 * deferTextureRelease puts a texture into the ring of its renderer, and each
 * advanceTextureReleaseRing moves that ring on by one of its three lists, so a texture goes at the
 * third advance after it was deferred. The rings live in a map shared by all tests and keyed by
 * renderer.
 */
#include "engine/texture_release_ring.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A software renderer over a plain surface: textures without a window.
class TextureRing : public ::testing::Test {
protected:
    void SetUp() override
    {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override
    {
        // The ring goes first: destroying the renderer also destroys its textures, and a ring left
        // in the shared map would hold dangling pointers.
        releaseRendererTextures(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Texture* newTexture()
    {
        return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    }
    // Compares pointers without using them, so it may be asked about a texture that is already
    // destroyed.
    bool waiting(SDL_Texture* t) const
    {
        auto it = textureReleaseRings.find(renderer);
        if (it == textureReleaseRings.end())
            return false;
        for (const auto& list : it->second.lists)
            if (std::find(list.begin(), list.end(), t) != list.end())
                return true;
        return false;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

} // namespace

TEST_F(TextureRing, aTextureSurvivesTwoAdvancesAndGoesAtTheThird)
{
    SDL_Texture* t = newTexture();
    deferTextureRelease(renderer, t);
    // The reference is read again after the last advance, so advancing must keep the map entry
    // even when its lists are empty.
    const TextureReleaseRing& ring = textureReleaseRings.at(renderer);
    EXPECT_EQ(ring.count, 3);
    EXPECT_EQ(ring.current, 0);
    advanceTextureReleaseRing(renderer);
    advanceTextureReleaseRing(renderer);
    EXPECT_TRUE(waiting(t));
    // Still a texture the renderer can use.
    EXPECT_EQ(SDL_RenderCopy(renderer, t, nullptr, nullptr), 0);
    advanceTextureReleaseRing(renderer);
    EXPECT_FALSE(waiting(t));
    EXPECT_EQ(ring.current, 0);
}

TEST_F(TextureRing, texturesDeferredInLaterFramesWaitTheirOwnTwoFrames)
{
    SDL_Texture* first = newTexture();
    deferTextureRelease(renderer, first);
    advanceTextureReleaseRing(renderer);
    // Deferred one advance later than the first, so it goes at the fourth advance in all, not the
    // third.
    SDL_Texture* second = newTexture();
    deferTextureRelease(renderer, second);
    advanceTextureReleaseRing(renderer);
    advanceTextureReleaseRing(renderer);
    EXPECT_FALSE(waiting(first));
    EXPECT_TRUE(waiting(second));
    advanceTextureReleaseRing(renderer);
    EXPECT_FALSE(waiting(second));
}

TEST_F(TextureRing, nothingIsDeferredWithoutRendererOrTexture)
{
    deferTextureRelease(nullptr, newTexture() /* destroyed with the renderer */);
    deferTextureRelease(renderer, nullptr);
    EXPECT_EQ(textureReleaseRings.count(nullptr), 0u);
    EXPECT_EQ(textureReleaseRings.count(renderer), 0u);
}

TEST_F(TextureRing, releasingARendererEmptiesAndDropsItsRing)
{
    deferTextureRelease(renderer, newTexture());
    deferTextureRelease(renderer, newTexture());
    releaseRendererTextures(renderer);
    EXPECT_EQ(textureReleaseRings.count(renderer), 0u);
}
