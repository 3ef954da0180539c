// Picture checks without a window: how two pictures differ, the difference picture, and
// where the pictures of a failed check go.
#include "demo_player/image_check.h"
#include "demo_player/picture_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

struct Pixel {
    int x, y;
    SDL_Color colour;
};

constexpr SDL_Color grey{100, 150, 200, 255};

// A picture of 5 x 3 in one colour, with some pixels of others.
SdlSurfacePtr picture(const std::vector<Pixel>& pixels = {}, int w = 5, int h = 3)
{
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint8* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 3;
            p[0] = grey.r;
            p[1] = grey.g;
            p[2] = grey.b;
        }
    for (const Pixel& pixel : pixels) {
        Uint8* p = static_cast<Uint8*>(surface->pixels) + pixel.y * surface->pitch + pixel.x * 3;
        p[0] = pixel.colour.r;
        p[1] = pixel.colour.g;
        p[2] = pixel.colour.b;
    }
    return surface;
}

SDL_Color colourAt(SDL_Surface* surface, int x, int y)
{
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 3;
    return {p[0], p[1], p[2], 255};
}

::testing::AssertionResult sameColour(SDL_Color a, SDL_Color b)
{
    if (a.r == b.r && a.g == b.g && a.b == b.b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << int(a.r) << "," << int(a.g) << "," << int(a.b) << " instead of " << int(b.r)
                                         << "," << int(b.g) << "," << int(b.b);
}

TEST(ComparePicturesTest, aPixelDiffersWhenOneChannelIsBeyondTheTolerance)
{
    const SDL_Color blueOff{100, 150, 203, 255};
    const struct {
        const char* name;
        std::vector<Pixel> actual;
        int tolerance;
        long long differing;
        SDL_Point first;
    } cases[] = {
        {"identical", {}, 0, 0, {0, 0}},
        {"oneChannelOverTolerance", {{2, 1, blueOff}}, 2, 1, {2, 1}},
        {"oneChannelAtTolerance", {{2, 1, blueOff}}, 3, 0, {0, 0}},
        {"darkerCountsLikeLighter", {{0, 2, {97, 150, 200, 255}}}, 2, 1, {0, 2}},
        {"firstRowByRow", {{1, 2, blueOff}, {4, 0, blueOff}, {0, 1, blueOff}}, 0, 3, {4, 0}},
    };
    const SdlSurfacePtr expected = picture();
    for (const auto& c : cases) {
        const SdlSurfacePtr actual = picture(c.actual);
        const PictureDifference d = comparePictures(actual.get(), expected.get(), c.tolerance);
        EXPECT_EQ(d.differing, c.differing) << c.name;
        if (c.differing == 0)
            continue;
        EXPECT_EQ(d.first.x, c.first.x) << c.name;
        EXPECT_EQ(d.first.y, c.first.y) << c.name;
        EXPECT_TRUE(sameColour(d.actual, colourAt(actual.get(), c.first.x, c.first.y))) << c.name;
        EXPECT_TRUE(sameColour(d.expected, grey)) << c.name;
    }
}

TEST(DifferencePictureTest, marksDifferingPixelsRedAndDimsTheRest)
{
    const SdlSurfacePtr expected = picture();
    const SdlSurfacePtr actual =
        picture({{1, 1, {100, 150, 205, 255}}, {3, 2, {0, 0, 0, 255}}, {4, 0, {101, 151, 201, 255}}});
    const SdlSurfacePtr marks = differencePicture(actual.get(), expected.get(), 1);
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->w, 5);
    EXPECT_EQ(marks->h, 3);
    const SDL_Color red{255, 0, 0, 255};
    EXPECT_TRUE(sameColour(colourAt(marks.get(), 1, 1), red));
    EXPECT_TRUE(sameColour(colourAt(marks.get(), 3, 2), red));
    // Within the tolerance: dimmed like the rest, from what was drawn.
    EXPECT_TRUE(sameColour(colourAt(marks.get(), 4, 0), {25, 37, 50, 255}));
    EXPECT_TRUE(sameColour(colourAt(marks.get(), 0, 0), {25, 37, 50, 255}));
}

TEST(BesideReferenceTest, namesThePicturesOfAFailedCheck)
{
    EXPECT_EQ(besideReference("bilder/knopf.png", "actual"), "bilder/knopf-actual.png");
    EXPECT_EQ(besideReference("/a.b/knopf.png", "diff"), "/a.b/knopf-diff.png");
    EXPECT_EQ(besideReference("knopf", "diff"), "knopf-diff.png");
    EXPECT_EQ(besideReference("knopf.PNG", "diff"), "knopf.PNG-diff.png");
    EXPECT_EQ(besideReference("bilder/.png", "diff"), "bilder/.png-diff.png");
}

TEST(PictureFileTest, aSavedPictureReadsBackPixelForPixel)
{
    const std::string path =
        (std::filesystem::path(::testing::TempDir()) / ("tamsel-picture-" + std::to_string(getpid()) + ".png"))
            .string();
    const SdlSurfacePtr original = picture({{2, 1, {1, 2, 3, 255}}});
    ASSERT_EQ(savePicture(original.get(), path), "");
    std::string error;
    const SdlSurfacePtr loaded = loadPicture(path, error);
    std::filesystem::remove(path);
    ASSERT_NE(loaded, nullptr) << error;
    EXPECT_EQ(comparePictures(loaded.get(), original.get(), 0).differing, 0);
}

TEST(PictureFileTest, aWriteThatFallsShortIsNoSavedPicture)
{
    const SdlSurfacePtr original = picture();
    EXPECT_EQ(savePicture(original.get(), "/dev/full"), std::strerror(ENOSPC));
    std::string error;
    EXPECT_EQ(loadPicture("/nonexistent/bild.png", error), nullptr);
    EXPECT_NE(error, "");
}

} // namespace
