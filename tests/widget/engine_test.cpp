// The engine's routing, quitting, full-screen key, event pump and window table.
#include "support/engine_fixture.h"
#include "support/probe_widget.h"

#include "engine/texture_release_ring.h"

namespace {

// Adds a second window and SDL's own event queue to the fixture. The tests then compare where the
// engine records input with the event's id: inputWindows, inputEventIds and inputTypes grow
// together, one entry per routed event.
class EngineRouting : public EngineTest {
protected:
    // The engine's window table keeps ownership, so the pointer is good only until destroyWindow
    // gets its id. EXPECT is used because ASSERT cannot leave a function that returns a value.
    AppWindow* secondWindow()
    {
        AppWindow* w = engine->createWindow("Zweites", 50, 50, 200, 100, SDL_WINDOW_SHOWN, {10, 10, 10, 255});
        EXPECT_NE(w, nullptr);
        return w;
    }
    // SDL_PushEvent copies the event and returns 1 only if it was queued; 0 means that a filter
    // dropped it. The ASSERT leaves this helper, not the calling test.
    void pushReal(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    // Asks SDL rather than the engine, so it reports what really happened to the main window.
    // Either full-screen mode counts.
    bool fullscreen() const
    {
        return SDL_GetWindowFlags(window->sdlWindow.get()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
};

} // namespace

TEST_F(EngineRouting, eventsWithoutWindowIdGoToTheFocusWindowAndCarryIdZero)
{
    AppWindow* other = secondWindow();
    // Focus is put on the second window so that a delivery to the main window by default would be
    // noticed.
    engine->focusWindowId = other->id;
    SDL_Event e{};
    e.type = SDL_KEYMAPCHANGED;
    send(e);
    ASSERT_EQ(engine->inputWindows.size(), 1u);
    EXPECT_EQ(engine->inputWindows[0], other->id);
    EXPECT_EQ(engine->inputEventIds[0], 0u);
}

TEST_F(EngineRouting, eventsForUnknownWindowsAreDropped)
{
    send(keyDown(SDLK_a, KMOD_NONE, 4711));
    EXPECT_TRUE(engine->inputWindows.empty());
    EXPECT_FALSE(engine->quitRequested);
}

TEST_F(EngineRouting, quitWithAFocusWindowIsDeliveredAndEndsNothing)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit);
    ASSERT_EQ(engine->inputTypes.size(), 1u);
    EXPECT_EQ(engine->inputTypes[0], static_cast<Uint32>(SDL_QUIT));
    EXPECT_FALSE(engine->quitRequested);
}

TEST_F(EngineRouting, quitWithoutAnyWindowRequestsQuitting)
{
    // The record dies with the window, so the fixture's pointer is cleared, and with focus id 0
    // the quit has no window to go to. The first turn sets both flags; the next one reports the
    // end by returning false.
    ASSERT_TRUE(engine->destroyWindow(window->id));
    window = nullptr;
    engine->focusWindowId = 0;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    engine->injectedEvents.push_back(quit);
    engine->loopTurn();
    EXPECT_TRUE(engine->quitRequested);
    EXPECT_TRUE(engine->quitting);
    EXPECT_FALSE(engine->loopTurn());
}

TEST_F(EngineRouting, closingAnyWindowEndsTheLoopAfterEveryWindowHeardOfIt)
{
    AppWindow* dialog = secondWindow();
    // Closing the dialog is enough to end the loop, although the main window is still open. Entry
    // 0 is the close itself; entries 1 and 2 are the notices, main window first.
    send(windowEvent(SDL_WINDOWEVENT_CLOSE, dialog->id));
    EXPECT_TRUE(engine->quitRequested);
    EXPECT_TRUE(engine->quitting);
    // The close itself is routed as a plain window event; then both windows get the notice.
    ASSERT_EQ(engine->inputWindows.size(), 3u);
    EXPECT_EQ(engine->inputWindows[1], window->id);
    EXPECT_EQ(engine->inputWindows[2], dialog->id);
    EXPECT_EQ(engine->inputEventIds[1], 0u);
    EXPECT_FALSE(engine->loopTurn());
    EXPECT_TRUE(textureReleaseRings.empty());
}

TEST_F(EngineRouting, injectedEventsComeFirstOnePerTurn)
{
    // The real event is queued before the injected ones, yet two turns take only the injected
    // pair. The third turn reaches SDL's queue.
    pushReal(keyDown(SDLK_b, KMOD_NONE, window->id));
    engine->injectedEvents.push_back(forWindow(keyDown(SDLK_a)));
    engine->injectedEvents.push_back(forWindow(keyDown(SDLK_c)));
    turn();
    turn();
    ASSERT_EQ(engine->inputTypes.size(), 2u);
    EXPECT_TRUE(engine->injectedEvents.empty());
    turn();
    EXPECT_EQ(engine->inputTypes.size(), 3u);
}

TEST_F(EngineRouting, aBurstOfMotionIsRoutedAsOneEventWithTheLastPosition)
{
    auto* probe = new Probe(1, 0, 0, 400, 300);
    root()->addChild(probe);
    // The last of the 100 motions has x = 99 and y = 99 / 2 = 49, which is what the probe must
    // see.
    for (int i = 0; i < 100; ++i)
        pushReal(mouseMotion(i, i / 2, window->id));
    turn();
    ASSERT_EQ(probe->count(SDL_MOUSEMOTION), 1);
    EXPECT_EQ(probe->received.back().localX, 99);
    EXPECT_EQ(probe->received.back().localY, 49);
    // A second turn shows that the other 99 motions were used up by the first and not left for
    // later.
    turn();
    EXPECT_EQ(probe->count(SDL_MOUSEMOTION), 1);
}

TEST_F(EngineRouting, motionIsNotCollapsedAcrossAPress)
{
    auto* probe = new Probe(1, 0, 0, 400, 300);
    root()->addChild(probe);
    // Four events fit in three turns because only the neighbours at 20 and 30 merge. The press
    // separates the motion at 10 from them, so the order of movement and click is kept.
    pushReal(mouseMotion(10, 10, window->id));
    pushReal(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, window->id));
    pushReal(mouseMotion(20, 20, window->id));
    pushReal(mouseMotion(30, 30, window->id));
    turn(3);
    ASSERT_EQ(probe->received.size(), 3u);
    const struct {
        Uint32 type;
        int x;
    } expected[] = {{SDL_MOUSEMOTION, 10}, {SDL_MOUSEBUTTONDOWN, 10}, {SDL_MOUSEMOTION, 30}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(probe->received[i].type, expected[i].type) << i;
        EXPECT_EQ(probe->received[i].localX, expected[i].x) << i;
    }
}

TEST_F(EngineRouting, injectedMotionIsNotCoalesced)
{
    auto* probe = new Probe(1, 0, 0, 400, 300);
    root()->addChild(probe);
    // Unlike motions from SDL's queue, injected ones keep one turn each, so a script that injects
    // a path gets every step delivered.
    for (int i = 0; i < 3; ++i)
        engine->injectedEvents.push_back(forWindow(mouseMotion(i, i)));
    turn(3);
    EXPECT_EQ(probe->count(SDL_MOUSEMOTION), 3);
}

TEST_F(EngineRouting, f11TogglesFullscreenOnlyUnmodifiedOnTheMainWindow)
{
    send(keyDown(SDLK_F11));
    EXPECT_TRUE(fullscreen());
    EXPECT_TRUE(engine->inputTypes.empty());  // consumed
    send(keyDown(SDLK_F11, KMOD_NONE, 0, 1)); // held: consumed, no second toggle
    EXPECT_TRUE(fullscreen());
    EXPECT_TRUE(engine->inputTypes.empty());
    send(keyDown(SDLK_F11));
    EXPECT_FALSE(fullscreen());

    // One key from each modifier group, with left and right sides mixed; any of them turns F11
    // into an ordinary key.
    const Uint16 modifiers[] = {KMOD_LSHIFT, KMOD_RCTRL, KMOD_LALT, KMOD_RGUI};
    for (Uint16 mod : modifiers) {
        // Emptied for each modifier so that the count of 1 belongs to this key press alone.
        engine->inputTypes.clear();
        send(keyDown(SDLK_F11, mod));
        EXPECT_FALSE(fullscreen()) << mod;
        EXPECT_EQ(engine->inputTypes.size(), 1u) << mod; // routed like any key
    }
}

TEST_F(EngineRouting, f11IsAnOrdinaryKeyWhileModalOrInAnotherWindow)
{
    AppWindow* other = secondWindow();
    send(keyDown(SDLK_F11, KMOD_NONE, other->id));
    EXPECT_FALSE(fullscreen());
    EXPECT_EQ(engine->inputWindows, std::vector<Uint32>{other->id});

    // Set directly instead of through openModal, so that nothing but the modal state differs. The
    // key is still recorded as input, which makes the second entry.
    engine->modalDialog = other->root.get();
    send(keyDown(SDLK_F11));
    EXPECT_FALSE(fullscreen());
    EXPECT_EQ(engine->inputWindows.size(), 2u);
    engine->modalDialog = nullptr;

    // A key code of 0 switches the shortcut off, even for the main window with no modal dialog
    // open.
    engine->fullscreenKey = 0;
    send(keyDown(SDLK_F11));
    EXPECT_FALSE(fullscreen());
}

TEST_F(EngineRouting, aSizeChangeWithoutEventIsPickedUpByTheFrame)
{
    SDL_SetWindowSize(window->sdlWindow.get(), 320, 200);
    int w = 0, h = 0;
    SDL_GetWindowSize(window->sdlWindow.get(), &w, &h);
    // SDL is asked for the real size first, because a driver may ignore the request and the engine
    // would then have no change to pick up.
    if (w != 320)
        GTEST_SKIP() << "this video driver does not resize windows";
    engine->injectedEvents.clear();
    turn();
    EXPECT_EQ(window->logicalWidth, 320);
    EXPECT_EQ(window->logicalHeight, 200);
    EXPECT_EQ(root()->width, 320);
    EXPECT_EQ(root()->cacheHoldoff, 14); // set to 15, one frame drawn since
}

TEST_F(EngineRouting, theStartupWindowModeIsAppliedOnce)
{
    engine->startupModeApplied = false;
    engine->startupWidth = 320;
    engine->startupHeight = 200;
    engine->applyStartupWindowMode();
    EXPECT_TRUE(engine->startupModeApplied);
    int w = 0, h = 0;
    SDL_GetWindowSize(window->sdlWindow.get(), &w, &h);
    if (w != 320)
        GTEST_SKIP() << "this video driver does not resize windows";
    EXPECT_EQ(window->logicalWidth, 320);
    EXPECT_EQ(window->logicalHeight, 200);
    EXPECT_EQ(root()->width, 320);
    EXPECT_EQ(root()->height, 200);

    // A width of 100 and full screen would both be visible if the second call did anything; the
    // window stays 320 wide and windowed.
    engine->startupWidth = 100;
    engine->startupFullscreen = true;
    engine->applyStartupWindowMode(); // already ran
    SDL_GetWindowSize(window->sdlWindow.get(), &w, &h);
    EXPECT_EQ(w, 320);
    EXPECT_FALSE(fullscreen());

    // With the flag cleared the same settings take effect, so it was the flag that held the
    // previous call back.
    engine->startupModeApplied = false;
    engine->applyStartupWindowMode();
    EXPECT_TRUE(fullscreen());
}

TEST_F(EngineRouting, aTurnSleepsToTheFrameBudget)
{
    engine->framesPerSecond = 60;
    engine->startLoop();
    const Uint32 start = SDL_GetTicks();
    turn(3);
    // At 60 frames per second a turn lasts 1000 / 60 = 16 whole milliseconds. Only a lower bound
    // of 45 ms is checked, since a busy machine may take longer.
    EXPECT_GE(SDL_GetTicks() - start, 3u * 15u); // 16 ms each, give or take the tick rounding
}

TEST_F(EngineRouting, anIdleTurnOnDemandSleepsUntilAnEventOrTheEarliestWakeUp)
{
    engine->framesPerSecond = 60;
    engine->startLoop();
    const Uint32 start = 5000;
    // turnPause gets both times as arguments, so the cases need neither a real clock nor a real
    // sleep.
    auto pause = [&](Uint32 elapsed) { return engine->turnPause(start, start + elapsed); };
    auto expectPause = [](VezIravav::TurnPause p, Uint32 ms, bool untilEvent, const char* what) {
        EXPECT_EQ(p.ms, ms) << what;
        EXPECT_EQ(p.untilEvent, untilEvent) << what;
    };
    engine->idleWaitsForEvents = true;
    engine->redrawOnDemand = true;
    redrawThisFrame = false;
    engine->wakeUps.clear();
    expectPause(pause(4), 100, true, "nothing asked: the limit");
    engine->wakeAt(start + 300);
    // The later call has the earlier time and wins: 44 - 4 = 40 ms are left, not 296.
    engine->wakeAt(start + 44);
    expectPause(pause(4), 40, true, "the earliest wake-up");
    // This wake-up is only 10 - 4 = 6 ms away, but the frame budget still has 16 - 4 = 12 ms to
    // run, and the longer pause is taken.
    engine->wakeAt(start + 10);
    expectPause(pause(4), 12, true, "never shorter than the pace");

    // From here one condition at a time is changed and then restored. Each alone is enough to end
    // waiting for events and fall back to the rest of the frame budget.
    redrawThisFrame = true;
    expectPause(pause(4), 12, false, "a frame was drawn: the pace");
    redrawThisFrame = false;
    engine->injectedEvents.push_back(keyDown(SDLK_a, KMOD_NONE, window->id));
    expectPause(pause(4), 12, false, "an event waits: the pace");
    engine->injectedEvents.clear();
    engine->idleWaitsForEvents = false;
    expectPause(pause(4), 12, false, "a driver that cannot wait for events: the pace");
    engine->idleWaitsForEvents = true;
    engine->redrawOnDemand = false;
    expectPause(pause(4), 12, false, "drawn every frame: the pace");
    // 20 ms are already past the budget of 16, so the pause stops at 0 instead of wrapping around
    // as an unsigned value.
    expectPause(pause(20), 0, false, "a late turn: none");
}

TEST_F(EngineRouting, resizingToTheSameSizeKeepsTheCanvas)
{
    // The addresses are compared, not the contents: an equal size must not reallocate the pixels
    // or the surface.
    const std::uint32_t* pixels = window->canvasPixels.data();
    cairo_surface_t* surface = window->canvasSurface.get();
    resizeCanvas(window, windowWidth, windowHeight);
    EXPECT_EQ(window->canvasPixels.data(), pixels);
    EXPECT_EQ(window->canvasSurface.get(), surface);
    // A zero width is ignored and the old canvas stays in use.
    resizeCanvas(window, 0, 50);
    EXPECT_EQ(window->canvasSurface.get(), surface);
    resizeCanvas(window, 123, 45);
    EXPECT_EQ(window->logicalWidth, 123);
    EXPECT_EQ(window->canvasPixels.size(), 123u * 45u);
    // One 32-bit pixel takes 4 bytes, so a row is 492 bytes without padding and canvasPixels can
    // be read as width times height.
    EXPECT_EQ(cairo_image_surface_get_stride(window->canvasSurface.get()), 4 * 123);
}

TEST_F(EngineRouting, aDeferredTextureStaysValidForTheNextTwoFrames)
{
    SDL_Texture* t = SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
    ASSERT_NE(t, nullptr);
    deferTextureRelease(renderer(), t); // replaced during frame N
    turn();                             // frame N ends
    for (int frame = 0; frame < 2; ++frame) {
        // SDL_RenderCopy returns 0 only for a texture that still exists, so this checks frames N+1
        // and N+2. After the third turn in all, list 0 of the ring is empty again.
        EXPECT_EQ(SDL_RenderCopy(renderer(), t, nullptr, nullptr), 0) << "frame " << frame;
        turn();
    }
    EXPECT_EQ(textureReleaseRings.at(renderer()).lists[0].size(), 0u);
}

TEST_F(EngineRouting, destroyingTheFocusWindowMovesTheFocusToAnother)
{
    AppWindow* other = secondWindow();
    engine->focusWindowId = window->id;
    const Uint32 otherId = other->id;
    ASSERT_TRUE(engine->destroyWindow(window->id));
    // The fixture's pointer is moved to the surviving window, as the old record is gone.
    window = other;
    EXPECT_EQ(engine->focusWindowId, otherId);
    // The main window role is not passed on: focus moves to the other window, but mainWindow
    // becomes null.
    EXPECT_EQ(mainWindow, nullptr);
    EXPECT_EQ(windowList, std::vector<AppWindow*>{other});
    EXPECT_FALSE(engine->destroyWindow(4711));
}

TEST_F(EngineRouting, aFocusGainOfADestroyedWindowLeavesTheFocusWindow)
{
    AppWindow* dialog = secondWindow();
    // The id is copied because it is needed after destroyWindow has ended the dialog's record.
    const Uint32 dialogId = dialog->id;
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, dialogId));
    EXPECT_EQ(engine->focusWindowId, dialogId);
    ASSERT_TRUE(engine->destroyWindow(dialogId));
    EXPECT_EQ(engine->focusWindowId, window->id);
    // Taking this id unchecked would leave focusWindowId naming a window that is no longer in the
    // table.
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, dialogId)); // late, from SDL's queue
    EXPECT_EQ(engine->focusWindowId, window->id);
}

TEST_F(EngineRouting, destroyingAModalDialogRestoresTheSavedEditorUnlessItWasTheDialogs)
{
    auto* editor = new EditableProbe(1, 0, 0, 50, 20);
    root()->addChild(editor);
    root()->setFocus(editor);
    ASSERT_EQ(engine->activeEditor, static_cast<IEditable*>(editor));

    AppWindow* dialog = engine->createDialogWindow("Dialog", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 100, 80, 0,
                                                   {1, 2, 3, 255});
    // Opening the dialog moves the active editor into savedEditor; destroying it moves the editor
    // back.
    engine->openModal(dialog->root.get());
    EXPECT_EQ(engine->activeEditor, nullptr);
    EXPECT_EQ(engine->savedEditor, static_cast<IEditable*>(editor));
    ASSERT_TRUE(engine->destroyWindow(dialog->id));
    EXPECT_EQ(engine->modalDialog, nullptr);
    EXPECT_EQ(engine->activeEditor, static_cast<IEditable*>(editor));

    // An editor of the destroyed window is forgotten, active or saved.
    AppWindow* second = secondWindow();
    auto* foreign = new EditableProbe(2, 0, 0, 50, 20);
    second->root->addChild(foreign);
    // Both pointers are set by hand so that one destroyWindow call has to clear each of them;
    // otherwise they would refer to an editor of a vanished window.
    engine->activeEditor = foreign;
    engine->savedEditor = foreign;
    ASSERT_TRUE(engine->destroyWindow(second->id));
    EXPECT_EQ(engine->activeEditor, nullptr);
    EXPECT_EQ(engine->savedEditor, nullptr);
}

TEST_F(EngineRouting, dialogsOpenCentredOverTheMainWindowAndKeepExplicitPositions)
{
    SDL_SetWindowPosition(window->sdlWindow.get(), 100, 80);
    int mx = 0, my = 0;
    // The position is read back because the window system may not place the window exactly where
    // asked.
    SDL_GetWindowPosition(window->sdlWindow.get(), &mx, &my);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    // x and y are changed in place: each becomes the main window's position plus half the
    // difference in size.
    centreOnMainWindow(x, y, 200, 100);
    EXPECT_EQ(x, mx + (windowWidth - 200) / 2);
    EXPECT_EQ(y, my + (windowHeight - 100) / 2);
    // Only the centred placeholder is replaced. A plain number and the undefined placeholder both
    // pass through unchanged.
    int ex = 33, ey = SDL_WINDOWPOS_UNDEFINED;
    centreOnMainWindow(ex, ey, 200, 100);
    EXPECT_EQ(ex, 33);
    EXPECT_EQ(ey, static_cast<int>(SDL_WINDOWPOS_UNDEFINED));

    // Without a main window there is nothing to centre on, so the placeholder stays for SDL to
    // resolve.
    mainWindow = nullptr;
    int cx = SDL_WINDOWPOS_CENTERED, cy = SDL_WINDOWPOS_CENTERED;
    centreOnMainWindow(cx, cy, 200, 100);
    EXPECT_EQ(cx, static_cast<int>(SDL_WINDOWPOS_CENTERED));
}

TEST_F(EngineRouting, registeredWindowsCarryTheirRecordAndAClearedCanvas)
{
    EXPECT_EQ(appWindowOf(window->sdlWindow.get()), window);
    EXPECT_EQ(window->title, "Test");
    EXPECT_EQ(engine->windows.at(window->id).get(), window);
    EXPECT_EQ(window->canvasPixels.size(), static_cast<size_t>(windowWidth * windowHeight));
    EXPECT_EQ(window->canvasPixels[0], 0u);
    // Preparing the canvas must leave cairo's operator at OVER, so that later drawing blends with
    // what is already there.
    EXPECT_EQ(cairo_get_operator(window->canvasContext.get()), CAIRO_OPERATOR_OVER);
    EXPECT_EQ(root()->id, -1);
    EXPECT_EQ(root()->appWindow, window);
}
