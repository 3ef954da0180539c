#pragma once
// A monkey run: the demo's engine and main window as the demo builds them, unpaced,
// fed random input through the engine's injected events, one event per turn, and
// checked after every turn. Closing a dialog's window or choosing the quit entry ends
// the application, as it does for a person; the run then starts the demo again until
// every event is given. The monkey keeps the clock, so a seed gives the same run again.
// Runs of even seeds play the demo in keyboard mode, with the keys that go with it; a run
// may play it in a scheme other than the classic one.
#include "core/gui_scheme.h"
#include "monkey_checks.h"
#include "monkey_home.h"
#include "monkey_input.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

class AppWindow;
class Demo;

class MonkeyRun {
public:
    // trace: every step and sample on standard error; scheme: the demo's look.
    MonkeyRun(std::size_t events, std::uint64_t seed, bool trace = false,
              const GuiScheme& scheme = GuiScheme::classic());
    ~MonkeyRun();

    // Gives every event and reports on standard error; a failed check ends the process
    // with 1 after naming the seed and the last events.
    void play();
    void printWhereItFailed() const;
    // For a run that ends through a sanitizer report.
    void removeHome() { home.remove(); }

    const std::deque<std::string>& lastSteps() const { return recent; }
    bool inKeyboardMode() const { return keyboard; }
    std::size_t logLinesWritten() const { return linesWritten; }
    std::size_t otherWindowsOpened() const { return windowsOpened; }

private:
    void startSession();
    void chooseDrawingPath(AppWindow* window);
    void endSession(bool endedByItself);
    bool turn();
    void giveStep();
    void afterTurn();
    void sample();
    void report() const;
    void check(const std::string& problem);
    [[noreturn]] void fail(const std::string& problem);

    const std::size_t events;
    const std::uint64_t seed;
    const bool trace;
    const bool keyboard;
    const GuiScheme scheme;

    MonkeyHome home; // where the file dialogs start
    MonkeyInput input;
    std::mt19937_64 choices; // what the monkey decides besides the input
    std::unique_ptr<Demo> demo;
    std::deque<MonkeyStep> pending;
    std::deque<std::string> recent;
    Uint32 clock;
    std::size_t given = 0;
    std::size_t turnsTaken = 0;
    // Every this many turns each window's frame is compared with a whole redraw.
    static constexpr std::size_t damageCheckEvery = 100;
    int sessions = 0;
    std::size_t sessionStart = 0;
    std::set<Uint32> openWindows;
    std::string endingStep;           // the last step given before the demo was asked to end
    std::vector<std::string> endings; // that step, for each run of the demo that ended itself

    LogRecord log;
    std::size_t linesWritten = 0;
    std::size_t windowsOpened = 0;
    std::map<std::string, std::size_t> windowsByTitle;
    GrowthCheck growth;
    SDL_Point mainSize{0, 0};
    std::size_t lastSample = 0;
    std::vector<std::string> growthSummaries;
    std::vector<std::size_t> heapAfterRuns;
};
