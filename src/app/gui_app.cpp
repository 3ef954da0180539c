// GuiApp: start-up, windows and the run. The dialogs are in gui_app_dialogs.cpp.
#include "app/gui_app.h"

#include "app/gui_app_engine.h"
#include "core/palette.h"
#include "demo_player/demo_player.h"
#include "demo_player/script_runner.h"
#include "engine/accessibility_hooks.h"
#include "engine/app_window.h"
#include "engine/default_font.h"

#include <cstdlib>
#include <stdexcept>

#if TAMSEL_ACCESSIBILITY
#include "access/access_bridge.h"
#endif

GuiApp::GuiApp(int argc, char** argv)
    : fixedOutputBefore(fixedOutput()), followsUserLanguage(languageSource() == LanguageSource::Default)
{
    // Before anything is printed: --help, a wrong option, the font's error.
    if (followsUserLanguage)
        followUserLanguage();
    // Before the engine: it may print the default font's character-map error.
    setFixedOutput(FixedOutput::Off);
    appEngine = std::make_unique<GuiAppEngine>();
    // Every control reachable from the keyboard, as users of desktop toolkits expect.
    appEngine->keyboardNavigation = true;
    player = std::make_unique<DemoPlayer>(appEngine.get());
    runner = std::make_unique<ScriptRunner>(*appEngine, *player);
    if (const std::optional<int> exitCode = runner->applyCommandLine(argc, argv))
        std::exit(*exitCode);
#if TAMSEL_ACCESSIBILITY
    accessBridge = std::make_unique<AccessBridge>(*appEngine, programName(argc > 0 ? argv[0] : nullptr));
#endif
}

GuiApp::~GuiApp()
{
    // An attached player hears from the going engine and forgets it; one that is not
    // attached would look at the engine as it goes, so it goes first.
    if (appEngine->scriptPlayer != player.get())
        player.reset();
    appEngine.reset();
    accessBridge.reset();
    runner.reset();
    player.reset();
    setFixedOutput(fixedOutputBefore);
    if (followsUserLanguage)
        resetLanguage();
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

TtfFontPtr GuiApp::openFont(int points) const { return TtfFontPtr(openDefaultFont(points)); }

// From the bytes the engine keeps, as its own face: a face opened from the file would
// read it for as long as it lives.
FtFacePtr GuiApp::openFace(int pixels) const
{
    const MemoryFont font = defaultFontData();
    FT_Face face = nullptr;
    if (!font.data || !freetypeLibrary ||
        FT_New_Memory_Face(freetypeLibrary, static_cast<const FT_Byte*>(font.data), static_cast<FT_Long>(font.size), 0,
                           &face) != 0)
        return nullptr;
    FtFacePtr owned(face);
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0 || FT_Set_Pixel_Sizes(face, 0, pixels) != 0)
        return nullptr;
    return owned;
}

void GuiApp::showFixedLines(bool on)
{
    if (!on)
        setFixedOutput(FixedOutput::Off);
    else
        setFixedOutput(runner->listsControls() ? FixedOutput::StandardError : FixedOutput::StandardOutput);
}

void GuiApp::every(Uint32 intervalMs, std::function<bool()> call) { appEngine->every(intervalMs, std::move(call)); }

void GuiApp::setInputFilter(std::function<bool(AppWindow* window, const SDL_Event& event)> filter)
{
    appEngine->onInput = std::move(filter);
}
