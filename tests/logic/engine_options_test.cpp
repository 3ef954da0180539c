// The window-size option and the routing and placement arithmetic of the engine.
#include "engine/centring.h"
#include "engine/event_routing.h"
#include "engine/vez_iravav.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives both callbacks an empty body, so a test can hold an engine and call its command line
// parser without drawing or handling anything.
class BareEngine : public VezIravav {
public:
    void onFrame(AppWindow*) override {}
    void onGuiEvent(AppWindow*, GuiEvent&) override {}
};

// Collects what SDL_Log writes while it lives.
class LogCapture {
public:
    // The old function is fetched before the new one is set, or there would be nothing to restore.
    // SDL keeps the address of this object, so it must stay in place while it lives.
    LogCapture()
    {
        SDL_LogGetOutputFunction(&previous, &previousData);
        SDL_LogSetOutputFunction(&LogCapture::record, this);
    }
    // Restoring the old function matters for later tests, since SDL would otherwise go on calling
    // record with a pointer to a destroyed object.
    ~LogCapture() { SDL_LogSetOutputFunction(previous, previousData); }
    std::vector<std::string> lines;

private:
    // Static because SDL takes a plain function pointer; the object arrives as the first argument,
    // as handed over in the constructor.
    static void record(void* self, int, SDL_LogPriority, const char* message)
    {
        static_cast<LogCapture*>(self)->lines.emplace_back(message);
    }
    SDL_LogOutputFunction previous = nullptr;
    void* previousData = nullptr;
};

// Builds an argument vector in the form main receives. The pointers lead into the strings of
// storage, so storage must not grow or be replaced afterwards, and a copied Argv would still point
// into the original.
struct Argv {
    explicit Argv(std::vector<std::string> args) : storage(std::move(args))
    {
        for (std::string& s : storage)
            pointers.push_back(s.data());
        // The closing null is part of the vector but is not counted in argc.
        pointers.push_back(nullptr);
        argc = static_cast<int>(storage.size());
    }
    // Goes by argc and not by the size of the vector, because the parser lowers argc when it takes
    // arguments out.
    std::vector<std::string> remaining() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < argc; ++i)
            out.emplace_back(pointers[i]);
        return out;
    }
    std::vector<std::string> storage;
    std::vector<char*> pointers;
    int argc;
};

} // namespace

TEST(WindowSize, parsesSizesWithinOneTo8192AndFullscreen)
{
    const struct {
        const char* text;
        bool ok;
        int w, h;
        bool full;
    } cases[] = {
        {"800x600", true, 800, 600, false},
        {"1x1", true, 1, 1, false},
        {"8192x8192", true, 8192, 8192, false},
        {"fullscreen", true, 0, 0, true},
        {"8193x600", false, 0, 0, false},
        {"800x8193", false, 0, 0, false},
        {"0x600", false, 0, 0, false},
        {"800X600", false, 0, 0, false},
        {"800x", false, 0, 0, false},
        {"x600", false, 0, 0, false},
        {"800x600x", false, 0, 0, false},
        {"800x600 ", false, 0, 0, false},
        {"", false, 0, 0, false},
        {"-800x600", false, 0, 0, false},
        {"800xx600", false, 0, 0, false},
        {"Fullscreen", false, 0, 0, false},
        {"99999999999999999999x1", false, 0, 0, false},
    };
    for (const auto& c : cases) {
        // The sizes start at -1, so "fullscreen" passes only if the parser itself writes 0 for
        // both. For refused texts only the return value is compared.
        int w = -1, h = -1;
        bool full = false;
        EXPECT_EQ(parseWindowSize(c.text, w, h, full), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(w, c.w) << c.text;
            EXPECT_EQ(h, c.h) << c.text;
            EXPECT_EQ(full, c.full) << c.text;
        }
    }
}

class CommandLine : public ::testing::Test {
protected:
    // Runs once, before the first engine of this suite is made. The last argument 0 keeps a driver
    // that is already set in the environment.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }
    BareEngine engine;
    LogCapture log;
};

TEST_F(CommandLine, takesTheOptionOutAndKeepsTheRest)
{
    Argv a({"demo", "--window-size", "640x480", "script.txt"});
    ASSERT_TRUE(engine.parseCommandLine(a.argc, a.pointers.data()));
    EXPECT_EQ(a.remaining(), (std::vector<std::string>{"demo", "script.txt"}));
    // Taking out two arguments moves the end of the list from index 4 to index 2, and the null has
    // to move with it.
    EXPECT_EQ(a.pointers[a.argc], nullptr);
    EXPECT_EQ(engine.startupWidth, 640);
    EXPECT_EQ(engine.startupHeight, 480);
    EXPECT_FALSE(engine.startupFullscreen);
}

TEST_F(CommandLine, fullscreenRequestsDesktopFullscreen)
{
    Argv a({"demo", "a", "--window-size", "fullscreen", "b"});
    ASSERT_TRUE(engine.parseCommandLine(a.argc, a.pointers.data()));
    EXPECT_EQ(a.remaining(), (std::vector<std::string>{"demo", "a", "b"}));
    EXPECT_TRUE(engine.startupFullscreen);
}

// In the first case 640x480 is valid by itself, yet the width must still be 0 after the second
// option is refused. Sizes may therefore be stored only once the whole line has been accepted. All
// cases share one engine, so a value left by one would show in the next.
TEST_F(CommandLine, failuresLogTheirMessageAndStoreNothing)
{
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"demo", "--window-size", "640x480", "--window-size", "800x600"},
         "--window-size darf nur einmal angegeben werden"},
        {{"demo", "--window-size"}, "--window-size braucht BREITExHOEHE (1 bis 8192) oder fullscreen"},
        {{"demo", "--window-size", "640X480"}, "--window-size braucht BREITExHOEHE (1 bis 8192) oder fullscreen"},
    };
    for (const auto& c : cases) {
        log.lines.clear();
        Argv a(c.args);
        EXPECT_FALSE(engine.parseCommandLine(a.argc, a.pointers.data()));
        // Comparing the whole list also checks that each failure logs exactly one message.
        EXPECT_EQ(log.lines, std::vector<std::string>{c.message});
        EXPECT_EQ(engine.startupWidth, 0);
        EXPECT_FALSE(engine.startupFullscreen);
    }
}

TEST_F(CommandLine, noArgumentsTerminatesTheVector)
{
    Argv a({"demo"});
    a.pointers[1] = a.pointers[0]; // a stale entry must be cleared
    ASSERT_TRUE(engine.parseCommandLine(a.argc, a.pointers.data()));
    EXPECT_EQ(a.argc, 1);
    EXPECT_EQ(a.pointers[1], nullptr);
}

TEST(EventRouting, windowIdComesFromTheEventsOwnField)
{
    const struct {
        Uint32 type;
        bool carriesId;
    } cases[] = {
        {SDL_WINDOWEVENT, true},      {SDL_KEYDOWN, true},     {SDL_KEYUP, true},           {SDL_TEXTEDITING, true},
        {SDL_TEXTINPUT, true},        {SDL_MOUSEMOTION, true}, {SDL_MOUSEBUTTONDOWN, true}, {SDL_MOUSEBUTTONUP, true},
        {SDL_MOUSEWHEEL, true},       {SDL_DROPFILE, true},    {SDL_DROPTEXT, true},        {SDL_DROPBEGIN, true},
        {SDL_DROPCOMPLETE, true},     {SDL_QUIT, false},       {SDL_KEYMAPCHANGED, false},  {SDL_JOYDEVICEADDED, false},
        {SDL_CLIPBOARDUPDATE, false},
    };
    for (const auto& c : cases) {
        SDL_Event e{};
        // SDL_Event is a union whose members all begin with the type, so writing the ids below
        // does not disturb it. The kinds without a window id must give 0 even though their bytes
        // now hold sevens.
        e.type = c.type;
        // Every event kind keeps its window id at its own offset: fill them all.
        e.window.windowID = e.key.windowID = e.edit.windowID = e.text.windowID = e.motion.windowID = e.button.windowID =
            e.wheel.windowID = e.drop.windowID = 7;
        EXPECT_EQ(eventWindowId(e), c.carriesId ? 7u : 0u) << "type " << c.type;
    }
}

TEST(DialogPlacement, centresOverTheMainWindowAndStaysOnTheDisplay)
{
    const SDL_Rect display{0, 0, 1920, 1080};
    // The offset is half the difference of the sizes: (1900 - 336) / 2 = 782 and (960 - 175) / 2 =
    // 392. In the second case that gives 1500 - 100 = 1400 and 900 - 50 = 850, which the display
    // limits to 1920 - 600 = 1320 and 1080 - 400 = 680. In the last case (101 - 200) / 2 is -49,
    // where rounding down would give -50.
    const struct {
        SDL_Rect main;
        SDL_Rect bounds;
        int w, h;
        SDL_Point expected;
    } cases[] = {
        {{10, 20, 1900, 960}, display, 336, 175, {10 + 782, 20 + 392}},
        // would leave the right and bottom edges: moved back inside
        {{1500, 900, 400, 300}, display, 600, 400, {1320, 680}},
        // larger than the display: aligned with its left and top edges
        {{0, 0, 800, 600}, display, 2500, 1500, {0, 0}},
        // unknown display bounds: no clamping
        {{1500, 900, 400, 300}, SDL_Rect{}, 600, 400, {1400, 850}},
        // odd differences truncate toward zero
        {{0, 0, 101, 101}, SDL_Rect{}, 200, 200, {-49, -49}},
    };
    for (const auto& c : cases) {
        const SDL_Point p = centredOver(c.main, c.bounds, c.w, c.h);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
    }
}

TEST(DialogPlacement, onlyCentredRequestsAreReplaced)
{
    // SDL puts the display number into the low bits of a centred position, so comparing with
    // SDL_WINDOWPOS_CENTERED alone would miss display 2. Negative values such as -5 are ordinary
    // coordinates.
    EXPECT_TRUE(isCentredRequest(SDL_WINDOWPOS_CENTERED));
    EXPECT_TRUE(isCentredRequest(SDL_WINDOWPOS_CENTERED_DISPLAY(2)));
    EXPECT_FALSE(isCentredRequest(SDL_WINDOWPOS_UNDEFINED));
    EXPECT_FALSE(isCentredRequest(100));
    EXPECT_FALSE(isCentredRequest(-5));
}
