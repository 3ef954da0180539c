#pragma once
// DemoPlayer: plays a demo script inside the running application through the same
// channels a user has: synthetic SDL events in the engine's injectedEvents, values
// through the GuiObject interface. Attached to the engine through its scriptPlayer
// field, whose hooks it implements; it draws a synthetic pointer and captions over
// every window while it plays.
#include "demo_player/demo_script.h"
#include "engine/script_hooks.h"
#include "engine/sdl_handles.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class AppWindow;
class GuiObject;
class GuiWindow;
class VezIravav;
struct GuiEvent;

class DemoPlayer : public ScriptHooks {
public:
    // TimedOut: the run's time limit came before the script's end (timeOut).
    enum State { Waiting = 0, Playing = 1, Finished = 2, Failed = 3, Interrupted = 4, TimedOut = 5 };

    // Reads the environment; not attached by itself. Player and engine may go in either
    // order: the one that goes first detaches the two.
    explicit DemoPlayer(VezIravav* engine);
    ~DemoPlayer() override;
    DemoPlayer(const DemoPlayer&) = delete;
    DemoPlayer& operator=(const DemoPlayer&) = delete;

    // The script (demo_script.h): false with errorText and scriptError set on failure.
    // Paths inside a loaded script count from its folder.
    bool loadScriptFile(const std::string& path);
    bool parseScript(const std::string& text);
    // The paths taken from the environment count from the given directory.
    void resolveEnvironmentPaths(const std::string& startDirectory);
    // The run's time limit has come: a script not yet at its end fails as TimedOut with
    // the message, the failure picture and the application's end; otherwise nothing.
    void timeOut(const std::string& message);
    bool finished() const { return playerState == Finished; }
    // Milliseconds from the start of playing to the end of a finished script.
    Uint32 playedMillis() const { return finishTicks - startTicks; }

    // The engine's hooks.
    bool isPlaying() const override { return playerState == Playing; }
    void frameStep(Uint32 ticks) override;
    bool filterInput(const SDL_Event& event) override; // real input only; true lets it through
    void observeEvent(const GuiEvent& event) override;
    void drawOverlay(AppWindow* window, SDL_Renderer* renderer) override;
    // Closes the caption font and forgets the engine.
    void engineClosing() override;
    void closeCaptionFont();

    // Trace, scene file and caption (demo_overlay.cpp).
    void traceCommand(const DemoCommand& command);
    void writeSceneLine(const std::string& title);
    void drawCaption(AppWindow* window, SDL_Renderer* renderer);
    // The caption's unit: the window's logical size over 18 and 22, the smaller.
    static int captionEm(AppWindow* window);
    // A caption's text texture of that size, in its box, at the opacity m (0 to 1).
    static void drawCaptionBox(AppWindow* window, SDL_Renderer* renderer, SDL_Texture* texture, SDL_Point size, int e,
                               double m);

    VezIravav* engine;
    std::vector<DemoCommand> commands;
    std::string errorText;
    ScriptError scriptError;     // errorText's line and message, apart
    std::string scriptDirectory; // of the loaded script; empty: paths count from the working directory
    int playerState = Waiting;
    double speedFactor = 1.0;  // waits, clicks and moves take this many times less
    double mouseSpeed = 500.0; // pixels per second of a move without a time of its own
    unsigned commandIndex = 0;
    bool running = false;
    bool traceEnabled = false;
    std::string sceneFilePath;
    std::string startGatePath;
    std::string windowIdFilePath;
    bool windowIdReported = false;
    Uint32 startTicks = 0;
    Uint32 lastTicks = 0;
    Uint32 finishTicks = 0;
    Uint32 frameCount = 0;
    double elapsed = 0;
    double duration = 0;
    Uint32 windowId = 0;
    float cursorX = 0;
    float cursorY = 0;
    SDL_FPoint moveFrom{0, 0};
    SDL_FPoint moveTo{0, 0};
    Uint32 trackedWindowId = 0;
    SDL_Point trackedWindowPos{0, 0};
    int buttonMask = 0;
    double clickFlash = 0;
    std::string caption;
    Uint32 captionStart = 0;
    TtfFontPtr captionFont;
    int captionFontSize = 0;
    std::vector<std::pair<int, std::string>> receivedCommands;

    // A picture of the window after a failed script ("GUI_DEMO_FAIL_SCREENSHOT").
    std::string failScreenshotPath;
    // When set, frame steps use this tick instead of the engine's (tests drive time).
    std::optional<Uint32> fixedTicks;

    // Picture checks write their reference pictures instead of comparing.
    bool updateImages = false;
    // The pictures written for a failure: a failed picture check's, the failure picture.
    std::vector<std::string> failurePictures;

private:
    // A control named by a script reference, with the item when the reference names one.
    struct ControlRef {
        GuiObject* object = nullptr;
        std::string item;
        bool hasItem = false;
    };
    // A picture the next draw of a window is to save.
    struct ScreenshotRequest {
        std::string path;
        Uint32 windowId = 0;
        bool pending = false;
        bool done = false;
        std::string error;
        SDL_Point pointer{0, 0}; // failure picture: where the failing command aimed
    };

    // The seconds a click ring shows after a press.
    static constexpr double clickRingSeconds = 0.35;

    void startPlaying(Uint32 ticks);
    void playStep(Uint32 ticks);
    bool sdlHoldsEvents();
    static bool swallowedWhilePlaying(const SDL_Event& event);
    void failScript(const std::string& message, int state = Failed);
    void stopScript(int state);

    // demo_commands.cpp: what each command kind does, in a table by kind.
    struct CommandHandlers;
    // pointer_commands.h: the handlers of double_click.
    struct PointerCommands;
    // composition_commands.h: the handlers of compose and compose_end.
    struct CompositionCommands;
    // scheme_command.h: the handler of scheme.
    struct SchemeCommands;
    void startCommand(const DemoCommand& command);
    bool commandComplete(const DemoCommand& command);
    void completeImmediately();

    // demo_commands_checks.cpp: pictures, items and status fields, and the picture of a
    // control a check takes when its window is drawn next, before the overlay.
    struct CheckHandlers;
    struct PictureCapture {
        std::string reference; // a control, or "window" for the whole window
        Uint32 windowId = 0;
        bool pending = false;
        SdlSurfacePtr picture;
        std::string error;
    };
    void capturePicture(AppWindow* window, SDL_Renderer* renderer);
    PictureCapture pictureCapture;

    // demo_targets.cpp
    void failNotFound(const std::string& reference);
    bool moveTarget(const std::string& name, SDL_Point& point);
    std::string unreachableReason(const SDL_Rect& rect) const;
    void aimAt(const SDL_Rect& rect);
    bool findControl(const std::string& reference, ControlRef& control);
    bool readControlValue(const std::string& reference, std::string& value);
    AppWindow* registeredWindow(Uint32 id) const;
    AppWindow* currentWindow() const;
    static SDL_Point windowPosition(AppWindow* window);
    GuiWindow* currentRoot() const;
    AppWindow* findWindowByTitle(const std::string& title) const;
    AppWindow* startWindow() const;

    // demo_synthetic_input.cpp
    void trackWindow();
    bool cursorInWindow(SDL_Point& point) const;
    void movePointer(SDL_FPoint target);
    void injectButton(int button, bool press, Uint8 clicks = 1);
    void injectKey(const std::string& spec);
    void injectWheel(int steps);
    void injectText(const std::string& text);
    void inject(const SDL_Event& event);

    // demo_overlay.cpp
    void emptySceneFile();
    bool startGateHolds() const;
    void reportWindowId();
    void requestScreenshot(ScreenshotRequest& request, const std::string& path, Uint32 window);
    void takeScreenshots(AppWindow* window, SDL_Renderer* renderer);
    void drawFailureNotice(AppWindow* window, SDL_Renderer* renderer);
    void drawClickRing(SDL_Renderer* renderer, SDL_Point p) const;
    void drawPointer(SDL_Renderer* renderer, SDL_Point p) const;
    std::string describeObject(GuiWindow* root, GuiObject* object) const;
    void releaseCaptionTexture();

    ScreenshotRequest screenshot;
    ScreenshotRequest failScreenshot;
    // Window point the current command addresses (a control's centre, a move's end).
    std::optional<SDL_Point> aim;
    // The presses a double_click has made so far.
    int doubleClickPresses = 0;
    // The rendered caption, kept while text, size and window stay the same.
    SDL_Texture* captionTexture = nullptr;
    Uint32 captionTextureWindow = 0;
    std::string captionTextureText;
    int captionTextureSize = 0;
    SDL_Point captionTextureSizePx{0, 0};
};
