#pragma once
// The headless fixture of the widget tests: a real engine with one real SDL window,
// input fed the way the engine feeds it and pixels read back from the renderer.
#include "core/gui_dialog.h"
#include "core/gui_event.h"
#include "core/gui_window.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"
#include "support/sdl_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A widget event as the application saw it.
struct RecordedEvent {
    Uint32 windowId;
    std::int32_t code;
    std::int32_t value;
    std::uint64_t extra;
    GuiObject* source;
};

// The background of the fixture's window.
constexpr SDL_Color testWindowColour{200, 200, 200, 255};

// The application the tests run: it draws like the demo and routes like the demo.
class TestEngine : public VezIravav {
public:
    void onFrame(AppWindow* window) override;
    void onGuiEvent(AppWindow* window, GuiEvent& event) override;

    std::vector<RecordedEvent> widgetEvents;
    std::vector<Uint32> inputWindows;                         // window of every input event routed, in order
    std::vector<Uint32> inputEventIds;                        // GuiEvent::windowId of every input event routed
    std::vector<Uint32> inputTypes;                           // SDL type of every input event routed
    std::function<void(AppWindow*, GuiEvent&)> onWidgetEvent; // extra handling after recording
    std::optional<Uint32> fixedTicks;                         // the tick windows see; SDL_GetTicks when unset
    bool closeClosedDialogs = false;                          // queue a dialog's window for closing when it ends
    int framesDrawn = 0;
    bool present = true;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() = default;
    // A window of another size than the default 400 × 300.
    EngineTest(int width, int height) : windowWidth(width), windowHeight(height) {}

    void SetUp() override;
    void TearDown() override;

    GuiWindow* root() const { return window->root.get(); }
    // The window's top-level children, in order.
    static std::vector<GuiObject*> childrenOf(const GuiWindow* window);
    SDL_Renderer* renderer() const { return window->renderer.get(); }

    // One turn of the main loop (budget 1 ms).
    void turn(int count = 1);
    // Through injectedEvents and one loop turn each, as the player's events go.
    void send(const SDL_Event& event);
    // Straight to the root window's handleEvent, as the application hands it on.
    void deliver(SDL_Event event);

    // The window's id filled into events that were built with id 0.
    SDL_Event forWindow(SDL_Event event) const;

    // Convenience: press and release at one point, through the root window.
    void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT);
    void click(SDL_Point at, Uint8 button = SDL_BUTTON_LEFT) { click(at.x, at.y, button); }

    // Draws the root window and reads one pixel (renderer coordinates).
    SDL_Color pixelAt(int x, int y);
    SDL_Color pixelAt(SDL_Point at) { return pixelAt(at.x, at.y); }
    // Reads a pixel of what was drawn last, without drawing again.
    SDL_Color readPixel(int x, int y);
    SDL_Color readPixel(SDL_Point at) { return readPixel(at.x, at.y); }
    void drawWindow();
    bool acceleratedRenderer() const;

    std::unique_ptr<TestEngine> engine;
    AppWindow* window = nullptr;
    int windowWidth = 400;
    int windowHeight = 300;
};

// Colour comparison for pixel checks, with an optional tolerance per channel.
::testing::AssertionResult colourNear(SDL_Color actual, SDL_Color expected, int tolerance = 0);
#define EXPECT_COLOUR(actual, expected) EXPECT_TRUE(colourNear((actual), (expected)))
#define EXPECT_COLOUR_NEAR(actual, expected, tol) EXPECT_TRUE(colourNear((actual), (expected), (tol)))
