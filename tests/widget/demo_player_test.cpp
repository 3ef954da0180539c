// The demo player driving a real window: every synthetic event goes through the
// engine's injectedEvents and the window's routing, and time is the tick each test
// hands to the player's frame step.
#include "core/draw_text.h"
#include "core/gui_menu.h"
#include "demo_player/control_listing.h"
#include "demo_player/demo_player.h"
#include "demo_player/script_runner.h"
#include "demo_player/x11_window_id.h"
#include "layout/gui_notebook.h"
#include "layout/gui_panel.h"
#include "layout/gui_scrolled_panel.h"
#include "layout/gui_splitter_window.h"
#include "lists/gui_list_ctrl.h"
#include "lists/gui_property_grid.h"
#include "support/engine_fixture.h"
#include "support/file_menu.h"
#include "support/player_fixture.h"
#include "support/points.h"
#include "text/gui_search_ctrl.h"

#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

// ---------------------------------------------------------------------------
// Pointer moves and clicks

TEST_F(DemoPlayerTest, startPutsThePointerAtTheWindowCentreAndHidesTheSystemCursor)
{
    play("wait 10");
    // The cursor must still be visible here, or the check for SDL_DISABLE after the first frame
    // would prove nothing.
    ASSERT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    step();
    EXPECT_EQ(player->playerState, DemoPlayer::Playing);
    EXPECT_EQ(player->windowId, window->id);
    // The centre of the 400x300 test window.
    EXPECT_EQ(pointer().x, 200);
    EXPECT_EQ(pointer().y, 150);
    EXPECT_EQ(player->startTicks, now);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

TEST_F(DemoPlayerTest, moveFollowsASmoothstepAndRoutesMotionToTheWindow)
{
    // The third number is the duration in seconds. With it given, distance and mouse_speed play no
    // part.
    play("move 100 50 1\nwait 10");
    step(50); // starts at the centre (200, 150)
    // The frame that starts a move counts no time towards it, so these five frames of 50 ms are
    // exactly a quarter of the second.
    steps(5, 50);
    // A quarter of the time: smoothstep gives 0.15625 of the way, not 0.25.
    EXPECT_EQ(pointer().x, 184);
    // Smoothstep is 3t² - 2t³; for t = 0.25 that is 0.1875 - 0.03125 = 0.15625. From 200 that is
    // 15.625 of 100 pixels, giving 184.375, and from 150 likewise 134.375. Both round down.
    EXPECT_EQ(pointer().y, 134);
    // Now t is 0.5, where the curve is at exactly one half.
    steps(5, 50);
    EXPECT_EQ(pointer().x, 150);
    EXPECT_EQ(pointer().y, 100);
    // Ten frames complete the second and one more leaves room for rounding in the summed time. The
    // pointer must then rest exactly on its target, not near it.
    steps(11, 50);
    EXPECT_EQ(pointer().x, 100);
    EXPECT_EQ(pointer().y, 50);
    EXPECT_EQ(player->commandIndex, 1u);
    // The player's cursor moves at once, but the motion event it queues is routed in a later turn.
    // Only after this extra frame does the root know the final position.
    step();
    EXPECT_EQ(root()->mouseX, 100);
    EXPECT_EQ(root()->mouseY, 50);
}

TEST_F(DemoPlayerTest, movedWindowKeepsThePathRelativeToTheWindow)
{
    play("move 100 50 1\nwait 10");
    step(50);
    steps(5, 50);
    const SDL_Point before = windowPos();
    SDL_SetWindowPosition(window->sdlWindow.get(), before.x + 30, before.y + 20);
    const SDL_Point after = windowPos();
    // Some window systems refuse or delay a move. Without this check the rest of the test could
    // pass without having tested anything.
    ASSERT_NE(after.x, before.x) << "the window could not be moved";
    // This frame brings t to 0.3, where smoothstep is 0.27 - 0.054 = 0.216. The pointer is then at
    // x = 200 - 21.6 = 178.4 in the window, wherever the window now lies.
    step(50);
    // Still on the eased path, seen from the window: the window's move did not add to it.
    EXPECT_NEAR(pointer().x, 100 + 100 * (1 - 0.216), 1);
    steps(20, 50);
    EXPECT_EQ(pointer().x, 100);
    EXPECT_EQ(pointer().y, 50);
    // In screen coordinates the cursor has followed the window; only the position within the
    // window is the one the script asked for.
    EXPECT_FLOAT_EQ(player->cursorX, static_cast<float>(after.x + 100));

    // Resting, the pointer stays on its place in the window too.
    SDL_SetWindowPosition(window->sdlWindow.get(), after.x - 10, after.y + 5);
    step();
    EXPECT_EQ(pointer().x, 100);
    EXPECT_EQ(pointer().y, 50);
}

TEST_F(DemoPlayerTest, moveByGoesOnFromWherePointerIs)
{
    play("move 100 50 0\nmove_by 30 -20 0\nmove_by -5 5 0.1\nwait 10");
    for (int i = 0; i < 50 && player->commandIndex < 3; ++i)
        step();
    EXPECT_EQ(player->playerState, DemoPlayer::Playing) << player->errorText;
    EXPECT_EQ(pointer().x, 125);
    EXPECT_EQ(pointer().y, 35);
    step();
    EXPECT_EQ(root()->mouseX, 125);
    EXPECT_EQ(root()->mouseY, 35);
}

TEST_F(DemoPlayerTest, moveDurationFollowsDistanceWithinHalfASecondAndTwo)
{
    // Without a given duration the time is distance divided by speed, held between 0.5 and 2 s,
    // and then divided by speedFactor. The last case shows that order: 100 pixels take 0.2 s,
    // raised to 0.5 and halved to 0.25, below the lower limit. A duration written in the script is
    // divided by the factor too.
    const struct {
        const char* script; // every move goes from the centre (200, 150)
        double speedFactor;
        double duration;
    } cases[] = {
        {"move 200 250", 1, 0.5},                 // 100 px at 500 px/s: 0.2 s, at least 0.5
        {"move 200 0", 1, 0.5},                   // 150 px
        {"move -200 150", 1, 0.8},                // 400 px
        {"mouse_speed 50\nmove 200 250", 1, 2.0}, // 2 s
        {"mouse_speed 10\nmove 200 250", 1, 2.0}, // 10 s, at most 2
        {"move 200 250 1", 4, 0.25},
        {"move 200 250", 2, 0.25},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh player, because mouse speed and script position would carry
        // over. Destroying the old one clears the engine's pointer to it, so the new one is
        // attached after the assignment and not before.
        player = std::make_unique<DemoPlayer>(engine.get());
        engine->scriptPlayer = player.get();
        player->speedFactor = c.speedFactor;
        play(std::string(c.script) + "\nwait 10");
        step();
        EXPECT_DOUBLE_EQ(player->duration, c.duration) << c.script;
    }
}

TEST_F(DemoPlayerTest, clickPressesHoldsAndReleasesAtTheSamePlace)
{
    // The widget covers 40..80 by 50..90, so the click at (60, 70) lands in its middle.
    TestWidget* target = addWidget("target", 40, 50, 40, 40);
    play("move 60 70 0\nclick\nwait 10");
    step(10); // the move is done at once
    step(10); // its motion is routed; the click presses
    // clickFlash is the time in seconds the ring still has to show. It is set to its full length
    // in the frame of the press.
    EXPECT_DOUBLE_EQ(player->clickFlash, 0.35);
    steps(10, 10);                          // 0.1 s held
    ASSERT_EQ(target->received.size(), 2u); // motion and press
    EXPECT_EQ(target->received[1].type, SDL_MOUSEBUTTONDOWN);
    // Bit 0 stands for the left button, as in SDL_BUTTON_LMASK. It stays set as long as the click
    // is held.
    EXPECT_EQ(player->buttonMask, 1);
    // 0.14 s after the press. The release is queued once 0.12 s are reached and routed a turn
    // later, so one frame more than the hold time is needed before the widget has it.
    steps(4, 10); // past 0.12 s: released
    ASSERT_EQ(target->received.size(), 3u);
    const SDL_MouseButtonEvent& down = target->received[1].button;
    const SDL_MouseButtonEvent& up = target->received[2].button;
    EXPECT_EQ(up.type, SDL_MOUSEBUTTONUP);
    EXPECT_EQ(up.button, SDL_BUTTON_LEFT);
    EXPECT_EQ(up.clicks, 1);
    EXPECT_EQ(down.x, 60);
    EXPECT_EQ(down.y, 70);
    EXPECT_EQ(up.x, down.x);
    EXPECT_EQ(up.y, down.y);
    EXPECT_EQ(player->buttonMask, 0);
    // The ring started at the press and only fades; the release does not restart it.
    EXPECT_NEAR(player->clickFlash, 0.35 - 0.14, 1e-9);
}

TEST_F(DemoPlayerTest, doubleClickPressesTwiceWithClickCountsOneAndTwo)
{
    TestWidget* target = addWidget("target", 40, 50, 40, 40);
    play("move 60 70 0\ndouble_click right\nwait 10");
    step(10);      // the move is done at once
    step(10);      // its motion is routed; the first press
    steps(11, 10); // 0.11 s: the first click still held
    ASSERT_EQ(target->received.size(), 2u);
    EXPECT_EQ(player->commandIndex, 1u);
    steps(4, 10); // past 0.12 s: released and pressed again, one event a frame
    ASSERT_EQ(target->received.size(), 4u);
    EXPECT_EQ(player->buttonMask, 1 << (SDL_BUTTON_RIGHT - 1));
    steps(12, 10); // past 0.24 s: the second release
    ASSERT_EQ(target->received.size(), 5u);
    const Uint32 types[] = {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP};
    const Uint8 clicks[] = {1, 1, 2, 2};
    for (std::size_t i = 0; i < 4; ++i) {
        const SDL_MouseButtonEvent& e = target->received[i + 1].button;
        EXPECT_EQ(e.type, types[i]) << i;
        EXPECT_EQ(e.clicks, clicks[i]) << i;
        EXPECT_EQ(e.button, SDL_BUTTON_RIGHT) << i;
        EXPECT_EQ(e.x, 60) << i;
        EXPECT_EQ(e.y, 70) << i;
    }
    EXPECT_EQ(player->buttonMask, 0);
    EXPECT_EQ(player->commandIndex, 2u);
}

TEST_F(DemoPlayerTest, doubleClickInOneLongFrameStillSendsItsFourEventsInOrder)
{
    TestWidget* target = addWidget("target", 40, 50, 40, 40);
    player->speedFactor = 10; // 24 ms in all: one frame of 50 ms passes both halves
    play("move 60 70 0\ndouble_click\nwait 10");
    step(10);
    step(10);
    step(50);
    steps(4);
    ASSERT_EQ(target->received.size(), 5u);
    const Uint8 clicks[] = {1, 1, 2, 2};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(target->received[i + 1].button.clicks, clicks[i]) << i;
    EXPECT_EQ(target->received[4].type, SDL_MOUSEBUTTONUP);
    EXPECT_EQ(player->buttonMask, 0);
}

TEST_F(DemoPlayerTest, keysTextAndWheelArriveAsUserInput)
{
    TestWidget* focus = addWidget("focus", 10, 10, 50, 50);
    // Keys and text go to the focused widget. The wheel arrives there as well, although the
    // pointer rests at (200, 150), well outside the widget's 10..60 square.
    root()->setFocus(focus);
    play("key ctrl+shift+a\ntype \"Grüße\"\nwheel -2\nwait 10");
    // One event is routed per turn, and a command waits for the events of the one before. Frame 1
    // queues the key, 2 and 3 route down and up, 4 routes the text, 5 the wheel; the sixth is to
    // spare.
    for (int i = 0; i < 6; ++i)
        step();
    ASSERT_EQ(focus->received.size(), 4u);
    const SDL_KeyboardEvent& down = focus->received[0].key;
    EXPECT_EQ(down.type, SDL_KEYDOWN);
    // The key stays the plain letter although shift is held; the modifiers are reported apart from
    // it, in mod.
    EXPECT_EQ(down.keysym.sym, SDLK_a);
    EXPECT_EQ(down.keysym.scancode, SDL_SCANCODE_A);
    // Scripts say ctrl and shift without a side; the player sends the left-hand keys. The
    // comparison is exact, so no lock key's bit may be mixed in.
    EXPECT_EQ(down.keysym.mod, KMOD_LCTRL | KMOD_LSHIFT);
    EXPECT_EQ(down.windowID, window->id);
    EXPECT_EQ(focus->received[1].type, SDL_KEYUP);
    EXPECT_EQ(focus->received[2].type, SDL_TEXTINPUT);
    EXPECT_STREQ(focus->received[2].text.text, "Grüße");
    const SDL_MouseWheelEvent& wheel = focus->received[3].wheel;
    EXPECT_EQ(wheel.type, SDL_MOUSEWHEEL);
    EXPECT_EQ(wheel.y, -2);
    EXPECT_EQ(wheel.direction, SDL_MOUSEWHEEL_NORMAL);
    // The wheel event carries the pointer's place within the window, here the centre, as no move
    // came before it.
    EXPECT_EQ(wheel.mouseX, 200);
    EXPECT_EQ(wheel.mouseY, 150);
}

// ---------------------------------------------------------------------------
// Timing, the end of a script

TEST_F(DemoPlayerTest, waitZeroCompletesInTheFrameItStarts)
{
    play("wait 0\nwait 0\nmouse_speed 300\nwait 1");
    step();
    // The index counts from 0. Both empty waits and mouse_speed are done within one frame, and the
    // fourth command has been started, which running shows.
    EXPECT_EQ(player->commandIndex, 3u);
    EXPECT_TRUE(player->running);
    EXPECT_DOUBLE_EQ(player->mouseSpeed, 300);
}

TEST_F(DemoPlayerTest, waitCountsAtMostFiftyMillisecondsAFrame)
{
    play("wait 0.2\nwait 10");
    step();
    // A second passes on the clock, but the wait is credited with 50 ms. Otherwise one stalled
    // frame could swallow a whole wait that the viewer was meant to see.
    step(1000); // a stalled frame
    EXPECT_EQ(player->commandIndex, 0u);
    EXPECT_NEAR(player->elapsed, 0.05, 1e-9);
    // 0.05 + 2 × 0.05 = 0.15 s, still short of 0.2.
    steps(2, 50);
    EXPECT_EQ(player->commandIndex, 0u);
    // The first of these two frames reaches 0.2 s, and the second covers a sum that falls just
    // below it through rounding.
    steps(2, 50);
    EXPECT_EQ(player->commandIndex, 1u);
}

TEST_F(DemoPlayerTest, speedFactorShortensWaits)
{
    player->speedFactor = 4;
    play("wait 1\nwait 10");
    step();
    // At factor 4 the wait of 1 s lasts 0.25 s. Four frames make 0.2 s, and the two after them 0.3
    // s.
    steps(4, 50);
    EXPECT_EQ(player->commandIndex, 0u);
    steps(2, 50);
    EXPECT_EQ(player->commandIndex, 1u);
}

TEST_F(DemoPlayerTest, finishQuitsTheApplication)
{
    // finish is the command that asks the engine to quit; the wait behind it is never started.
    // Without finish a script ends and the application stays open, as the next test shows.
    play("wait 0\nfinish\nwait 10");
    step();
    EXPECT_EQ(player->playerState, DemoPlayer::Finished);
    EXPECT_TRUE(engine->quitRequested);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(DemoPlayerTest, theEndOfAScriptLeavesTheApplicationRunning)
{
    // A script of comments alone is valid and has no commands. It reaches its end in the first
    // frame, without asking the application to quit.
    play("# nichts\n");
    step();
    EXPECT_EQ(player->playerState, DemoPlayer::Finished);
    EXPECT_FALSE(engine->quitRequested);
    step();
    EXPECT_TRUE(engine->loopTurn());
}

// An application may declare the player after the engine, so that it goes first.
TEST_F(DemoPlayerTest, aPlayerThatGoesBeforeItsEngineDetachesItself)
{
    play("scene Eins\nwait 10");
    // The scene title is what makes the player open its caption font, so the player now holds
    // something that has to be released.
    step();
    ASSERT_NE(player->captionFont, nullptr);
    player.reset();
    EXPECT_EQ(engine->scriptPlayer, nullptr);
    // The loop must run on with no player attached, not call into the one that is gone.
    EXPECT_TRUE(engine->loopTurn());
}

TEST_F(DemoPlayerTest, anEngineThatGoesFirstClosesTheCaptionFontAndIsForgotten)
{
    play("scene Eins\nwait 10");
    step();
    ASSERT_NE(player->captionFont, nullptr);
    // Destroying the engine reaches back into the player: it closes the font and clears both
    // pointers. When TearDown destroys the player later, it finds neither a font to close nor an
    // engine to detach from.
    engine.reset();
    EXPECT_EQ(player->captionFont, nullptr);
    EXPECT_EQ(player->engine, nullptr);
}

TEST_F(DemoPlayerTest, nextCommandWaitsUntilInjectedEventsAreRouted)
{
    TestWidget* focus = addWidget("focus", 10, 10, 50, 50);
    root()->setFocus(focus);
    play("key a\nkey b\nwait 10");
    step(); // key a down and up are queued
    // A key command is finished as soon as its two events are queued, so the index already points
    // at key b. That command is not started until injectedEvents is empty, which takes two turns
    // at one event per turn.
    EXPECT_EQ(player->commandIndex, 1u);
    EXPECT_EQ(engine->injectedEvents.size(), 2u);
    step(); // down routed; up still queued
    EXPECT_EQ(player->commandIndex, 1u);
    step(); // up routed, then key b starts
    EXPECT_EQ(player->commandIndex, 2u);
    EXPECT_EQ(focus->received.size(), 2u);
}

TEST_F(DemoPlayerTest, framesHeldBeforeTheFirstCommandDoNotCountSoTheFirstSceneIsAtZero)
{
    player->sceneFilePath = path("szenen.txt");
    play("scene Eins\nwait 10");
    pushShownAndExposed();
    // The player counts as Playing from here on, but starts no command while a real event waits,
    // so no scene line has been written.
    step(); // routes the first; the second still waits
    EXPECT_EQ(player->playerState, DemoPlayer::Playing);
    EXPECT_EQ(readFile(player->sceneFilePath), "");
    step(40);
    // The start time was moved to the frame in which the first command ran. Had it stayed at the
    // previous frame, the first scene would be recorded at 40 and not at 0.
    EXPECT_EQ(player->startTicks, now);
    EXPECT_EQ(readFile(player->sceneFilePath), "0\tEins\n");
}

TEST_F(DemoPlayerTest, anEmptyScriptFinishesAtOnceWhileEventsWait)
{
    play("# nichts");
    pushShownAndExposed();
    // With no command to hold back there is no reason to wait for the queue, and the run's length
    // is 0.
    step();
    EXPECT_EQ(player->playerState, DemoPlayer::Finished);
    EXPECT_EQ(player->playedMillis(), 0u);
}

// ---------------------------------------------------------------------------
// The run's time limit, the time a script took

TEST_F(DemoPlayerTest, timeLimitFailsAScriptNotYetAtItsEnd)
{
    play("wait 0\nwait 10\nfinish");
    step();
    player->timeOut("Zeitlimit von 2 s abgelaufen");
    EXPECT_EQ(player->playerState, DemoPlayer::TimedOut);
    // errorText carries the line in words and the command as written, whereas scriptError keeps
    // the line as a number for messages in the form file:line. The log puts its own words in front
    // of errorText.
    EXPECT_EQ(player->errorText, "Zeile 2: Zeitlimit von 2 s abgelaufen bei wait 10");
    EXPECT_EQ(player->scriptError.line, 2);
    EXPECT_TRUE(logged("Demo-Fehler in Zeile 2: Zeitlimit von 2 s abgelaufen bei wait 10"));
    EXPECT_TRUE(engine->quitRequested);
}

TEST_F(DemoPlayerTest, timeLimitWhileTheGateHoldsNamesTheFirstCommand)
{
    player->startGatePath = path("gate");
    // Creates the file and closes it at once. What counts for the gate is that it exists.
    std::ofstream(player->startGatePath) << "";
    play("# Anfang\nwait 1");
    step();
    player->timeOut("Zeitlimit von 1 s abgelaufen");
    EXPECT_EQ(player->playerState, DemoPlayer::TimedOut);
    EXPECT_EQ(player->errorText, "Zeile 2: Zeitlimit von 1 s abgelaufen bei wait 1");
}

TEST_F(DemoPlayerTest, timeLimitAfterTheEndChangesNothing)
{
    play("wait 1");
    for (int i = 0; i < 100 && player->playerState <= DemoPlayer::Playing; ++i)
        step(50);
    ASSERT_EQ(player->playerState, DemoPlayer::Finished);
    // The first frame starts the wait and twenty frames of 50 ms complete it. playedMillis covers
    // start to finish and does not grow afterwards.
    EXPECT_EQ(player->playedMillis(), 1000u);
    // A script that has ended keeps its result: a late time limit neither changes the state nor
    // asks the application to quit.
    player->timeOut("Zeitlimit von 9 s abgelaufen");
    EXPECT_EQ(player->playerState, DemoPlayer::Finished);
    EXPECT_EQ(player->errorText, "");
    EXPECT_FALSE(engine->quitRequested);
}

// A real event waiting in SDL's queue while the player moves the pointer.
struct HoldCase {
    const char* name;
    // Holds no window id yet; the test adds it through forWindow once the window exists.
    SDL_Event event;
    // Whether the player has to stand still as long as this event waits in the queue.
    bool holds;
};

// Without this, gtest would print the bytes of the structure for a failed case.
void PrintTo(const HoldCase& c, std::ostream* out) { *out << c.name; }

class DemoPlayerHoldTest : public DemoPlayerTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(DemoPlayerHoldTest, realEventsHoldThePlayerUntilTheyAreRouted)
{
    play("move 300 200 1\nwait 10");
    // The first frame starts the move and nine give it 0.144 s. Before that the eased path covers
    // less than a pixel a frame, and a frame without movement would queue no motion.
    steps(10);                                    // past the slow start
    ASSERT_EQ(engine->injectedEvents.size(), 1u); // a motion every frame while moving
    SDL_Event real = forWindow(GetParam().event);
    SDL_PushEvent(&real);
    const double before = player->elapsed;
    // Injected events are routed before those in SDL's queue, so the real event is still waiting
    // when the player has its turn in this frame.
    step(); // routes the motion queued last frame
    // A held player adds no new motion, so the injected queue runs empty and the next turn takes
    // the real event. Otherwise the player goes straight on: a new motion is queued and its time
    // has advanced by one frame.
    if (GetParam().holds) {
        EXPECT_TRUE(engine->injectedEvents.empty());
        step();
        // Routed next, before any further motion; the frame the player stood still did not count.
        EXPECT_EQ(engine->inputTypes.back(), static_cast<Uint32>(SDL_WINDOWEVENT));
        EXPECT_NEAR(player->elapsed, before + 0.016, 1e-9);
    } else {
        EXPECT_EQ(engine->injectedEvents.size(), 1u);
        EXPECT_NEAR(player->elapsed, before + 0.016, 1e-9);
    }
}

SDL_Event ofType(Uint32 type, Uint8 windowEvent = 0)
{
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent; // ignored by the other types' use of the union
    return e;
}

// A lost focus must reach the application before the pointer moves on, as it can change what a
// later event hits. The user's own mouse motion is dropped while a script plays, so waiting for it
// would only make the pointer stutter.
const HoldCase holdCases[] = {
    {"focusLoss", ofType(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST), true},
    {"swallowedUserMotion", ofType(SDL_MOUSEMOTION), false},
};
INSTANTIATE_TEST_SUITE_P(Events, DemoPlayerHoldTest, ::testing::ValuesIn(holdCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Failures

struct FailureCase {
    const char* name;
    const char* script;
    // The whole errorText, starting with the line of the script.
    const char* error;
    bool errorIsPrefix = false; // the rest is SDL's own reason
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class DemoPlayerFailureTest : public DemoPlayerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DemoPlayerFailureTest, failsWithTheMessageAndEndsTheApplication)
{
    TestWidget* valued = addWidget("valued", 10, 40, 30, 30);
    valued->value = "1";
    TestWidget* plain = addWidget("plain", 50, 40, 30, 30); // accepts values, has none to read
    TestWidget* readonly = addWidget("readonly", 90, 40, 30, 30);
    readonly->value = "x";
    // Readable, so the player gets as far as calling setValue, which then refuses.
    readonly->acceptsValues = false;
    TestWidget* grid = addWidget("grid", 130, 40, 30, 30);
    grid->items["farbe"] = "rot";
    // Lies to the right of the 400-pixel-wide window. The hit test still finds it at (520, 20),
    // which is why the message names the widget itself.
    addWidget("outside", 500, 10, 40, 20);
    // Covers 200..300 by 100..200 and clips its children. add takes positions relative to the
    // panel, so clipped spans x 280..340 and has 20 pixels showing, hidden lies below the panel
    // with its centre at (230, 260), and far has its centre at (530, 510), outside the window.
    auto* box = static_cast<GuiPanel*>(root()->addChild(new GuiPanel(nullptr, -1, 200, 100, 100, 100, {0, 0, 0, 255})));
    box->add(new TestWidget(80, 0, 60, 20, SDL_Color{}))->name = "clipped";
    box->add(new TestWidget(0, 150, 60, 20, SDL_Color{}))->name = "hidden";
    box->add(new TestWidget(300, 400, 60, 20, SDL_Color{}))->name = "far";

    const FailureCase& c = GetParam();
    play(c.script);
    runUntilStopped();
    EXPECT_EQ(player->playerState, DemoPlayer::Failed);
    if (c.errorIsPrefix)
        EXPECT_TRUE(player->errorText.starts_with(c.error)) << player->errorText;
    else
        EXPECT_EQ(player->errorText, c.error);
    EXPECT_TRUE(engine->quitRequested);
    // The log line is built from errorText, so script output and log name the same line and
    // reason.
    EXPECT_TRUE(logged("Demo-Fehler in " + player->errorText));
    // A set on a control without a readable value has to fail before anything is written to it.
    EXPECT_EQ(plain->setCalls, 0);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

const FailureCase failureCases[] = {
    {"windowNotFound", "wait 0\nwindow Nirgends", "Zeile 2: Fenster \"Nirgends\" nicht gefunden"},
    {"controlNotFound", "set fehlt 1", "Zeile 1: Control \"fehlt\" nicht gefunden"},
    {"waitValueOfMissingControlFailsAtOnce", "wait_value fehlt 1 30", "Zeile 1: Control \"fehlt\" nicht gefunden"},
    {"setWithoutReadableValue", "set plain 5", "Zeile 1: Control \"plain\" hat keinen Wert"},
    {"setRefused", "set readonly 5", "Zeile 1: ungültiger Wert \"5\" für Control \"readonly\""},
    {"expectMismatch", "expect valued 2", "Zeile 1: \"valued\" hat \"1\" statt \"2\""},
    {"expectMissingItem", "expect grid.groesse 2", "Zeile 1: Control \"grid.groesse\" hat keinen Wert"},
    {"itemOfMissingControl", "expect keins.farbe rot", "Zeile 1: Control \"keins.farbe\" nicht gefunden"},
    {"moveToMissing", "move_to fehlt", "Zeile 1: Control \"fehlt\" nicht gefunden"},
    {"moveToOutsideTheWindow", "move_to outside",
     "Zeile 1: Control \"outside\" nicht erreichbar (Mitte 520,20 trifft TestWidget \"outside\")"},
    {"moveToWhereNothingIs", "move_to far",
     "Zeile 1: Control \"far\" nicht erreichbar (Mitte 530,510 liegt außerhalb des Fensters)"},
    {"moveToPartlyClippedReachesTheVisiblePart", "move_to clipped 0\nexpect clipped 1",
     "Zeile 2: Control \"clipped\" hat keinen Wert"},
    {"moveToClippedAway", "move_to hidden",
     "Zeile 1: Control \"hidden\" nicht erreichbar (Mitte 230,260 trifft GuiWindow)"},
    {"waitWindowTimeOut", "wait_window Dialog 0.2", "Zeile 1: Zeitüberschreitung bei Öffnen von Fenster \"Dialog\""},
    {"waitWindowClosedTimeOut", "wait_window_closed Test 0.2",
     "Zeile 1: Zeitüberschreitung bei Schließen von Fenster \"Test\""},
    {"waitCommandTimeOut", "wait_command button 0.2", "Zeile 1: Zeitüberschreitung beim Warten auf Kommando button"},
    {"waitValueTimeOut", "wait_value valued 2 0.2", "Zeile 1: Zeitüberschreitung: \"valued\" hat \"1\" statt \"2\""},
    {"expectFocusWithoutFocus", "expect_focus valued", "Zeile 1: Fokus auf \"\" statt \"valued\""},
    {"waitFocusTimeOut", "move_to plain 0\nclick\nwait_focus valued 0.2",
     "Zeile 3: Zeitüberschreitung: Fokus auf \"plain\" statt \"valued\""},
    {"screenshotUnwritable", "screenshot /nonexistent-dir/bild.png",
     "Zeile 1: Bildschirmfoto \"/nonexistent-dir/bild.png\" nicht speicherbar: ", true},
};

// The case names become part of the test names, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, DemoPlayerFailureTest, ::testing::ValuesIn(failureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoPlayerTest, waitingCommandsCompleteWhenTheirConditionHolds)
{
    TestWidget* valued = addWidget("valued", 10, 40, 30, 30);
    valued->value = "1";
    TestWidget* grid = addWidget("grid", 130, 40, 30, 30);
    grid->items["farbe"] = "rot";
    play("set valued 7\nexpect valued 7\nset grid.farbe blau\nexpect grid.farbe blau\n"
         "wait_window Test 1\nwait_value valued 8 1\nwait_window_closed Dialog 1\nwait 10");
    // Commands whose condition already holds finish in the frame they start, so one step gets
    // through five of them, including the wait for the window that is already open.
    step();
    EXPECT_EQ(*valued->value, "7");
    EXPECT_EQ(grid->items["farbe"], "blau");
    EXPECT_EQ(player->commandIndex, 5u); // waiting for the value
    steps(3);
    valued->value = "8";
    step();
    // The changed value completes command 5, and command 6 follows in the same frame because no
    // window called Dialog is open.
    EXPECT_EQ(player->commandIndex, 7u);
    EXPECT_EQ(player->playerState, DemoPlayer::Playing);
}

TEST_F(DemoPlayerTest, focusCommandsNameTheFocusedControlOrWhatItBelongsTo)
{
    addWidget("named", 10, 40, 30, 30);
    auto* search = static_cast<GuiSearchCtrl*>(
        root()->addChild(new GuiSearchCtrl(nullptr, -1, 10, 100, 200, 24, background, defaultFace)));
    search->name = "suche";
    play("expect_focus \"\"\nmove_to named 0\nclick\nexpect_focus named\nmove_to suche 0\nclick\n"
         "wait_focus suche 2\nlist_controls\nwait 10");
    ::testing::internal::CaptureStdout();
    for (int i = 0; i < 200 && player->commandIndex < 8; ++i)
        step();
    const std::string listed = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(player->playerState, DemoPlayer::Playing) << player->errorText;
    EXPECT_EQ(root()->focusObject, search->editor.get()) << "the search field's editor has it";
    EXPECT_NE(listed.find("  suche GuiSearchCtrl 10,100 200x24 = \"\" (Fokus)\n"), std::string::npos) << listed;
    EXPECT_NE(listed.find("  named TestWidget 10,40 30x30\n"), std::string::npos) << listed;
}

TEST_F(DemoPlayerTest, moveToAControlScrolledOutOfItsPanelIsUnreachable)
{
    auto* panel = static_cast<GuiScrolledPanel*>(
        root()->addChild(new GuiScrolledPanel(nullptr, -1, 20, 40, 200, 100, SDL_Color{255, 255, 255, 255})));
    panel->setContentSize(200, 400);
    // Unscrolled it covers y 190..210, while the panel ends at 140. Its centre is then (60, 200),
    // the place named in the second message.
    panel->add(new TestWidget(10, 150, 60, 20, SDL_Color{90, 120, 150, 255}))->name = "tief";

    // Scrolled into view it is reached at its centre.
    panel->scrollTo(0, 120);
    play("move_to tief 0\nwait 10");
    step();
    EXPECT_EQ(player->playerState, DemoPlayer::Playing) << player->errorText;
    // 20 + 10 plus half the width of 60; the y below is 40 + 150 - 120 plus half the height of 20.
    EXPECT_EQ(pointer().x, 60);
    EXPECT_EQ(pointer().y, 80);

    // Scrolled out, the reason names what lies at its unclipped centre.
    panel->scrollTo(0, 0);
    // The first player is still in its long wait, so the second attempt needs a new one.
    player = std::make_unique<DemoPlayer>(engine.get());
    engine->scriptPlayer = player.get();
    play("move_to tief");
    step();
    EXPECT_EQ(player->errorText, "Zeile 1: Control \"tief\" nicht erreichbar (Mitte 60,200 trifft GuiWindow)");
}

TEST_F(DemoPlayerTest, aListRowIsFoundByItsTextOnlyWhileItShows)
{
    auto* list =
        root()->addChild(new GuiListCtrl(nullptr, 1, 20, 40, 200, 100, SDL_Color{255, 255, 255, 255}, defaultFont));
    list->name = "liste";
    for (int i = 0; i < 20; ++i)
        list->addItem(i, "Zeile " + std::to_string(i));
    // Scrolled into view (and the selection taken away again), it is clicked by its text.
    play("set liste \"Zeile 12\"\nset liste \"\"\nmove_to \"liste.Zeile 12\" 0\nclick\nexpect liste \"Zeile 12\"\n"
         "wait 10");
    for (int i = 0; i < 100 && player->commandIndex < 5 && player->playerState <= DemoPlayer::Playing; ++i)
        step();
    EXPECT_EQ(player->playerState, DemoPlayer::Playing) << player->errorText;
    EXPECT_EQ(player->commandIndex, 5u);

    // Out of view it is not found, as an entry of a closed menu is not.
    list->scrollToTop();
    player = std::make_unique<DemoPlayer>(engine.get());
    engine->scriptPlayer = player.get();
    play("move_to \"liste.Zeile 12\"");
    step();
    EXPECT_EQ(player->errorText, "Zeile 1: Control \"liste.Zeile 12\" nicht gefunden");
}

TEST_F(DemoPlayerTest, aControlDeletedFromItsPanelIsNoLongerFoundOrHit)
{
    // Deletes itself when pressed, as a control closing itself would.
    class Closing : public TestWidget {
    public:
        using TestWidget::TestWidget;
        // The press is recorded before the widget asks for its own removal. deleteLater postpones
        // that, so the object is still whole when this handler returns to the code that called it.
        void handleEvent(GuiEvent& event) override
        {
            TestWidget::handleEvent(event);
            if (event.sdlEvent && event.sdlEvent->type == SDL_MOUSEBUTTONDOWN)
                deleteLater();
        }
    };
    auto* panel = root()->addChild(new GuiScrolledPanel(nullptr, -1, 20, 40, 200, 100, SDL_Color{255, 255, 255, 255}));
    panel->setContentSize(200, 300);
    auto* closing = panel->add(new Closing(10, 10, 60, 20, SDL_Color{90, 120, 150, 255}));
    closing->name = "schliessen";
    closing->value = "offen";
    // The first expect shows that the control can be found while it exists; the same line after
    // the click must fail because the name is gone.
    play("expect schliessen offen\nmove_to schliessen 0\nclick\nexpect schliessen offen");
    // The click deletes the widget during this run. closing dangles from here on, which is why the
    // checks below look only at the panel and the error text.
    runUntilStopped();
    EXPECT_TRUE(panel->children.empty());
    EXPECT_EQ(player->errorText, "Zeile 4: Control \"schliessen\" nicht gefunden");
    // (60, 60) was the middle of the deleted widget: 20 + 10 + 30 across and 40 + 10 + 10 down.
    // The panel behind it is hit now.
    EXPECT_EQ(root()->hitTest(60, 60), panel);
}

TEST_F(DemoPlayerTest, controlsInNotebookPagesAndSplitterPanesAreReachedThroughTabAndSash)
{
    const SDL_Color white{255, 255, 255, 255};
    auto* notebook =
        static_cast<GuiNotebook*>(root()->addChild(new GuiNotebook(nullptr, -1, 10, 10, 380, 130, white, defaultFont)));
    notebook->name = "notebook";
    notebook->addPage("Allgemein", "tab_general");
    // add gives the position relative to the page. A page that is not in front still holds its
    // controls, but they can be reached only after a click on its tab, which is itself a target
    // called tab_info.
    TestWidget* onPage = notebook->addPage("Info", "tab_info")->add(new TestWidget(20, 20, 80, 30, background));
    onPage->name = "auf_seite";
    auto* splitter = static_cast<GuiSplitterWindow*>(
        root()->addChild(new GuiSplitterWindow(nullptr, -1, 10, 150, 380, 120, white, false)));
    splitter->name = "splitter";
    TestWidget* inPane = splitter->secondPane->add(new TestWidget(20, 20, 80, 30, background));
    inPane->name = "im_fenster";

    // Ten commands. Index 9 is the long wait at the end, so the loop below stops once both widgets
    // have been clicked.
    play("move_to tab_info 0.1\nclick\nexpect notebook tab_info\nmove_to auf_seite 0.1\nclick\n"
         "set splitter 100\nexpect splitter 100\nmove_to im_fenster 0.1\nclick\nwait 10");
    for (int i = 0; i < 300 && player->commandIndex < 9 && player->playerState <= DemoPlayer::Playing; ++i)
        step();
    EXPECT_EQ(player->playerState, DemoPlayer::Playing) << player->errorText;
    EXPECT_EQ(notebook->currentPage, 1);
    // With the sash at 100 the second pane starts 106 pixels from the splitter's left edge at 10.
    // Together with the widget's own 20 this gives the x checked below; the first pane's size is
    // what moves the target.
    EXPECT_EQ(splitter->sashPosition, 100);
    for (TestWidget* reached : {onPage, inPane}) {
        // Exactly one press per widget: none would mean the click went elsewhere, two that one of
        // the other clicks landed here as well.
        const auto pressed = std::count_if(reached->received.begin(), reached->received.end(),
                                           [](const SDL_Event& e) { return e.type == SDL_MOUSEBUTTONDOWN; });
        EXPECT_EQ(pressed, 1) << reached->name;
    }
    // The pane moved with the sash before the pointer went there.
    EXPECT_EQ(inPane->x, 10 + 106 + 20);

    // On a page that is not shown the control is found but cannot be reached.
    notebook->setValue("tab_general");
    // A fresh player, as the first is still waiting at the end of its script.
    player = std::make_unique<DemoPlayer>(engine.get());
    engine->scriptPlayer = player.get();
    play("move_to auf_seite");
    step();
    EXPECT_EQ(player->errorText, "Zeile 1: Control \"auf_seite\" nicht erreichbar (Mitte 70,71 trifft GuiPanel)");
}

// ---------------------------------------------------------------------------
// Menus: targets under popups, entries as targets, commands by entry name

TEST_F(DemoPlayerTest, moveToUnderAnOpenMenuIsUnreachable)
{
    GuiMenuBar* bar = addFileMenu();
    addWidget("target", 20, 40, 60, 20);
    // Opened directly and not by a script click, so that move_to is the only command. The popup
    // then covers the widget's centre at (50, 50).
    ASSERT_TRUE(bar->openMenu(0));
    play("move_to target");
    step();
    EXPECT_EQ(player->playerState, DemoPlayer::Failed);
    EXPECT_EQ(player->errorText,
              "Zeile 1: Control \"target\" nicht erreichbar (Mitte 50,50 trifft GuiMenu \"file\", offenes Popup)");
}

TEST_F(DemoPlayerTest, menuEntryIsClickedThroughItsRowAndNamedByTheEntry)
{
    GuiMenuBar* bar = addFileMenu();
    player->traceEnabled = true;
    // The last two commands wait for the same menu event, once by the word menu and once by its
    // number 1001. Both are met by the single event that is sent, so a received command is not
    // used up by the wait that matches it.
    play("move_to file 0.1\nclick\nmove_to file_open 0.1\nclick\nwait_command menu file_open 1\n"
         "wait_command 1001 file_open 1\nwait 10");
    for (int i = 0; i < 200 && player->commandIndex < 6; ++i)
        step();
    EXPECT_EQ(player->playerState, DemoPlayer::Playing) << player->errorText;
    EXPECT_EQ(player->commandIndex, 6u);
    ASSERT_EQ(engine->widgetEvents.size(), 1u);
    EXPECT_EQ(engine->widgetEvents[0].code, GUI_EVENT_MENU);
    // The id given to file_open in addFileMenu. The event itself carries the id; the player keeps
    // the entry's name for it.
    EXPECT_EQ(engine->widgetEvents[0].value, 258);
    // Choosing an entry closes the menu again.
    EXPECT_EQ(bar->openIndex, -1);
    ASSERT_EQ(player->receivedCommands.size(), 1u);
    EXPECT_EQ(player->receivedCommands[0], std::make_pair(static_cast<int>(GUI_EVENT_MENU), std::string("file_open")));

    const auto line4 = std::find_if(logLines.begin(), logLines.end(),
                                    [](const std::string& l) { return l.starts_with("Demo-Trace Zeile 4: click |"); });
    ASSERT_NE(line4, logLines.end());
    EXPECT_TRUE(line4->ends_with("auf GuiMenu \"file\", offenes Popup")) << *line4;
}

TEST_F(DemoPlayerTest, waitCommandWithTheMenusNameDoesNotMatch)
{
    addFileMenu();
    play("move_to file 0.1\nclick\nmove_to file_open 0.1\nclick\nwait_command 1001 file 0.2");
    // The entry is clicked and its event does arrive, but under the name file_open. Asking for the
    // menu's own name must therefore run into the 0.2 s limit.
    runUntilStopped();
    EXPECT_EQ(engine->widgetEvents.size(), 1u);
    EXPECT_EQ(player->errorText, "Zeile 5: Zeitüberschreitung beim Warten auf Kommando 1001");
}

// ---------------------------------------------------------------------------
// The user's own input

TEST_F(DemoPlayerTest, userKeyPressInterruptsAndLeavesTheApplicationRunning)
{
    play("wait 10");
    step();
    ASSERT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    SDL_Event key = forWindow(keyDown(SDLK_x));
    SDL_PushEvent(&key);
    // Window events may be queued ahead of the key and a turn routes one event, so several frames
    // can pass before the key comes up.
    for (int i = 0; i < 10 && player->playerState == DemoPlayer::Playing; ++i)
        step();
    EXPECT_EQ(player->playerState, DemoPlayer::Interrupted);
    EXPECT_TRUE(logged("Demo durch Benutzereingabe unterbrochen"));
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_FALSE(engine->quitRequested);
    // The interrupting key is not consumed by the player; it is handled like any other key press.
    EXPECT_NE(std::find(engine->inputTypes.begin(), engine->inputTypes.end(), SDL_KEYDOWN), engine->inputTypes.end())
        << "the key itself reaches the application";
}

TEST_F(DemoPlayerTest, userPointerInputIsSwallowedWhilePlaying)
{
    TestWidget* target = addWidget("target", 10, 10, 100, 100);
    root()->setFocus(target);
    play("wait 10");
    step();
    const SDL_Point on = centreOf(target);
    for (SDL_Event e : {mouseMotion(on), mouseButton(SDL_MOUSEBUTTONUP, on), mouseWheel(on, 1)}) {
        e = forWindow(e);
        SDL_PushEvent(&e);
    }
    steps(10);
    EXPECT_EQ(player->playerState, DemoPlayer::Playing);
    for (const SDL_Event& e : target->received)
        EXPECT_TRUE(e.type != SDL_MOUSEMOTION && e.type != SDL_MOUSEBUTTONUP && e.type != SDL_MOUSEWHEEL) << e.type;

    player->playerState = DemoPlayer::Finished; // after the script everything passes
    SDL_Event motion = forWindow(mouseMotion(on.x + 10, on.y));
    SDL_PushEvent(&motion);
    steps(10);
    EXPECT_EQ(root()->mouseX, on.x + 10);
}

// ---------------------------------------------------------------------------
// Trace, scene file, start gate, window id, environment

TEST_F(DemoPlayerTest, traceLinesDescribeWindowAndPointer)
{
    // Contains the window's centre, where the pointer starts, so the trace has a named control to
    // report.
    addWidget("mitte", 150, 100, 100, 100);
    player->traceEnabled = true;
    play("scene \"Erste Szene\"\nwait 0\n");
    step();
    // Asked from SDL because the window system decides where the window really lies.
    const SDL_Point pos = windowPos();
    // The title appears without the quotation marks the script needs around its space. The cursor
    // is given in window coordinates, the window in screen coordinates.
    const std::string expected = "Demo-Trace Zeile 1: scene Erste Szene | Frame 1, " + std::to_string(now) +
                                 " ms | Fenster " + std::to_string(pos.x) + "," + std::to_string(pos.y) +
                                 " 400x300 | Cursor 200,150 auf TestWidget \"mitte\"";
    EXPECT_TRUE(logged(expected)) << expected;
    EXPECT_TRUE(logged("Demo-Szene: Erste Szene"));
}

TEST_F(DemoPlayerTest, traceWithoutWindowHasTheShortForm)
{
    // Both ways to a current window are cut off here, so the player has no position or size to
    // report.
    mainWindow = nullptr;
    engine->focusWindowId = 0;
    player->traceEnabled = true;
    play("wait 0");
    player->frameStep(now); // not through the loop, which would find a focus window again
    EXPECT_TRUE(logged("Demo-Trace Zeile 1: wait 0 | kein Fenster"));
}

TEST_F(DemoPlayerTest, sceneFileRecordsMillisecondsSinceStartAndShowsNoCaption)
{
    player->sceneFilePath = path("szenen.txt");
    // Content left by an earlier run; it must be gone once the new run writes its first scene.
    std::ofstream(player->sceneFilePath) << "alt\n";
    play("scene Eins\nwait 0.1\nscene \"Zwei Drei\"\nwait 10");
    step(50);
    EXPECT_EQ(readFile(player->sceneFilePath), "0\tEins\n");
    // Two frames of 50 ms complete the wait, and the next scene starts in that same frame, at 100
    // ms. Each line is time, tab, title.
    steps(2, 50);
    EXPECT_EQ(readFile(player->sceneFilePath), "0\tEins\n100\tZwei Drei\n");
    // Titles go either into the scene file or onto the screen, not both.
    EXPECT_TRUE(player->caption.empty());
}

TEST_F(DemoPlayerTest, unwritableSceneFileIsReportedPerSceneAndPlayingGoesOn)
{
    // The folder does not exist, and opening a file for writing does not create one.
    player->sceneFilePath = path("fehlt/szenen.txt");
    play("scene A\nscene B\nwait 10");
    step();
    EXPECT_EQ(player->playerState, DemoPlayer::Playing);
    const std::string line = "Demo: Szenendatei " + player->sceneFilePath + " nicht schreibbar";
    // Exactly one message for each of the two scenes; clearing the file at the start must not add
    // a third.
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), line), 2);
}

TEST_F(DemoPlayerTest, laterSceneReplacesTheCaptionAndRestartsItsTime)
{
    play("scene Eins\nwait 1\nscene Zwei\nwait 10");
    step();
    EXPECT_EQ(player->caption, "Eins");
    EXPECT_EQ(player->captionStart, now);
    // Stops in the very frame in which the second scene started, so captionStart can be compared
    // with now.
    for (int i = 0; i < 100 && player->commandIndex < 3; ++i)
        step(50);
    EXPECT_EQ(player->caption, "Zwei");
    EXPECT_EQ(player->captionStart, now);
    // 49 × 50 ms = 2450 ms, just short of the 2.5 s a title is shown. The time counts from the
    // second scene; the first has no part in it.
    steps(49, 50);
    EXPECT_EQ(player->caption, "Zwei");
    step(50); // 2.5 s after it started
    EXPECT_EQ(player->caption, "");
    EXPECT_EQ(player->captionFont, nullptr);
}

TEST_F(DemoPlayerTest, startGateHoldsTheScriptUntilTheFileIsRemoved)
{
    player->startGatePath = path("gate");
    std::ofstream(player->startGatePath) << "";
    play("move 10 10 0\nwait 10");
    steps(3);
    EXPECT_EQ(player->playerState, DemoPlayer::Waiting);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_COLOUR(readPixel(200, 150), background); // no pointer drawn while waiting
    std::filesystem::remove(player->startGatePath);
    // With the file gone, one frame starts the script, completes the move of zero duration and
    // draws the pointer at its target. startTicks is this frame, so the time at the gate is not
    // part of the run.
    step();
    EXPECT_EQ(player->playerState, DemoPlayer::Playing);
    EXPECT_EQ(player->startTicks, now);
    EXPECT_COLOUR(readPixel(10, 10), pointerOutline);
}

TEST_F(DemoPlayerTest, windowIdIsWrittenWhereX11HasOneAndOtherwiseNoticed)
{
    player->windowIdFilePath = path("fenster-id");
    play("wait 10");
    step();
    // The second frame is there to show that the notice is given once and not repeated.
    step();
    EXPECT_TRUE(player->windowIdReported);
    unsigned long id = 0;
    // There is an id only when SDL runs on X11. With another video driver no file may appear, not
    // even an empty one, so that whoever waits for it is not given a false id.
    if (x11WindowId(window->sdlWindow.get(), id)) {
        EXPECT_EQ(readFile(player->windowIdFilePath), std::to_string(id) + "\n");
    } else {
        EXPECT_FALSE(std::filesystem::exists(player->windowIdFilePath));
        const std::string notice = "Demo: X11-Fenster-ID nicht verfügbar (" + player->windowIdFilePath + ")";
        EXPECT_EQ(std::count(logLines.begin(), logLines.end(), notice), 1);
    }
}

TEST_F(DemoPlayerTest, environmentConfiguresThePlayer)
{
    setenv("GUI_DEMO_TRACE", "", 1);
    setenv("GUI_DEMO_SCENES", "/tmp/s", 1);
    setenv("GUI_DEMO_START_GATE", "", 1);
    setenv("GUI_DEMO_WINDOW_ID_FILE", "/tmp/w", 1);
    setenv("GUI_DEMO_FAIL_SCREENSHOT", "/tmp/f.png", 1);
    // The environment is read in the constructor. The variables are removed straight afterwards,
    // so the checks below see what was stored, and later tests in this process are not affected.
    DemoPlayer configured(engine.get());
    unsetenv("GUI_DEMO_TRACE");
    unsetenv("GUI_DEMO_SCENES");
    unsetenv("GUI_DEMO_START_GATE");
    unsetenv("GUI_DEMO_WINDOW_ID_FILE");
    unsetenv("GUI_DEMO_FAIL_SCREENSHOT");
    EXPECT_TRUE(configured.traceEnabled);
    EXPECT_EQ(configured.sceneFilePath, "/tmp/s");
    EXPECT_EQ(configured.startGatePath, "");
    EXPECT_EQ(configured.windowIdFilePath, "/tmp/w");
    EXPECT_EQ(configured.failScreenshotPath, "/tmp/f.png");
    DemoPlayer unconfigured(engine.get());
    EXPECT_FALSE(unconfigured.traceEnabled);
    EXPECT_EQ(unconfigured.sceneFilePath, "");
}

// ---------------------------------------------------------------------------
// Overlay: pointer, click ring, caption; screenshots

TEST_F(DemoPlayerTest, pointerIsDrawnInTwoByTwoCells)
{
    // The pointer's top left cell lies on the target. Pixel (x, y) belongs to column (x - 100) / 2
    // and row (y - 80) / 2, counted from 0: (104, 84) is column 2 of row 2, which the comments
    // below call row 3.
    play("move 100 80 0\nwait 10");
    step();
    EXPECT_COLOUR(readPixel(100, 80), pointerOutline); // row 1 "X"
    EXPECT_COLOUR(readPixel(101, 81), pointerOutline);
    EXPECT_COLOUR(readPixel(102, 80), background);  // row 1, column 2 "."
    EXPECT_COLOUR(readPixel(102, 84), pointerFill); // row 3 "XOX"
    EXPECT_COLOUR(readPixel(104, 84), pointerOutline);
    EXPECT_COLOUR(readPixel(110, 80 + 2 * 9), pointerOutline); // row 10 "XOOOOXXXXX"
    EXPECT_COLOUR(readPixel(112, 108), pointerOutline);        // row 15 "......XX.."
    EXPECT_COLOUR(readPixel(100, 108), background);
}

TEST_F(DemoPlayerTest, clickRingGrowsAndFadesAroundThePointer)
{
    play("move 100 80 0\nmouse_down\nwait 10");
    step();
    // The ring is a square outline around (100, 80), so its left edge is at x = 100 - 12 = 88, and
    // at x = 90 the background shows again.
    step(); // pressed: ring of half-size 12 at full strength
    EXPECT_COLOUR_NEAR(readPixel(88, 80), (SDL_Color{240, 208, 91, 255}), 2);
    EXPECT_COLOUR(readPixel(90, 80), background);
    step(50);
    step(50); // 0.1 s later: alpha 182, half-size 14
    // Integer form of drawing a colour over an opaque one. For red: (240 × 182 + 200 × 73) / 255 =
    // 228. The 182 is what is left of 255 when 0.25 of 0.35 s remain.
    const auto blend = [](int src, int dst) { return static_cast<Uint8>((src * 182 + dst * (255 - 182)) / 255); };
    const SDL_Color faded{blend(240, 200), blend(208, 200), blend(91, 200), 255};
    EXPECT_COLOUR_NEAR(readPixel(86, 80), faded, 3);
    // The outline is 28 pixels wide at this size, so its last column is 27 to the right of the
    // first.
    EXPECT_COLOUR_NEAR(readPixel(86 + 27, 80), faded, 3);
    EXPECT_COLOUR(readPixel(88, 80), background);
    steps(6, 50);
    // 0.4 s have passed since the press, more than the ring's 0.35 s. The remaining time must stop
    // at exactly 0 and not go negative.
    EXPECT_DOUBLE_EQ(player->clickFlash, 0);
    EXPECT_COLOUR(readPixel(86, 80), background);
}

TEST_F(DemoPlayerTest, otherWindowsShowThePointerWhereTheScreenPositionFallsButNoCaption)
{
    AppWindow* dialog = engine->createWindow("Dialog", 50, 40, 200, 150, SDL_WINDOW_SHOWN, background);
    ASSERT_NE(dialog, nullptr);
    SDL_Point dialogPos{0, 0};
    // The window system may place the dialog elsewhere than asked, and the expected pixel depends
    // on where it really is.
    SDL_GetWindowPosition(dialog->sdlWindow.get(), &dialogPos.x, &dialogPos.y);
    play("scene Titel\nmove 150 120 0\nwait 10");
    // Under X the new window's own events come first: the player waits for them.
    for (int i = 0; i < 100 && player->commandIndex < 2; ++i)
        step();
    // Long enough for the title to be fully faded in, so its absence from the dialog cannot be put
    // down to fading.
    step(400);
    // The script's coordinates belong to the main window. They are turned into a screen position
    // here and into the dialog's own coordinates below.
    const SDL_Point screen{windowPos().x + 150, windowPos().y + 120};
    // Drawn straight through the root, so that the dialog's renderer holds this picture when its
    // pixels are read.
    dialog->root->draw(dialog->renderer.get());
    Uint32 value = 0;
    const SDL_Rect r{screen.x - dialogPos.x, screen.y - dialogPos.y, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(dialog->renderer.get(), &r, SDL_PIXELFORMAT_RGBA8888, &value, 4), 0);
    // The outline colour 7, 12, 15 as one number in the order red, green, blue, alpha.
    EXPECT_EQ(value, 0x070C0FFFu);
    EXPECT_FALSE(player->caption.empty());
    // The caption box lies around the bottom centre of the current window only.
    const SDL_Rect below{100, static_cast<int>(150 * 0.85) - 5, 1, 1};
    // (100, 122) would lie inside the caption box if the dialog had one; the value expected is the
    // plain background of 200 in each channel.
    ASSERT_EQ(SDL_RenderReadPixels(dialog->renderer.get(), &below, SDL_PIXELFORMAT_RGBA8888, &value, 4), 0);
    EXPECT_EQ(value, 0xC8C8C8FFu);
}

// The background under black of the given alpha, as the caption box leaves it.
SDL_Color shadedBackground(int alpha)
{
    // Black adds nothing, so only the background's share is left. At the full alpha of 153 this is
    // 200 × 102 / 255 = 80, at 77 it is 139.
    const Uint8 v = static_cast<Uint8>(background.r * (255 - alpha) / 255);
    return {v, v, v, 255};
}

class DemoCaptionTest : public DemoPlayerTest {
protected:
    // Shows the caption for the given time and returns where its text lies.
    SDL_Rect showCaption(const std::string& title, Uint32 shownMs, int pointSize)
    {
        play("scene \"" + title + "\"\nwait 10");
        step();
        // One single long frame. The fading follows the clock directly and is not held to 50 ms a
        // frame as waits are.
        step(shownMs);
        // Opened separately in the size the player is expected to choose. With another size the
        // box would not lie where the tests look for it.
        TtfFontPtr font(openDefaultFont(pointSize));
        const SDL_Point size = textSize(font.get(), title);
        // Centred across the window, with the lower edge of the text at 85 percent of the height:
        // 255 in the 300-pixel window.
        return {(windowWidth - size.x) / 2, static_cast<int>(windowHeight * 0.85) - size.y, size.x, size.y};
    }
};

TEST_F(DemoCaptionTest, smallWindowUsesSixteenPointsAndAnEightPixelMargin)
{
    const SDL_Rect text = showCaption("Hallo", 400, 16); // fully faded in
    EXPECT_EQ(player->captionFontSize, 16);
    EXPECT_COLOUR_NEAR(readPixel(text.x - 8, text.y - 8), shadedBackground(153), 2);
    // The box reaches 8 pixels beyond the text on each side. Its last covered pixel is at +7,
    // because text.x + text.w is already the first one after the text.
    EXPECT_COLOUR_NEAR(readPixel(text.x + text.w + 7, text.y + text.h + 7), shadedBackground(153), 2);
    EXPECT_COLOUR(readPixel(text.x - 9, text.y - 8), background);
    EXPECT_COLOUR(readPixel(text.x - 8, text.y + text.h + 8), background);
}

TEST_F(DemoCaptionTest, fadesInOverThreeHundredMilliseconds)
{
    const SDL_Rect text = showCaption("Hallo", 150, 16); // half: alpha round(76.5) = 77
    EXPECT_COLOUR_NEAR(readPixel(text.x - 8, text.y - 8), shadedBackground(77), 2);
}

class DemoCaptionLargeWindowTest : public DemoCaptionTest {
protected:
    // Set in the constructor because gtest runs it before SetUp, where the window is created with
    // these sizes.
    DemoCaptionLargeWindowTest()
    {
        windowWidth = 1900;
        windowHeight = 960;
    }
};

TEST_F(DemoCaptionLargeWindowTest, demoWindowSizeUsesFortyFourPoints)
{
    const SDL_Rect text = showCaption("Hallo", 400, 44);
    EXPECT_EQ(player->captionFontSize, 44);
    // Box: 22 up and left, 44 wider and higher.
    EXPECT_COLOUR_NEAR(readPixel(text.x - 22, text.y - 22), shadedBackground(153), 2);
    EXPECT_COLOUR_NEAR(readPixel(text.x + text.w + 21, text.y + text.h + 21), shadedBackground(153), 2);
    EXPECT_COLOUR(readPixel(text.x - 23, text.y), background);
}

TEST_F(DemoPlayerTest, screenshotSavesTheWindowAsDrawn)
{
    addWidget("feld", 0, 0, 50, 50, SDL_Color{10, 200, 30, 255});
    const std::string picture = path("bild.png");
    play("move 100 80 0\nscreenshot \"" + picture + "\"\nwait 10");
    step();
    // The motion of the move is routed first, then the command starts. It stays unfinished until
    // the frame has been drawn and saved, which is why the index is still 1 after this step.
    step(); // the screenshot starts and is saved in this frame's drawing
    EXPECT_EQ(player->commandIndex, 1u);
    EXPECT_TRUE(std::filesystem::exists(picture));
    step();
    EXPECT_EQ(player->commandIndex, 2u);
    SdlSurfacePtr saved(IMG_Load(picture.c_str()));
    ASSERT_NE(saved, nullptr) << IMG_GetError();
    EXPECT_EQ(saved->w, 400);
    EXPECT_EQ(saved->h, 300);
    const auto pixel = [&](int x, int y) { return surfacePixel(saved.get(), x, y); };
    EXPECT_COLOUR(pixel(10, 10), (SDL_Color{10, 200, 30, 255}));
    EXPECT_COLOUR(pixel(200, 200), background);
    // The overlay belongs to the picture: the pointer is in the saved file as it is on the screen.
    EXPECT_COLOUR(pixel(100, 80), pointerOutline);
}

TEST_F(DemoPlayerTest, failedScriptLeavesAPictureWhereAsked)
{
    player->failScreenshotPath = path("fehler.png");
    play("wait 0\nexpect nichts 1");
    // Failing and saving happen in the same turn. This matters because a failed script asks the
    // engine to quit, so there may be no later frame to take the picture from.
    step();
    EXPECT_EQ(player->playerState, DemoPlayer::Failed);
    SdlSurfacePtr saved(IMG_Load(player->failScreenshotPath.c_str()));
    ASSERT_NE(saved, nullptr) << IMG_GetError();
    EXPECT_EQ(saved->w, 400);
}

TEST_F(DemoPlayerTest, screenshotPathsCountFromTheScriptsFolder)
{
    std::filesystem::create_directories(scratch / "skripte");
    const std::string script = path("skripte/bild.script");
    std::ofstream(script) << "screenshot bilder/bild.png\nwait 10\n";
    std::filesystem::create_directories(scratch / "skripte/bilder");
    // Loading from a file makes the script's folder the base for relative paths; text handed to
    // parseScript has no such folder.
    ASSERT_TRUE(player->loadScriptFile(script)) << player->errorText;
    steps(3);
    EXPECT_TRUE(std::filesystem::exists(path("skripte/bilder/bild.png")));
}

TEST_F(DemoPlayerTest, failurePictureShowsTheMessageAndWhereTheCommandAimed)
{
    TestWidget* field = addWidget("feld", 20, 20, 40, 40, background);
    field->value = "1";
    player->failScreenshotPath = path("fehler.png");
    // The move puts the pointer far from the control first, so the picture can show which of the
    // two places was marked.
    play("move 300 100 0\nexpect feld 2");
    runUntilStopped();
    ASSERT_EQ(player->playerState, DemoPlayer::Failed);
    SdlSurfacePtr saved(IMG_Load(player->failScreenshotPath.c_str()));
    ASSERT_NE(saved, nullptr) << IMG_GetError();
    const auto pixel = [&](int x, int y) { return surfacePixel(saved.get(), x, y); };
    // The pointer's hot spot on the centre of the control, not where the pointer was.
    EXPECT_COLOUR(pixel(40, 40), pointerOutline);
    // Column 1 of the third row, inside the outline: the whole pointer is drawn at (40, 40), not
    // just its tip.
    EXPECT_COLOUR(pixel(42, 44), pointerFill);
    EXPECT_COLOUR(pixel(300, 100), background);
    // Above the message's text, inside its box (16 points, 8-pixel margin): shaded.
    const SDL_Color shaded = pixel(200, 232);
    EXPECT_LT(shaded.r, 100) << "no caption box";
    // The message stands at full strength at once, where a scene title would still be fading in:
    // 200 × (255 - 153) / 255 = 80.
    EXPECT_COLOUR_NEAR(shaded, (SDL_Color{80, 80, 80, 255}), 3);
    EXPECT_COLOUR(pixel(200, 20), background);
}

TEST_F(DemoPlayerTest, listControlsPrintsTheCurrentWindowsNamesNestedAsTheTreeIs)
{
    addFileMenu();
    auto* group = new GuiPanel(nullptr, -1, 100, 50, 200, 150, background);
    group->name = "gruppe";
    root()->addChild(group);
    auto* field = new TestWidget(10, 10, 50, 20, background);
    field->name = "feld";
    // The line break and the quotation marks must come out escaped, so that a control takes
    // exactly one line of the listing.
    field->value = "Zeile 1\nZeile \"2\"";
    group->addChild(field);
    auto* plain = new GuiPanel(nullptr, -1, 0, 0, 50, 50, background); // unnamed: adds no level
    group->addChild(plain);
    auto* inner = new TestWidget(5, 5, 10, 10, background);
    inner->name = "innen";
    plain->addChild(inner);
    play("list_controls\nmove_to file\nclick\nlist_controls\nwait 10");
    ::testing::internal::CaptureStdout();
    // Index 4 is the final wait, reached when the second listing has been printed.
    for (int i = 0; i < 200 && player->commandIndex < 4; ++i)
        step();
    step();
    const std::string listed = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(player->playerState, DemoPlayer::Playing) << player->errorText;
    SDL_Rect title{0, 0, 0, 0};
    // Asked from the menu bar because the size of the title depends on the font.
    ASSERT_TRUE(root()->findMenuBar()->itemRect("file", title));
    const std::string titleRect = std::to_string(title.x) + "," + std::to_string(title.y) + " " +
                                  std::to_string(title.w) + "x" + std::to_string(title.h);
    // Positions are given in window coordinates: 10, 10 in the group at 100, 50 becomes 110, 60.
    // The entries of a closed menu have no place on the screen, shown by a dash. The unnamed panel
    // has no line, so innen stands at the level of feld.
    const std::string closed = "Fenster \"Test\" 400x300\n"
                               "  file GuiMenu " +
                               titleRect +
                               "\n"
                               "    file_new GuiMenuItem -\n"
                               "    file_open GuiMenuItem -\n"
                               "  gruppe GuiPanel 100,50 200x150\n"
                               "    feld TestWidget 110,60 50x20 = \"Zeile 1\\nZeile \\\"2\\\"\"\n"
                               "    innen TestWidget 105,55 10x10\n";
    ASSERT_EQ(listed.substr(0, closed.size()), closed);
    // With the menu open its entries have their rows, and the menu is listed once.
    const std::string open = listed.substr(closed.size());
    // One line for the window and six for the controls, as in the first listing. An open popup
    // listed a second time would raise the count.
    EXPECT_EQ(std::count(open.begin(), open.end(), '\n'), 7) << open;
    EXPECT_NE(open.find("    file_new GuiMenuItem " + std::to_string(title.x)), std::string::npos) << open;
    EXPECT_EQ(open.find(" -\n"), std::string::npos) << open;
}

TEST_F(DemoPlayerTest, listShowsNotebookPagesAtTheirTabsAndPropertyRowsAtTheirCellsWhileTheyShow)
{
    auto* notebook = static_cast<GuiNotebook*>(
        root()->addChild(new GuiNotebook(nullptr, -1, 10, 10, 300, 120, background, defaultFont)));
    notebook->name = "reiter";
    GuiPanel* page = notebook->addPage("Allgemein", "tab_general");
    auto* field = new TestWidget(5, 5, 40, 20, background);
    field->name = "feld";
    page->addChild(field);
    auto* grid = static_cast<GuiPropertyGrid*>(
        root()->addChild(new GuiPropertyGrid(nullptr, -1, 10, 140, 300, 100, background, defaultFont, defaultFace)));
    grid->name = "grid";
    grid->addCategory("Basis");
    grid->addText("titel", "Hallo");
    grid->addBool("sichtbar", true);
    grid->setRowHeight(60); // the value cell of "sichtbar" lies below the grid's rows
    SDL_Rect tab{0, 0, 0, 0};
    ASSERT_TRUE(notebook->itemRect("tab_general", tab));
    SDL_Rect titleCell{0, 0, 0, 0};
    ASSERT_TRUE(grid->itemRect("grid.titel", titleCell));
    const auto rect = [](const SDL_Rect& r) {
        return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
    };
    EXPECT_EQ(listControls(window), "Fenster \"Test\" 400x300\n"
                                    "  reiter GuiNotebook 10,10 300x120 = \"tab_general\"\n"
                                    "    tab_general NotebookPage " +
                                        rect(tab) +
                                        "\n"
                                        "      feld TestWidget " +
                                        rect(field->rect()) +
                                        "\n"
                                        "  grid GuiPropertyGrid 10,140 300x100\n"
                                        "    titel PropertyRow " +
                                        rect(titleCell) +
                                        " = \"Hallo\"\n"
                                        "    sichtbar PropertyRow - = \"1\"\n");
}

// ---------------------------------------------------------------------------
// Command line of a demo executable

TEST_F(ScriptRunnerTest, withoutOptionsNothingIsAttachedAndNothingIsSaid)
{
    // nullopt means that the application should go on and run; a number is the exit code to end
    // with at once.
    EXPECT_EQ(apply({}), std::nullopt);
    EXPECT_EQ(engine->scriptPlayer, nullptr);
    EXPECT_EQ(finish(), 0);
    EXPECT_EQ(errors, "");
}

TEST_F(ScriptRunnerTest, scriptAndSpeedAttachThePlayer)
{
    const std::string script = writeScript("a.script", "wait 1\nfinish\n");
    EXPECT_EQ(apply({"--speed", "4", "--script", script, "--window-size", "640x480", "--timeout", "2.5"}),
              std::nullopt);
    // Attaching happens in applyCommandLine, and only when the whole command line has been
    // accepted.
    EXPECT_EQ(engine->scriptPlayer, &player);
    EXPECT_EQ(player.commands.size(), 2u);
    EXPECT_DOUBLE_EQ(player.speedFactor, 4);
    EXPECT_EQ(engine->startupWidth, 640);
    EXPECT_EQ(engine->startupHeight, 480);
    EXPECT_EQ(errors, "");
}

TEST_F(ScriptRunnerTest, keyboardTurnsOnTheEnginesKeyboardMode)
{
    EXPECT_EQ(apply({"--speed", "2"}), std::nullopt);
    EXPECT_FALSE(engine->keyboardNavigation);
    EXPECT_EQ(apply({"--keyboard", "--speed", "2"}), std::nullopt);
    EXPECT_TRUE(engine->keyboardNavigation);
    EXPECT_EQ(errors, "");
}

TEST_F(ScriptRunnerTest, helpTellsOptionsEnvironmentAndExitCodesAndEndsWithZero)
{
    EXPECT_EQ(apply({"--speed", "0", "--help", "--script", "/nonexistent/x.script"}), 0) << "help goes first";
    EXPECT_EQ(engine->scriptPlayer, nullptr);
    for (const char* part : {"--script", "--speed", "--timeout", "--keyboard", "--list-controls",
                             "GUI_DEMO_FAIL_SCREENSHOT", "ohne finish", "Exit-Codes", "3 Zeitlimit", "--junit",
                             "--update-images", "4 Verbindung zum Display verloren"})
        EXPECT_NE(output.find(part), std::string::npos) << part;
    EXPECT_EQ(errors, "");
}

TEST_F(ScriptRunnerTest, relativePathsCountFromTheStartDirectory)
{
    writeScript("a.script", "finish\n");
    setenv("GUI_DEMO_START_DIR", dir.c_str(), 1);
    player.failScreenshotPath = "bilder/fehler.png";
    player.sceneFilePath = "/abs/szenen.txt";
    EXPECT_EQ(apply({"--script", "a.script"}), std::nullopt) << errors;
    EXPECT_EQ(engine->scriptPlayer, &player);
    // A relative path is joined to the start directory, whereas the absolute one below is left as
    // it is.
    EXPECT_EQ(player.failScreenshotPath, (dir / "bilder/fehler.png").string());
    EXPECT_EQ(player.sceneFilePath, "/abs/szenen.txt");
    EXPECT_EQ(player.scriptDirectory, dir.string());
}

TEST_F(ScriptRunnerTest, recordWritesItsHeaderAtOnceAndFinishWhenTheRunEnds)
{
    setenv("GUI_DEMO_START_DIR", dir.c_str(), 1);
    ASSERT_EQ(apply({"--record", "aufnahme.script", "--timeout", "0.1"}), std::nullopt) << errors;
    EXPECT_EQ(engine->scriptPlayer, nullptr) << "recording plays nothing";
    const std::string file = (dir / "aufnahme.script").string();
    const std::string header = readFile(file);
    EXPECT_TRUE(header.starts_with("# Aufgezeichnet am 2")) << header;
    EXPECT_NE(header.find(" mit tamsel-demo --record aufnahme.script --timeout 0.1\n"), std::string::npos) << header;
    EXPECT_NE(header.find("\n# Abspielen: tamsel-demo --script aufnahme.script\n"), std::string::npos) << header;
    runner->run();
    EXPECT_EQ(readFile(file), header + "finish\n");
    EXPECT_EQ(finish(), 0);
    EXPECT_EQ(errors, "aufnahme.script: 1 Befehl aufgezeichnet\n");
}

TEST_F(ScriptRunnerTest, recordingThatCannotStartEndsWithTwo)
{
    const std::string script = writeScript("a.script", "finish\n");
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--record"}, "--record braucht eine Aufnahmedatei\n"},
        {{"--record", "a", "--record", "b"}, "--record darf nur einmal angegeben werden\n"},
        {{"--record", (dir / "neu.script").string(), "--script", script},
         "--record nimmt ein Drehbuch auf und spielt keines: --script weglassen\n"},
        {{"--list-controls", "--record", (dir / "neu.script").string()},
         "--record nimmt die Bedienung auf: --list-controls weglassen\n"},
        {{"--record", "/nonexistent/x.script"},
         "Aufnahme nicht schreibbar: /nonexistent/x.script (No such file or directory)\n"},
        {{"--record", "/dev/full"}, "Aufnahme nicht schreibbar: /dev/full (No space left on device)\n"},
    };
    for (const auto& c : cases) {
        runner = std::make_unique<ScriptRunner>(*engine, player);
        EXPECT_EQ(apply(c.args), 2) << c.args[1];
        EXPECT_EQ(errors, c.message) << c.args[1];
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "neu.script"));
}

TEST_F(ScriptRunnerTest, wrongCommandLinesAndScriptsEndWithTwoAndOneLineOnStandardError)
{
    const std::string bad = writeScript("bad.script", "scene\n");
    const std::string typo = writeScript("typo.script", "window VezIravav\nclcik\n");
    const std::string far = writeScript("far.script", "hüpfen 3\n");
    const std::string binary = writeScript("binary.script", "\x7f"
                                                            "ELF\x01\x1b[31m\xffx");
    const std::string nul = writeScript("nul.script", std::string("finish\n\0", 8));
    const struct {
        std::vector<std::string> args;
        std::string message; // the whole of standard error
    } cases[] = {
        {{"--script", "/nonexistent/x.script"}, "Drehbuch nicht lesbar: /nonexistent/x.script\n"},
        {{"--script", bad}, bad + ":1: falsche Anzahl Argumente für scene\n"},
        {{"--script", typo}, typo + ":2: unbekannter Befehl clcik (meinten Sie click?)\n"},
        {{"--script", far}, far + ":1: unbekannter Befehl hüpfen\n"},
        {{"--script", binary}, binary + ":1: unbekannter Befehl \\x7FELF\\x01\\x1B[31m\\xFFx\n"},
        {{"--script", nul}, "Drehbuch ist keine Textdatei: " + nul + "\n"},
        {{"--script", bad, "--junit", (dir / "bericht.xml").string()},
         bad + ":1: falsche Anzahl Argumente für scene\n"},
        {{"--junit"}, "--junit braucht eine Datei\n"},
        {{"--junit", "a.xml", "--junit", "b.xml"}, "--junit darf nur einmal angegeben werden\n"},
        {{"--junit", "a.xml"}, "--junit berichtet über ein Drehbuch: --script fehlt\n"},
        {{"--update-images"}, "--update-images gilt den Bildern eines Drehbuchs: --script fehlt\n"},
        {{"--script", typo, "--junit", "/nonexistent/bericht.xml"},
         typo +
             ":2: unbekannter Befehl clcik (meinten Sie click?)\nJUnit-Bericht /nonexistent/bericht.xml nicht "
             "speicherbar: " +
             std::strerror(ENOENT) + "\n"},
        {{"--script"}, "--script braucht eine Drehbuchdatei\n"},
        {{"--script", bad, "--script", bad}, "--script darf nur einmal angegeben werden\n"},
        {{"--speed", "0"}, "--speed braucht eine Zahl größer als 0\n"},
        {{"--speed", "schnell"}, "--speed braucht eine Zahl größer als 0\n"},
        {{"--speed"}, "--speed braucht eine Zahl größer als 0\n"},
        {{"--timeout", "0"}, "--timeout braucht eine Zahl von Sekunden größer als 0\n"},
        {{"--timeout", "-3"}, "--timeout braucht eine Zahl von Sekunden größer als 0\n"},
        {{"--timeout", "bald"}, "--timeout braucht eine Zahl von Sekunden größer als 0\n"},
        {{"--timeout", "1e30"}, "--timeout braucht eine Zahl von Sekunden größer als 0\n"},
        {{"--timeout"}, "--timeout braucht eine Zahl von Sekunden größer als 0\n"},
        {{"--timeout", "1", "--timeout", "2"}, "--timeout darf nur einmal angegeben werden\n"},
        {{"--list-controls", "--script", bad}, "--list-controls spielt kein Drehbuch: --script weglassen\n"},
        {{"--fenster"}, "unbekanntes Argument: --fenster\n--help zeigt alle Optionen\n"},
        {{"--fenster\x1b]0;x\x07"}, "unbekanntes Argument: --fenster\\x1B]0;x\\x07\n--help zeigt alle Optionen\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(apply(c.args), 2) << c.args[0];
        EXPECT_EQ(errors, c.message) << c.args[0];
        EXPECT_EQ(engine->scriptPlayer, nullptr);
    }
    // The engine's own option logs through SDL_Log.
    EXPECT_EQ(apply({"--window-size", "0x0"}), 2);
}

TEST_F(ScriptRunnerTest, finishTellsTheOutcomeAndGivesItsExitCode)
{
    const std::string script = writeScript("lauf.script", "wait 1\nexpect x 1\n");
    ASSERT_EQ(apply({"--script", script}), std::nullopt);
    // The outcome is set by hand and no script is played: finish works from the player's fields
    // alone. 2449 - 1000 = 1449 ms, shown as 1,4 s with a decimal comma.
    player.startTicks = 1000;
    player.finishTicks = 2449;
    player.scriptError = {2, "\"x\" hat \"0\" statt \"1\"", {}};
    // A failure and a time limit are reported in the same form, file:line: reason, and differ in
    // the exit code. Interrupted or still playing means that the user or the application ended the
    // run, which is no error and needs no message.
    const struct {
        int state;
        int code;
        std::string line;
    } cases[] = {
        {DemoPlayer::Finished, 0, script + ": 2 Befehle in 1,4 s abgespielt\n"},
        {DemoPlayer::Failed, 1, script + ":2: \"x\" hat \"0\" statt \"1\"\n"},
        {DemoPlayer::TimedOut, 3, script + ":2: \"x\" hat \"0\" statt \"1\"\n"},
        {DemoPlayer::Interrupted, 0, ""},
        {DemoPlayer::Playing, 0, ""}, // the application ended on its own
    };
    for (const auto& c : cases) {
        player.playerState = c.state;
        EXPECT_EQ(finish(), c.code) << c.state;
        EXPECT_EQ(errors, c.line) << c.state;
    }
}

} // namespace
