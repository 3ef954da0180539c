// Widget tests default to SDL's dummy video driver with the software renderer, so
// they run without a display; a run under Xvfb sets SDL_VIDEODRIVER itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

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
