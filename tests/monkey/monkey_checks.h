#pragma once
// What the monkey checks after every turn and at the end of a run: the windows SDL has
// are the ones the toolkit knows; the event log shows the lines the demo wrote last,
// none lost or garbled; and after the warm-up neither the live textures nor the memory
// keep growing. Each check answers with an empty text when it holds, else with what
// is wrong.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

class GuiTextCtrl;
class VezIravav;

std::string checkWindows(const VezIravav& engine);

// Text for a report: control bytes and backslashes as \xHH, and with asciiOnly every
// byte past ASCII too (for input that need not be UTF-8).
std::string printable(const std::string& text, bool asciiOnly = false);

// The event history as the lines the demo appended make it: each line is added at the
// end, and past 200 lines the oldest go until 150 are left.
class LogRecord {
public:
    // The history after a turn must be the one before with lines appended.
    std::string update(const std::deque<std::string>& history);
    // The log shows the history, line for line.
    static std::string compareWithLog(GuiTextCtrl* log, const std::deque<std::string>& history);
    std::size_t linesWritten() const { return written; }

private:
    std::deque<std::string> lines;
    std::size_t written = 0;
};

struct MonkeySample {
    std::size_t event = 0;
    std::size_t textures = 0;
    std::size_t texturesCreated = 0;
    std::size_t heapBytes = 0; // without the pixels of live textures, which the texture count covers
    std::size_t residentBytes = 0;
};

std::size_t heapBytesInUse();
// After the allocator has given back what it holds in reserve.
std::size_t residentBytes();

// Samples taken after the warm-up in comparable states (only the main window, no popup
// open); they must not rise from each quarter of the samples to the next beyond a
// slack, as a leak makes them.
class GrowthCheck {
public:
    void add(const MonkeySample& sample) { samples.push_back(sample); }
    std::string verdict() const;
    std::string summary() const;
    bool enoughSamples() const { return samples.size() >= minimumSamples; }

private:
    static constexpr std::size_t minimumSamples = 8;
    std::vector<MonkeySample> samples;
};
