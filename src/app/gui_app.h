#pragma once
// GuiApp: the one object an application on Tamsel starts with. It owns the engine, the
// script player and the player's command line, and does what every application would
// otherwise write itself: draws a window only when something changed, ends on Ctrl+C
// and SIGTERM, keeps the focus flag text fields need, routes input to the windows'
// controls (or, while a dialog is modal, to the dialog), opens the standard dialogs in
// one call and closes their windows when they end. Reactions go into callbacks: a
// control's onEvent, the menu table's entries, stateListeners, a text field's onChange.
//
//     GuiApp app(argc, argv);
//     GuiFrame& window = app.createWindow("Hello", 420, 240);
//     window.place(window.button("greet", "Greet", [] { ... }));
//     return app.run();
#include "app/gui_frame.h"
#include "core/gui_scheme.h"
#include "engine/fixed_output.h"
#include "engine/sdl_handles.h"
#include "engine/translation.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AccessibilityHooks;
class DemoPlayer;
class GuiAppEngine;
class ScriptRunner;

// Every member has its default: {.directory = "/tmp"} sets only the one named.
struct FileDialogOptions {
    std::string directory{};            // where it starts; empty: the working directory
    std::vector<std::string> filters{}; // endings such as ".png", any case; empty: every file
    std::string name{};                 // the save dialog's proposed name
    std::string title{};                // empty: "Open file" or "Save file", in the toolkit's language
};

class GuiApp {
public:
    // Takes the player's command line: --script, --speed, --timeout, --window-size,
    // --scheme, --list-controls and --help (docs/scripting.md). After --help the process ends here
    // with 0, after a wrong command line with 2, before any window opens. The toolkit's
    // fixed diagnostic lines are off while the application lives (showFixedLines). Its
    // texts (dialogs, --help, the player's messages) follow the user's locale first,
    // unless the application chose a language before (setLanguage, engine/translation.h).
    GuiApp(int argc, char** argv);
    ~GuiApp();
    GuiApp(const GuiApp&) = delete;
    GuiApp& operator=(const GuiApp&) = delete;

    // A resizable window. The first is the main window: it opens centred on the screen,
    // the later ones and the dialogs over it. Closing any window ends the application.
    // Throws std::runtime_error with SDL's message when the window cannot be made.
    GuiFrame& createWindow(const std::string& title, int width, int height);
    // The main window's root; none before the first window and after it closed.
    GuiFrame* mainFrame() const;

    // Until the application ends: a window closed, quit, Ctrl+C or SIGTERM, the script's
    // finish or --timeout; with --list-controls, after the first frame and the listing.
    // The exit code: 0; 1 when the script failed, 3 when --timeout came before its end.
    int run();
    void quit();

    // The standard dialogs in one call. Each opens modal over the main window; when it
    // ends its window closes, and done gets the outcome after the application saw the
    // dialog's GUI_EVENT_MODAL_CLOSED. A dialog that cannot open gives "cancelled" at once.
    // Nothing (std::nullopt) stands for cancelled.
    void showOpenFileDialog(std::function<void(std::optional<std::string> path)> done,
                            const FileDialogOptions& options = {});
    void showSaveFileDialog(std::function<void(std::optional<std::string> path)> done,
                            const FileDialogOptions& options = {});
    void showColourPicker(std::function<void(std::optional<SDL_Color> colour)> done,
                          SDL_Color initial = {255, 255, 255, 255});
    // Flags and results as for showMessageBox of <dialogs/gui_message_box.h>: done gets
    // GUI_RESULT_OK, _CANCEL, _YES or _NO.
    void showMessageBox(const std::string& text, const std::string& title, int flags,
                        std::function<void(int result)> done = {});
    // flags: GUI_INPUT_MULTILINE for a field of several lines.
    void showInputDialog(const std::string& prompt, const std::string& title, const std::string& text,
                         std::function<void(std::optional<std::string> text)> done, int flags = 0);

    // The default font at another size: for labels, buttons, lists and menus (SDL_ttf, in
    // points) and for text fields (FreeType, in pixels, Unicode character map). None when
    // there is no default font. Controls only borrow them: the application keeps them
    // from before the first frame that draws with them until after run returns, and lets
    // them go before the GuiApp goes (declared after it, they do).
    TtfFontPtr openFont(int points) const;
    FtFacePtr openFace(int pixels) const;
    // The look of every window: GuiScheme::classic() (the default), light(), dark(),
    // highContrast() or the application's own. At start-up or while running: every window
    // is drawn anew in the next frame. --scheme NAME chooses one of the four.
    void setScheme(const GuiScheme& scheme);

    // The toolkit's fixed lines ("BUTTON DOWN", "MENU UP", "Charmap ...") on standard
    // output (standard error with --list-controls), or off again.
    void showFixedLines(bool on);

    // Calls `call` every intervalMs milliseconds from the main loop, the first time one
    // interval from now, until it returns false: for what changes with time (a clock,
    // progress, polling). Between calls an idle application sleeps; one that fell behind
    // is called once, not once for every interval it missed.
    void every(Uint32 intervalMs, std::function<bool()> call);

    // Sees each input event before the window's controls, unless a dialog is modal; true
    // keeps it from them. For shortcuts of the application's own.
    void setInputFilter(std::function<bool(AppWindow* window, const SDL_Event& event)> filter);

    // The engine, for what this class leaves to it (injectedEvents, framesPerSecond, ...).
    VezIravav& engine() const;

private:
    FixedOutput fixedOutputBefore;
    bool followsUserLanguage; // this object chose the language, and gives the choice back
    std::unique_ptr<DemoPlayer> player;
    std::unique_ptr<ScriptRunner> runner;
    std::unique_ptr<GuiAppEngine> appEngine;
    // The bridge to the accessibility bus, where the toolkit has one; goes after the engine.
    std::unique_ptr<AccessibilityHooks> accessBridge;
};
