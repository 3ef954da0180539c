// hello: a text field, a list, a button and a label; the button greets the name in the
// field with the greeting chosen in the list.
// Started with --script FILE, the player drives it and its exit code tells the result.
#include <tamsel/demo_player/demo_player.h>
#include <tamsel/demo_player/script_runner.h>
#include <tamsel/tamsel.h>

class Hello : public VezIravav {
public:
    // Drawn only when something changed: an idle window costs next to nothing. The
    // caret's blinking and a tooltip's delay ask for their frames by themselves, and the
    // loop sleeps until then.
    void onFrame(AppWindow* window) override
    {
        window->root->tick(SDL_GetTicks());
        if (!needsRedraw() || !window->root->frameDue(window->renderer.get()))
            return;
        window->root->draw(window->renderer.get());
        SDL_RenderPresent(window->renderer.get());
    }

    // The button's event writes the label; input goes to the window's controls. Closing
    // the window needs nothing here: the engine ends the application by itself.
    void onGuiEvent(AppWindow* window, GuiEvent& event) override
    {
        std::string name, greeting;
        if (event.kind == GUI_EVENT_WIDGET) {
            if (event.source == button && field->getValue(name) && greetings->getValue(greeting))
                label->setValue(greeting + ", " + name + "!");
            return;
        }
        const SDL_Event& sdl = *event.sdlEvent;
        // Ctrl+C and SIGTERM arrive as SDL_QUIT, which the engine hands to the focused window.
        if (sdl.type == SDL_QUIT)
            requestQuit();
        // The text field shows its caret only while the application has the keyboard focus.
        if (sdl.type == SDL_WINDOWEVENT &&
            (sdl.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || sdl.window.event == SDL_WINDOWEVENT_FOCUS_LOST))
            hasFocus = sdl.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        window->root->handleEvent(event);
    }

    GuiTextCtrl* field = nullptr;
    GuiListCtrl* greetings = nullptr;
    GuiButton* button = nullptr;
    GuiLabel* label = nullptr;
};

// Adds a control to the window under the name scripts use for it.
template <typename Control>
Control* add(GuiWindow* root, const char* name, Control* control)
{
    control->name = name;
    root->addChild(control);
    return control;
}

int main(int argc, char** argv)
{
    // Starts SDL and finds the default font, from whatever folder the program is started.
    Hello app;
    DemoPlayer player(&app);
    ScriptRunner runner(app, player);
    if (const std::optional<int> exitCode = runner.applyCommandLine(argc, argv))
        return *exitCode; // 0 after --help; 2: a wrong option or a script that cannot be read
    mainWindow = app.createWindow("Hello", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 420, 240, SDL_WINDOW_SHOWN,
                                  palette::dialog);
    GuiWindow* root = mainWindow->root.get();
    app.field = add(root, "name", new GuiTextCtrl(nullptr, -1, 20, 20, 250, 24, palette::white, defaultFace, 0));
    app.button =
        add(root, "greet", new GuiButton(nullptr, 1, 290, 20, 110, 25, palette::face, "Greet", defaultFont, 0));
    app.label = add(root, "greeting", new GuiLabel(nullptr, -1, 20, 60, 380, 24, palette::white, "", defaultFont, 0));
    app.greetings =
        add(root, "greetings", new GuiListCtrl(nullptr, -1, 20, 100, 380, 120, palette::white, defaultFont));
    for (const char* greeting : {"Hello", "Good morning", "Welcome"})
        app.greetings->addItem(0, greeting);
    app.greetings->setSelection(0);
    root->setFocus(app.field);
    app.redrawOnDemand = true;
    // Until the window is closed, Ctrl+C, SIGTERM, the script's "finish" or --timeout.
    runner.run();
    // 1 after a failed script, 3 when --timeout came first; the outcome is on standard error.
    return runner.finish();
}
