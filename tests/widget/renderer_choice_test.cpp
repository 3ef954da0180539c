// Which renderer a window gets, by video driver, SDL's render-driver hint, the
// toolkit's own switch and Wine, and the one line a fallback tells on standard error.
#include "support/engine_fixture.h"

#include "engine/renderer_kind.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

struct ChoiceCase {
    const char* name;
    const char* videoDriver;
    const char* renderDriver; // SDL_RENDER_DRIVER; empty: none named
    const char* request;      // TAMSEL_RENDERER; null: unset
    bool underWine;
    const char* renderer; // SDL's name of the renderer the window gets
    bool toldFallback;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

// Standard error into a file while it lives.
class CapturedStderr {
public:
    CapturedStderr() : path(::testing::TempDir() + "renderer_choice_stderr." + std::to_string(getpid()))
    {
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        std::FILE* file = std::fopen(path.c_str(), "w");
        dup2(fileno(file), STDERR_FILENO);
        std::fclose(file);
    }
    ~CapturedStderr() { restore(); }
    std::string text()
    {
        restore();
        std::ifstream in(path);
        std::stringstream all;
        all << in.rdbuf();
        std::remove(path.c_str());
        return all.str();
    }

private:
    void restore()
    {
        if (saved < 0)
            return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
    }
    std::string path;
    int saved = -1;
};

void setOrUnset(const char* variable, const char* value)
{
    if (value)
        setenv(variable, value, 1);
    else
        unsetenv(variable);
}

// Whether the driver starts and, for OpenGL, rasterizes on the CPU as it does on these
// machines; the cases that rely on llvmpipe need both.
bool llvmpipeUnder(const char* videoDriver)
{
    if (SDL_VideoInit(videoDriver) != 0)
        return false;
    bool onCpu = false;
    if (SDL_Window* w = SDL_CreateWindow("probe", 0, 0, 8, 8, SDL_WINDOW_HIDDEN)) {
        if (SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED)) {
            onCpu = isOpenGlOnCpu(r);
            SDL_DestroyRenderer(r);
        }
        SDL_DestroyWindow(w);
    }
    SDL_VideoQuit();
    return onCpu;
}

class RendererChoiceTest : public ::testing::TestWithParam<ChoiceCase> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(chdir(TAMSEL_RUN_DIR), 0);
        const ChoiceCase& c = GetParam();
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, c.videoDriver, SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, c.renderDriver, SDL_HINT_OVERRIDE);
        if (std::string(c.videoDriver) != "dummy") {
#if defined(__SANITIZE_ADDRESS__)
            GTEST_SKIP() << "OpenGL is checked in the plain build"; // Mesa's own leaks
#endif
            if (!llvmpipeUnder(c.videoDriver))
                GTEST_SKIP() << c.videoDriver << " has no OpenGL on llvmpipe here";
        }
        if (const char* request = std::getenv("TAMSEL_RENDERER"))
            savedRequest = request;
        setOrUnset("TAMSEL_RENDERER", c.request);
        setOrUnset("WINEUSERNAME", c.underWine ? "tamsel" : nullptr);
    }
    void TearDown() override
    {
        setOrUnset("TAMSEL_RENDERER", savedRequest.empty() ? nullptr : savedRequest.c_str());
        unsetenv("WINEUSERNAME");
        SDL_ResetHints();
    }
    std::string savedRequest;
};

std::string rendererName(AppWindow* window)
{
    SDL_RendererInfo info{};
    if (!window || SDL_GetRendererInfo(window->renderer.get(), &info) != 0 || !info.name)
        return "";
    return info.name;
}

TEST_P(RendererChoiceTest, windowsGetTheRendererOfTheirPath)
{
    const ChoiceCase& c = GetParam();
    CapturedStderr captured;
    std::string firstRenderer, secondRenderer;
    {
        TestEngine engine;
        AppWindow* first = engine.createWindow("Erstes", 0, 0, 200, 100, SDL_WINDOW_SHOWN, testWindowColour);
        AppWindow* second = engine.createWindow("Zweites", 0, 0, 120, 80, SDL_WINDOW_SHOWN, testWindowColour);
        ASSERT_TRUE(first && second) << SDL_GetError();
        firstRenderer = rendererName(first);
        secondRenderer = rendererName(second);
    }
    const std::string told = captured.text();
    EXPECT_EQ(firstRenderer, c.renderer);
    EXPECT_EQ(secondRenderer, c.renderer) << "a later window decides alike";
    if (c.toldFallback) {
        EXPECT_EQ(told.rfind("Kein beschleunigter Renderer verfügbar (", 0), 0u) << told;
        EXPECT_EQ(told.find('\n'), told.size() - 1) << "one line for every window: " << told;
    } else {
        EXPECT_EQ(told, "");
    }
}

const ChoiceCase choiceCases[] = {
    {"dummyAlone", "dummy", "", nullptr, false, "software", true},
    {"dummyNamingSoftware", "dummy", "software", nullptr, false, "software", false},
    {"dummyAskedForSoftware", "dummy", "", "software", false, "software", false},
    {"dummyAskedForAccelerated", "dummy", "", "accelerated", false, "software", true},
    {"llvmpipeLeftForSoftware", "offscreen", "", nullptr, false, "software", false},
    {"llvmpipeAskedFor", "offscreen", "", "accelerated", false, "opengl", false},
    {"llvmpipeNamed", "offscreen", "opengl", nullptr, false, "opengl", false},
    {"softwareAskedForOverANamedDriver", "offscreen", "opengl", "software", false, "software", false},
    {"underWine", "offscreen", "", nullptr, true, "software", false},
};

INSTANTIATE_TEST_SUITE_P(ByDriverAndHints, RendererChoiceTest, ::testing::ValuesIn(choiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
