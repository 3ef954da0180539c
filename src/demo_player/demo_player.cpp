// DemoPlayer: construction and the script, the frame step, the engine's hooks, and
// failing and stopping. What each command does is in demo_commands.cpp, what commands
// address in demo_targets.cpp, the synthetic input in demo_synthetic_input.cpp, trace,
// scene file, start gate and overlay in demo_overlay.cpp.
//
// [SECTION] Construction and script
// [SECTION] Frame step
// [SECTION] Engine hooks: input filter and widget events
// [SECTION] Failing and stopping
#include "demo_player/demo_player.h"

#include "core/gui_event.h"
#include "core/gui_menu.h"
#include "demo_player/printable_text.h"
#include "demo_player/relative_path.h"
#include "engine/app_window.h"
#include "engine/translation.h"
#include "engine/vez_iravav.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The most time one frame step counts, so that a stalled frame does not make a move
// or a wait jump ahead.
constexpr double maxFrameSeconds = 0.05;

// An unset variable gives a null pointer, which must not reach the std::string constructor. It
// becomes an empty path, the same as a variable set to nothing, and the player takes an empty
// scene or failure screenshot path as that output being off.
std::string environmentPath(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::string lineError(int line, const std::string& message)
{
    return formatMessage(tr("Line %d: %s"), line, message.c_str());
}

} // namespace

// ---------------------------------------------------------------------------
// [SECTION] Construction and script

DemoPlayer::DemoPlayer(VezIravav* engine)
    : engine(engine),
      traceEnabled(std::getenv("GUI_DEMO_TRACE") != nullptr),
      sceneFilePath(environmentPath("GUI_DEMO_SCENES")),
      startGatePath(environmentPath("GUI_DEMO_START_GATE")),
      windowIdFilePath(environmentPath("GUI_DEMO_WINDOW_ID_FILE")),
      failScreenshotPath(environmentPath("GUI_DEMO_FAIL_SCREENSHOT"))
{
}

// The engine closes the caption font before SDL_ttf goes; a font still open after
// that cannot be closed any more.
DemoPlayer::~DemoPlayer()
{
    // The engine may already have been handed another player, or have said goodbye through
    // engineClosing, so its pointer is cleared only if it still names this one.
    if (engine && engine->scriptPlayer == this)
        engine->scriptPlayer = nullptr;
    captionTexture = nullptr;
    // Giving up ownership leaves the font unclosed on purpose. With SDL_ttf still running, the
    // member closes it in the normal way.
    if (!TTF_WasInit())
        static_cast<void>(captionFont.release());
}

// Must run while SDL_ttf is still up, since it closes the font. With the engine pointer cleared,
// window lookups find nothing and the destructor leaves the engine alone.
void DemoPlayer::engineClosing()
{
    closeCaptionFont();
    engine = nullptr;
}

bool DemoPlayer::loadScriptFile(const std::string& path)
{
    const auto refuse = [this](const std::string& message) {
        commands.clear();
        errorText = message;
        scriptError = {0, errorText, {}};
        return false;
    };
    std::error_code ignored;
    std::ifstream in(path, std::ios::binary);
    // A directory opens like a file and reads as empty: that is no script.
    if (!in || std::filesystem::is_directory(path, ignored))
        return refuse(formatMessage(tr("Script not readable: %s"), path.c_str()));
    scriptDirectory = std::filesystem::absolute(path, ignored).parent_path().string();
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // No text holds a NUL byte: a binary file is named as such rather than parsed.
    if (text.find('\0') != std::string::npos)
        return refuse(formatMessage(tr("Script is not a text file: %s"), path.c_str()));
    // Editors that save UTF-8 with a byte-order mark put it before the first command.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.erase(0, byteOrderMark.size());
    return parseScript(text);
}

bool DemoPlayer::parseScript(const std::string& text)
{
    // The leading :: picks the free parser; without it the name would mean this method and the
    // call would not fit.
    const bool parsed = ::parseScript(text, commands, scriptError);
    errorText = parsed ? std::string() : lineError(scriptError.line, scriptError.message);
    return parsed;
}

void DemoPlayer::resolveEnvironmentPaths(const std::string& startDirectory)
{
    // The list holds pointers so that the members themselves are rewritten, not copies.
    for (std::string* path : {&sceneFilePath, &startGatePath, &windowIdFilePath, &failScreenshotPath})
        *path = resolvePath(*path, startDirectory);
}

void DemoPlayer::timeOut(const std::string& message)
{
    if (playerState != Waiting && playerState != Playing)
        return;
    if (commandIndex >= commands.size()) {
        failScript(message, TimedOut);
        return;
    }
    // TRANSLATORS: the time limit's message, and the command that was playing.
    failScript(
        formatMessage(trIn("time limit", "%s at %s"), message.c_str(), demoCommandText(commands[commandIndex]).c_str()),
        TimedOut);
}

// ---------------------------------------------------------------------------
// [SECTION] Frame step

void DemoPlayer::frameStep(Uint32 ticks)
{
    // A fixed clock, if set, replaces the caller's ticks for everything below, including the time
    // stamps of injected events.
    const Uint32 now = fixedTicks ? *fixedTicks : ticks;
    if (playerState == Waiting) {
        // Runs on every waiting frame, before the gate is checked, so the id can be reported while
        // the gate still holds the script back.
        reportWindowId();
        if (startGateHolds())
            return;
        startPlaying(now);
    }
    if (playerState == Playing)
        playStep(now);
}

// Runs once, on the change from Waiting to Playing. Without a start window the script still plays,
// but commands that need a window fail until one is selected.
void DemoPlayer::startPlaying(Uint32 ticks)
{
    playerState = Playing;
    startTicks = lastTicks = ticks;
    emptySceneFile();
    if (AppWindow* start = startWindow()) {
        windowId = start->id;
        const SDL_Point pos = windowPosition(start);
        int w = 0, h = 0;
        SDL_GetWindowSize(start->sdlWindow.get(), &w, &h);
        // The pointer is kept in desktop coordinates and made relative to the window only when an
        // event is built. A window at 100,50 with size 800x600 puts it at 500,350.
        cursorX = static_cast<float>(pos.x + w * 0.5);
        cursorY = static_cast<float>(pos.y + h * 0.5);
    }
    SDL_ShowCursor(SDL_DISABLE);
}

void DemoPlayer::playStep(Uint32 ticks)
{
    // Real events wait behind injected ones, so the player stands still while SDL holds
    // any: otherwise a focus change it read long ago would reach the window after the
    // script has moved on (and close a menu the script has just opened). Its clock
    // stands still too, so a move or a time-out does not jump ahead. Playing counts from
    // the frame its first command starts in (so a first scene is at 0). A script at its
    // end injects nothing more and finishes all the same.
    if (!running && commandIndex == 0)
        startTicks = ticks;
    if (sdlHoldsEvents()) {
        lastTicks = ticks;
        if (!running && commandIndex >= commands.size() && engine->injectedEvents.empty())
            stopScript(Finished);
        return;
    }
    trackWindow();
    const double dt = std::min(maxFrameSeconds, static_cast<Uint32>(ticks - lastTicks) / 1000.0);
    lastTicks = ticks;
    ++frameCount;
    clickFlash = std::max(0.0, clickFlash - dt);
    if (running)
        elapsed += dt;

    // Commands that complete at once run one after another until one takes time.
    for (;;) {
        if (running) {
            if (!commandComplete(commands[commandIndex]) || playerState != Playing)
                return;
            running = false;
            ++commandIndex;
        }
        // The next command starts only once every event of the previous ones was routed.
        if (!engine->injectedEvents.empty())
            return;
        if (commandIndex >= commands.size()) {
            stopScript(Finished);
            return;
        }
        running = true;
        elapsed = 0;
        startCommand(commands[commandIndex]);
        if (playerState != Playing)
            return;
    }
}

// ---------------------------------------------------------------------------
// [SECTION] Engine hooks: input filter and widget events

// Events the input filter swallows do not count: the user's pointer must not hold
// the script up. The poll sentinel is SDL's own marker, no event.
bool DemoPlayer::sdlHoldsEvents()
{
    SDL_PumpEvents();
    SDL_Event pending[32];
    const int count =
        SDL_PeepEvents(pending, static_cast<int>(std::size(pending)), SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    // A full buffer may hide further events, so it counts as held without a closer look. A failed
    // peek returns a negative count and reads as no events.
    if (count >= static_cast<int>(std::size(pending)))
        return true;
    for (int i = 0; i < count; ++i)
        if (pending[i].type != SDL_POLLSENTINEL && !swallowedWhilePlaying(pending[i]))
            return true;
    return false;
}

bool DemoPlayer::swallowedWhilePlaying(const SDL_Event& event)
{
    // Shared by the filter and sdlHoldsEvents, which must agree: an event swallowed by one but
    // counted by the other would stall the script for no reason.
    return event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEWHEEL;
}

bool DemoPlayer::filterInput(const SDL_Event& event)
{
    if (playerState != Playing)
        return true;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_MOUSEBUTTONDOWN:
        SDL_Log("%s", tr("Demo interrupted by user input"));
        stopScript(Interrupted);
        return true;
    default:
        return !swallowedWhilePlaying(event);
    }
}

void DemoPlayer::observeEvent(const GuiEvent& event)
{
    if (playerState != Playing)
        return;
    std::string name = event.source ? event.source->name : std::string();
    // Menu commands are named by their entry, not by the menu that posts them.
    if (auto* menu = dynamic_cast<const GuiMenu*>(event.source))
        if (const GuiMenuItem* item = menu->itemById(event.value))
            name = item->name;
    // Collected for waitCommandSeen. The list grows until an input or set command clears it, so a
    // wait can also be met by a command that came before it started.
    receivedCommands.emplace_back(event.code, std::move(name));
}

// ---------------------------------------------------------------------------
// [SECTION] Failing and stopping

void DemoPlayer::failScript(const std::string& message, int state)
{
    const int line = commandIndex < commands.size() ? commands[commandIndex].line : 0;
    errorText = lineError(line, message);
    scriptError = {line, message, {}};
    SDL_Log(tr("Demo failure in %s"), printableText(errorText).c_str());
    if (!failScreenshotPath.empty()) {
        requestScreenshot(failScreenshot, failScreenshotPath, currentWindow() ? windowId : 0);
        SDL_Point pointer{0, 0};
        if (aim)
            failScreenshot.pointer = *aim;
        else if (cursorInWindow(pointer))
            failScreenshot.pointer = pointer;
    }
    stopScript(state);
    engine->quitRequested = true;
}

void DemoPlayer::stopScript(int state)
{
    // Releases what the script still holds, so the application is not left in the middle of a
    // drag. injectButton clears each bit as it goes.
    for (int button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_RIGHT; ++button)
        if (buttonMask & (1 << (button - 1)))
            injectButton(button, false);
    caption.clear();
    playerState = state;
    // Only a script that ran to its end gets a finish time; failed and interrupted ones do not.
    if (state == Finished)
        finishTicks = lastTicks;
    closeCaptionFont();
    SDL_ShowCursor(SDL_ENABLE);
}
