#include "monkey_run.h"

#include "sdl_ledger.h"

#include "core/gui_window.h"
#include "demo/demo.h"
#include "demo/demo_state.h"
#include "engine/app_window.h"
#include "engine/texture_release_ring.h"
#include "support/frame_compare.h"
#include "text/gui_text_ctrl.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Lines of the latest steps kept for the failure report.
constexpr std::size_t recentKept = 40;
// Bounds the loop turns spent on SDL's events within one turn, so that an endless stream of them
// fails instead of hanging the run.
constexpr int sdlTurnsAllowed = 1000;
constexpr std::size_t sampleEvery = 25;
// Events of a run of the demo before its figures count: menus opened once, caches filled.
constexpr std::size_t warmup = 1000;
// The clock is not set back between runs of the demo; it goes on from here through all of them.
constexpr Uint32 clockStart = 1000;
// SDL and the libraries below it keep a few kilobytes more after each start; a leaked
// window or widget tree is far more.
constexpr std::size_t heapSlackBetweenRuns = 256 * 1024;

// Textures handed to the release rings are on their way out.
std::size_t texturesAwaitingRelease()
{
    // These textures are still alive in the ledger, so sample subtracts them from its count.
    std::size_t waiting = 0;
    for (const auto& [renderer, ring] : textureReleaseRings)
        for (const auto& list : ring.lists)
            waiting += list.size();
    return waiting;
}

// The poll sentinel is SDL's own marker, no event.
bool sdlHoldsEvents()
{
    // Pumping brings in what the system has waiting; peeking leaves it in the queue for the loop
    // turn. An error gives a negative count, which skips the loop and reads as no events.
    SDL_PumpEvents();
    SDL_Event waiting[8];
    const int count = SDL_PeepEvents(waiting, 8, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (int i = 0; i < count; ++i)
        if (waiting[i].type != SDL_POLLSENTINEL)
            return true;
    return false;
}

// A share of the runs plays in keyboard mode: those of even seeds.
bool keyboardSeed(std::uint64_t seed) { return seed % 2 == 0; }

} // namespace

MonkeyRun::MonkeyRun(std::size_t events, std::uint64_t seed, bool trace, const GuiScheme& scheme)
    : events(events),
      seed(seed),
      trace(trace),
      keyboard(keyboardSeed(seed)),
      scheme(scheme),
      input(seed, keyboard),
      choices(seed ^ 0x9E3779B97F4A7C15u),
      clock(clockStart)
{
}

MonkeyRun::~MonkeyRun() = default;

void MonkeyRun::play()
{
    std::fprintf(stderr, "monkey: %zu events, seed %llu%s, scheme %s\n", events,
                 static_cast<unsigned long long>(seed), keyboard ? ", keyboard mode" : "", scheme.name.c_str());
    std::fflush(stderr);
    while (given < events) {
        startSession();
        bool alive = true;
        while (alive && given < events)
            alive = turn();
        endSession(!alive);
    }
    report();
}

// Reached when all sessions passed, because fail does not return.
void MonkeyRun::report() const
{
    const SdlLedger& ledger = sdlLedger();
    std::fprintf(stderr, "monkey: passed, %zu events, seed %llu\n", given, static_cast<unsigned long long>(seed));
    std::fprintf(stderr, "  runs of the demo: %d; %zu ended by the demo's own input:\n", sessions, endings.size());
    for (const std::string& ending : endings)
        std::fprintf(stderr, "    %s\n", ending.c_str());
    std::fprintf(stderr, "  windows opened besides the main windows: %zu\n", windowsOpened);
    for (const auto& [title, count] : windowsByTitle)
        std::fprintf(stderr, "    \"%s\": %zu\n", title.c_str(), count);
    std::fprintf(stderr, "  log lines written: %zu\n", linesWritten);
    std::fprintf(stderr, "  textures created %zu, destroyed %zu, left to their renderer %zu\n", ledger.texturesCreated,
                 ledger.texturesDestroyed, ledger.texturesLeftToRenderer);
    std::fprintf(stderr, "  heap in use after each run of the demo:");
    for (std::size_t bytes : heapAfterRuns)
        std::fprintf(stderr, " %zu", bytes);
    std::fprintf(stderr, "\n");
    for (const std::string& summary : growthSummaries)
        std::fprintf(stderr, "  %s\n", summary.c_str());
}

void MonkeyRun::startSession()
{
    // The demo's program-wide state outlives an engine; a new run of the demo starts clean.
    eventHistory.clear();
    clickCount = 0;
    gaugeValue = 0.0;
    log = LogRecord();
    growth = GrowthCheck();
    input.reset();
    pending.clear();
    endingStep.clear();
    setMonkeyClock(clock);

    demo = std::make_unique<Demo>();
    demo->framesPerSecond = 0;
    demo->keyboardNavigation = keyboard;
    demo->setScheme(scheme);
    if (!buildDemoMainWindow(*demo))
        fail("the demo's main window could not be built");
    demo->startLoop();
    mainSize = {mainWindow->logicalWidth, mainWindow->logicalHeight};
    ++sessions;
    sessionStart = given;
    openWindows.clear();
    for (const auto& [id, window] : demo->windows) {
        openWindows.insert(id);
        chooseDrawingPath(window.get());
    }
}

// The software renderer draws directly; half the windows take the cached path that
// accelerated renderers take, so that both run here.
void MonkeyRun::chooseDrawingPath(AppWindow* window)
{
    if (window->root)
        window->root->setCachePolicy(std::bernoulli_distribution(0.5)(choices) ? GuiWindow::CachePolicy::Always
                                                                               : GuiWindow::CachePolicy::ByRenderer);
}

void MonkeyRun::endSession(bool endedByItself)
{
    if (endedByItself) {
        // endingStep is empty when the demo ended before any step was given.
        endings.push_back(endingStep.empty() ? "?" : endingStep);
    } else {
        // The loop must report its end by the third turn after the request.
        demo->requestQuit();
        int turns = 0;
        while (demo->loopTurn())
            if (++turns > 2)
                fail("the main loop does not end after a quit request");
    }
    // Needs the live engine, so it comes before demo.reset(); the ledger checks below need the
    // engine gone.
    check(checkWindows(*demo));
    linesWritten += log.linesWritten();
    log = LogRecord();
    check(growth.verdict());
    growthSummaries.push_back("run " + std::to_string(sessions) + ", events " + std::to_string(sessionStart + 1) +
                              " to " + std::to_string(given) + ": " + growth.summary());
    demo.reset();

    const SdlLedger& ledger = sdlLedger();
    if (!ledger.liveWindows.empty())
        fail(std::to_string(ledger.liveWindows.size()) + " SDL windows outlive the engine");
    if (!ledger.liveRenderers.empty())
        fail(std::to_string(ledger.liveRenderers.size()) + " renderers outlive the engine");
    if (!ledger.liveTextures.empty())
        fail(std::to_string(ledger.liveTextures.size()) + " textures outlive the engine");
    // SDL frees them with their renderer, but they are textures the toolkit lost track of.
    if (ledger.texturesLeftToRenderer > 0)
        fail(std::to_string(ledger.texturesLeftToRenderer) +
             " textures were never destroyed (their renderer took them along)");

    // What a run of the demo leaves behind in the process must not add up.
    eventHistory = {};
    heapAfterRuns.push_back(heapBytesInUse());
    // Compared with the first run, not the previous one, so that small losses add up: 50 KiB more
    // after each run passes at run 6 with 250 KiB and fails at run 7 with 300 KiB.
    if (heapAfterRuns.back() > heapAfterRuns.front() + heapSlackBetweenRuns)
        fail("the heap in use after a run of the demo grew from " + std::to_string(heapAfterRuns.front()) +
             " bytes after the first to " + std::to_string(heapAfterRuns.back()) + " after run " +
             std::to_string(sessions));
}

// Gives at most one step and returns false once the demo's loop has ended, which may happen on
// SDL's events before the step is given.
bool MonkeyRun::turn()
{
    clock += input.nextClockStep();
    setMonkeyClock(clock);
    // What SDL reports (the size after a resize, the windows shown) waits behind injected
    // events, so it gets its turns first, as it does with the script player.
    for (int sdlTurns = 0; sdlHoldsEvents(); ++sdlTurns) {
        if (sdlTurns > sdlTurnsAllowed)
            fail("SDL keeps reporting events");
        if (!demo->loopTurn())
            return false;
        afterTurn();
    }
    giveStep();
    const bool alive = demo->loopTurn();
    if (alive)
        afterTurn();
    return alive;
}

void MonkeyRun::giveStep()
{
    // An action may yield no steps, so it is asked for again, up to a limit that stops an endless
    // loop when no window accepts input.
    for (int tries = 0; pending.empty(); ++tries) {
        if (tries > 1000)
            fail("no input can be made for the windows");
        for (const MonkeyStep& step : input.nextAction(*demo))
            pending.push_back(step);
    }
    MonkeyStep step = pending.front();
    pending.pop_front();
    // Every step counts as an event, so a single click counts three: motion, press and release.
    ++given;
    std::string line = "#" + std::to_string(given) + " " + MonkeyInput::describe(step);
    if (trace)
        std::fprintf(stderr, "%s\n", line.c_str());
    // Not updated once a quit is requested, so that it names the step that caused the ending and
    // not a later one.
    if (!demo->quitRequested)
        endingStep = line;
    recent.push_back(std::move(line));
    if (recent.size() > recentKept)
        recent.pop_front();

    if (step.kind == MonkeyStep::Resize) {
        // The steps were made for the windows of an earlier moment; a window that closed meanwhile
        // is skipped, though the step has been counted.
        auto it = demo->windows.find(step.windowId);
        if (it != demo->windows.end())
            SDL_SetWindowSize(it->second->sdlWindow.get(), step.width, step.height);
        return;
    }
    // Stamped with the monkey's clock, the same time that setMonkeyClock was given for this turn.
    step.event.common.timestamp = clock;
    demo->injectedEvents.push_back(step.event);
}

// Compares the window ids with those of the turn before: ids that vanished become material for
// late events, and new ones are counted by title and get a drawing path. The checks follow on the
// updated state.
void MonkeyRun::afterTurn()
{
    std::set<Uint32> now;
    for (const auto& [id, window] : demo->windows)
        now.insert(id);
    for (Uint32 id : openWindows)
        if (!now.count(id))
            input.windowGone(id);
    for (Uint32 id : now) {
        if (!openWindows.count(id)) {
            ++windowsOpened;
            ++windowsByTitle[demo->windows.at(id)->title];
            chooseDrawingPath(demo->windows.at(id).get());
        }
    }
    openWindows = std::move(now);

    check(checkWindows(*demo));
    check(log.update(eventHistory));
    check(LogRecord::compareWithLog(eventLog, eventHistory));
    // Every window's frame animates the main window's gauges: the main window shows its
    // state at the end of a turn only when it was drawn last.
    if (++turnsTaken % damageCheckEvery == 0)
        for (AppWindow* window : windowList)
            if (window != mainWindow || window == windowList.back())
                if (const std::string difference = compareWithWholeRedraw(window); !difference.empty())
                    fail("the frame drawn from its damage is not the whole redraw: " + difference);
    // Comes last, so that a state which failed a check is never measured.
    sample();
}

// Only in rest states: the main window alone at its first size, no popup open.
void MonkeyRun::sample()
{
    // For a run of the demo that began at event 5000, the first sample comes at event 6000 or
    // later, then at least 25 events apart.
    if (given - sessionStart < warmup || given - lastSample < sampleEvery)
        return;
    if (demo->windows.size() != 1 || demo->modalDialog || !mainWindow || !mainWindow->root ||
        !mainWindow->root->popups.empty() || !demo->windowsToClose.empty())
        return;
    if (mainWindow->logicalWidth != mainSize.x || mainWindow->logicalHeight != mainSize.y)
        return;
    const SdlLedger& ledger = sdlLedger();
    // Live textures and their bytes are taken out of the heap figure, so that it shows growth
    // elsewhere.
    const MonkeySample taken{given, ledger.liveTextures.size() - texturesAwaitingRelease(), ledger.texturesCreated,
                             heapBytesInUse() - ledger.liveTextureBytes, residentBytes()};
    growth.add(taken);
    if (trace) {
        std::string text;
        if (multiLineText)
            multiLineText->getValue(text);
        std::fprintf(stderr, "sample: event %zu, textures %zu, heap %zu, resident %zu, text %zu\n", taken.event,
                     taken.textures, taken.heapBytes, taken.residentBytes, text.size());
    }
    lastSample = given;
}

// An empty text means the check passed.
void MonkeyRun::check(const std::string& problem)
{
    if (!problem.empty())
        fail(problem);
}

// Does not return. std::exit skips the destructors of main's local objects, so the home directory
// is removed by hand first.
void MonkeyRun::fail(const std::string& problem)
{
    std::fprintf(stderr, "monkey: FAILED after event %zu: %s\n", given, problem.c_str());
    std::fprintf(stderr, "monkey: this run of the demo, %s\n", growth.summary().c_str());
    printWhereItFailed();
    home.remove();
    std::exit(1);
}

// Changes nothing, as it also runs from the sanitizer's death callback. The flush gets the lines
// out before the process ends.
void MonkeyRun::printWhereItFailed() const
{
    std::fprintf(
        stderr, "monkey: seed %llu, event %zu of %zu, run %d of the demo; repeat with: scripts/monkey.sh %zu %llu\n",
        static_cast<unsigned long long>(seed), given, events, sessions, events, static_cast<unsigned long long>(seed));
    std::fprintf(stderr, "monkey: the last events given:\n");
    for (const std::string& line : recent)
        std::fprintf(stderr, "  %s\n", line.c_str());
    std::fflush(stderr);
}
