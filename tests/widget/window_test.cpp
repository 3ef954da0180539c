// GuiWindow: routing to pressed, hovered, focused and scrollable children, popups,
// tooltips, cached drawing, deferred deletion and the modal protocol.
#include "support/engine_fixture.h"
#include "support/points.h"
#include "support/probe_widget.h"
#include "support/render_counts.h"

#include "core/gui_dialog.h"
#include "engine/renderer_kind.h"
#include "engine/texture_release_ring.h"

#include <algorithm>

namespace {

// Adds coloured probes to the main window. The window owns a probe once it is added, so a test
// keeps only a borrowed pointer, which is invalid after the probe's deletion has been flushed.
class WindowTest : public EngineTest {
protected:
    Probe* add(int id, int x, int y, int w, int h, SDL_Color c = {255, 0, 0, 255})
    {
        auto* p = new Probe(id, x, y, w, h, c);
        root()->addChild(p);
        return p;
    }
};

// A control that deletes itself while it handles a press.
class SelfDeleting : public EditableProbe {
public:
    using EditableProbe::EditableProbe;
    void handleEvent(GuiEvent& e) override
    {
        // The base class handles the press first, so the probe does its normal work before it asks
        // to be deleted.
        EditableProbe::handleEvent(e);
        if (e.sdlEvent && e.sdlEvent->type == SDL_MOUSEBUTTONDOWN) {
            // deleteLater only schedules the deletion, so the object may still write to its own
            // members afterwards.
            deleteLater();
            stillAliveAfterScheduling = true;
        }
    }
    ~SelfDeleting() override { ++destroyed; }
    bool stillAliveAfterScheduling = false;
    // Static because the count is read when the object itself no longer exists.
    static int destroyed;
};
int SelfDeleting::destroyed = 0;

} // namespace

TEST_F(WindowTest, defaultsOfAPlainObject)
{
    // Lives on the stack with neither parent nor window, which shows the state an object has
    // before it is added anywhere.
    Probe p(3, 0, 0, 10, 10);
    EXPECT_EQ(p.hitTest(9, 9), &p);
    // Right and bottom edges are exclusive: a width of 10 covers x 0 to 9.
    EXPECT_EQ(p.hitTest(10, 5), nullptr);
    EXPECT_EQ(p.hitTest(5, 10), nullptr);
    EXPECT_EQ(p.findByName(""), nullptr); // an empty name never matches, not even an empty one
    p.name = "probe";
    EXPECT_EQ(p.findByName("probe"), &p);
    EXPECT_EQ(p.findByName("Probe"), nullptr);
    EXPECT_EQ(p.findScrollable(1, 1), nullptr);
    p.scrollable = true;
    EXPECT_EQ(p.findScrollable(1, 1), &p);
    GuiObject* owner = nullptr;
    SDL_Rect r{};
    EXPECT_FALSE(p.findItem("x", owner, r));
    std::string v;
    EXPECT_FALSE(p.getItemValue("a", v));
    // A new object starts dirty, so that its first frame paints it.
    EXPECT_TRUE(p.dirty);
    EXPECT_FALSE(p.focused);
}

TEST_F(WindowTest, addingToTheWindowSetsOwnershipAndWindowCoordinates)
{
    Probe* p = add(1, 10, 20, 30, 40);
    EXPECT_EQ(p->parent, root());
    EXPECT_EQ(p->window, root());
    // The window's origin is (0, 0), so for a direct child the window coordinate x equals relX,
    // the one relative to the parent.
    EXPECT_EQ(p->x, 10);
    EXPECT_EQ(p->relX, 10);
}

TEST_F(WindowTest, aPressFocusesTheTopmostChildAndItKeepsMotionAndReleaseOutside)
{
    Probe* below = add(1, 0, 0, 100, 100);
    Probe* above = add(2, 50, 50, 100, 100);
    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, pointIn(above, 10, 20)));
    EXPECT_EQ(root()->pressedChild, above);
    EXPECT_EQ(root()->focusObject, above);
    EXPECT_TRUE(above->focused);
    ASSERT_EQ(above->received.size(), 1u);
    EXPECT_EQ(above->received[0].localX, 10);
    EXPECT_EQ(above->received[0].localY, 20);
    EXPECT_EQ(above->received[0].target, above);
    EXPECT_EQ(above->received[0].targetId, 2);

    deliver(mouseMotion(pointIn(below, 5, 5))); // over the other child, still dragging
    const SDL_Point outside{300, 250};
    deliver(mouseButton(SDL_MOUSEBUTTONUP, outside)); // released outside both
    EXPECT_EQ(above->count(SDL_MOUSEMOTION), 1);
    EXPECT_EQ(above->count(SDL_MOUSEBUTTONUP), 1);
    EXPECT_EQ(above->received.back().localX, outside.x - above->x);
    EXPECT_TRUE(below->received.empty());
    EXPECT_EQ(root()->pressedChild, nullptr);

    // A later release with nothing pressed goes to the focus.
    deliver(mouseButton(SDL_MOUSEBUTTONUP, pointIn(below, 5, 5)));
    EXPECT_EQ(above->count(SDL_MOUSEBUTTONUP), 2);
}

TEST_F(WindowTest, hoverEntersAndLeavesChildren)
{
    Probe* a = add(1, 0, 0, 100, 100);
    Probe* b = add(2, 100, 0, 100, 100);
    deliver(mouseMotion(pointIn(a, 10, 20)));
    EXPECT_EQ(root()->hoveredChild, a);
    ASSERT_EQ(a->enters.size(), 1u);
    EXPECT_EQ(a->enters[0].x, 10);
    deliver(mouseMotion(pointIn(a, 12, 20)));
    EXPECT_EQ(a->enters.size(), 1u);
    EXPECT_EQ(a->count(SDL_MOUSEMOTION), 2);
    deliver(mouseMotion(pointIn(b, 50, 20)));
    EXPECT_EQ(a->leaves, 1);
    EXPECT_EQ(root()->hoveredChild, b);
    deliver(mouseMotion(350, 250));
    EXPECT_EQ(b->leaves, 1);
    EXPECT_EQ(root()->hoveredChild, nullptr);
    EXPECT_EQ(b->count(SDL_MOUSEMOTION), 1);
}

TEST_F(WindowTest, theWheelGoesToTheScrollableChildUnderThePointerElseToTheFocus)
{
    Probe* focus = add(1, 0, 0, 50, 50);
    Probe* plain = add(2, 100, 0, 50, 50);
    Probe* scroller = add(3, 200, 0, 50, 50);
    scroller->scrollable = true;
    root()->setFocus(focus);
    deliver(mouseWheel(centreOf(scroller), 1));
    EXPECT_EQ(scroller->count(SDL_MOUSEWHEEL), 1);
    deliver(mouseWheel(centreOf(plain), 1));
    deliver(mouseWheel(390, 290, -1)); // over nothing
    EXPECT_EQ(plain->count(SDL_MOUSEWHEEL), 0);
    EXPECT_EQ(focus->count(SDL_MOUSEWHEEL), 2);
}

TEST_F(WindowTest, keysAndTextGoToTheFocusAndFocusChangesAreReported)
{
    Probe* a = add(1, 0, 0, 50, 50);
    auto* editor = new EditableProbe(2, 100, 0, 50, 50);
    root()->addChild(editor);
    root()->setFocus(a);
    deliver(keyDown(SDLK_x));
    deliver(textInput("x"));
    EXPECT_EQ(a->count(SDL_KEYDOWN), 1);
    EXPECT_EQ(a->count(SDL_TEXTINPUT), 1);
    // A plain probe is not editable, so taking the focus gives the engine no active editor.
    EXPECT_EQ(engine->activeEditor, nullptr);

    root()->setFocus(editor);
    // The object that loses the focus is told which one receives it.
    EXPECT_EQ(a->lostTo, std::vector<GuiObject*>{editor});
    EXPECT_FALSE(a->focused);
    // The cast selects the IEditable base, whose address may differ from that of the whole object.
    EXPECT_EQ(engine->activeEditor, static_cast<IEditable*>(editor));
    root()->setFocus(nullptr);
    EXPECT_EQ(engine->activeEditor, nullptr);
    EXPECT_FALSE(editor->focused);
}

TEST_F(WindowTest, windowEventsReachEveryChildAndFocusLossEndsTheHover)
{
    Probe* a = add(1, 0, 0, 50, 50);
    Probe* b = add(2, 100, 0, 50, 50);
    deliver(mouseMotion(centreOf(a)));
    deliver(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST, window->id));
    EXPECT_EQ(a->count(SDL_WINDOWEVENT), 1);
    EXPECT_EQ(b->count(SDL_WINDOWEVENT), 1);
    EXPECT_EQ(a->received.back().target, nullptr);
    EXPECT_EQ(a->leaves, 1);
    EXPECT_EQ(root()->hoveredChild, nullptr);
}

TEST_F(WindowTest, popupsTakeInputAndAClickOutsideClosesThemAndReachesTheControlBelow)
{
    Probe* control = add(1, 0, 0, 100, 100);
    auto* popup = new Probe(2, 150, 150, 80, 80);
    root()->showPopup(popup);
    EXPECT_EQ(root()->activePopup, popup);
    EXPECT_EQ(root()->popupAt(centreOf(popup).x, centreOf(popup).y), popup);
    deliver(keyDown(SDLK_DOWN));
    deliver(mouseWheel(centreOf(control), 1));
    EXPECT_EQ(popup->count(SDL_KEYDOWN), 1);
    EXPECT_EQ(popup->count(SDL_MOUSEWHEEL), 1);
    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, centreOf(popup)));
    EXPECT_EQ(popup->count(SDL_MOUSEBUTTONDOWN), 1);
    EXPECT_EQ(root()->pressedChild, nullptr); // a press inside a popup presses nothing

    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, centreOf(control)));
    EXPECT_TRUE(root()->popups.empty());
    EXPECT_EQ(root()->activePopup, nullptr);
    EXPECT_EQ(childrenOf(root()), std::vector<GuiObject*>{control}); // deleted after the event
    EXPECT_EQ(control->count(SDL_MOUSEBUTTONDOWN), 1);
    EXPECT_EQ(root()->focusObject, control);
}

TEST_F(WindowTest, stackedPopupsCloseFromTheTop)
{
    auto* lower = new Probe(1, 0, 0, 50, 50);
    auto* upper = new Probe(2, 60, 0, 50, 50);
    root()->showPopup(lower);
    root()->showPopup(upper);
    deliver(mouseMotion(centreOf(lower))); // over the lower popup: it becomes the active one
    EXPECT_EQ(root()->activePopup, lower);
    EXPECT_EQ(lower->count(SDL_MOUSEMOTION), 1);
    root()->closePopupsAbove(lower);
    EXPECT_EQ(root()->popups, std::vector<GuiObject*>{lower});
    EXPECT_EQ(root()->activePopup, lower);
    root()->closeTopPopup();
    EXPECT_EQ(root()->activePopup, nullptr);
    root()->flushDeletes();
    EXPECT_TRUE(root()->children.empty());
}

TEST_F(WindowTest, aControlDeletedDuringItsOwnEventIsForgottenEverywhereAfterIt)
{
    SelfDeleting::destroyed = 0;
    auto* victim = new SelfDeleting(1, 0, 0, 50, 50);
    root()->addChild(victim);
    const SDL_Point at = centreOf(victim);
    deliver(mouseMotion(at));
    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, at));
    EXPECT_EQ(SelfDeleting::destroyed, 1);
    EXPECT_TRUE(root()->children.empty());
    EXPECT_EQ(root()->focusObject, nullptr);
    EXPECT_EQ(root()->pressedChild, nullptr);
    EXPECT_EQ(root()->hoveredChild, nullptr);
    EXPECT_EQ(engine->activeEditor, nullptr);
    deliver(mouseButton(SDL_MOUSEBUTTONUP, at)); // nothing left to receive it
}

TEST_F(WindowTest, scheduleDeleteTakesAnObjectOnce)
{
    Probe* p = add(1, 0, 0, 10, 10);
    p->deleteLater();
    // A second request must not queue the object again, or the flush would delete it twice.
    p->deleteLater();
    EXPECT_EQ(root()->pendingDeletes.size(), 1u);
    root()->flushDeletes();
    EXPECT_TRUE(root()->children.empty());
    // This object is on the stack, so an actual delete would be fatal; without a window there is
    // no list to put it on.
    Probe loose(2, 0, 0, 1, 1);
    loose.deleteLater(); // no window: nothing happens
}

TEST_F(WindowTest, aDeletedObjectsCachedTextureOutlivesItForTwoFrames)
{
    Probe* p = add(1, 0, 0, 10, 10);
    SDL_Texture* texture = SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, 10, 10);
    ASSERT_NE(texture, nullptr);
    // The probe now owns the texture and gives it up for release when it is destroyed.
    p->cachedTexture = texture;
    p->deleteLater();
    root()->flushDeletes();
    turn(); // the frame in which it went
    // A successful copy shows that the texture still exists during these two frames, each ended by
    // a turn.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(SDL_RenderCopy(renderer(), texture, nullptr, nullptr), 0) << "frame " << frame;
        turn();
    }
    // Only pointer values are compared, because the texture itself may be gone by now.
    for (const auto& list : textureReleaseRings.at(renderer()).lists)
        EXPECT_EQ(std::count(list.begin(), list.end(), texture), 0);
}

TEST_F(WindowTest, findByNameSearchesTheWindowThenChildrenInOrder)
{
    root()->name = "root";
    Probe* first = add(1, 0, 0, 10, 10);
    Probe* second = add(2, 0, 0, 10, 10);
    first->name = "twin";
    second->name = "twin";
    EXPECT_EQ(root()->findByName("root"), root());
    // Names are searched from the first child onwards, but hit testing prefers the child added
    // last. The same two overlapping probes therefore give different answers here and in the hit
    // test below.
    EXPECT_EQ(root()->findByName("twin"), first);
    EXPECT_EQ(root()->findByName("none"), nullptr);
    EXPECT_EQ(root()->hitTest(5, 5), second);
    EXPECT_EQ(root()->hitTest(300, 200), root());
    // x 400 is one past the last column of the window, so not even the window itself is hit.
    EXPECT_EQ(root()->hitTest(400, 10), nullptr);
}

// ---------------------------------------------------------------------------
// Tooltips

TEST_F(WindowTest, theTooltipShowsAfterRestingHalfASecondAndHidesOnPress)
{
    Probe* p = add(1, 20, 20, 100, 40);
    p->tooltip = "Hilfe";
    deliver(mouseMotion(pointIn(p, 10, 10)));
    // Until it shows, each tick asks for the moment it is due.
    auto wakeAfterTick = [&](Uint32 ticks) {
        engine->wakeUps.clear();
        root()->tick(ticks);
        return ticks + engine->wakeUps.msUntil(ticks, 100000);
    };
    EXPECT_EQ(wakeAfterTick(1000), 1500u);
    EXPECT_FALSE(root()->tooltipVisible);
    EXPECT_EQ(wakeAfterTick(1499), 1500u);
    EXPECT_FALSE(root()->tooltipVisible);
    EXPECT_EQ(wakeAfterTick(1500), 1500u + 100000) << "shown: nothing more to wait for";
    EXPECT_TRUE(root()->tooltipVisible);
    EXPECT_EQ(root()->tooltipObject, p);

    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, pointIn(p, 10, 10)));
    EXPECT_FALSE(root()->tooltipVisible);
    root()->tick(5000); // pressed: no tooltip
    EXPECT_FALSE(root()->tooltipVisible);
    EXPECT_EQ(root()->tooltipObject, nullptr);
}

TEST_F(WindowTest, noTooltipWithoutTextOrWhilePopupsAreOpen)
{
    Probe* p = add(1, 20, 20, 100, 40);
    deliver(mouseMotion(pointIn(p, 10, 10)));
    root()->tick(0);
    root()->tick(2000);
    EXPECT_FALSE(root()->tooltipVisible);
    p->tooltip = "Hilfe";
    root()->showPopup(new Probe(2, 300, 200, 10, 10));
    root()->tick(4000);
    root()->tick(9000);
    EXPECT_FALSE(root()->tooltipVisible);
}

TEST_F(WindowTest, theTooltipBoxSitsBelowRightOfThePointerOrIsPushedInside)
{
    Probe* p = add(1, 0, 0, 400, 300, {200, 200, 200, 255});
    p->tooltip = "Hilfe";
    ASSERT_NE(defaultFont, nullptr);
    int tw = 0, th = 0;
    TTF_SizeUTF8(defaultFont, "Hilfe", &tw, &th);
    const SDL_Color paper{255, 255, 225, 255};
    const SDL_Color ink{0, 0, 0, 255};

    const SDL_Point pointer{50, 60};
    deliver(mouseMotion(pointer));
    root()->tick(0);
    root()->tick(600);
    ASSERT_TRUE(root()->tooltipVisible);
    const SDL_Point corner{pointer.x + 14, pointer.y + 18}; // the outline's top left
    EXPECT_COLOUR(pixelAt(corner), ink);
    EXPECT_COLOUR(readPixel(corner.x + 1, corner.y + 1), paper);
    EXPECT_COLOUR(readPixel(corner.x + tw + 12 - 1, corner.y + th + 6 - 1), ink);
    EXPECT_COLOUR(readPixel(corner.x - 1, corner.y), testWindowColour);

    deliver(mouseMotion(windowWidth - 5, windowHeight - 5)); // near the bottom right corner
    root()->tick(700);
    root()->tick(1300);
    ASSERT_TRUE(root()->tooltipVisible);
    const int bx = windowWidth - (tw + 12);
    const int by = windowHeight - (th + 6);
    EXPECT_COLOUR(pixelAt(bx, by), ink);
    EXPECT_COLOUR(readPixel(windowWidth - 1, windowHeight - 1), ink);
    EXPECT_COLOUR(readPixel(bx - 1, by), testWindowColour);
}

TEST_F(WindowTest, aShownTooltipIsRenderedOnceNotEveryFrame)
{
    Probe* help = add(1, 0, 0, 200, 300);
    help->tooltip = "Hilfe";
    Probe* more = add(2, 200, 0, 200, 300);
    more->tooltip = "Mehr Hilfe";
    deliver(mouseMotion(pointIn(help, 50, 60)));
    root()->tick(0);
    root()->tick(600);
    ASSERT_TRUE(root()->tooltipVisible);
    const RenderCounts before = renderCounts();
    for (int frame = 0; frame < 5; ++frame)
        drawWindow();
    EXPECT_EQ((renderCounts() - before).ttfRenders, 1u);
    EXPECT_EQ((renderCounts() - before).texturesDestroyed, 0u);

    deliver(mouseMotion(pointIn(more, 50, 60)));
    root()->tick(700);
    root()->tick(1300);
    ASSERT_EQ(root()->tooltipObject, more);
    for (int frame = 0; frame < 5; ++frame)
        drawWindow();
    EXPECT_EQ((renderCounts() - before).ttfRenders, 2u);
}

// ---------------------------------------------------------------------------
// Drawing

TEST_F(WindowTest, drawingFillsTheBackgroundAndChildrenInOrder)
{
    add(1, 10, 10, 50, 50, {255, 0, 0, 255});
    add(2, 30, 30, 50, 50, {0, 0, 255, 255});
    EXPECT_COLOUR(pixelAt(5, 5), testWindowColour);
    EXPECT_COLOUR(readPixel(15, 15), (SDL_Color{255, 0, 0, 255}));
    // Both probes cover this point, and the one added later is painted over the other.
    EXPECT_COLOUR(readPixel(40, 40), (SDL_Color{0, 0, 255, 255}));
}

TEST_F(WindowTest, cachedChildrenAreRedrawnOnlyWhenDirty)
{
    // Forces caching on, so the result doesn't depend on the renderer the test runs with.
    root()->setCachePolicy(GuiWindow::CachePolicy::Always);
    Probe* cached = add(1, 10, 10, 50, 50, {0, 128, 0, 255});
    cached->cached = true;
    Probe* direct = add(2, 100, 10, 50, 50);
    drawWindow();
    drawWindow();
    // The cached probe was drawn once and its texture copied in the second frame; the other one is
    // drawn in every frame.
    EXPECT_EQ(cached->draws, 1);
    EXPECT_EQ(direct->draws, 2);
    EXPECT_NE(cached->cachedTexture, nullptr);
    EXPECT_COLOUR(readPixel(30, 30), (SDL_Color{0, 128, 0, 255}));
    cached->colour = {0, 0, 128, 255};
    // The new colour needs this mark to show, since a clean child is copied from its old texture.
    // pixelAt then draws the frame that refreshes it.
    cached->markDirty();
    EXPECT_COLOUR(pixelAt(30, 30), (SDL_Color{0, 0, 128, 255}));
    EXPECT_EQ(cached->draws, 2);
}

TEST_F(WindowTest, aCachedChildPartlyOutsideTheWindowIsDrawnDirectlyEveryFrame)
{
    root()->setCachePolicy(GuiWindow::CachePolicy::Always);
    // The probe reaches from x 380 to 429, beyond the window's last column at 399.
    Probe* p = add(1, 380, 10, 50, 50);
    p->cached = true;
    drawWindow();
    drawWindow();
    EXPECT_EQ(p->draws, 2);
}

TEST_F(WindowTest, theFifteenFramesAfterAResizeDrawEveryChildDirectly)
{
    root()->setCachePolicy(GuiWindow::CachePolicy::Always);
    Probe* p = add(1, 10, 10, 50, 50);
    p->cached = true;
    // Setting the same size again is enough to start the period without caching.
    root()->setSize(renderer(), windowWidth, windowHeight);
    for (int i = 0; i < 15; ++i)
        drawWindow();
    EXPECT_EQ(p->draws, 15);
    drawWindow();
    drawWindow();
    // Frame 16 draws the probe into its texture and frame 17 copies it, so 17 frames make 16
    // draws.
    EXPECT_EQ(p->draws, 16); // cached from the 16th frame on
}

TEST_F(WindowTest, byDefaultOnlyARendererOnTheGpuCaches)
{
    Probe* p = add(1, 10, 10, 50, 50);
    p->cached = true;
    drawWindow();
    drawWindow();
    // OpenGL may also run on the CPU, so an accelerated renderer alone is not enough. The expected
    // values follow from the machine the test runs on.
    const bool accelerated = acceleratedRenderer() && !isOpenGlOnCpu(renderer());
    EXPECT_EQ(root()->cacheAllowed, accelerated);
    EXPECT_EQ(p->draws, accelerated ? 1 : 2);
    EXPECT_EQ(p->cachedTexture != nullptr, accelerated);
}

TEST_F(WindowTest, aCachePolicyOverridesTheRenderersRule)
{
    Probe* p = add(1, 10, 10, 50, 50);
    p->cached = true;
    root()->setCachePolicy(GuiWindow::CachePolicy::Never);
    drawWindow();
    drawWindow();
    EXPECT_EQ(p->draws, 2);
    EXPECT_EQ(p->cachedTexture, nullptr);
    root()->setCachePolicy(GuiWindow::CachePolicy::Always);
    drawWindow();
    drawWindow();
    // Two direct draws under Never, then one that fills the cache under Always; the fourth frame
    // copies the texture.
    EXPECT_EQ(p->draws, 3);
    EXPECT_NE(p->cachedTexture, nullptr);
}

// ---------------------------------------------------------------------------
// Modal protocol

class ModalTest : public WindowTest {
protected:
    // The base has to run first, as it provides the engine that creates the dialog window. A
    // failed assertion here keeps the test body from running with null pointers.
    void SetUp() override
    {
        WindowTest::SetUp();
        dialogWindow = engine->createDialogWindow("Dialog", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 120, 80,
                                                  SDL_WINDOW_SHOWN, {240, 240, 240, 255});
        ASSERT_NE(dialogWindow, nullptr);
        // The cast relies on createDialogWindow having made a GuiDialog the root. The window keeps
        // owning it, so the pointer here is only borrowed.
        dialog = static_cast<GuiDialog*>(dialogWindow->root.get());
    }
    int closedEvents() const
    {
        int n = 0;
        for (const RecordedEvent& e : engine->widgetEvents)
            n += e.code == GUI_EVENT_MODAL_CLOSED;
        return n;
    }
    AppWindow* dialogWindow = nullptr;
    GuiDialog* dialog = nullptr;
};

TEST_F(ModalTest, openingReleasesAControlHeldDownElsewhereAtMinusOne)
{
    Probe* held = add(1, 0, 0, 100, 100);
    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, centreOf(held)));
    engine->openModal(dialog);
    EXPECT_EQ(root()->pressedChild, nullptr);
    ASSERT_EQ(held->count(SDL_MOUSEBUTTONUP), 1);
    EXPECT_EQ(held->received.back().target, nullptr);
    EXPECT_EQ(held->received.back().targetId, -1);
    EXPECT_EQ(held->received.back().localX, -1);
    EXPECT_EQ(held->received.back().localY, -1);
}

TEST_F(ModalTest, whileModalOtherWindowsPostNothingAndGetNoInput)
{
    Probe* control = add(1, 0, 0, 100, 100);
    engine->openModal(dialog);
    root()->postEvent(GUI_EVENT_BUTTON, 1, 0, control);
    EXPECT_TRUE(engine->widgetEvents.empty());
    dialog->postEvent(GUI_EVENT_BUTTON, 5, 0, nullptr);
    ASSERT_EQ(engine->widgetEvents.size(), 1u);
    EXPECT_EQ(engine->widgetEvents[0].source, dialog); // the window stands in for a missing source
    EXPECT_EQ(engine->widgetEvents[0].windowId, dialogWindow->id);

    send(mouseButton(SDL_MOUSEBUTTONDOWN, centreOf(control), SDL_BUTTON_LEFT, window->id));
    EXPECT_TRUE(control->received.empty());
}

TEST_F(ModalTest, returnAcceptsAndEscapeCancelsEachPostingOnce)
{
    const struct {
        SDL_Keycode key;
        int result;
    } cases[] = {{SDLK_RETURN, GUI_RESULT_OK}, {SDLK_ESCAPE, GUI_RESULT_CANCEL}};
    for (const auto& c : cases) {
        // Emptied so that index 0 below is the event of this round; the same dialog is opened
        // again for each key.
        engine->widgetEvents.clear();
        engine->openModal(dialog);
        send(keyDown(c.key, KMOD_NONE, dialogWindow->id));
        send(keyDown(c.key, KMOD_NONE, dialogWindow->id)); // no longer modal: nothing more
        ASSERT_EQ(closedEvents(), 1) << c.key;
        EXPECT_EQ(engine->widgetEvents[0].value, c.result);
        EXPECT_EQ(engine->widgetEvents[0].source, dialog);
        EXPECT_EQ(engine->modalDialog, nullptr);
    }
}

TEST_F(ModalTest, closingRestoresTheActiveEditor)
{
    auto* editor = new EditableProbe(1, 0, 0, 50, 20);
    root()->addChild(editor);
    root()->setFocus(editor);
    engine->openModal(dialog);
    EXPECT_EQ(engine->activeEditor, nullptr);
    // A marker that is not null and is not dereferenced. Finding null afterwards proves that the
    // handler ran and saw no active editor.
    IEditable* duringEvent = reinterpret_cast<IEditable*>(1);
    // Captures the local by reference, so the handler may be called only while this test is
    // running.
    engine->onWidgetEvent = [&](AppWindow*, GuiEvent&) { duringEvent = engine->activeEditor; };
    dialog->accept();
    EXPECT_EQ(duringEvent, nullptr); // restored only after the event
    EXPECT_EQ(engine->activeEditor, static_cast<IEditable*>(editor));
    // A second close has to do nothing, which the count of one event confirms.
    dialog->cancel(); // not modal any more
    EXPECT_EQ(closedEvents(), 1);
}

TEST_F(ModalTest, anEditorDeletedWhileSavedIsNotRestored)
{
    auto* editor = new EditableProbe(1, 0, 0, 50, 20);
    root()->addChild(editor);
    root()->setFocus(editor);
    engine->openModal(dialog);
    // While the dialog is modal, the engine remembers the previous editor only here, as its active
    // editor is null.
    ASSERT_EQ(engine->savedEditor, static_cast<IEditable*>(editor));
    editor->deleteLater();
    // Deleting the editor must also clear the saved pointer, or closing the dialog would make a
    // destroyed object active again.
    root()->flushDeletes();
    EXPECT_EQ(engine->savedEditor, nullptr);
    dialog->accept();
    EXPECT_EQ(engine->activeEditor, nullptr);
}

TEST_F(ModalTest, theDialogReportsItselfAsAWindowAndSitsOverTheMainWindow)
{
    // The dialog gives the class name of its base, so code that compares names treats it as a
    // window.
    EXPECT_STREQ(dialog->className(), "GuiWindow");
    int x = 0, y = 0, mx = 0, my = 0;
    SDL_GetWindowPosition(dialogWindow->sdlWindow.get(), &x, &y);
    SDL_GetWindowPosition(window->sdlWindow.get(), &mx, &my);
    // Half the difference in size is added to the main window's position, which centres the dialog
    // on that window rather than on the display.
    EXPECT_EQ(x, mx + (windowWidth - 120) / 2);
    EXPECT_EQ(y, my + (windowHeight - 80) / 2);
}

// ---------------------------------------------------------------------------
// Frames on demand

TEST_F(WindowTest, aFrameIsDueOnlyWhenTheWindowWouldShowSomethingNew)
{
    Probe* p = add(1, 10, 10, 50, 50);
    // Under this policy a frame is due only if something changed, which each block below tests
    // with one kind of change followed by a draw that settles it.
    root()->setRedrawPolicy(GuiWindow::RedrawPolicy::Damaged);
    EXPECT_TRUE(root()->frameDue(renderer())) << "the first frame";
    root()->draw(renderer());
    EXPECT_FALSE(root()->frameDue(renderer()));
    // The question alone must not change the answer; only a draw or new damage does.
    EXPECT_FALSE(root()->frameDue(renderer())) << "asking again finds nothing either";

    p->markDirty();
    EXPECT_TRUE(root()->frameDue(renderer()));
    root()->draw(renderer());
    EXPECT_FALSE(root()->frameDue(renderer()));

    // No markDirty here on purpose: the window has to notice the new position by itself.
    p->x += 5; // moved without a word: found by following what is shown
    EXPECT_TRUE(root()->frameDue(renderer()));
    root()->draw(renderer());
    EXPECT_FALSE(root()->frameDue(renderer()));

    deliver(forWindow(windowEvent(SDL_WINDOWEVENT_EXPOSED, 0))); // the system lost the pixels
    EXPECT_TRUE(root()->frameDue(renderer()));
    root()->draw(renderer());
    EXPECT_FALSE(root()->frameDue(renderer()));

    // Nothing has changed since the last draw, so it is the policy alone that makes this frame
    // due.
    root()->setRedrawPolicy(GuiWindow::RedrawPolicy::Full);
    EXPECT_TRUE(root()->frameDue(renderer()));
}
