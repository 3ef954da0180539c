// The demo's main window, one main-loop turn per frame: idle, typing into "text" (a
// character typed and erased again on alternate frames) and wheel steps on "list" (ten
// down, ten up); and the demo's start-up, from process start to the first presented
// frame. The animation's clock goes 16 ms further each frame, as at the demo's pace, so
// that every frame moves it however fast the frames come. Counters per frame: the CPU
// time of every thread of the process in microseconds (a renderer's threads among them;
// the CPU column counts the main thread's alone), SDL_ttf text renderings, FreeType glyph
// rasterisations and textures created and destroyed (support/render_counts.h), and the
// renderings and textures beside those of the gauges' new texts.
#include "bench_support.h"
#include "controls/gui_gauge.h"
#include "core/gui_window.h"
#include "demo/demo.h"
#include "demo/demo_state.h"
#include "demo_player/demo_player.h"
#include "engine/app_window.h"
#include "support/render_counts.h"
#include "text/gui_text_ctrl.h"

#if TAMSEL_ACCESSIBILITY
#include "access/access_bridge.h"
#endif

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

// ---------------------------------------------------------------------------
// Frames

// The demo's engine and main window, built as WinMain builds them. An engine shuts SDL
// down when it goes, so it goes after every other benchmark's set-up.
struct DemoFrameBench {
    std::unique_ptr<Demo> demo;
    AppWindow* main = nullptr;

    DemoFrameBench()
    {
        if (chdir(TAMSEL_RUN_DIR) != 0) {
            std::perror(TAMSEL_RUN_DIR);
            std::exit(1);
        }
        demo = std::make_unique<Demo>();
        demo->framesPerSecond = 0; // no pacing: a turn is the frame's own work
        main = buildDemoMainWindow(*demo);
        if (!main) {
            std::fprintf(stderr, "no main window: %s\n", SDL_GetError());
            std::exit(1);
        }
        demo->startLoop();
    }

    GuiObject* control(const char* name) const { return main->root->findByName(name); }

    void send(SDL_Event event)
    {
        event.key.windowID = main->id; // at the same offset in every event kind sent here
        demo->injectedEvents.push_back(event);
    }

    void pointAt(GuiObject* object)
    {
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = object->x + object->width / 2;
        motion.motion.y = object->y + object->height / 2;
        send(motion);
        frames(1);
    }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            demo->loopTurn();
    }
};

DemoFrameBench& demoBench() { return benchSetUp<DemoFrameBench>(atBenchShutdown); }

constexpr Uint32 pacedFrameMs = 16;

// A measured frame, in a function of its own so that callgrind can count these frames
// alone: valgrind --tool=callgrind --toggle-collect='(anonymous namespace)::measuredFrame(Demo&)'.
[[gnu::noinline]] void measuredFrame(Demo& demo)
{
    loopStartTicks -= pacedFrameMs;
    demo.loopTurn();
    benchmark::ClobberMemory();
}

std::int64_t processCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Around the measured frames, so that callgrind can dump the main thread's count of them
// apart: --dump-before='(anonymous namespace)::measurementStarts()' and
// --dump-before='(anonymous namespace)::measurementEnds()'. Not folded into one: their
// bodies are alike.
[[gnu::noipa]] void measurementStarts() { benchmark::ClobberMemory(); }
[[gnu::noipa]] void measurementEnds() { benchmark::ClobberMemory(); }

// TAMSEL_BENCH_FRAMES fixes the number of measured frames, and so makes a run of a frame
// case one run of it: callgrind dumps the other threads only at the end, so their count
// per frame is the difference of two runs that differ in frames alone.
void framesFromEnvironment(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMicrosecond);
    if (const char* frames = std::getenv("TAMSEL_BENCH_FRAMES"))
        b->Iterations(std::atoll(frames));
}

// The gauges advance every frame, so each frame renders their new text into a new
// texture: the counters "...BesideGauges" leave these out, counted by the texts shown.
class GaugeTexts {
public:
    explicit GaugeTexts(DemoFrameBench& bench)
    {
        for (const char* name : {"gauge", "gauge_vertical"})
            if (const auto* gauge = dynamic_cast<const GuiGauge*>(bench.control(name)))
                gauges.push_back({gauge, gauge->percentText()});
    }
    std::uint64_t changes()
    {
        std::uint64_t count = 0;
        for (Shown& g : gauges) {
            std::string text = g.gauge->percentText();
            count += text != g.text ? 1 : 0;
            g.text = std::move(text);
        }
        return count;
    }

private:
    struct Shown {
        const GuiGauge* gauge;
        std::string text;
    };
    std::vector<Shown> gauges;
};

// Runs one frame per iteration, sending what the case sends before it, and reports the
// renderings and textures per frame.
// Full: every frame redraws the whole window, for comparison.
template <typename Input>
void runFrames(benchmark::State& state, bool full, Input&& input)
{
    DemoFrameBench& bench = demoBench();
    bench.main->root->setRedrawPolicy(full ? GuiWindow::RedrawPolicy::Full : GuiWindow::RedrawPolicy::Damaged);
    // Long enough for start-up work, hover and tooltip, and the release ring to settle.
    for (int i = 0; i < 200; ++i) {
        input(bench, i);
        bench.frames(1);
    }
    GaugeTexts gaugeTexts(bench);
    std::uint64_t gaugeRenders = 0;
    const RenderCounts before = renderCounts();
    int frame = 0;
    std::int64_t processNanoseconds = 0;
    measurementStarts();
    for (auto _ : state) {
        input(bench, frame++);
        const std::int64_t cpuBefore = processCpuNanoseconds();
        measuredFrame(*bench.demo);
        processNanoseconds += processCpuNanoseconds() - cpuBefore;
        state.PauseTiming();
        gaugeRenders += gaugeTexts.changes();
        state.ResumeTiming();
    }
    measurementEnds();
    const RenderCounts spent = renderCounts() - before;
    auto perFrame = [](double count) { return benchmark::Counter(count, benchmark::Counter::kAvgIterations); };
    const auto beside = [gaugeRenders](std::uint64_t count) {
        return static_cast<double>(count) - static_cast<double>(gaugeRenders);
    };
    state.counters["processCpuUs"] = perFrame(static_cast<double>(processNanoseconds) / 1e3);
    state.counters["ttfRenders"] = perFrame(static_cast<double>(spent.ttfRenders));
    state.counters["glyphRenders"] = perFrame(static_cast<double>(spent.glyphRenders));
    state.counters["texturesCreated"] = perFrame(static_cast<double>(spent.texturesCreated));
    state.counters["texturesDestroyed"] = perFrame(static_cast<double>(spent.texturesDestroyed));
    state.counters["ttfRendersBesideGauges"] = perFrame(beside(spent.ttfRenders));
    state.counters["texturesCreatedBesideGauges"] = perFrame(beside(spent.texturesCreated));
    bench.main->root->setRedrawPolicy(GuiWindow::RedrawPolicy::Damaged);
}

template <bool Full>
void demoIdle(benchmark::State& state)
{
    runFrames(state, Full, [](DemoFrameBench&, int) {});
}

#if TAMSEL_ACCESSIBILITY
// The idle frame with the bridge on the accessibility bus and no client: what every
// application pays for being readable. Needs a bus (scripts/frame_instructions.sh runs
// the case under dbus-run-session).
void demoIdleBridged(benchmark::State& state)
{
    DemoFrameBench& bench = demoBench();
    AccessBridge bridge(*bench.demo, "tamsel-bench");
    if (!bridge.connected()) {
        state.SkipWithError("no accessibility bus");
        return;
    }
    runFrames(state, false, [](DemoFrameBench&, int) {});
}
#endif

template <bool Full>
void demoTyping(benchmark::State& state)
{
    DemoFrameBench& bench = demoBench();
    GuiObject* text = bench.control("text");
    bench.pointAt(text);
    bench.main->root->setFocus(text);
    runFrames(state, Full, [](DemoFrameBench& b, int frame) {
        SDL_Event e{};
        if (frame % 2 == 0) {
            e.type = SDL_TEXTINPUT;
            SDL_strlcpy(e.text.text, "x", sizeof e.text.text);
        } else {
            e.type = SDL_KEYDOWN;
            e.key.state = SDL_PRESSED;
            e.key.keysym.sym = SDLK_BACKSPACE;
            e.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
        }
        b.send(e);
    });
    bench.main->root->setFocus(bench.control("text_multiline"));
}

template <bool Full>
void demoScrolling(benchmark::State& state)
{
    DemoFrameBench& bench = demoBench();
    GuiObject* list = bench.control("list");
    bench.pointAt(list);
    runFrames(state, Full, [list](DemoFrameBench& b, int frame) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = frame % 20 < 10 ? -1 : 1;
        e.wheel.preciseY = static_cast<float>(e.wheel.y);
        e.wheel.mouseX = list->x + list->width / 2;
        e.wheel.mouseY = list->y + list->height / 2;
        b.send(e);
    });
}

// ---------------------------------------------------------------------------
// The event log: one line appended to a log that already holds range(0) lines, as the
// demo appends a reported event. The log is put back to those lines between appends.

void logAppend(benchmark::State& state)
{
    demoBench();
    const auto lines = static_cast<std::size_t>(state.range(0));
    std::string text;
    std::deque<std::string> history;
    for (std::size_t i = 0; i < lines; ++i) {
        history.push_back("Button: button" + std::to_string(i % 7 + 1) + " = " + std::to_string(i));
        text += (i ? "\n" : "") + history.back();
    }
    for (auto _ : state) {
        state.PauseTiming();
        eventHistory = history;
        eventLog->setText(text);
        state.ResumeTiming();
        appendLog("Menü: Öffnen...");
    }
}

// ---------------------------------------------------------------------------
// Start-up: the runner starts itself again as the demo, which reports the moment its
// first frame is presented and ends there.

constexpr const char* startupChildVariable = "TAMSEL_BENCH_STARTUP_FD";

std::int64_t monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class FirstFrameDemo : public Demo {
public:
    explicit FirstFrameDemo(int reportFd) : reportFd(reportFd) {}

    void onFrame(AppWindow* window) override
    {
        Demo::onFrame(window);
        const std::string presented = std::to_string(monotonicNanoseconds());
        const bool written =
            write(reportFd, presented.data(), presented.size()) == static_cast<ssize_t>(presented.size());
        _exit(written ? 0 : 1);
    }

private:
    int reportFd;
};

[[noreturn]] void runStartupChild(int reportFd)
{
    if (chdir(TAMSEL_RUN_DIR) != 0)
        _exit(1);
    auto demo = std::make_unique<FirstFrameDemo>(reportFd);
    DemoPlayer player(demo.get());
    buildDemoMainWindow(*demo);
    demo->run();
    _exit(1); // the first frame ends the process
}

// The child's moment of its first present, or -1 when it failed.
std::int64_t startChildAndWait(std::int64_t& started)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const std::string variable = std::string(startupChildVariable) + "=" + std::to_string(fds[1]);
    putenv(const_cast<char*>(variable.c_str()));
    char self[] = "/proc/self/exe";
    char filter[] = "--benchmark_filter=^DemoStartup/";
    char* argv[] = {self, filter, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    started = monotonicNanoseconds();
    const int spawned = posix_spawn(&child, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    unsetenv(startupChildVariable);
    close(fds[1]);
    std::string report;
    char buffer[64];
    for (ssize_t n; spawned == 0 && (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        report.empty())
        return -1;
    return std::stoll(report);
}

void demoStartup(benchmark::State& state)
{
    if (const char* fd = std::getenv(startupChildVariable))
        runStartupChild(std::atoi(fd));
    for (auto _ : state) {
        std::int64_t started = 0;
        const std::int64_t presented = startChildAndWait(started);
        if (presented < 0) {
            state.SkipWithError("the demo did not present its first frame");
            break;
        }
        state.SetIterationTime(static_cast<double>(presented - started) / 1e9);
    }
}

} // namespace

// DemoFrame/CASE draws what changed, DemoFrame/CASE/full the whole window.
BENCHMARK_TEMPLATE(demoIdle, false)->Name("DemoFrame/idle")->Apply(framesFromEnvironment);
BENCHMARK_TEMPLATE(demoTyping, false)->Name("DemoFrame/typing")->Apply(framesFromEnvironment);
BENCHMARK_TEMPLATE(demoScrolling, false)->Name("DemoFrame/scrolling")->Apply(framesFromEnvironment);
#if TAMSEL_ACCESSIBILITY
BENCHMARK(demoIdleBridged)->Name("DemoFrame/idle/bridge")->Apply(framesFromEnvironment);
#endif
BENCHMARK_TEMPLATE(demoIdle, true)->Name("DemoFrame/idle/full")->Apply(framesFromEnvironment);
BENCHMARK_TEMPLATE(demoTyping, true)->Name("DemoFrame/typing/full")->Apply(framesFromEnvironment);
BENCHMARK_TEMPLATE(demoScrolling, true)->Name("DemoFrame/scrolling/full")->Apply(framesFromEnvironment);
BENCHMARK(logAppend)->Name("LogAppend")->Arg(15)->Arg(150)->Unit(benchmark::kMicrosecond);
BENCHMARK(demoStartup)->Name("DemoStartup")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
