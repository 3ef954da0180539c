#pragma once
// Helpers of the control tests: the ControlTest fixture, reading a block of pixels back
// at once, finding where dark (text) pixels lie, a solid picture in a temporary file, and
// counting the textures waiting for the deferred release.
#include "core/gui_window.h"
#include "engine/texture_release_ring.h"
#include "support/engine_fixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

struct PixelRegion {
    SDL_Rect area{0, 0, 0, 0};
    std::vector<SDL_Color> pixels;

    // Window coordinates; the point must lie in the area.
    SDL_Color at(int x, int y) const { return pixels[static_cast<std::size_t>((y - area.y) * area.w + (x - area.x))]; }

    // The smallest rectangle holding every pixel that matches; w = 0 when none does.
    SDL_Rect boundsOf(const std::function<bool(SDL_Color)>& match) const
    {
        int left = area.x + area.w, top = area.y + area.h, right = area.x - 1, bottom = area.y - 1;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x)
                if (match(at(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (right < left)
            return {0, 0, 0, 0};
        return {left, top, right - left + 1, bottom - top + 1};
    }
};

inline PixelRegion readRegion(SDL_Renderer* renderer, const SDL_Rect& area)
{
    PixelRegion region;
    region.area = area;
    std::vector<Uint32> raw(static_cast<std::size_t>(area.w * area.h));
    SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA8888, raw.data(), area.w * 4);
    region.pixels.reserve(raw.size());
    for (Uint32 v : raw)
        region.pixels.push_back(SDL_Color{static_cast<Uint8>(v >> 24), static_cast<Uint8>(v >> 16),
                                          static_cast<Uint8>(v >> 8), static_cast<Uint8>(v)});
    return region;
}

// A PNG of one opaque colour in a temporary file of the test process, removed again.
class SolidPicture {
public:
    SolidPicture(int width, int height, SDL_Color colour)
        : path(::testing::TempDir() + "tamsel-picture-" + std::to_string(getpid()) + "-" + std::to_string(width) + "x" +
               std::to_string(height) + ".png")
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface)
            return;
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
        written = IMG_SavePNG(surface, path.c_str()) == 0;
        SDL_FreeSurface(surface);
    }
    ~SolidPicture() { std::remove(path.c_str()); }
    SolidPicture(const SolidPicture&) = delete;
    SolidPicture& operator=(const SolidPicture&) = delete;

    const std::string path;
    bool written = false;
};

// Textures handed to the renderer's deferred release and not yet destroyed.
inline std::size_t pendingTextureReleases(SDL_Renderer* renderer)
{
    auto it = textureReleaseRings.find(renderer);
    if (it == textureReleaseRings.end())
        return 0;
    std::size_t count = 0;
    for (const auto& list : it->second.lists)
        count += list.size();
    return count;
}

// Black text on a light ground: the glyphs' cores.
inline bool isDark(SDL_Color c) { return c.r < 100 && c.g < 100 && c.b < 100; }

// The engine fixture with what every control test needs.
class ControlTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    // Constructs the control without a parent and adds it to the root window.
    template <typename T, typename... Args>
    T* add(Args&&... args)
    {
        return static_cast<T*>(root()->addChild(new T(nullptr, std::forward<Args>(args)...)));
    }

    std::size_t events() const { return engine->widgetEvents.size(); }

    // Where dark pixels lie in the area of what was drawn last; w = 0 when nowhere.
    SDL_Rect textBounds(const SDL_Rect& area) { return readRegion(renderer(), area).boundsOf(isDark); }

    // A solid picture drawn exactly into the rectangle: its corners have the colour, the
    // pixels just above and below it the surroundings'.
    void expectPictureAt(const SDL_Rect& r, SDL_Color colour, SDL_Color around)
    {
        EXPECT_COLOUR(readPixel(r.x, r.y), colour) << "top left";
        EXPECT_COLOUR(readPixel(r.x + r.w - 1, r.y + r.h - 1), colour) << "bottom right";
        EXPECT_COLOUR(readPixel(r.x, r.y - 1), around) << "above";
        EXPECT_COLOUR(readPixel(r.x + r.w - 1, r.y + r.h), around) << "below";
    }
};
