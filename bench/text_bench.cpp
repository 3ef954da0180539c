// Text control speed: the glyph cache against the literal path that asks FreeType for
// every glyph on every layout and makes a texture per glyph on every drawing. Both run
// in one process, by default on SDL's dummy driver with the software renderer; with
// SDL_VIDEODRIVER=offscreen (or x11 under Xvfb) the drawing runs on the OpenGL renderer.
#include "bench_support.h"
#include "core/gui_event.h"
#include "engine/texture_release_ring.h"
#include "text/glyph_cache.h"
#include "text/gui_text_ctrl.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// One window with its renderer and the font's face, made by the first text benchmark
// and kept for the rest of the run.
struct TextBench {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // A failed step ends the whole process, since no text benchmark can run without a face and a
    // renderer. The || chain stops at the first failure, so FT_New_Face runs only with an
    // initialised library.
    TextBench()
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FT_Init_FreeType(&library) != 0 ||
            FT_New_Face(library, TAMSEL_BENCH_FONT, 0, &face) != 0) {
            std::fprintf(stderr, "set-up failed: %s\n", SDL_GetError());
            std::exit(1);
        }
        FT_Select_Charmap(face, FT_ENCODING_UNICODE);
        FT_Set_Pixel_Sizes(face, 0, 14);
        window = SDL_CreateWindow("bench", 0, 0, 800, 300, 0);
        renderer = window ? SDL_CreateRenderer(window, -1, benchRendererFlags()) : nullptr;
        // Also covers a failed window, because the renderer is then left null without being tried.
        if (!renderer) {
            std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
            std::exit(1);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    ~TextBench()
    {
        // The two calls that take the renderer must come while it still exists. Likewise the face
        // goes before the library that owns it, and SDL's video part last.
        dropGlyphTextures(renderer);
        releaseRendererTextures(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        FT_Done_Face(face);
        FT_Done_FreeType(library);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

TextBench& bench() { return benchSetUp<TextBench>(); }

const SDL_Color white{255, 255, 255, 255};

// German-looking words in lines of about 60 characters.
std::string sampleText(std::size_t characters)
{
    static const char* const words[] = {"Ereignis", "Knopf",         "gedrückt", "Wert",  "geändert",  "Fenster",
                                        "Größe",    "Schieberegler", "Auswahl",  "Zeile", "Tabulator", "Text"};
    std::string text;
    std::size_t count = 0;
    std::size_t lineLength = 0;
    for (std::size_t i = 0; count < characters; ++i) {
        // 7 and 12 share no factor, so the index runs 0, 7, 2, 9, 4 and so on through all twelve
        // words before it repeats.
        const std::string word = words[(i * 7) % 12];
        std::string piece = lineLength + word.size() > 60 ? "\n" : (lineLength ? " " : "");
        lineLength = piece == "\n" ? 0 : lineLength;
        piece += word;
        // Copies whole characters, so a text cut off in mid-word never ends inside a UTF-8
        // sequence. "ü" takes two bytes but adds one to count.
        for (std::size_t pos = 0; pos < piece.size() && count < characters;) {
            const unsigned char lead = static_cast<unsigned char>(piece[pos]);
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
            text.append(piece, pos, length);
            pos += length;
            ++count;
            ++lineLength;
        }
    }
    return text;
}

std::unique_ptr<GuiTextCtrl> makeControl(int width, int height, unsigned flags)
{
    return std::make_unique<GuiTextCtrl>(nullptr, 1, 0, 0, width, height, white, bench().face, flags);
}

// argument is the position of the on/off flag among the benchmark's arguments: 1 for layout, whose
// first is the text length, 0 for the others. The switch is global and stays set afterwards, so
// each benchmark calls this before it makes its control.
void useCache(benchmark::State& state, int argument)
{
    const bool cached = state.range(argument) != 0;
    setGlyphCacheEnabled(cached);
    state.SetLabel(cached ? "cached" : "literal");
}

void layout(benchmark::State& state)
{
    useCache(state, 1);
    const std::string text = sampleText(static_cast<std::size_t>(state.range(0)));
    auto ctrl = makeControl(620, 400, GUI_TEXT_MULTILINE | GUI_TEXT_WORDWRAP);
    for (auto _ : state) {
        ctrl->layoutGlyphs(bench().face, text);
        benchmark::DoNotOptimize(ctrl->glyphs.data());
    }
    // Items are characters: 50 iterations over 10000 characters count as 500000, which makes the
    // rates of different lengths comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void keystroke(benchmark::State& state)
{
    useCache(state, 0);
    auto ctrl = makeControl(620, 100, GUI_TEXT_MULTILINE);
    ctrl->setText(sampleText(10000));
    ctrl->focused = true;
    const std::string original = ctrl->text;
    // The caret counts characters, not bytes, so this is 5000 for the 10000 characters set above.
    const int middle = ctrl->charCount() / 2;
    SDL_Event input{};
    input.type = SDL_TEXTINPUT;
    SDL_strlcpy(input.text.text, "x", sizeof input.text.text);
    GuiEvent event;
    // The event only points to input, which therefore has to outlive the loop.
    event.sdlEvent = &input;
    for (auto _ : state) {
        // Set anew each time so that every insertion happens at the same place.
        ctrl->caretIndex = middle;
        ctrl->handleEvent(event);
        state.PauseTiming();
        ctrl->text = original; // undone without a layout; the next keystroke lays out anew
        state.ResumeTiming();
    }
}

void appendLine(benchmark::State& state)
{
    useCache(state, 0);
    auto log = makeControl(620, 100, GUI_TEXT_MULTILINE | GUI_TEXT_READONLY);
    std::string lines;
    for (int i = 0; i < 200; ++i)
        lines += (i ? "\n" : "") + std::string("Knopf: Button ") + std::to_string(i) + " wurde gedrückt, Wert 1";
    log->setText(lines);
    const std::string line = "\nSchieberegler: Wert geändert auf 42";
    for (auto _ : state) {
        log->appendText(line);
        state.PauseTiming();
        // Keeps each append working on the same 200 lines; otherwise the text, and with it the
        // cost, would grow with the iteration count.
        log->text = lines;
        state.ResumeTiming();
    }
    state.counters["characters"] = static_cast<double>(lines.size());
}

void redraw(benchmark::State& state)
{
    useCache(state, 0);
    auto log = makeControl(620, 100, GUI_TEXT_MULTILINE | GUI_TEXT_READONLY);
    std::string lines;
    for (int i = 0; i < 200; ++i)
        log->appendText((i ? "\n" : "") + std::string("Knopf: Button ") + std::to_string(i) +
                        " wurde gedrückt, Wert 1, Größe 620 x 100");
    SDL_Renderer* renderer = bench().renderer;
    // One drawing ahead of the timing, so that first-time work such as filling the cache is not
    // measured.
    log->draw(renderer);
    SDL_RenderFlush(renderer);
    for (auto _ : state) {
        log->draw(renderer);
        // SDL may batch drawing commands. Without the flush the loop could time little more than
        // queuing them, as nothing here presents the frame.
        SDL_RenderFlush(renderer);
        advanceTextureReleaseRing(renderer);
    }
    releaseRendererTextures(renderer);
}

} // namespace

// Six runs, three lengths with the cache on and off. The order of the lists fixes the indices:
// range(0) is the length, range(1) the flag that layout passes on to useCache.
BENCHMARK(layout)
    ->ArgNames({"chars", "cached"})
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(keystroke)->ArgNames({"cached"})->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(appendLine)->ArgNames({"cached"})->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(redraw)->ArgNames({"cached"})->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
