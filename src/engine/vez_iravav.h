#pragma once
// VezIravav: the application's base class. It starts the libraries, owns the
// application windows, runs the paced main loop and routes every SDL event to the
// window it belongs to. The application supplies onFrame and onGuiEvent.
#include "core/gui_scheme.h"
#include "engine/default_font.h"
#include "engine/renderer_choice.h"
#include "engine/wake_ups.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class AccessibilityHooks;
class AppWindow;
class FallbackFonts;
class GuiWindow;
class IEditable;
class ScriptHooks;
struct GuiEvent;

class VezIravav {
public:
    // The engine's exception; code 0: SDL_ttf could not be started.
    struct Error {
        int code;
    };

    VezIravav();
    virtual ~VezIravav() = 0;

    virtual void onFrame(AppWindow* window) = 0;
    virtual void onGuiEvent(AppWindow* window, GuiEvent& event) = 0;
    virtual void run();

    // The two halves of run, for callers that drive the loop themselves (tests):
    // startLoop does the set-up, loopTurn one turn; it returns false once the loop ended.
    void startLoop();
    bool loopTurn();

    void requestQuit() { quitRequested = true; }
    bool parseCommandLine(int& argc, char** argv);
    void applyStartupWindowMode();
    void toggleFullscreen();
    bool handleFullscreenKey(const SDL_Event& event);
    bool pumpEvent(SDL_Event& event);
    bool needsRedraw() const;

    // Applications that draw on demand really idle: a turn with nothing to draw sleeps
    // until an event comes or the earliest time asked for here, at most idleWakeLimit ms.
    // Time-driven controls ask in their tick (caret blink, tooltip delay, auto-repeat),
    // each turn anew. Only where the video driver can wait for events; elsewhere the
    // loop keeps its pace.
    void wakeAt(Uint32 ticks) { wakeUps.ask(ticks); }
    WakeUps wakeUps;
    struct TurnPause {
        Uint32 ms;
        bool untilEvent; // an event ends it early
    };
    // The pause after a turn that began at turnStart and ends at now.
    TurnPause turnPause(Uint32 turnStart, Uint32 now) const;
    static constexpr Uint32 idleWakeLimit = 100;
    bool idleWaitsForEvents = false; // set by startLoop from the video driver

    // Application windows (app_window.cpp).
    AppWindow* registerWindow(std::unique_ptr<AppWindow> window, const std::string& title, int width, int height);
    AppWindow* createWindow(const std::string& title, int x, int y, int width, int height, Uint32 flags,
                            SDL_Color background);
    AppWindow* createDialogWindow(const std::string& title, int x, int y, int width, int height, Uint32 flags,
                                  SDL_Color background);
    bool destroyWindow(Uint32 id);
    void flushWindowsToClose();

    // Modal protocol: the dialog becomes the one window that takes input.
    void openModal(GuiWindow* dialog);

    // Where an input method opens its candidate window: beside the caret of the control
    // that takes typed text. The area is in the window's drawing coordinates; SDL gets
    // it in the window's own, which differ while the drawing is scaled.
    void showTextInputAt(AppWindow* window, const SDL_Rect& area);
    // What SDL was given last.
    SDL_Rect textInputRect{0, 0, 0, 0};

    bool quitRequested = false;
    bool quitting = false;
    bool hasFocus = false;
    Uint32 focusWindowId = 0;
    IEditable* savedEditor = nullptr;
    std::unordered_map<Uint32, std::unique_ptr<AppWindow>> windows;
    std::vector<int> windowsToClose;
    std::deque<SDL_Event> injectedEvents;
    ScriptHooks* scriptPlayer = nullptr; // attached by the application; not owned
    AccessibilityHooks* accessibility = nullptr; // attached by the application; not owned
    // An event of this type only ends the loop's wait (another thread may push it: SDL's
    // queue is safe for that); the loop drops it.
    Uint32 wakeEventType = 0;
    GuiWindow* modalDialog = nullptr;
    IEditable* activeEditor = nullptr;
    int framesPerSecond = 60;
    bool redrawOnDemand = false;
    int startupWidth = 0;
    int startupHeight = 0;
    bool startupFullscreen = false;
    bool startupModeApplied = false;
    SDL_Keycode fullscreenKey = SDLK_F11;
    // Keyboard mode: Tab moves the focus through a window's controls, the focused one
    // shows it, and buttons, lists, trees, sliders and the rest answer keys of their own.
    // Off, the controls react to keys only where their classes always did.
    bool keyboardNavigation = false;

    // The look every window of the engine draws with: the classic one unless the
    // application chose another. Choosing one, at start-up or while running, draws every
    // window anew in the next frame.
    const GuiScheme& scheme() const { return currentScheme; }
    void setScheme(const GuiScheme& scheme);
    // Counts the choices, for what keeps drawings of its own (the HTML view's bands).
    unsigned schemeSerial() const { return schemeChoices; }

    // Makes every window's renderer (app_window.cpp).
    RendererChoice rendererChoice;

private:
    void routeEvent(SDL_Event& event);
    Uint32 frameBudget = 16;
    // The default font's bytes, read at start-up; every default font and face is opened
    // from them, and they outlive them all.
    DefaultFontBytes fontBytes;
    // For the characters the default font lacks; opened as they are needed.
    std::unique_ptr<FallbackFonts> fallbackFonts;
    GuiScheme currentScheme = GuiScheme::classic();
    unsigned schemeChoices = 0;
};

// Window size option: "fullscreen" or WIDTHxHEIGHT with sides from 1 to 8192.
bool parseWindowSize(const std::string& text, int& width, int& height, bool& fullscreen);

void requestRedraw();
TTF_Font* openDefaultFont(int pointSize);
void setDefaultFontData(const void* data, std::size_t size);

extern TTF_Font* defaultFont;
extern FT_Face defaultFace;
extern FT_Library freetypeLibrary;
extern AppWindow* mainWindow;
extern std::vector<AppWindow*> windowList;
extern Uint32 loopStartTicks;
extern bool redrawRequested;
extern bool redrawThisFrame;
