// File dialog speed: listing a folder of empty files, sorting it, filling the list and
// drawing it for the first time. It must grow as n log n: every name is measured with
// the font once, when the list is filled, and the first drawing measures nothing again.
#include "bench_support.h"
#include "dialogs/gui_file_dialog.h"
#include "engine/sdl_handles.h"
#include "engine/texture_release_ring.h"
#include "engine/vez_iravav.h"
#include "lists/gui_list_ctrl.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <system_error>

namespace {

// A window, its renderer, the fonts the dialog's controls take, and one folder of empty
// files per size, made by the first benchmark and removed after the last.
struct FileDialogBench {
    SdlWindowPtr window;
    SdlRendererPtr renderer;
    TtfFontPtr font;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::filesystem::path root;
    std::map<int, std::unique_ptr<GuiOpenFileDialog>> dialogs;

    FileDialogBench()
    {
        if (TTF_Init() != 0 || FT_Init_FreeType(&library) != 0 ||
            FT_New_Face(library, TAMSEL_BENCH_FONT, 0, &face) != 0)
            fail("fonts");
        FT_Select_Charmap(face, FT_ENCODING_UNICODE);
        FT_Set_Pixel_Sizes(face, 0, 14);
        font.reset(TTF_OpenFont(TAMSEL_BENCH_FONT, 14));
        window.reset(SDL_CreateWindow("bench", 0, 0, 480, 420, 0));
        renderer.reset(window ? SDL_CreateRenderer(window.get(), -1, benchRendererFlags()) : nullptr);
        std::string pattern = (std::filesystem::temp_directory_path() / "tamsel-bench-XXXXXX").string();
        if (!font || !renderer || !mkdtemp(pattern.data()))
            fail("set-up");
        root = pattern;
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        defaultFont = font.get();
        defaultFace = face;
    }
    ~FileDialogBench()
    {
        dialogs.clear();
        defaultFont = nullptr;
        defaultFace = nullptr;
        releaseRendererTextures(renderer.get());
        renderer.reset();
        window.reset();
        font.reset();
        FT_Done_Face(face);
        FT_Done_FreeType(library);
        TTF_Quit();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    [[noreturn]] static void fail(const char* what)
    {
        std::fprintf(stderr, "%s failed: %s\n", what, SDL_GetError());
        std::exit(1);
    }

    // The open dialog on a folder of that many empty files, made once per run.
    GuiOpenFileDialog& dialog(int files)
    {
        std::unique_ptr<GuiOpenFileDialog>& slot = dialogs[files];
        if (!slot) {
            const std::filesystem::path folder = root / std::to_string(files);
            std::filesystem::create_directory(folder);
            // Created out of order, so that the sort has work to do.
            for (int i = 0; i < files; ++i)
                std::ofstream(folder / ("Datei " + std::to_string((i * 7919) % files) + ".txt"));
            slot = std::make_unique<GuiOpenFileDialog>(nullptr, -1, 0, 0, 480, 420, SDL_Color{200, 200, 200, 255},
                                                       folder.string(), std::vector<std::string>{});
        }
        return *slot;
    }
};

FileDialogBench& bench() { return benchSetUp<FileDialogBench>(); }

void FileListing(benchmark::State& state)
{
    const int files = static_cast<int>(state.range(0));
    GuiOpenFileDialog& dialog = bench().dialog(files);
    SDL_Renderer* renderer = bench().renderer.get();
    for (auto _ : state) {
        dialog.refreshListing();
        dialog.fileList->draw(renderer);
        SDL_RenderFlush(renderer);
        advanceTextureReleaseRing(renderer);
    }
    if (static_cast<int>(dialog.entries.size()) != files + 1)
        state.SkipWithError("the listing lost files");
    state.SetItemsProcessed(state.iterations() * files);
}

} // namespace

BENCHMARK(FileListing)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
