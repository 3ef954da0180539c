// The demo with a scheme chosen while it runs: the next frame draws every window anew,
// once; choosing the classic scheme again gives back the pictures it drew, and the
// textures made for the other scheme go. Scripts find the same controls, at the same
// places with the same values, in every scheme.
#include "support/demo_fixture.h"
#include "support/frame_compare.h"
#include "support/render_counts.h"
#include "support/renderer_case.h"
#include "support/still_demo.h"

#include "core/gui_scheme.h"
#include "core/kept_shapes.h"
#include "demo_player/control_listing.h"
#include "engine/app_window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

class SchemeSwitch : public DemoTest, public ::testing::WithParamInterface<RendererCase> {
protected:
    void SetUp() override
    {
        std::string whyNot;
        if (!chooseRenderer(GetParam(), whyNot))
            GTEST_SKIP() << whyNot;
        DemoTest::SetUp();
        root()->setCachePolicy(GetParam().cachedAsOnAGpu ? GuiWindow::CachePolicy::Always
                                                         : GuiWindow::CachePolicy::Never);
        // Nothing blinks: the field that has the focus shows it steadily.
        root()->setFocus(root()->findByName("button1"));
        demo->activeEditor = nullptr;
        frames(3);
    }
    void TearDown() override
    {
        DemoTest::TearDown();
        SDL_ResetHints();
    }
    std::unique_ptr<Demo> makeDemo() override { return std::make_unique<StillDemo>(); }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            demo->loopTurn();
    }
    bool frameDue(AppWindow* window) { return window->root->frameDue(window->renderer.get()); }
    // The picture the window shows after one frame drawn from its damage.
    std::vector<std::uint32_t> nextFrame(AppWindow* window)
    {
        demo->loopTurn();
        return readWindowPixels(window);
    }
    // The same state drawn whole, every cached child drawn anew.
    std::vector<std::uint32_t> wholeRedraw(AppWindow* window)
    {
        GuiWindow* root = window->root.get();
        for (const auto& child : root->children)
            child->dirty = true;
        for (GuiObject* popup : root->popups)
            popup->dirty = true;
        root->setRedrawPolicy(GuiWindow::RedrawPolicy::Full);
        root->draw(window->renderer.get());
        root->setRedrawPolicy(GuiWindow::RedrawPolicy::Damaged);
        return readWindowPixels(window);
    }
    void choose(const GuiScheme& scheme) { demo->setScheme(scheme); }
    static std::uint64_t liveTextures()
    {
        const RenderCounts counts = renderCounts();
        return counts.texturesCreated - counts.texturesDestroyed;
    }
};

TEST_P(SchemeSwitch, theNextFrameDrawsEveryWindowAnewOnceAndClassicComesBack)
{
    // A menu drawn in the classic scheme and closed by a press elsewhere: it shows in the
    // others as they draw it.
    key(SDLK_d, KMOD_LALT);
    click("cairo");
    key(SDLK_F9); // the colour picker, a second window
    AppWindow* picker = dialogWindow();
    ASSERT_NE(picker, nullptr);
    frames(3);
    const std::vector<std::uint32_t> classicMain = wholeRedraw(main);
    const std::vector<std::uint32_t> classicPicker = wholeRedraw(picker);
    frames(2);
    ASSERT_FALSE(frameDue(main)) << "the still demo idles";

    for (const GuiScheme* scheme : {&GuiScheme::dark(), &GuiScheme::light(), &GuiScheme::highContrast()}) {
        choose(*scheme);
        EXPECT_TRUE(frameDue(main)) << scheme->name;
        EXPECT_TRUE(frameDue(picker)) << scheme->name;
        const std::vector<std::uint32_t> shownMain = nextFrame(main);
        const std::vector<std::uint32_t> shownPicker = readWindowPixels(picker);
        EXPECT_NE(shownMain, classicMain) << scheme->name;
        EXPECT_EQ(frameDifference(main, shownMain, wholeRedraw(main)), "") << scheme->name;
        EXPECT_EQ(frameDifference(picker, shownPicker, wholeRedraw(picker)), "") << scheme->name;
        EXPECT_FALSE(frameDue(main)) << scheme->name << ": drawn once, then idle";
        EXPECT_FALSE(frameDue(picker)) << scheme->name << ": drawn once, then idle";
    }
    choose(GuiScheme::classic());
    EXPECT_EQ(frameDifference(main, nextFrame(main), classicMain), "");
    EXPECT_EQ(frameDifference(picker, readWindowPixels(picker), classicPicker), "");

    key(SDLK_ESCAPE, KMOD_NONE, picker);
    frames(3);
    ASSERT_EQ(dialogWindow(), nullptr);
    // Opened from the keyboard (no pointer over it) and without a shadow, so that the menu's
    // kept texture keeps its size: only the change of scheme makes it new.
    choose(GuiScheme::highContrast());
    key(SDLK_d, KMOD_LALT);
    const std::vector<std::uint32_t> withMenu = nextFrame(main);
    EXPECT_EQ(frameDifference(main, withMenu, wholeRedraw(main)), "") << "the menu opened again";
}

TEST_P(SchemeSwitch, switchingBackAndForthLeavesNoTextureBehind)
{
    SDL_Renderer* renderer = main->renderer.get();
    const auto roundTrip = [&] {
        for (const GuiScheme* scheme : {&GuiScheme::light(), &GuiScheme::dark(), &GuiScheme::classic()}) {
            choose(*scheme);
            // Past the release ring: what was replaced is destroyed two frames on.
            frames(4);
        }
    };
    // The first trip fills what is kept once (glyphs in the other schemes' shades).
    roundTrip();
    EXPECT_EQ(keptShapeCount(renderer), 0u) << "the classic scheme draws no smooth shapes";
    const std::uint64_t settled = liveTextures();
    choose(GuiScheme::dark());
    frames(2);
    EXPECT_GT(keptShapeCount(renderer), 0u);
    for (int trip = 0; trip < 3; ++trip)
        roundTrip();
    EXPECT_EQ(keptShapeCount(renderer), 0u);
    EXPECT_EQ(liveTextures(), settled);
}

INSTANTIATE_TEST_SUITE_P(BothRenderers, SchemeSwitch, ::testing::ValuesIn(pictureRenderers),
                         [](const auto& info) { return std::string(info.param.name); });

class StillDemoTest : public DemoTest {
protected:
    std::unique_ptr<Demo> makeDemo() override { return std::make_unique<StillDemo>(); }
};

TEST_F(StillDemoTest, scriptsFindTheSameControlsPlacesAndValuesInEveryScheme)
{
    key(SDLK_F7); // and in a dialog
    AppWindow* dialog = dialogWindow();
    ASSERT_NE(dialog, nullptr);
    const std::string mainListing = listControls(main);
    const std::string dialogListing = listControls(dialog);
    for (const GuiScheme* scheme : {&GuiScheme::light(), &GuiScheme::dark(), &GuiScheme::highContrast()}) {
        demo->setScheme(*scheme);
        demo->loopTurn();
        EXPECT_EQ(listControls(main), mainListing) << scheme->name;
        EXPECT_EQ(listControls(dialog), dialogListing) << scheme->name;
    }
}

} // namespace
