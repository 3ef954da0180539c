// Without the layer: the engine's own interface, as the demo uses it. The application
// subclasses VezIravav, draws each window in onFrame and takes every event in onGuiEvent:
// input for the windows' controls, the controls' widget events, the modal routing and the
// closing of a dialog's window. Controls are placed by hand.
#include <tamsel/demo_player/demo_player.h>
#include <tamsel/demo_player/script_runner.h>
#include <tamsel/tamsel.h>

#include <memory>

class Plain : public VezIravav {
public:
    GuiButton* askButton = nullptr;
    GuiLabel* answer = nullptr;

    // Every turn of the loop, for every window: tick, draw, present.
    void onFrame(AppWindow* window) override
    {
        GuiWindow* root = window->root.get();
        if (!root)
            return;
        root->tick(SDL_GetTicks());
        root->draw(window->renderer.get());
        SDL_RenderPresent(window->renderer.get());
    }

    void onGuiEvent(AppWindow* window, GuiEvent& event) override
    {
        if (event.kind == GUI_EVENT_WIDGET) {
            if (event.code == GUI_EVENT_MODAL_CLOSED) {
                // The dialog has ended; its window goes once this event has been handled.
                windowsToClose.push_back(static_cast<int>(event.windowId));
                answer->setValue(event.value == GUI_RESULT_YES ? "Yes" : "No");
            } else if (modalDialog) {
                routeModalEvent(*this, window, event); // the dialog's own buttons
            } else if (event.code == GUI_EVENT_BUTTON && event.source == askButton) {
                showMessageBox("Is it plain?", "Question", GUI_MB_YES | GUI_MB_NO, -1, -1);
            }
            return;
        }
        if (!event.sdlEvent)
            return;
        const SDL_Event& input = *event.sdlEvent;
        if (input.type == SDL_QUIT) {
            requestQuit();
            return;
        }
        // Text fields show their caret only while a window of the application has the
        // focus. A window that loses it may come after another that gained it.
        if (input.type == SDL_WINDOWEVENT && input.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            hasFocus = true;
        else if (input.type == SDL_WINDOWEVENT && input.window.event == SDL_WINDOWEVENT_FOCUS_LOST &&
                 input.window.windowID == focusWindowId)
            hasFocus = false;
        if (modalDialog)
            routeModalEvent(*this, window, event); // Return, Escape, and input for the dialog only
        else if (window->root)
            window->root->handleEvent(event);
    }
};

int main(int argc, char** argv)
{
    // The toolkit's fixed lines ("BUTTON DOWN" and the like) go to standard output unless
    // the application says otherwise; before the engine, which may print one.
    setFixedOutput(FixedOutput::Off);
    auto app = std::make_unique<Plain>();
    auto player = std::make_unique<DemoPlayer>(app.get());
    ScriptRunner runner(*app, *player);
    if (const std::optional<int> exitCode = runner.applyCommandLine(argc, argv))
        return *exitCode;

    // The dialogs open over the main window, and the script starts in it.
    mainWindow = app->createWindow("Plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 300, 120,
                                   SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE, palette::dialog);
    GuiWindow* root = mainWindow->root.get();
    app->askButton =
        root->addChild(new GuiButton(nullptr, -1, 20, 20, 120, 25, palette::face, "Ask", defaultFont, 0));
    app->askButton->name = "ask";
    app->answer = root->addChild(
        new GuiLabel(nullptr, -1, 20, 60, 260, 22, palette::white, "Not asked", defaultFont, GUI_LABEL_LEFT));
    app->answer->name = "answer";

    runner.run();
    // An attached player learns of the engine's end and keeps the outcome; one that is
    // not attached goes first.
    if (app->scriptPlayer != player.get())
        player.reset();
    app.reset();
    return runner.finish();
}
