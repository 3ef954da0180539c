// The live cairo drawing, frame by frame: painting only what changed leaves the panel's
// buffer as a whole repaint of the same scene paints it, and the window shows what the
// buffer holds, though only the marked areas were uploaded.
#include "support/demo_fixture.h"
#include "support/frame_compare.h"

#include "controls/gui_cairo_panel.h"
#include "core/gui_scheme.h"
#include "demo/cairo_animation.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

class CairoAnimationTest : public DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        ASSERT_NE(cairoPanel, nullptr);
    }

    // The buffer's pixels, as 0xAARRGGBB.
    static std::uint32_t bufferPixel(int x, int y)
    {
        std::uint32_t pixel;
        std::memcpy(&pixel, cairoPanel->pixelBuffer.get() + y * cairoPanel->rowStride + x * 4, 4);
        return pixel;
    }

    // Where the panel's buffer differs from the last frame's scene painted whole on a fresh one.
    std::string differenceFromWholeRepaint() const
    {
        cairo_surface_t* panelSurface = cairoPanel->cairoSurface.get();
        cairo_surface_flush(panelSurface);
        const int w = cairo_image_surface_get_width(panelSurface);
        const int h = cairo_image_surface_get_height(panelSurface);
        const int stride = cairoPanel->rowStride;
        std::vector<unsigned char> fresh(static_cast<std::size_t>(stride) * h);
        cairo_surface_t* whole = cairo_image_surface_create_for_data(fresh.data(), CAIRO_FORMAT_ARGB32, w, h, stride);
        cairo_t* cr = cairo_create(whole);
        paintCairoScene(cr, demo->cairoAnimation.lastScene());
        cairo_destroy(cr);
        cairo_surface_flush(whole);
        cairo_surface_destroy(whole);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t expected;
                std::memcpy(&expected, fresh.data() + y * stride + x * 4, 4);
                if (bufferPixel(x, y) != expected)
                    return "at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        return {};
    }

    // Where the window shows the panel otherwise than its buffer holds it.
    std::string differenceOnTheWindow() const
    {
        const std::vector<std::uint32_t> shown = readWindowPixels(main);
        for (int y = 0; y < cairoPanel->height; ++y)
            for (int x = 0; x < cairoPanel->width; ++x) {
                const std::size_t at = static_cast<std::size_t>(cairoPanel->y + y) * main->logicalWidth +
                                       static_cast<std::size_t>(cairoPanel->x + x);
                if ((shown[at] & 0xFFFFFF) != (bufferPixel(x, y) & 0xFFFFFF))
                    return "at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        return {};
    }

    // One frame of the demo, its animation 16 ms on, checked both ways.
    void checkedFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            loopStartTicks -= 16;
            demo->loopTurn();
            ++frames;
            const std::string inBuffer = differenceFromWholeRepaint();
            const std::string onWindow = differenceOnTheWindow();
            ASSERT_EQ(inBuffer, "") << "frame " << frames << ": the buffer against a whole repaint";
            ASSERT_EQ(onWindow, "") << "frame " << frames << ": the window against the buffer";
        }
    }

    int frames = 0;
};

// A whole swing, the debug lines changing with typing and the caret's moves, a new
// buffer of another height when the window grows, and a change of scheme.
TEST_F(CairoAnimationTest, eachFrameComesOutAsAWholeRepaint)
{
    ASSERT_NO_FATAL_FAILURE(checkedFrames(120));
    for (const char* typed : {"a", "bc", "ü"}) {
        text(typed);
        ASSERT_NO_FATAL_FAILURE(checkedFrames(3));
    }
    key(SDLK_HOME);
    key(SDLK_END, KMOD_LSHIFT);
    ASSERT_NO_FATAL_FAILURE(checkedFrames(5));
    const int oldHeight = cairoPanel->height;
    SDL_SetWindowSize(main->sdlWindow.get(), main->logicalWidth, main->logicalHeight + 40);
    ASSERT_NO_FATAL_FAILURE(checkedFrames(20));
    EXPECT_EQ(cairoPanel->height, oldHeight + 40);
    // Another scheme paints the canvas and the debug lines in its own colours. The whole
    // panel is marked then, and a whole mark made after the tick is uploaded at the next.
    for (const GuiScheme* scheme : {&GuiScheme::dark(), &GuiScheme::classic()}) {
        demo->setScheme(*scheme);
        loopStartTicks -= 16;
        demo->loopTurn();
        EXPECT_EQ(differenceFromWholeRepaint(), "") << scheme->name;
        ASSERT_NO_FATAL_FAILURE(checkedFrames(3));
        const SDL_Color field = scheme->colour(SchemeRole::field);
        EXPECT_EQ(bufferPixel(cairoPanel->width - 5, 5),
                  0xFF000000u | static_cast<std::uint32_t>(field.r << 16 | field.g << 8 | field.b))
            << scheme->name << ": the canvas takes the field colour";
    }
}

// What does not change is not painted again: a pixel set apart from everything that moves
// stays as it was set, until the debug line under it changes.
TEST_F(CairoAnimationTest, repaintsOnlyWhereTheSceneChanged)
{
    ASSERT_NO_FATAL_FAILURE(checkedFrames(3));
    const int x = cairoPanel->width - 5;
    const int y = 5;
    const int underText = 215; // between the two debug lines' baselines
    const std::uint32_t marker = 0xFF123456;
    for (const int row : {y, underText}) {
        std::memcpy(cairoPanel->pixelBuffer.get() + row * cairoPanel->rowStride + x * 4, &marker, 4);
        cairo_surface_mark_dirty(cairoPanel->cairoSurface.get());
    }
    for (int i = 0; i < 10; ++i) {
        loopStartTicks -= 16;
        demo->loopTurn();
    }
    EXPECT_EQ(bufferPixel(x, y), marker);
    EXPECT_EQ(bufferPixel(x, underText), marker);
    text("x");
    EXPECT_EQ(bufferPixel(x, y), marker);
    EXPECT_NE(bufferPixel(x, underText), marker) << "the changed line's row is painted again";
}

} // namespace
