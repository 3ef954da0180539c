// Drawing only what changed gives the picture of drawing everything: the demo plays
// sequences of input, and after every frame of every window the frame drawn from its
// damage is compared, pixel for pixel, with a whole redraw of the same state. On the
// software renderer, on the renderer chosen where OpenGL runs on llvmpipe, and on OpenGL
// asked for through the offscreen driver where it starts; under Xvfb (SDL_VIDEODRIVER=x11)
// also on the renderer chosen there, where the screen must show after each present what
// the renderer holds, though only the changed areas were handed over; and in every
// scheme, so that what a scheme draws stays within what each control says it draws.
#include "support/demo_fixture.h"
#include "support/frame_compare.h"
#include "support/renderer_case.h"
#include "support/window_screen.h"

#include "engine/renderer_kind.h"

#include "core/gui_scheme.h"
#include "layout/gui_splitter_window.h"
#include "lists/gui_tree_list_ctrl.h"

#include <string>
#include <vector>

namespace {

struct DamageCase {
    RendererCase renderer;
    const char* scheme;
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.renderer.name << "_" << c.scheme; }

// The demo's frame hook, with each frame compared with a whole redraw before it is presented.
class GuardedDemo : public Demo {
public:
    void onFrame(AppWindow* window) override
    {
        animateFrame(window);
        if (!window->root)
            return;
        GuiWindow* root = window->root.get();
        SDL_Renderer* renderer = window->renderer.get();
        if (cachedAsOnAGpu)
            root->setCachePolicy(GuiWindow::CachePolicy::Always);
        root->draw(renderer);
        ++frames;
        // A window drawn into its own surface is presented as the demo presents it, and
        // the screen read back; a covered one would show the window above it.
        if (screenChecked && window == windowList.back() && isSoftwareRenderer(renderer)) {
            root->present(renderer);
            note("the screen, after the present of", screenDifference(window));
        }
        note("the frame drawn from its damage, in", compareWithWholeRedraw(window));
        root->present(renderer);
    }
    void note(const char* what, const std::string& difference)
    {
        if (!difference.empty() && mismatchedFrames++ == 0)
            firstMismatch = what + (" frame " + std::to_string(frames) + " of " + difference);
    }

    bool cachedAsOnAGpu = false;
    bool screenChecked = false;
    int frames = 0;
    int mismatchedFrames = 0;
    std::string firstMismatch;
};

class FrameDamage : public DemoTest, public ::testing::WithParamInterface<DamageCase> {
protected:
    void SetUp() override
    {
        std::string whyNot;
        if (!chooseRenderer(GetParam().renderer, whyNot))
            GTEST_SKIP() << whyNot;
        DemoTest::SetUp();
        const GuiScheme* scheme = GuiScheme::named(GetParam().scheme);
        ASSERT_NE(scheme, nullptr);
        demo->setScheme(*scheme);
        guarded().screenChecked = std::string(GetParam().renderer.videoDriver) == "x11";
    }
    void TearDown() override
    {
        DemoTest::TearDown();
        unsetenv("TAMSEL_RENDERER");
        SDL_ResetHints();
    }
    std::unique_ptr<Demo> makeDemo() override
    {
        auto guardedDemo = std::make_unique<GuardedDemo>();
        guardedDemo->cachedAsOnAGpu = GetParam().renderer.cachedAsOnAGpu;
        return guardedDemo;
    }
    GuardedDemo& guarded() { return static_cast<GuardedDemo&>(*demo); }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            demo->loopTurn();
    }
    // Turns the loop for that long: the caret's blinking and the tooltip's delay are
    // counted in real time.
    void framesFor(Uint32 milliseconds)
    {
        const Uint32 start = SDL_GetTicks();
        while (SDL_GetTicks() - start < milliseconds)
            demo->loopTurn();
    }
    void moveTo(SDL_Point p, AppWindow* to = nullptr) { send(mouseMotion(p, idOf(to))); }
    void wheelOver(const char* name, int steps)
    {
        const SDL_Point p = centreOf(name);
        moveTo(p);
        for (int i = 0; i < 6; ++i)
            send(mouseWheel(p, steps, idOf(nullptr)));
    }
    void drag(SDL_Point from, SDL_Point to)
    {
        moveTo(from);
        send(mouseButton(SDL_MOUSEBUTTONDOWN, from, SDL_BUTTON_LEFT, idOf(nullptr)));
        for (int step = 1; step <= 5; ++step)
            moveTo({from.x + (to.x - from.x) * step / 5, from.y + (to.y - from.y) * step / 5});
        send(mouseButton(SDL_MOUSEBUTTONUP, to, SDL_BUTTON_LEFT, idOf(nullptr)));
    }
    // Opens a dialog with its key, lets it show for some frames and closes it with Escape.
    void openAndCloseDialog(SDL_Keycode opener, int framesOpen)
    {
        key(opener);
        ASSERT_NE(dialogWindow(), nullptr);
        frames(framesOpen);
        key(SDLK_ESCAPE, KMOD_NONE, dialogWindow());
        frames(3);
    }
    // Through SDL's queue, so that SDL's renderer sees the event as it sees its own.
    void windowEventThroughSdl(Uint8 which)
    {
        int w = 0, h = 0;
        SDL_GetWindowSize(main->sdlWindow.get(), &w, &h);
        const bool sized = which == SDL_WINDOWEVENT_SIZE_CHANGED || which == SDL_WINDOWEVENT_RESIZED;
        SDL_Event e = windowEvent(which, main->id, sized ? w : 0, sized ? h : 0);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        demo->loopTurn();
    }
    void expectSamePictures(int atLeastFrames)
    {
        EXPECT_GE(guarded().frames, atLeastFrames) << "frames checked";
        EXPECT_EQ(guarded().mismatchedFrames, 0) << guarded().firstMismatch;
    }
};

TEST_P(FrameDamage, menusOpenedHoveredSwitchedAndClosed)
{
    click("file");
    for (const char* entry : {"file_new", "file_open", "file_recent", "file_save"})
        moveTo(centreOf(entry));
    frames(3);
    moveTo(centreOf("edit"));
    moveTo(centreOf("edit_redo"));
    frames(3);
    key(SDLK_ESCAPE);
    key(SDLK_d, KMOD_LALT);
    key(SDLK_DOWN);
    frames(2);
    clickAt(centreOf("cairo")); // outside: every menu closes
    chooseMenu("help", "help_undo");
    frames(3);
    EXPECT_EQ(lastLine(), "Menü: Rückgängig");
    expectSamePictures(20);
}

TEST_P(FrameDamage, dialogsOpenedChangedAndClosed)
{
    ASSERT_NO_FATAL_FAILURE(openAndCloseDialog(SDLK_F4, 5));
    key(SDLK_F9);
    AppWindow* picker = dialogWindow();
    ASSERT_NE(picker, nullptr);
    frames(3);
    // Along two of its sliders.
    GuiObject* green = picker->root->findByName("green");
    GuiObject* alpha = picker->root->findByName("alpha");
    ASSERT_TRUE(green && alpha);
    clickAt(pointIn(green, 170, green->height / 2), picker);
    clickAt(pointIn(alpha, 90, alpha->height / 2), picker);
    frames(3);
    key(SDLK_ESCAPE, KMOD_NONE, picker);
    frames(3);
    ASSERT_NO_FATAL_FAILURE(openAndCloseDialog(SDLK_F3, 3));
    EXPECT_EQ(dialogWindow(), nullptr);
    expectSamePictures(30);
}

TEST_P(FrameDamage, typingWithTheCaretBlinking)
{
    click("text");
    for (const char* typed : {"a", "b", "ü", " ", "x"})
        text(typed);
    key(SDLK_BACKSPACE);
    key(SDLK_HOME);
    key(SDLK_END, KMOD_LSHIFT);
    key(SDLK_RIGHT);
    framesFor(1700); // past the pause after typing and two blink edges
    click("text_multiline");
    text("Neue Zeile");
    key(SDLK_RETURN);
    framesFor(300);
    expectSamePictures(20);
}

TEST_P(FrameDamage, everyListScrolled)
{
    for (const char* name : {"list", "text_multiline", "log", "scrolled", "tree", "properties", "html"}) {
        wheelOver(name, -3);
        wheelOver(name, 2);
    }
    click("combo");
    frames(2);
    auto* combo = root()->findByName("combo");
    send(mouseWheel(pointIn(combo, combo->width / 2, combo->height + 60), -2, idOf(nullptr))); // over the drop-down
    key(SDLK_ESCAPE);
    frames(2);
    expectSamePictures(60);
}

TEST_P(FrameDamage, treeCollapsedExpandedAndSelected)
{
    auto* tree = dynamic_cast<GuiTreeListCtrl*>(root()->findByName("tree"));
    ASSERT_NE(tree, nullptr);
    clickAt(expanderPoint(tree, 0, 0));
    EXPECT_EQ(lastLine(), "Dokumente: eingeklappt");
    clickAt(rowPoint(tree, 1, 50)); // "Bilder"
    clickAt(expanderPoint(tree, 0, 0));
    EXPECT_EQ(lastLine(), "Dokumente: aufgeklappt");
    clickAt(expanderPoint(tree, 3, 1)); // "Archiv"
    clickAt(rowPoint(tree, 3, 150));
    key(SDLK_DOWN);
    frames(3);
    expectSamePictures(10);
}

TEST_P(FrameDamage, notebookTabsAndSplittersDragged)
{
    for (const char* tab : {"tab_advanced", "tab_info", "tab_input", "tab_sizer", "tab_split", "tab_general"}) {
        clickAt(centreOf(tab));
        frames(2);
    }
    auto* splitter = dynamic_cast<GuiSplitterWindow*>(root()->findByName("splitter"));
    ASSERT_NE(splitter, nullptr);
    const SDL_Point grip = ::centreOf(splitter->sashRect());
    drag(grip, {grip.x - 120, grip.y});
    drag({grip.x - 120, grip.y}, {grip.x + 60, grip.y});
    frames(2);
    std::string position;
    splitter->getValue(position);
    EXPECT_NE(position, "310") << "the sash moved";
    expectSamePictures(30);
}

TEST_P(FrameDamage, animationAndTooltip)
{
    frames(10);
    framesFor(400); // the gauges, the swinging picture and the cairo drawing run
    moveTo(centreOf("button1"));
    moveTo(centreOf("button2"));
    const Uint32 start = SDL_GetTicks();
    moveTo(centreOf("counter_value"));
    moveTo(centreOf("statusbar"));
    while (!root()->tooltipVisible && SDL_GetTicks() - start < 3000)
        demo->loopTurn();
    EXPECT_TRUE(root()->tooltipVisible);
    frames(5);
    moveTo({centreOf("statusbar").x + 200, centreOf("statusbar").y}); // the tooltip follows no pointer: it hides
    moveTo(centreOf("list"));
    frames(5);
    expectSamePictures(30);
}

// The indicator comes, moves (with the swinging picture too), follows scrolling and
// the keys' changes, and goes at a press; in a dialog as well.
TEST_P(FrameDamage, keyboardFocusIndicatorMovedAndKeysPressed)
{
    demo->keyboardNavigation = true;
    for (int stop = 0; stop < 45; ++stop)
        key(SDLK_TAB, KMOD_LCTRL);
    frames(2);
    for (const char* name : {"checkbox1", "list", "slider", "notebook", "splitter", "tree", "html", "row7"}) {
        root()->setFocus(root()->findByName(name));
        key(SDLK_TAB, KMOD_LCTRL | KMOD_LSHIFT);
        key(SDLK_TAB, KMOD_LCTRL);
        for (const SDL_Keycode k : {SDLK_SPACE, SDLK_DOWN, SDLK_RIGHT, SDLK_PAGEDOWN, SDLK_TAB})
            key(k);
        frames(2);
    }
    key(SDLK_PAGEDOWN, KMOD_LCTRL);
    frames(2);
    key(SDLK_F10);
    key(SDLK_F10);
    key(SDLK_F9);
    AppWindow* picker = dialogWindow();
    ASSERT_NE(picker, nullptr);
    for (int stop = 0; stop < 8; ++stop)
        key(SDLK_TAB, KMOD_NONE, picker);
    key(SDLK_RIGHT, KMOD_NONE, picker);
    frames(3);
    key(SDLK_ESCAPE, KMOD_NONE, picker);
    frames(3);
    clickAt({300, 500}); // between the columns: the indicator goes, the focus stays
    frames(3);
    key(SDLK_TAB, KMOD_LCTRL);
    clickAt(centreOf("cairo"));
    frames(3);
    expectSamePictures(60);
}

// Each toggle lets SDL hand the window a new surface, of the same size or not.
TEST_P(FrameDamage, fullScreenToggledBackAndForth)
{
    for (int press = 0; press < 4; ++press) {
        key(SDLK_F11);
        frames(3);
    }
    expectSamePictures(12);
}

// After these SDL may hand the window a new, cleared surface or target; a cleared one
// stands in for it.
TEST_P(FrameDamage, windowEventsAfterWhichSdlMayHandOverANewSurface)
{
    click("text");
    text("x");
    for (const Uint8 event :
         {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESIZED, SDL_WINDOWEVENT_SHOWN,
          SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_DISPLAY_CHANGED}) {
        const int mismatchedBefore = guarded().mismatchedFrames;
        SDL_Renderer* renderer = main->renderer.get();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        ASSERT_NO_FATAL_FAILURE(windowEventThroughSdl(event));
        frames(2);
        EXPECT_EQ(guarded().mismatchedFrames, mismatchedBefore) << "window event " << static_cast<int>(event);
    }
    expectSamePictures(20);
}

// As each renderer draws by default: llvmpipe, which rasterizes on the CPU, draws no
// child through a cached texture.
TEST_P(FrameDamage, eachRenderersOwnCaching)
{
    guarded().cachedAsOnAGpu = false;
    frames(5);
    click("text");
    text("ab");
    framesFor(300);
    ASSERT_NO_FATAL_FAILURE(openAndCloseDialog(SDLK_F4, 3));
    expectSamePictures(10);
}

// Every path a frame reaches the screen by in the classic scheme: the software renderer,
// the renderer chosen where OpenGL runs on llvmpipe, OpenGL asked for, and under Xvfb the
// renderer chosen there; the other schemes on the two picture renderers.
const RendererCase presentPaths[] = {
    {"software", "dummy", "software", false},
    {"chosenOverLlvmpipe", "offscreen", "", false},
    {"opengl", "offscreen", "", true, "accelerated"},
    {"x11", "x11", "", false},
};

std::vector<DamageCase> everyPathAndEveryScheme()
{
    std::vector<DamageCase> cases;
    for (const RendererCase& renderer : presentPaths)
        cases.push_back({renderer, "classic"});
    for (const RendererCase& renderer : pictureRenderers)
        for (const char* scheme : {"light", "dark", "contrast"})
            cases.push_back({renderer, scheme});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryScheme, FrameDamage, ::testing::ValuesIn(everyPathAndEveryScheme()),
                         [](const auto& info) {
                             return std::string(info.param.renderer.name) + "_" + info.param.scheme;
                         });

} // namespace
