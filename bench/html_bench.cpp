// HTML view speed: parsing and laying out documents of 10 and 100 KB (paragraphs with
// styles and links, lists, a table and a data-URI picture, at a layout width of 600),
// rendering the bands in view, and the idle redraw of the showcase page, which copies
// texture only: its counters of layouts, text renderings and textures made stay 0.
#include "bench_support.h"
#include "demo/showcase_html.h"
#include "engine/texture_release_ring.h"
#include "html/gui_html_box.h"
#include "html/html_parser.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// One window with its renderer and SDL_ttf, made by the first benchmark and kept for the
// rest of the run. The fonts and pictures are read from the run directory.
struct HtmlBench {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    HtmlBench()
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
            std::fprintf(stderr, "set-up failed: %s\n", SDL_GetError());
            std::exit(1);
        }
        IMG_Init(IMG_INIT_PNG);
        window = SDL_CreateWindow("bench", 0, 0, 700, 300, 0);
        renderer = window ? SDL_CreateRenderer(window, -1, benchRendererFlags()) : nullptr;
        if (!renderer) {
            std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
            std::exit(1);
        }
    }
    ~HtmlBench()
    {
        releaseRendererTextures(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        IMG_Quit();
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

HtmlBench& bench() { return benchSetUp<HtmlBench>(); }

// The showcase's embedded picture, one data URI.
std::string dataUriPicture()
{
    const std::string page = showcaseHtml();
    const std::size_t start = page.find("data:");
    return page.substr(start, page.find('"', start) - start);
}

// Text with the word statistics of prose: common short words most of the time, and
// rare ones, made of syllables, that seldom come again.
class ProseWords {
public:
    std::string next()
    {
        static const char* const common[] = {"der",   "die",  "und",  "in",   "den",  "von",  "zu",   "das",
                                             "mit",   "sich", "des",  "auf",  "für",  "ist",  "im",   "dem",
                                             "nicht", "ein",  "eine", "als",  "auch", "es",   "an",   "werden",
                                             "aus",   "er",   "hat",  "dass", "sie",  "nach", "wird", "bei"};
        static const char* const syllables[] = {"ver",  "an",   "ge",   "schaf", "ten",  "lich",  "keit", "fen",
                                                "ster", "wert", "zei",  "chen",  "bild", "knopf", "lei",  "ste",
                                                "mel",  "dung", "rah",  "men",   "spal", "te",    "feld", "grö",
                                                "ße",   "text", "maus", "rad",   "tas",  "ta",    "tur",  "ein"};
        if (random() % 10 < 6)
            return common[random() % std::size(common)];
        std::string word;
        for (unsigned n = 2 + random() % 3; n > 0; --n)
            word += syllables[random() % std::size(syllables)];
        return word;
    }

    std::string sentence(int words)
    {
        std::string text;
        for (int i = 0; i < words; ++i)
            text += (i ? " " : "") + next();
        return text + ".";
    }

private:
    unsigned random()
    {
        state = state * 1103515245u + 12345u;
        return state >> 16;
    }
    unsigned state = 1;
};

// Sections of a heading, styled paragraphs of prose, two lists and a table, to the
// given size; the picture once at the top.
std::string sampleDocument(std::size_t bytes)
{
    ProseWords words;
    std::string html = "<p>Ein Bild im Text:</p><img src=\"" + dataUriPicture() + "\">";
    for (int section = 1; html.size() < bytes; ++section) {
        const std::string n = std::to_string(section);
        html += "<h2>Abschnitt " + n + ": " + words.sentence(3) + "</h2>";
        html += "<p>" + words.sentence(12) + " <b>" + words.sentence(3) + "</b> " + words.sentence(8) + " <i>" +
                words.sentence(2) + "</i> " + words.sentence(10) + " <u>" + words.next() +
                "</u> <font color=\"#cc0000\">" + words.next() + "</font> " + words.sentence(6) +
                " <a href=\"https://example.org/abschnitt/" + n + "\">" + words.sentence(2) + "</a></p>";
        html += "<p>" + words.sentence(30) + " " + words.sentence(20) + "</p>";
        html += "<ul><li>" + words.sentence(4) + "</li><li>" + words.sentence(7) + "</li><li>" + words.sentence(3) +
                "</li></ul>";
        html += "<ol><li>" + words.sentence(3) + "</li><li>" + words.sentence(5) + "</li></ol>";
        html += "<table border=\"1\" cellpadding=\"6\"><tr><th>Spalte A</th><th>Spalte B</th><th>Spalte C</th></tr>"
                "<tr><td>" +
                n + "</td><td>" + words.next() + "</td><td>" + words.sentence(3) + "</td></tr></table>";
    }
    return html;
}

constexpr int boxWidth = 614; // a layout width of 600 beside the bar
constexpr SDL_Color white{255, 255, 255, 255};

std::unique_ptr<GuiHtmlBox> documentBox(std::size_t bytes, int height)
{
    auto box = std::make_unique<GuiHtmlBox>(nullptr, -1, 0, 0, boxWidth, height, white, bench().renderer);
    box->setHtml(sampleDocument(bytes));
    return box;
}

void htmlParse(benchmark::State& state, std::size_t bytes)
{
    const std::string html = sampleDocument(bytes);
    for (auto _ : state) {
        const std::vector<HtmlBlock> blocks = parseHtml(html);
        benchmark::DoNotOptimize(blocks.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * html.size()));
}

void htmlLayout(benchmark::State& state, std::size_t bytes)
{
    auto box = documentBox(bytes, 259);
    for (auto _ : state) {
        box->layoutDocument();
        benchmark::DoNotOptimize(box->fragments.data());
    }
    state.counters["fragments"] = static_cast<double>(box->fragments.size());
    state.counters["height"] = box->contentHeight;
}

void htmlRender(benchmark::State& state, std::size_t bytes)
{
    auto box = documentBox(bytes, 259);
    for (auto _ : state) {
        box->renderDocument();
        SDL_RenderFlush(bench().renderer);
        advanceTextureReleaseRing(bench().renderer);
    }
    state.counters["bands"] = static_cast<double>(box->bands.size());
}

void htmlDraw(benchmark::State& state)
{
    auto box = std::make_unique<GuiHtmlBox>(nullptr, -1, 20, 20, 640, 259, white, bench().renderer);
    box->setHtml(showcaseHtml());
    box->draw(bench().renderer);
    const HtmlBoxCounters before = box->counters;
    for (auto _ : state) {
        box->draw(bench().renderer);
        SDL_RenderFlush(bench().renderer);
    }
    state.counters["layouts"] = box->counters.layouts - before.layouts;
    state.counters["textRenders"] = box->counters.textRenders - before.textRenders;
    state.counters["texturesCreated"] = box->counters.texturesCreated - before.texturesCreated;
}

} // namespace

BENCHMARK_CAPTURE(htmlParse, 10KB, 10 * 1024)->Name("HtmlParse/10KB")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(htmlParse, 100KB, 100 * 1024)->Name("HtmlParse/100KB")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(htmlLayout, 10KB, 10 * 1024)->Name("HtmlLayout/10KB")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(htmlLayout, 100KB, 100 * 1024)->Name("HtmlLayout/100KB")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(htmlRender, 100KB, 100 * 1024)->Name("HtmlRender/100KB")->Unit(benchmark::kMillisecond);
BENCHMARK(htmlDraw)->Name("HtmlDraw/showcase")->Unit(benchmark::kMicrosecond);
