#include "support/engine_fixture.h"

#include "dialogs/modal_routing.h"

#include <SDL_image.h>

#include <cstdlib>
#include <unistd.h>

void TestEngine::onFrame(AppWindow* window)
{
    if (!window->root)
        return;
    window->root->tick(fixedTicks ? *fixedTicks : SDL_GetTicks());
    window->root->draw(window->renderer.get());
    if (present)
        window->root->present(window->renderer.get());
    ++framesDrawn;
}

void TestEngine::onGuiEvent(AppWindow* window, GuiEvent& event)
{
    if (event.kind == GUI_EVENT_WIDGET) {
        widgetEvents.push_back({event.windowId, event.code, event.value, event.extra, event.source});
        // The hook runs before modalDialog is looked at, so a dialog that it opens or ends already
        // affects the routing of this same event.
        if (onWidgetEvent)
            onWidgetEvent(window, event);
        // With closeClosedDialogs set, the end of a dialog only queues its window; otherwise the
        // event goes to the modal routing like other widget events.
        if (event.code == GUI_EVENT_MODAL_CLOSED && closeClosedDialogs)
            windowsToClose.push_back(static_cast<int>(event.windowId));
        else if (modalDialog)
            routeModalEvent(*this, window, event);
        return;
    }
    inputWindows.push_back(window->id);
    inputEventIds.push_back(event.windowId);
    inputTypes.push_back(event.sdlEvent->type);
    const SDL_Event& s = *event.sdlEvent;
    // A close request is recorded above but goes no further, so neither a dialog nor the root
    // window sees it.
    if (s.type == SDL_WINDOWEVENT && s.window.event == SDL_WINDOWEVENT_CLOSE)
        return;
    if (modalDialog)
        routeModalEvent(*this, window, event);
    else if (window->root)
        window->root->handleEvent(event);
}

void EngineTest::SetUp()
{
    ASSERT_EQ(chdir(TAMSEL_RUN_DIR), 0) << "run directory " << TAMSEL_RUN_DIR;
    engine = std::make_unique<TestEngine>();
    engine->framesPerSecond = 1000;
    window = engine->createWindow("Test", 0, 0, windowWidth, windowHeight, SDL_WINDOW_SHOWN, testWindowColour);
    ASSERT_NE(window, nullptr);
    mainWindow = window;
    engine->startLoop();
    // Window creation leaves shown and exposed events behind; tests start from a quiet queue.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void EngineTest::TearDown()
{
    // The engine goes first, so whatever runs during its destruction still finds mainWindow and
    // window set.
    engine.reset();
    mainWindow = nullptr;
    window = nullptr;
}

std::vector<GuiObject*> EngineTest::childrenOf(const GuiWindow* window)
{
    std::vector<GuiObject*> list;
    for (const auto& child : window->children)
        list.push_back(child.get());
    return list;
}

void EngineTest::turn(int count)
{
    for (int i = 0; i < count; ++i)
        engine->loopTurn();
}

SDL_Event EngineTest::forWindow(SDL_Event event) const
{
    Uint32* id = nullptr;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        id = &event.button.windowID;
        break;
    case SDL_MOUSEMOTION:
        id = &event.motion.windowID;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        id = &event.key.windowID;
        break;
    case SDL_TEXTINPUT:
        id = &event.text.windowID;
        break;
    case SDL_MOUSEWHEEL:
        id = &event.wheel.windowID;
        break;
    case SDL_WINDOWEVENT:
        id = &event.window.windowID;
        break;
    default:
        break;
    }
    // Types not listed above leave id null and pass unchanged, and an id already set is kept, so a
    // test can address another window.
    if (id && *id == 0)
        *id = window->id;
    return event;
}

void EngineTest::send(const SDL_Event& event)
{
    engine->injectedEvents.push_back(forWindow(event));
    turn();
}

void EngineTest::deliver(SDL_Event event)
{
    event = forWindow(event);
    GuiEvent wrapped;
    // The wrapper names the main window even if the SDL event carries another id. It points at the
    // local copy, which ends with this call.
    wrapped.windowId = window->id;
    wrapped.sdlEvent = &event;
    engine->onGuiEvent(window, wrapped);
}

void EngineTest::click(int x, int y, Uint8 button)
{
    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, x, y, button));
    deliver(mouseButton(SDL_MOUSEBUTTONUP, x, y, button));
}

// Whole: a test changes what it checks in ways a frame of the application would not.
void EngineTest::drawWindow()
{
    // The policy stays Full afterwards, so later draws of the root are whole as well.
    root()->setRedrawPolicy(GuiWindow::RedrawPolicy::Full);
    root()->draw(renderer());
}

SDL_Color EngineTest::readPixel(int x, int y)
{
    Uint32 value = 0;
    const SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(renderer(), &r, SDL_PIXELFORMAT_RGBA8888, &value, 4);
    // The format is packed with red in the top byte: 0xFF000080 gives red 255 and alpha 128. If
    // nothing is read, all four channels are 0.
    return SDL_Color{static_cast<Uint8>(value >> 24), static_cast<Uint8>(value >> 16), static_cast<Uint8>(value >> 8),
                     static_cast<Uint8>(value)};
}

SDL_Color EngineTest::pixelAt(int x, int y)
{
    drawWindow();
    return readPixel(x, y);
}

bool EngineTest::acceleratedRenderer() const
{
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(window->renderer.get(), &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
}

::testing::AssertionResult colourNear(SDL_Color a, SDL_Color e, int tolerance)
{
    auto near = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    if (near(a.r, e.r) && near(a.g, e.g) && near(a.b, e.b) && near(a.a, e.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << int(a.r) << ", " << int(a.g) << ", " << int(a.b) << ", "
                                         << int(a.a) << "), expected (" << int(e.r) << ", " << int(e.g) << ", "
                                         << int(e.b) << ", " << int(e.a) << ") ±" << tolerance;
}
