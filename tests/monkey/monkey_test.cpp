// The monkey's checks catch what they are for, and a seed gives the same run again.
#include <gtest/gtest.h>

#include "monkey_checks.h"
#include "monkey_run.h"
#include "sdl_ledger.h"

#include "core/gui_window.h"
#include "demo/demo.h"
#include "demo/demo_state.h"
#include "engine/app_window.h"
#include "text/gui_text_ctrl.h"

#include <unistd.h>

namespace {

// Gives each test a demo of its own with the loop started; key sends one key press and runs one
// turn for it.
class MonkeyChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(chdir(TAMSEL_RUN_DIR), 0);
        // The history is global and outlives the demo, so lines of an earlier test would otherwise
        // still be in it.
        eventHistory.clear();
        demo = std::make_unique<Demo>();
        demo->framesPerSecond = 0;
        main = buildDemoMainWindow(*demo);
        ASSERT_NE(main, nullptr);
        demo->startLoop();
    }
    void TearDown() override { demo.reset(); }

    void key(SDL_Keycode k)
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = main->id;
        e.key.keysym.sym = k;
        demo->injectedEvents.push_back(e);
        demo->loopTurn();
    }

    std::unique_ptr<Demo> demo;
    AppWindow* main = nullptr;
};

} // namespace

TEST_F(MonkeyChecks, theWindowCheckNamesWindowsTheToolkitDoesNotKnow)
{
    // An empty string stands for no problem; any other result is the text of what was found.
    EXPECT_EQ(checkWindows(*demo), "");
    key(SDLK_F4);
    ASSERT_EQ(demo->windows.size(), 2u);
    EXPECT_EQ(checkWindows(*demo), "");

    SDL_Window* stray = SDL_CreateWindow("Streuner", 0, 0, 50, 50, SDL_WINDOW_HIDDEN);
    ASSERT_NE(stray, nullptr);
    EXPECT_NE(checkWindows(*demo).find("no registered application window holds it"), std::string::npos);
    SDL_DestroyWindow(stray);
    EXPECT_EQ(checkWindows(*demo), "");

    // A dialog that ended without its window being closed.
    GuiWindow* dialog = demo->modalDialog;
    demo->modalDialog = nullptr;
    EXPECT_NE(checkWindows(*demo).find("neither the main window nor the modal dialog"), std::string::npos);
    demo->modalDialog = dialog;
}

TEST(MonkeyLogRecord, followsAppendedLinesAndTheCapButNotALostOrChangedLine)
{
    LogRecord record;
    std::deque<std::string> history;
    for (int i = 1; i <= 203; ++i) {
        // As the demo keeps it: past 200 lines the oldest go until 150 are left.
        history.push_back("Zeile " + std::to_string(i));
        if (history.size() > 200) {
            while (history.size() > 150)
                history.pop_front();
        }
        if (i % 4 == 0) { // several lines in one turn
            ASSERT_EQ(record.update(history), "") << i;
        }
    }
    EXPECT_EQ(record.update(history), "");
    EXPECT_EQ(record.linesWritten(), 203u);

    std::deque<std::string> lost = history;
    lost.erase(lost.begin() + 40);
    lost.push_back("Zeile 204");
    EXPECT_NE(record.update(lost), "");

    std::deque<std::string> changed = history;
    changed.back() = "Zeile 2O3";
    EXPECT_NE(record.update(changed), "");
}

TEST_F(MonkeyChecks, theLogComparisonNamesTheFirstLineThatDiffers)
{
    for (const char* line : {"Button: eins", "Menü: Neu", "Dialog: OK"})
        appendLog(line);
    EXPECT_EQ(LogRecord::compareWithLog(eventLog, eventHistory), "");
    // Changes only what the control shows; the history keeps the full entry, so the second line is
    // the first to differ.
    eventLog->setText("Button: eins\nMenü: Ne\nDialog: OK");
    const std::string problem = LogRecord::compareWithLog(eventLog, eventHistory);
    EXPECT_NE(problem.find("line 2 shows \"Menü: Ne\""), std::string::npos) << problem;
}

TEST(MonkeyGrowth, steadyFiguresAndOneStepPassButFiguresThatKeepGrowingFail)
{
    // step: textures a cache takes once, halfway through the samples
    const auto judge = [](std::size_t texturesPerSample, std::size_t heapPerSample, std::size_t step = 0) {
        // The samples wobble by design: one texture more on every third, and up to 16,000 heap
        // bytes in a cycle of five. Growth of 50,000 bytes a sample stands clear of that.
        GrowthCheck check;
        for (std::size_t i = 0; i < 40; ++i)
            check.add({i * 25, 30 + (i % 3 == 0 ? 1 : 0) + texturesPerSample * i + (i >= 20 ? step : 0), 0,
                       16'000'000 + (i % 5) * 4000 + heapPerSample * i, 90'000'000 + (i % 4) * 1'000'000});
        return check.verdict();
    };
    EXPECT_EQ(judge(0, 0), "");
    EXPECT_EQ(judge(0, 0, 15), "");
    EXPECT_NE(judge(1, 0).find("live textures keep growing"), std::string::npos);
    EXPECT_NE(judge(1, 0, 15).find("live textures keep growing"), std::string::npos);
    EXPECT_NE(judge(0, 50'000).find("heap bytes keep growing"), std::string::npos);

    // a cache filling in steps that rise in every quarter, levelling off below a quarter more
    GrowthCheck filling;
    // The quarters stand at 160, 178, 179 and 183: higher each time, but 23 over 160 is only about
    // 14 percent.
    for (std::size_t i = 0; i < 40; ++i)
        filling.add({i * 25, std::size_t{160} + (i >= 10 ? 18 : 0) + (i >= 20 ? 1 : 0) + (i >= 30 ? 4 : 0), 0,
                     16'000'000, 90'000'000});
    EXPECT_EQ(filling.verdict(), "");

    GrowthCheck tooShort;
    tooShort.add({0, 1, 0, 1, 1});
    tooShort.add({25, 100, 0, 1, 1});
    EXPECT_EQ(tooShort.verdict(), "");
}

TEST_F(MonkeyChecks, theLedgerCountsTexturesAndTheOnesLeftToTheirRenderer)
{
    SdlLedger& ledger = sdlLedger();
    // The ledger is shared by the whole process, so the test compares with what was counted
    // before.
    const std::size_t created = ledger.texturesCreated;
    const std::size_t leftBefore = ledger.texturesLeftToRenderer;
    SDL_Texture* t = SDL_CreateTexture(main->renderer.get(), SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(ledger.texturesCreated, created + 1);
    ASSERT_EQ(ledger.liveTextures.count(t), 1u);
    // 4 by 4 pixels at 4 bytes each.
    EXPECT_EQ(ledger.liveTextures.at(t).bytes, 64u);
    const std::size_t bytes = ledger.liveTextureBytes;
    SDL_DestroyTexture(t);
    EXPECT_EQ(ledger.liveTextures.count(t), 0u);
    EXPECT_EQ(ledger.liveTextureBytes, bytes - 64);

    SDL_Window* other = SDL_CreateWindow("Andere", 0, 0, 50, 50, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(other, -1, 0);
    ASSERT_NE(renderer, nullptr);
    // Not destroyed here on purpose: the renderer's end has to count it as left behind.
    ASSERT_NE(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 4, 4), nullptr);
    EXPECT_EQ(ledger.liveTexturesOf(renderer), 1u);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(other);
    EXPECT_EQ(ledger.texturesLeftToRenderer, leftBefore + 1);

    setMonkeyClock(123456);
    EXPECT_EQ(SDL_GetTicks(), 123456u);
    releaseMonkeyClock();
    // Real ticks are milliseconds since SDL started, so this holds for about the first 123
    // seconds.
    EXPECT_LT(SDL_GetTicks(), 123456u);
}

TEST(MonkeyRuns, aSeedGivesTheSameRunAgain)
{
    ASSERT_EQ(chdir(TAMSEL_RUN_DIR), 0);
    // The clock is handed back after each run, and the steps are copied out before the run object
    // goes.
    const auto play = [](std::uint64_t seed) {
        MonkeyRun run(800, seed);
        run.play();
        releaseMonkeyClock();
        return std::vector<std::string>(run.lastSteps().begin(), run.lastSteps().end());
    };
    const std::vector<std::string> first = play(7);
    // Of the 800 events only the last 40 steps are kept, so the runs are compared by those.
    EXPECT_EQ(first.size(), 40u);
    // The repeat runs in the same process, so global state left by the first run must not sway it.
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

TEST(MonkeyRuns, evenSeedsPlayInKeyboardModeAndRepeatToo)
{
    ASSERT_EQ(chdir(TAMSEL_RUN_DIR), 0);
    EXPECT_FALSE(MonkeyRun(1, 7).inKeyboardMode());
    const auto play = [](std::uint64_t seed) {
        MonkeyRun run(800, seed);
        EXPECT_TRUE(run.inKeyboardMode());
        run.play();
        releaseMonkeyClock();
        return std::vector<std::string>(run.lastSteps().begin(), run.lastSteps().end());
    };
    const std::vector<std::string> first = play(2);
    EXPECT_EQ(play(2), first);
}
