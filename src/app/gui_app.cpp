// GuiApp: start-up, windows and the run. The dialogs are in gui_app_dialogs.cpp.
#include "app/gui_app.h"

#include "app/gui_app_engine.h"
#include "core/palette.h"
#include "demo_player/demo_player.h"
#include "demo_player/script_runner.h"
#include "engine/app_window.h"

#include <cstdlib>
#include <stdexcept>

GuiApp::GuiApp(int argc, char** argv) : fixedOutputBefore(fixedOutput())
{
    // Before the engine: it may print the default font's character-map error.
    setFixedOutput(FixedOutput::Off);
    appEngine = std::make_unique<GuiAppEngine>();
    // Every control reachable from the keyboard, as users of desktop toolkits expect.
    appEngine->keyboardNavigation = true;
    player = std::make_unique<DemoPlayer>(appEngine.get());
    runner = std::make_unique<ScriptRunner>(*appEngine, *player);
    if (const std::optional<int> exitCode = runner->applyCommandLine(argc, argv))
        std::exit(*exitCode);
}

GuiApp::~GuiApp()
{
    // An attached player hears from the going engine and forgets it; one that is not
    // attached would look at the engine as it goes, so it goes first.
    if (appEngine->scriptPlayer != player.get())
        player.reset();
    appEngine.reset();
    runner.reset();
    player.reset();
    setFixedOutput(fixedOutputBefore);
}

GuiFrame& GuiApp::createWindow(const std::string& title, int width, int height)
{
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    centreOnMainWindow(x, y, width, height);
    std::unique_ptr<AppWindow> window =
        newAppWindow(appEngine.get(), title, x, y, width, height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    auto* frame = new GuiFrame(window.get(), width, height, palette::dialog);
    window->root.reset(frame);
    AppWindow* registered = appEngine->registerWindow(std::move(window), title, width, height);
    if (!registered)
        throw std::runtime_error(SDL_GetError());
    if (!mainFrame())
        mainWindow = registered;
    return *frame;
}

void GuiApp::setScheme(const GuiScheme& scheme) { appEngine->setScheme(scheme); }

GuiFrame* GuiApp::mainFrame() const
{
    if (!mainWindow || mainWindow->engine != appEngine.get())
        return nullptr;
    return dynamic_cast<GuiFrame*>(mainWindow->root.get());
}

int GuiApp::run()
{
    runner->run();
    return runner->finish();
}

VezIravav& GuiApp::engine() const { return *appEngine; }

void GuiApp::quit() { appEngine->requestQuit(); }

void GuiApp::showFixedLines(bool on)
{
    if (!on)
        setFixedOutput(FixedOutput::Off);
    else
        setFixedOutput(runner->listsControls() ? FixedOutput::StandardError : FixedOutput::StandardOutput);
}

void GuiApp::setInputFilter(std::function<bool(AppWindow* window, const SDL_Event& event)> filter)
{
    appEngine->onInput = std::move(filter);
}
