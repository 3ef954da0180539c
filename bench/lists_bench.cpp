// List and tree speed: drawing and scrolling must follow the visible rows, not the item
// count, and filling a list must stay linear (each item measured once). By default on
// SDL's dummy driver with the software renderer.
#include "bench_support.h"
#include "core/gui_event.h"
#include "engine/sdl_handles.h"
#include "engine/texture_release_ring.h"
#include "lists/gui_list_ctrl.h"
#include "lists/gui_tree_list_ctrl.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr SDL_Color white{255, 255, 255, 255};
constexpr int listWidth = 280;
constexpr int listHeight = 200;

// One window, its renderer and the font, made by the first list benchmark and kept
// for the rest of the run, with the filled lists the drawing cases share.
struct ListBench {
    SdlWindowPtr window;
    SdlRendererPtr renderer;
    TtfFontPtr font;
    // Keyed by item count. Cases with the same count share one list, including the selection and
    // scroll position the last case left.
    std::map<int, std::unique_ptr<GuiListCtrl>> lists;

    ListBench()
    {
        if (TTF_Init() != 0)
            fail("TTF_Init");
        font.reset(TTF_OpenFont(TAMSEL_BENCH_FONT, 14));
        window.reset(SDL_CreateWindow("bench", 0, 0, 800, 300, 0));
        // Stays null when the window failed, so the check below covers both.
        renderer.reset(window ? SDL_CreateRenderer(window.get(), -1, benchRendererFlags()) : nullptr);
        if (!font || !renderer)
            fail("set-up");
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    }
    // The order matters: lists and textures go while the renderer lives, and the font closes
    // before TTF_Quit. The handles are reset by hand because members are otherwise destroyed after
    // this body, too late for TTF_Quit.
    ~ListBench()
    {
        lists.clear();
        releaseRendererTextures(renderer.get());
        renderer.reset();
        window.reset();
        font.reset();
        TTF_Quit();
    }

    [[noreturn]] static void fail(const char* what)
    {
        std::fprintf(stderr, "%s failed: %s\n", what, SDL_GetError());
        std::exit(1);
    }

    // A list of the given length, filled once per run.
    GuiListCtrl& list(int items)
    {
        // The first request for a count creates an empty slot, which is then filled. The returned
        // reference stays valid when other counts are added, since map entries don't move.
        std::unique_ptr<GuiListCtrl>& slot = lists[items];
        if (!slot) {
            slot = std::make_unique<GuiListCtrl>(nullptr, 1, 10, 10, listWidth, listHeight, white, font.get());
            for (int i = 0; i < items; ++i)
                slot->addItem(-1, "Eintrag " + std::to_string(i));
        }
        return *slot;
    }

    // One whole frame. SDL may queue draw commands, so the flush makes their work fall into this
    // frame's time; the release ring moves on only after that.
    void present(GuiObject& object)
    {
        object.draw(renderer.get());
        SDL_RenderFlush(renderer.get());
        advanceTextureReleaseRing(renderer.get());
    }
};

ListBench& bench() { return benchSetUp<ListBench>(); }

void ListDraw(benchmark::State& state)
{
    GuiListCtrl& list = bench().list(static_cast<int>(state.range(0)));
    // Selects the middle row, 10001 / 2 = 5000 for the short list, so that both lengths start from
    // the same relative place.
    list.setSelection(list.itemCount() / 2);
    // A first frame outside the loop keeps one-off drawing work out of the timing.
    bench().present(list);
    for (auto _ : state)
        bench().present(list);
}

void ListScroll(benchmark::State& state)
{
    GuiListCtrl& list = bench().list(static_cast<int>(state.range(0)));
    list.setSelection(list.itemCount() / 2);
    bench().present(list);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    GuiEvent event;
    // The event keeps a pointer to wheel, so reversing wheel.y below changes what the next
    // iteration sends.
    event.sdlEvent = &wheel;
    for (auto _ : state) {
        const int before = list.scrollY;
        list.handleEvent(event);
        bench().present(list);
        // An unchanged scrollY means the step had no effect: -1 becomes 1 and the next frame
        // scrolls back. The frame at the end is still measured.
        if (list.scrollY == before) // at an end: turn round
            wheel.wheel.y = -wheel.wheel.y;
    }
}

void ListAddItems(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    // The texts are made before the loop, so string building isn't timed.
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        texts.push_back("Eintrag " + std::to_string(i));
    TTF_Font* font = bench().font.get();
    for (auto _ : state) {
        // A new list per iteration, because adding to a kept one would grow it; its construction
        // and destruction are therefore part of the time.
        GuiListCtrl list(nullptr, 1, 10, 10, listWidth, listHeight, white, font);
        for (const std::string& text : texts)
            list.addItem(-1, text);
        benchmark::DoNotOptimize(list.maxTextWidth);
    }
    // Gives items per second: 20 iterations of 10001 items count as 200020.
    state.SetItemsProcessed(state.iterations() * count);
}

// Times the expansion of one root with range(0) children together with the first drawing of the
// opened tree.
void TreeExpand(benchmark::State& state)
{
    SDL_Renderer* renderer = bench().renderer.get();
    GuiTreeListCtrl tree(nullptr, 4001, 10, 10, 640, 260, white, bench().font.get());
    tree.addColumn("Name", 300);
    tree.addColumn("Typ", 150);
    tree.addColumn("Größe", 120);
    const int root = tree.addNode(-1, 0, {"Dokumente", "Ordner"});
    // Node 0 is the root, so child i takes i + 1. The sizes repeat after 977 rows: row 976 shows
    // "976 KB", row 977 "0 KB" again.
    for (int i = 0; i < state.range(0); ++i)
        tree.addNode(root, i + 1, {"Datei " + std::to_string(i) + ".txt", "Datei", std::to_string(i % 977) + " KB"});
    tree.setExpanded(root, false, false);
    bench().present(tree);
    for (auto _ : state) {
        tree.setExpanded(root, true, false);
        tree.draw(renderer);
        SDL_RenderFlush(renderer);
        // Collapsing and drawing the closed tree is left out of the time, yet must happen so that
        // the next setExpanded has something to open.
        state.PauseTiming();
        tree.setExpanded(root, false, false);
        bench().present(tree);
        state.ResumeTiming();
    }
}

} // namespace

// The library may call a case several times while it settles the iteration count; the kept lists
// spare it refilling a million items each time.
BENCHMARK(ListDraw)->Arg(10001)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListScroll)->Arg(10001)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListAddItems)->Arg(10001)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(TreeExpand)->Arg(10000)->Unit(benchmark::kMicrosecond);
