#pragma once
// A window's frame as drawn from its damage, against a whole redraw of the same state:
// the pixels read back, and where two readings differ.
#include "core/gui_window.h"
#include "engine/app_window.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

inline std::vector<std::uint32_t> readWindowPixels(AppWindow* window)
{
    const int w = window->logicalWidth;
    const int h = window->logicalHeight;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    SDL_RenderReadPixels(window->renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    return pixels;
}

// Empty when the pictures are the same; else how many pixels differ and the first.
inline std::string frameDifference(AppWindow* window, const std::vector<std::uint32_t>& damaged,
                                   const std::vector<std::uint32_t>& whole, const char* damagedName = "drawn",
                                   const char* wholeName = "redrawn whole")
{
    std::size_t differing = 0, first = 0;
    for (std::size_t i = 0; i < damaged.size() && i < whole.size(); ++i)
        if (damaged[i] != whole[i] && differing++ == 0)
            first = i;
    if (differing == 0 && damaged.size() == whole.size())
        return {};
    const auto width = static_cast<std::size_t>(window->logicalWidth > 0 ? window->logicalWidth : 1);
    char text[256];
    std::snprintf(text, sizeof text, "\"%s\": %zu pixels differ, the first at (%zu, %zu): %s %08X, %s %08X",
                  window->title.c_str(), differing, first % width, first / width, damagedName,
                  first < damaged.size() ? damaged[first] : 0u, wholeName, first < whole.size() ? whole[first] : 0u);
    return text;
}

// Draws the window whole, into its kept frame, over the frame just drawn (still in the
// renderer: before the present, or after it where the window keeps its pixels) and
// compares the two. The whole redraw takes the cached children the way the frame did,
// and leaves the frames after a resize that draw without the cache as they were.
inline std::string compareWithWholeRedraw(AppWindow* window)
{
    GuiWindow* root = window->root.get();
    if (!root || !window->renderer)
        return {};
    const std::vector<std::uint32_t> damaged = readWindowPixels(window);
    const GuiWindow::CachePolicy policy = root->currentCachePolicy();
    const GuiWindow::RedrawPolicy redrawPolicy = root->currentRedrawPolicy();
    const int holdoff = root->cacheHoldoff;
    root->cacheHoldoff = 0;
    root->setCachePolicy(root->drewThroughCache() ? GuiWindow::CachePolicy::Always : GuiWindow::CachePolicy::Never);
    root->setRedrawPolicy(GuiWindow::RedrawPolicy::Full);
    root->draw(window->renderer.get());
    root->setRedrawPolicy(redrawPolicy);
    root->setCachePolicy(policy);
    root->cacheHoldoff = holdoff;
    return frameDifference(window, damaged, readWindowPixels(window));
}
