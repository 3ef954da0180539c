// Property grid speed: drawing the demo's 640 × 300 grid, which is drawn directly every
// frame. The row count varies to show that a frame follows the visible rows.
#include "bench_support.h"
#include "engine/texture_release_ring.h"
#include "lists/gui_property_grid.h"

#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A window with its renderer and the 14-point font, made by the first grid benchmark
// and kept for the rest of the run.
struct GridBench {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    TTF_Font* font = nullptr;

    GridBench()
    {
        if (TTF_Init() != 0 || !(font = TTF_OpenFont(TAMSEL_BENCH_FONT, 14))) {
            std::fprintf(stderr, "set-up failed: %s\n", SDL_GetError());
            std::exit(1);
        }
        window = SDL_CreateWindow("bench", 0, 0, 700, 400, 0);
        renderer = window ? SDL_CreateRenderer(window, -1, benchRendererFlags()) : nullptr;
        if (!renderer) {
            std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
            std::exit(1);
        }
    }
    ~GridBench()
    {
        releaseRendererTextures(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        TTF_CloseFont(font);
        TTF_Quit();
    }
};

GridBench& bench() { return benchSetUp<GridBench>(); }

// The demo's rows, then text rows up to the count.
void fillRows(GuiPropertyGrid& grid, int count)
{
    grid.addCategory("Shape");
    grid.addText("Name", "QUORBEX");
    grid.addInt("Width", 120);
    grid.addBool("Show Position", true);
    grid.addChoice("Flow Type", {"None", "Constant", "Pulse"}, 1);
    for (int i = 0; grid.rowCount() < count; ++i)
        grid.addText("Eintrag " + std::to_string(i), "Dummy");
}

void PropertyGridDraw(benchmark::State& state)
{
    SDL_Renderer* renderer = bench().renderer;
    GuiPropertyGrid grid(nullptr, -1, 20, 20, 640, 300, SDL_Color{255, 255, 255, 255}, bench().font, nullptr);
    fillRows(grid, static_cast<int>(state.range(0)));
    grid.scrollY = grid.contentHeight / 2;
    grid.relayout();
    grid.draw(renderer);
    SDL_RenderFlush(renderer);
    for (auto _ : state) {
        grid.draw(renderer);
        SDL_RenderFlush(renderer);
        advanceTextureReleaseRing(renderer);
    }
    releaseRendererTextures(renderer);
}

} // namespace

BENCHMARK(PropertyGridDraw)->Arg(105)->Arg(100000)->Unit(benchmark::kMicrosecond);
