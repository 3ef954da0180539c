#pragma once
// The script player's test fixtures: a player attached to the headless engine of the
// widget tests, time handed to its frame steps by the test, SDL's log captured; a plain
// control to aim at; and a ScriptRunner over a player of its own for command lines.
#include "core/gui_menu.h"
#include "demo_player/demo_player.h"
#include "demo_player/script_runner.h"
#include "engine/sdl_handles.h"
#include "support/engine_fixture.h"
#include "support/file_menu.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// A plain control: a name, an optional value, named items, and a record of its input.
class TestWidget : public GuiObject {
public:
    TestWidget(int x, int y, int w, int h, SDL_Color c) : GuiObject(nullptr, 7, x, y, w, h, c) {}

    const char* className() const override { return "TestWidget"; }
    bool getValue(std::string& text) override
    {
        if (!value)
            return false;
        text = *value;
        return true;
    }
    bool setValue(const std::string& text) override
    {
        ++setCalls;
        if (!acceptsValues)
            return false;
        value = text;
        return true;
    }
    bool getItemValue(const std::string& item, std::string& text) override
    {
        auto it = items.find(item);
        if (it == items.end())
            return false;
        text = it->second;
        return true;
    }
    bool setItemValue(const std::string& item, const std::string& text) override
    {
        auto it = items.find(item);
        if (it == items.end())
            return false;
        it->second = text;
        return true;
    }
    void handleEvent(GuiEvent& event) override
    {
        // Window events reach every child whatever the script does (shown, exposed, ...).
        if (event.sdlEvent && event.sdlEvent->type != SDL_WINDOWEVENT)
            received.push_back(*event.sdlEvent);
    }

    std::optional<std::string> value;
    bool acceptsValues = true;
    int setCalls = 0;
    std::map<std::string, std::string> items;
    std::vector<SDL_Event> received;
};

constexpr SDL_Color background = testWindowColour;
constexpr SDL_Color pointerOutline{7, 12, 15, 255};
constexpr SDL_Color pointerFill{245, 250, 243, 255};

// A pixel of a saved picture, opaque.
inline SDL_Color surfacePixel(SDL_Surface* surface, int x, int y)
{
    SDL_Color c{0, 0, 0, 255};
    const int bytes = surface->format->BytesPerPixel;
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bytes;
    Uint32 value = 0;
    std::memcpy(&value, p, static_cast<std::size_t>(bytes));
    SDL_GetRGB(value, surface->format, &c.r, &c.g, &c.b);
    return c;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DemoPlayerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        SDL_LogGetOutputFunction(&previousLog, &previousLogData);
        SDL_LogSetOutputFunction(&DemoPlayerTest::captureLog, this);
        player = std::make_unique<DemoPlayer>(engine.get());
        // Whatever the developer's environment says, each test sets what it needs.
        player->traceEnabled = false;
        player->sceneFilePath.clear();
        player->startGatePath.clear();
        player->windowIdFilePath.clear();
        player->failScreenshotPath.clear();
        engine->scriptPlayer = player.get();
        engine->present = false; // pixels are read back from what was drawn
        // A parameterised test's name holds a slash: one folder, not two.
        std::string testName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(testName.begin(), testName.end(), '/', '-');
        scratch =
            std::filesystem::temp_directory_path() / ("tamsel-player-" + testName + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(scratch);
    }

    void TearDown() override
    {
        EngineTest::TearDown(); // the engine goes first; it closes the player's caption font
        player.reset();
        SDL_LogSetOutputFunction(previousLog, previousLogData);
        std::filesystem::remove_all(scratch);
    }

    static void captureLog(void* self, int, SDL_LogPriority, const char* message)
    {
        static_cast<DemoPlayerTest*>(self)->logLines.emplace_back(message);
    }

    void play(const std::string& script) { ASSERT_TRUE(player->parseScript(script)) << player->errorText; }

    // One frame: route one event, step the player at now + dt, draw.
    void step(Uint32 dt = 16)
    {
        now += dt;
        player->fixedTicks = now;
        turn();
    }
    // Two real window events: a turn routes one, the other still waits in SDL's queue.
    void pushShownAndExposed()
    {
        for (Uint8 which : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED}) {
            SDL_Event e = forWindow(windowEvent(which, 0));
            SDL_PushEvent(&e);
        }
    }
    void steps(int count, Uint32 dt = 16)
    {
        for (int i = 0; i < count; ++i)
            step(dt);
    }
    void runUntilStopped(int maxFrames = 600)
    {
        for (int i = 0; i < maxFrames && player->playerState <= DemoPlayer::Playing; ++i)
            step();
    }

    TestWidget* addWidget(const std::string& name, int x, int y, int w, int h, SDL_Color c = {90, 120, 150, 255})
    {
        auto* widget = new TestWidget(x, y, w, h, c);
        widget->name = name;
        root()->addChild(widget);
        return widget;
    }

    GuiMenuBar* addFileMenu() { return ::addFileMenu(root()); }

    SDL_Point windowPos() const
    {
        SDL_Point p{0, 0};
        SDL_GetWindowPosition(window->sdlWindow.get(), &p.x, &p.y);
        return p;
    }
    SDL_Point pointer() const
    {
        const SDL_Point pos = windowPos();
        return {static_cast<int>(std::lround(player->cursorX)) - pos.x,
                static_cast<int>(std::lround(player->cursorY)) - pos.y};
    }
    bool logged(const std::string& line) const
    {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }
    std::string path(const std::string& file) const { return (scratch / file).string(); }

    std::unique_ptr<DemoPlayer> player;
    std::vector<std::string> logLines;
    std::filesystem::path scratch;
    Uint32 now = 1000;
    SDL_LogOutputFunction previousLog = nullptr;
    void* previousLogData = nullptr;
};

class ScriptRunnerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("tamsel-runner-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        player.failScreenshotPath.clear();
        player.sceneFilePath.clear();
        runner = std::make_unique<ScriptRunner>(*engine, player);
    }
    void TearDown() override
    {
        engine->scriptPlayer = nullptr;
        unsetenv("GUI_DEMO_START_DIR");
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }

    std::optional<int> apply(std::vector<std::string> args)
    {
        args.insert(args.begin(), "tamsel-demo");
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const std::optional<int> result = runner->applyCommandLine(static_cast<int>(args.size()), argv.data());
        output = ::testing::internal::GetCapturedStdout();
        errors = ::testing::internal::GetCapturedStderr();
        return result;
    }
    int finish()
    {
        ::testing::internal::CaptureStderr();
        const int code = runner->finish();
        errors = ::testing::internal::GetCapturedStderr();
        return code;
    }
    std::string writeScript(const std::string& name, const std::string& text)
    {
        const std::string file = (dir / name).string();
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    DemoPlayer player{nullptr};
    std::unique_ptr<ScriptRunner> runner;
    std::filesystem::path dir;
    std::string output;
    std::string errors;
};
