#include "monkey_checks.h"

#include "sdl_ledger.h"

#include "core/gui_window.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"
#include "text/gui_text_ctrl.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// From AddressSanitizer's runtime: the bytes of the blocks the program holds, without
// what its allocator keeps back; and handing what it keeps back (the quarantine of
// freed blocks, free pages) to the system.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" void __sanitizer_purge_allocator();
#else
#include <malloc.h>
#endif

namespace {

constexpr std::size_t historyLimit = 200;
constexpr std::size_t historyKept = 150;

std::string windowName(const AppWindow* window) { return std::to_string(window->id) + " (\"" + window->title + "\")"; }

void appendCapped(std::deque<std::string>& lines, const std::string& line)
{
    lines.push_back(line);
    if (lines.size() > historyLimit)
        while (lines.size() > historyKept)
            lines.pop_front();
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

} // namespace

std::string printable(const std::string& text, bool asciiOnly)
{
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c != 0x7F && c != '\\' && (c < 0x80 || !asciiOnly)) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// Windows

std::string checkWindows(const VezIravav& engine)
{
    const SdlLedger& ledger = sdlLedger();
    for (SDL_Window* sdlWindow : ledger.liveWindows) {
        const AppWindow* window = appWindowOf(sdlWindow);
        const auto it = window ? engine.windows.find(window->id) : engine.windows.end();
        if (it == engine.windows.end() || it->second.get() != window)
            return "SDL window " + std::to_string(SDL_GetWindowID(sdlWindow)) + " (\"" + SDL_GetWindowTitle(sdlWindow) +
                   "\") is open, but no registered application window holds it";
    }
    for (const auto& [id, owned] : engine.windows) {
        const AppWindow* window = owned.get();
        if (!window->sdlWindow || !ledger.liveWindows.count(window->sdlWindow.get()))
            return "application window " + windowName(window) + " has no SDL window";
        if (SDL_GetWindowID(window->sdlWindow.get()) != id)
            return "application window " + windowName(window) + " is registered under another id";
        if (!window->renderer || !ledger.liveRenderers.count(window->renderer.get()))
            return "application window " + windowName(window) + " has no renderer";
        if (!window->root)
            return "application window " + windowName(window) + " has no root";
        if (std::count(windowList.begin(), windowList.end(), window) != 1)
            return "application window " + windowName(window) + " is not listed once in the window list";
    }
    for (const AppWindow* window : windowList)
        if (window->engine == &engine && !engine.windows.count(window->id))
            return "the window list holds window " + windowName(window) + ", which is not registered";
    if (ledger.liveRenderers.size() != engine.windows.size())
        return std::to_string(ledger.liveRenderers.size()) + " renderers are alive for " +
               std::to_string(engine.windows.size()) + " windows";
    if (mainWindow && !engine.windows.count(mainWindow->id))
        return "the main window is not registered";

    const AppWindow* modal = nullptr;
    for (const auto& [id, window] : engine.windows)
        if (engine.modalDialog && window->root.get() == engine.modalDialog)
            modal = window.get();
    if (engine.modalDialog && !modal)
        return "the modal dialog is the root of no registered window";
    // Every dialog of the demo is modal while it is open; one that ended must have gone.
    if (engine.windowsToClose.empty())
        for (const auto& [id, window] : engine.windows)
            if (window.get() != mainWindow && window.get() != modal)
                return "window " + windowName(window.get()) +
                       " is open, but it is neither the main window nor the modal dialog";
    return {};
}

// ---------------------------------------------------------------------------
// Event log

std::string LogRecord::update(const std::deque<std::string>& history)
{
    if (history == lines)
        return {};
    // The fewest appended lines that give the history; lines repeat, so more could too.
    for (std::size_t appended = 1; appended <= history.size(); ++appended) {
        std::deque<std::string> model = lines;
        for (std::size_t i = history.size() - appended; i < history.size(); ++i)
            appendCapped(model, history[i]);
        if (model == history) {
            lines = std::move(model);
            written += appended;
            return {};
        }
    }
    return "the event history (" + std::to_string(history.size()) + " lines, last \"" +
           printable(history.empty() ? std::string() : history.back()) + "\") is not the one of the turn before (" +
           std::to_string(lines.size()) + " lines) with lines appended";
}

std::string LogRecord::compareWithLog(GuiTextCtrl* log, const std::deque<std::string>& history)
{
    if (!log)
        return history.empty() ? std::string() : "the demo has lines, but no event log";
    std::string text;
    log->getValue(text);
    std::string expected;
    for (std::size_t i = 0; i < history.size(); ++i) {
        if (i > 0)
            expected += '\n';
        expected += history[i];
    }
    if (text == expected)
        return {};
    const std::vector<std::string> shown = history.empty() ? std::vector<std::string>{} : splitLines(text);
    std::size_t line = 0;
    while (line < shown.size() && line < history.size() && shown[line] == history[line])
        ++line;
    const std::string shownLine = line < shown.size() ? "\"" + printable(shown[line]) + "\"" : "nothing";
    const std::string writtenLine = line < history.size() ? "\"" + printable(history[line]) + "\"" : "nothing";
    return "the event log differs from the lines written: " + std::to_string(shown.size()) + " lines shown, " +
           std::to_string(history.size()) + " written; line " + std::to_string(line + 1) + " shows " + shownLine +
           " where " + writtenLine + " was written";
}

// ---------------------------------------------------------------------------
// Memory and growth

std::size_t heapBytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

std::size_t residentBytes()
{
    // Otherwise the figure follows how much the allocator keeps in reserve.
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#else
    malloc_trim(0);
#endif
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

namespace {

struct Metric {
    const char* name;
    std::size_t MonkeySample::*field;
    std::size_t slack;    // absolute
    double slackFraction; // of the first half's peak
};

// What the main window holds at rest differs a little with its state (the rows in view,
// the pages shown once, the text typed, the log's 150 to 200 lines), and caches of a
// bounded size fill when their owner first shows (a menu keeps its labels once it has
// been open): such a rise is one step. A leak keeps raising the figures, so they count
// as growing when the peak rises from each quarter of the samples to the next and by
// more than the slack in all. A leak of a texture every few hundred events or of a few
// bytes per event does that within a long run. The showcase's textures fill in many
// such steps (tree rows opened, pages shown, menus opened) and level off about a fifth
// above the first figure, hence the quarter. The resident size follows the allocator
// more than the program.
constexpr Metric metrics[] = {
    {"live textures", &MonkeySample::textures, 2, 0.25},
    {"heap bytes", &MonkeySample::heapBytes, 256 * 1024, 0.05},
    {"resident bytes", &MonkeySample::residentBytes, 8 * 1024 * 1024, 0.1},
};

constexpr std::size_t quarters = 4;

std::size_t peak(const std::vector<MonkeySample>& samples, std::size_t from, std::size_t to, const Metric& metric)
{
    std::size_t highest = 0;
    for (std::size_t i = from; i < to; ++i)
        highest = std::max(highest, samples[i].*metric.field);
    return highest;
}

} // namespace

std::string GrowthCheck::verdict() const
{
    if (!enoughSamples())
        return {};
    const std::size_t n = samples.size();
    const auto quarterStart = [n](std::size_t q) { return q * n / quarters; };
    for (const Metric& metric : metrics) {
        std::size_t peaks[quarters];
        bool rising = true;
        for (std::size_t q = 0; q < quarters; ++q) {
            peaks[q] = peak(samples, quarterStart(q), quarterStart(q + 1), metric);
            rising = rising && (q == 0 || peaks[q] > peaks[q - 1]);
        }
        const std::size_t first = peaks[0];
        const std::size_t last = peaks[quarters - 1];
        const auto bound = first + std::max(metric.slack, static_cast<std::size_t>(first * metric.slackFraction));
        if (rising && last > bound) {
            std::string out = std::string(metric.name) +
                              " keep growing after the warm-up: the peak of each quarter of " + "the samples (events " +
                              std::to_string(samples.front().event) + " to " + std::to_string(samples.back().event) +
                              ") rose:";
            for (std::size_t q = 0; q < quarters; ++q)
                out += " " + std::to_string(peaks[q]);
            return out;
        }
    }
    return {};
}

std::string GrowthCheck::summary() const
{
    if (!enoughSamples())
        return "growth: " + std::to_string(samples.size()) + " samples after the warm-up, too few to judge";
    const std::size_t n = samples.size();
    std::string out = "growth over " + std::to_string(n) + " samples (events " + std::to_string(samples.front().event) +
                      " to " + std::to_string(samples.back().event) + "):";
    for (const Metric& metric : metrics) {
        out += "\n  " + std::string(metric.name) + ": first " + std::to_string(samples.front().*metric.field) +
               ", peaks of the quarters";
        for (std::size_t q = 0; q < quarters; ++q)
            out += " " + std::to_string(peak(samples, q * n / quarters, (q + 1) * n / quarters, metric));
        out += ", last " + std::to_string(samples.back().*metric.field);
    }
    const MonkeySample& a = samples.front();
    const MonkeySample& b = samples.back();
    if (b.event > a.event)
        out += "\n  textures created per 1000 events: " +
               std::to_string((b.texturesCreated - a.texturesCreated) * 1000 / (b.event - a.event));
    return out;
}
