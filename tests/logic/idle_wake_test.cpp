// What an idle loop sleeps for: the earliest wake-up asked for, and which renderers
// rasterize on the CPU.
#include "engine/renderer_kind.h"
#include "engine/wake_ups.h"

#include <gtest/gtest.h>

#include <vector>

// Times are unsigned 32-bit counts, so what matters is the distance from now and not the larger
// number. With now at 0xFFFFFFF0, an ask for 0x10 lies 32 ahead and beats the one 60 ahead. An ask
// for 0xFFFFFFF0 seen from 5 is 21 in the past and gives 0.
TEST(WakeUps, theEarliestAskWinsAcrossTheCountersWrap)
{
    struct Case {
        const char* name;
        std::vector<Uint32> asks;
        Uint32 now;
        Uint32 expected;
    };
    const Case cases[] = {
        {"nothing asked: the limit", {}, 1000, 100},
        {"one ask", {1040}, 1000, 40},
        {"the earliest of several", {1300, 1040, 1090}, 1000, 40},
        {"beyond the limit", {5000}, 1000, 100},
        {"passed: at once", {990}, 1000, 0},
        {"due now", {1000}, 1000, 0},
        {"across the wrap", {0x00000010u, 0xFFFFFFF0u + 60}, 0xFFFFFFF0u, 32},
        {"passed across the wrap", {0xFFFFFFF0u}, 0x00000005u, 0},
    };
    for (const Case& c : cases) {
        WakeUps wakeUps;
        for (Uint32 ask : c.asks)
            wakeUps.ask(ask);
        EXPECT_EQ(wakeUps.msUntil(c.now, 100), c.expected) << c.name;
        // Clearing must forget the asks, so the same object answers with the full limit of 100
        // again.
        wakeUps.clear();
        EXPECT_EQ(wakeUps.msUntil(c.now, 100), 100u) << c.name << ", cleared";
    }
}

TEST(RendererKind, mesasRasterizersOnTheCpuAreKnownByName)
{
    EXPECT_TRUE(namesCpuRasterizer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(namesCpuRasterizer("softpipe"));
    EXPECT_TRUE(namesCpuRasterizer("Mesa DRI swrast"));
    EXPECT_FALSE(namesCpuRasterizer("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(namesCpuRasterizer("NVIDIA GeForce RTX 3060/PCIe/SSE2"));
    // This name contains "LLVM" although it is a graphics card, so that word alone must not count.
    EXPECT_FALSE(namesCpuRasterizer("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)"));
    EXPECT_FALSE(namesCpuRasterizer(""));
    EXPECT_FALSE(namesCpuRasterizer(nullptr));
}
