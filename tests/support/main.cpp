// Widget tests default to SDL's dummy video driver with the software renderer, so
// they run without a display; a run under Xvfb sets SDL_VIDEODRIVER itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

// Fontconfig (cairo's text) keeps its caches for the life of the process. Built in,
// since ctest passes a test no more than its first environment variable.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (std::strcmp(std::getenv("SDL_VIDEODRIVER"), "dummy") == 0) {
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_RENDER_BATCHING", "1", 0);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
