// DemoPlayer: the executor. Trace, scene file, start gate and overlay are in
// demo_overlay.cpp.
//
// [SECTION] Construction and script
// [SECTION] Frame step
// [SECTION] Starting commands
// [SECTION] Completion of timed commands
// [SECTION] Targets of move_to
// [SECTION] Pointer, buttons, keys and text
// [SECTION] Controls and windows
// [SECTION] Engine hooks: input filter and widget events
// [SECTION] Failing and stopping
#include "demo_player/demo_player.h"

#include "core/gui_event.h"
#include "core/gui_menu.h"
#include "core/gui_window.h"
#include "core/rounding.h"
#include "demo_player/control_listing.h"
#include "demo_player/printable_text.h"
#include "demo_player/relative_path.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// An unset variable gives a null pointer, which must not reach the std::string constructor. It
// becomes an empty path, the same as a variable set to nothing, and the player takes an empty
// scene or failure screenshot path as that output being off.
std::string environmentPath(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

std::string lineError(int line, const std::string& message) { return "Zeile " + std::to_string(line) + ": " + message; }

// Integer division rounds an odd size down: x 10 with width 5 gives 12.
SDL_Point centreOf(const SDL_Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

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
    std::error_code ignored;
    // Binary mode hands the text to the parser with its line ends unchanged.
    std::ifstream in(path, std::ios::binary);
    // A directory opens like a file and reads as empty: that is no script.
    if (!in || std::filesystem::is_directory(path, ignored)) {
        // Commands of an earlier script are dropped too, so a failed load leaves nothing to play.
        commands.clear();
        errorText = "Drehbuch nicht lesbar: " + path;
        scriptError = {0, errorText, {}};
        return false;
    }
    // Kept because screenshot paths in the script are resolved against the script's own directory,
    // not the working directory. Made absolute, it holds even if the working directory changes
    // later.
    scriptDirectory = std::filesystem::absolute(path, ignored).parent_path().string();
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    // A script that has already finished, failed or been interrupted keeps its result; a late
    // time-out must not overwrite it.
    if (playerState != Waiting && playerState != Playing)
        return;
    std::string where;
    // While a command runs, commandIndex still points at it, so the message names the command that
    // hung. Past the end there is none to name.
    if (commandIndex < commands.size())
        where = " bei " + demoCommandText(commands[commandIndex]);
    failScript(message + where, TimedOut);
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

// While running is true, commands[commandIndex] has been started and is asked each frame whether
// it is complete; while it is false, that index is the next command to start. One call can finish
// a command and go through several more.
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
        // Only a script with no command left and nothing waiting to be routed may finish here;
        // otherwise the frame is skipped.
        if (!running && commandIndex >= commands.size() && engine->injectedEvents.empty())
            stopScript(Finished);
        return;
    }
    trackWindow();
    // A long frame counts as at most 50 ms, so a 300 ms hitch slows a move down instead of making
    // it jump. The unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0
    // to 0x10 is 32 ms.
    const double dt = std::min(0.05, static_cast<Uint32>(ticks - lastTicks) / 1000.0);
    lastTicks = ticks;
    ++frameCount;
    clickFlash = std::max(0.0, clickFlash - dt);
    // Time is added before the loop, and a new command starts again at zero, so the frame that
    // starts a command adds nothing to it.
    if (running)
        elapsed += dt;

    // Commands that complete at once run one after another until one takes time.
    for (;;) {
        if (running) {
            // A command that fails here stops the script, and the index must then stay on it.
            if (!commandComplete(commands[commandIndex]) || playerState != Playing)
                return;
            running = false;
            ++commandIndex;
        }
        // The next command starts only once every event of the previous ones was routed.
        if (!engine->injectedEvents.empty())
            return;
        // Running off the end stops the player but leaves the application open, unlike the finish
        // command, which also asks the engine to quit.
        if (commandIndex >= commands.size()) {
            stopScript(Finished);
            return;
        }
        running = true;
        elapsed = 0;
        startCommand(commands[commandIndex]);
        // The start itself may have failed or finished the script. If not, the loop goes round at
        // once, so a command with zero duration can complete in the same frame.
        if (playerState != Playing)
            return;
    }
}

// ---------------------------------------------------------------------------
// [SECTION] Starting commands

void DemoPlayer::completeImmediately()
{
    // For commands with nothing to wait for. Clearing running makes the loop in playStep skip
    // commandComplete and go to the next command, once any events just injected have been routed.
    ++commandIndex;
    running = false;
}

// Either completes the command at once, fails or stops the script, or leaves it running for
// commandComplete to judge by duration and elapsed.
void DemoPlayer::startCommand(const DemoCommand& command)
{
    if (traceEnabled)
        traceCommand(command);
    duration = 0;
    // A failure screenshot marks the aim, so a target left from an earlier command would point at
    // the wrong place.
    aim.reset();
    // Arguments are read by index below and most parse results are not checked, so a command must
    // arrive with the arguments its kind needs.
    const std::vector<std::string>& args = command.args;
    int button = SDL_BUTTON_LEFT;
    double seconds = 0;
    switch (command.kind) {
    case DEMO_SCENE:
        SDL_Log("Demo-Szene: %s", printableText(args[0]).c_str());
        // The scene goes either to the file or to the on-screen caption, not to both.
        if (!sceneFilePath.empty()) {
            writeSceneLine(args[0]);
        } else {
            caption = args[0];
            captionStart = lastTicks;
        }
        completeImmediately();
        return;
    case DEMO_WAIT:
        parseTime(args[0], seconds);
        // A speed factor of 2 turns a wait of 3 seconds into 1.5.
        duration = seconds / speedFactor;
        return;
    case DEMO_WINDOW:
        if (AppWindow* found = findWindowByTitle(args[0])) {
            windowId = found->id;
            // Takes the new window's position as the baseline. As the id differs from the tracked
            // one, the pointer is not shifted and keeps its place on the desktop.
            trackWindow();
            completeImmediately();
        } else {
            failScript("Fenster " + inQuotes(args[0]) + " nicht gefunden");
        }
        return;
    case DEMO_MOVE:
    case DEMO_MOVE_TO:
        startMove(command);
        return;
    case DEMO_MOUSE_SPEED:
        parseTime(args[0], mouseSpeed);
        completeImmediately();
        return;
    case DEMO_CLICK:
        parseMouseButton(args, button);
        // Cleared before the press, so a later wait for a command is met by what this click causes
        // and not by something older. The same holds for the other input commands that clear it.
        receivedCommands.clear();
        injectButton(button, true);
        // The button stays down this long; commandComplete injects the release when the time is
        // up.
        duration = 0.12 / speedFactor;
        return;
    case DEMO_MOUSE_DOWN:
        parseMouseButton(args, button);
        receivedCommands.clear();
        injectButton(button, true);
        completeImmediately();
        return;
    case DEMO_MOUSE_UP:
        parseMouseButton(args, button);
        // The received commands are kept here, so that one posted since the press, for example
        // during a drag, still counts for a following wait.
        injectButton(button, false);
        completeImmediately();
        return;
    case DEMO_WHEEL: {
        SDL_Point p;
        if (!cursorInWindow(p)) {
            failScript("kein Fenster ausgewählt");
            return;
        }
        int steps = 0;
        parseWholeNumber(args[0], steps);
        injectWheel(steps);
        // Injected events are only queued at this point, so clearing after the injection loses
        // none of their commands.
        receivedCommands.clear();
        completeImmediately();
        return;
    }
    case DEMO_KEY:
        receivedCommands.clear();
        injectKey(args[0]);
        completeImmediately();
        return;
    case DEMO_TYPE:
        injectText(args[0]);
        receivedCommands.clear();
        completeImmediately();
        return;
    case DEMO_WAIT_WINDOW:
    case DEMO_WAIT_WINDOW_CLOSED:
    case DEMO_WAIT_COMMAND:
    case DEMO_WAIT_VALUE:
        // Time-outs are not shortened by the speed factor.
        parseTime(args.back(), duration);
        return;
    case DEMO_SET:
        startSet(command);
        return;
    case DEMO_EXPECT:
        startExpect(command);
        return;
    case DEMO_FINISH:
        // Commands after this one are not run. The button releases that stopping injects are
        // queued before the quit is requested.
        stopScript(Finished);
        engine->quitRequested = true;
        return;
    case DEMO_SCREENSHOT:
        if (!currentWindow()) {
            failScript("kein Fenster ausgewählt");
            return;
        }
        // The command stays running until the request reports itself done; commandComplete picks
        // up the result.
        requestScreenshot(screenshot, resolvePath(args[0], scriptDirectory), windowId);
        return;
    case DEMO_LIST_CONTROLS:
        if (!currentWindow()) {
            failScript("kein Fenster ausgewählt");
            return;
        }
        std::fputs(listControls(currentWindow()).c_str(), stdout);
        std::fflush(stdout);
        completeImmediately();
        return;
    default:
        completeImmediately();
        return;
    }
}

// Sets up the start, end and duration of the glide. The pointer itself moves in commandComplete,
// frame by frame.
void DemoPlayer::startMove(const DemoCommand& command)
{
    AppWindow* window = currentWindow();
    if (!window) {
        failScript("kein Fenster ausgewählt");
        return;
    }
    // Corrects the pointer for a window that has moved, before its position becomes the start of
    // the move.
    trackWindow();
    const std::vector<std::string>& args = command.args;
    SDL_Point target{0, 0};
    std::size_t timeArg = 1;
    if (command.kind == DEMO_MOVE) {
        parseWholeNumber(args[0], target.x);
        parseWholeNumber(args[1], target.y);
        aim = target;
        timeArg = 2;
    } else if (!moveTarget(args[0], target)) {
        return;
    }
    const SDL_Point pos = windowPosition(window);
    moveFrom = {cursorX, cursorY};
    moveTo = {static_cast<float>(pos.x + target.x), static_cast<float>(pos.y + target.y)};
    double seconds = 0;
    // The time is optional. The size test comes first because the argument may not be there to
    // read.
    if (args.size() <= timeArg || !parseTime(args[timeArg], seconds)) {
        const double distance = std::hypot(moveTo.x - moveFrom.x, moveTo.y - moveFrom.y);
        // With a mouse speed of 800, a distance of 1200 takes 1.5 seconds. The limits keep short
        // hops visible and long ways from dragging; the speed factor is applied after them and can
        // go below 0.5.
        seconds = std::clamp(distance / mouseSpeed, 0.5, 2.0);
    }
    duration = seconds / speedFactor;
}

void DemoPlayer::startSet(const DemoCommand& command)
{
    const std::string& reference = command.args[0];
    const std::string& value = command.args[1];
    std::string current;
    // Read only as a check: a missing control or one without a value fails here with its own
    // message. The value itself is not used.
    if (!readControlValue(reference, current))
        return;
    ControlRef control;
    findControl(reference, control);
    // Must come before the set, so that commands the control posts while its value changes are
    // kept for a following wait.
    receivedCommands.clear();
    const bool accepted =
        control.hasItem ? control.object->setItemValue(control.item, value) : control.object->setValue(value);
    if (accepted)
        completeImmediately();
    else
        failScript("ungültiger Wert " + inQuotes(value) + " für Control " + inQuotes(reference));
}

// Compares once, as exact text, and does not wait; waiting for a value is a command of its own.
void DemoPlayer::startExpect(const DemoCommand& command)
{
    const std::string& reference = command.args[0];
    const std::string& expected = command.args[1];
    std::string actual;
    if (!readControlValue(reference, actual))
        return;
    if (actual != expected)
        failScript(inQuotes(reference) + " hat " + inQuotes(actual) + " statt " + inQuotes(expected));
    else
        completeImmediately();
}

// ---------------------------------------------------------------------------
// [SECTION] Completion of timed commands

bool DemoPlayer::commandComplete(const DemoCommand& command)
{
    // Zero duration counts as fully elapsed, which also avoids the division by zero.
    const double p = duration <= 0 ? 1.0 : elapsed / duration;
    const std::vector<std::string>& args = command.args;
    switch (command.kind) {
    case DEMO_WAIT:
        return p >= 1;
    case DEMO_MOVE:
    case DEMO_MOVE_TO: {
        // Eases in and out: a quarter of the time covers about 16 % of the way, half the time
        // covers half. From p = 1 on the factor is exactly 1, so the pointer ends on the target
        // however far the last frame overshoots.
        const double e = p < 1 ? (3 - 2 * p) * p * p : 1.0;
        movePointer({static_cast<float>(moveFrom.x + (moveTo.x - moveFrom.x) * e),
                     static_cast<float>(moveFrom.y + (moveTo.y - moveFrom.y) * e)});
        return p >= 1;
    }
    case DEMO_CLICK: {
        if (p < 1)
            return false;
        int button = SDL_BUTTON_LEFT;
        parseMouseButton(args, button);
        injectButton(button, false);
        return true;
    }
    case DEMO_WAIT_WINDOW:
        // The condition is tested before the time-out, here and in the other waits, so a window
        // that appears in the last frame still counts and a time-out of zero still checks once.
        if (findWindowByTitle(args[0]))
            return true;
        if (p >= 1)
            failScript("Zeitüberschreitung bei Öffnen von Fenster " + inQuotes(args[0]));
        return false;
    case DEMO_WAIT_WINDOW_CLOSED:
        if (!findWindowByTitle(args[0]))
            return true;
        if (p >= 1)
            failScript("Zeitüberschreitung bei Schließen von Fenster " + inQuotes(args[0]));
        return false;
    case DEMO_WAIT_COMMAND:
        if (waitCommandSeen(command))
            return true;
        if (p >= 1)
            failScript("Zeitüberschreitung beim Warten auf Kommando " + args[0]);
        return false;
    case DEMO_WAIT_VALUE: {
        std::string actual;
        // A control that is missing or has no value fails the script at once instead of waiting
        // for it to appear.
        if (!readControlValue(args[0], actual))
            return false;
        if (actual == args[1])
            return true;
        if (p >= 1)
            failScript("Zeitüberschreitung: " + inQuotes(args[0]) + " hat " + inQuotes(actual) + " statt " +
                       inQuotes(args[1]));
        return false;
    }
    case DEMO_SCREENSHOT:
        if (screenshot.done) {
            // The flag is reset so that the next screenshot command does not take this result for
            // its own.
            screenshot.done = false;
            if (!screenshot.error.empty()) {
                failScript(screenshot.error);
                return false;
            }
            return true;
        }
        // There is no time-out here, so a window that closes before its picture is taken has to
        // end the wait.
        if (!currentWindow())
            failScript("kein Fenster ausgewählt");
        return false;
    default:
        return true;
    }
}

bool DemoPlayer::waitCommandSeen(const DemoCommand& command) const
{
    int code = 0;
    parseCommandCode(command.args[0], code);
    // Three arguments are code, source name and time-out; two are code and time-out, and then any
    // source will do.
    const bool bySource = command.args.size() == 3;
    for (const auto& [seenCode, seenName] : receivedCommands)
        if (seenCode == code && (!bySource || seenName == command.args[1]))
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// [SECTION] Targets of move_to

bool DemoPlayer::moveTarget(const std::string& name, SDL_Point& point)
{
    GuiWindow* root = currentRoot();
    if (!root) {
        failScript("kein Fenster ausgewählt");
        return false;
    }
    SDL_Rect rect{0, 0, 0, 0};
    // Controls win over items of the same name; items are searched only when no control matches.
    GuiObject* target = root->findByName(name);
    if (target) {
        rect = target->rect();
    } else if (!root->findItem(name, target, rect) || !target) {
        failScript("Control " + inQuotes(name) + " nicht gefunden");
        return false;
    }
    // Set before the test below, so the failure screenshot marks the place that could not be
    // reached.
    aimAt(rect);
    if (!reachablePoint(target, rect, point)) {
        failScript("Control " + inQuotes(name) + " nicht erreichbar" + unreachableReason(rect));
        return false;
    }
    return true;
}

// Finds the point where a click really lands on the target: the centre of the part left visible by
// all its ancestors. The rectangle is a copy, so clipping does not change the caller's.
bool DemoPlayer::reachablePoint(GuiObject* target, SDL_Rect rect, SDL_Point& point) const
{
    GuiWindow* root = currentRoot();
    GuiObject* top = target;
    for (GuiObject* ancestor = target->parent; ancestor; ancestor = ancestor->parent) {
        const SDL_Rect bounds = ancestor->rect();
        // A control from x 350 to 450 in a parent that ends at 400 is cut to 350 to 400, so the
        // point tested is at 375 and not at 400.
        if (!SDL_IntersectRect(&rect, &bounds, &rect))
            return false;
        top = ancestor;
    }
    // The parent chain must end at the current root; a control outside that tree gets no events
    // from this window.
    if (rect.w <= 0 || rect.h <= 0 || top != root)
        return false;
    const SDL_Point centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    // Walks up from whatever is hit, so a child lying on the target counts as the target, while
    // something else covering it does not.
    for (GuiObject* hit = root->hitTest(centre.x, centre.y); hit; hit = hit->parent) {
        if (hit == target) {
            point = centre;
            return true;
        }
    }
    return false;
}

std::string DemoPlayer::unreachableReason(const SDL_Rect& rect) const
{
    GuiWindow* root = currentRoot();
    // Uses the centre of the unclipped rectangle, the same point that aim holds.
    const int cx = rect.x + rect.w / 2;
    const int cy = rect.y + rect.h / 2;
    std::string reason = " (Mitte " + std::to_string(cx) + "," + std::to_string(cy) + " ";
    GuiObject* hit = root ? root->hitTest(cx, cy) : nullptr;
    if (hit)
        reason += "trifft " + describeObject(root, hit) + ")";
    else
        reason += "liegt außerhalb des Fensters)";
    return reason;
}

// ---------------------------------------------------------------------------
// [SECTION] Pointer, buttons, keys and text

void DemoPlayer::trackWindow()
{
    AppWindow* window = currentWindow();
    if (!window) {
        trackedWindowId = 0;
        return;
    }
    const SDL_Point pos = windowPosition(window);
    // Only a move of the window already tracked counts. Comparing positions of two different
    // windows would throw the pointer off by their distance.
    if (window->id == trackedWindowId && (pos.x != trackedWindowPos.x || pos.y != trackedWindowPos.y)) {
        const float dx = static_cast<float>(pos.x - trackedWindowPos.x);
        const float dy = static_cast<float>(pos.y - trackedWindowPos.y);
        cursorX += dx;
        cursorY += dy;
        // Both ends of a move in progress shift as well: if the window goes 30 pixels right, the
        // glide still ends on the same control.
        moveFrom.x += dx;
        moveFrom.y += dy;
        moveTo.x += dx;
        moveTo.y += dy;
    }
    trackedWindowId = window->id;
    trackedWindowPos = pos;
}

bool DemoPlayer::cursorInWindow(SDL_Point& point) const
{
    AppWindow* window = currentWindow();
    if (!window)
        return false;
    const SDL_Point pos = windowPosition(window);
    point = {roundHalfAway(cursorX) - pos.x, roundHalfAway(cursorY) - pos.y};
    return true;
}

void DemoPlayer::inject(const SDL_Event& event)
{
    SDL_Event stamped = event;
    // Injected events carry the player's clock, which may be the fixed one.
    stamped.common.timestamp = lastTicks;
    engine->injectedEvents.push_back(stamped);
}

void DemoPlayer::movePointer(SDL_FPoint target)
{
    SDL_Point before{0, 0};
    const bool hadBefore = cursorInWindow(before);
    cursorX = target.x;
    cursorY = target.y;
    SDL_Point after{0, 0};
    // Only whole window pixels give an event. Going from 100.2 to 100.4 moves the stored position
    // but injects nothing, so slow moves do not lose their fractions.
    if (!hadBefore || !cursorInWindow(after) || (after.x == before.x && after.y == before.y))
        return;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = windowId;
    e.motion.which = 0;
    e.motion.state = static_cast<Uint32>(buttonMask);
    e.motion.x = after.x;
    e.motion.y = after.y;
    e.motion.xrel = after.x - before.x;
    e.motion.yrel = after.y - before.y;
    inject(e);
}

void DemoPlayer::injectButton(int button, bool press)
{
    SDL_Point p{0, 0};
    if (!cursorInWindow(p))
        return;
    SDL_Event e{};
    e.type = press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = windowId;
    e.button.which = 0;
    e.button.button = static_cast<Uint8>(button);
    e.button.state = press ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = p.x;
    e.button.y = p.y;
    inject(e);
    // Same layout as SDL's button state: left is 1, middle 2, right 4. The mask therefore goes
    // into motion events unchanged, and drags look like real ones.
    const int bit = 1 << (button - 1);
    if (press) {
        buttonMask |= bit;
        clickFlash = 0.35;
    } else {
        buttonMask &= ~bit;
    }
}

void DemoPlayer::injectKey(const std::string& spec)
{
    SDL_Keycode key = SDLK_UNKNOWN;
    Uint16 modifiers = KMOD_NONE;
    parseKeySpec(spec, key, modifiers);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = windowId;
    e.key.state = SDL_PRESSED;
    e.key.repeat = 0;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    // Modifiers travel in the event alone; no separate events for Ctrl or Shift are injected.
    e.key.keysym.mod = modifiers;
    inject(e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    inject(e);
}

void DemoPlayer::injectWheel(int steps)
{
    SDL_Point p{0, 0};
    cursorInWindow(p);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = windowId;
    e.wheel.which = 0;
    e.wheel.x = 0;
    e.wheel.y = steps;
    e.wheel.preciseY = static_cast<float>(steps);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = p.x;
    e.wheel.mouseY = p.y;
    inject(e);
}

void DemoPlayer::injectText(const std::string& text)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = windowId;
    // The event has a fixed text buffer; the copy is cut to its size and always terminated.
    SDL_strlcpy(e.text.text, text.c_str(), sizeof e.text.text);
    inject(e);
}

// ---------------------------------------------------------------------------
// [SECTION] Controls and windows

SDL_Point DemoPlayer::windowPosition(AppWindow* window)
{
    SDL_Point p{0, 0};
    SDL_GetWindowPosition(window->sdlWindow.get(), &p.x, &p.y);
    return p;
}

void DemoPlayer::aimAt(const SDL_Rect& rect) { aim = centreOf(rect); }

AppWindow* DemoPlayer::registeredWindow(Uint32 id) const
{
    // Windows are looked up by id on each use instead of being held by pointer, so one that has
    // closed simply gives null. Id 0 means no window is selected.
    if (!engine || id == 0)
        return nullptr;
    auto it = engine->windows.find(id);
    return it == engine->windows.end() ? nullptr : it->second.get();
}

AppWindow* DemoPlayer::currentWindow() const { return registeredWindow(windowId); }

GuiWindow* DemoPlayer::currentRoot() const
{
    AppWindow* window = currentWindow();
    return window ? window->root.get() : nullptr;
}

// Creation order, so that of two windows with one title the older one is found.
AppWindow* DemoPlayer::findWindowByTitle(const std::string& title) const
{
    for (AppWindow* window : windowList)
        if (window->engine == engine && window->title == title)
            return window;
    return nullptr;
}

AppWindow* DemoPlayer::startWindow() const
{
    if (!engine)
        return nullptr;
    // The main window counts only while the engine still lists it under its id; otherwise the
    // window with the focus is taken.
    if (mainWindow && registeredWindow(mainWindow->id) == mainWindow)
        return mainWindow;
    return registeredWindow(engine->focusWindowId);
}

// Fails the script itself when nothing matches, so callers just return. It also aims at the
// control for a failure screenshot.
bool DemoPlayer::findControl(const std::string& reference, ControlRef& control)
{
    GuiWindow* root = currentRoot();
    if (!root) {
        failScript("kein Fenster ausgewählt");
        return false;
    }
    // The whole reference is tried first, so a control with a dot in its own name is found before
    // the name is split.
    if (GuiObject* whole = root->findByName(reference)) {
        control = {whole, {}, false};
        aimAt(whole->rect());
        return true;
    }
    const std::size_t dot = reference.find('.');
    if (dot != std::string::npos) {
        if (GuiObject* owner = root->findByName(reference.substr(0, dot))) {
            // Split at the first dot: "liste.a.b" means item "a.b" of control "liste". Whether the
            // item exists is left to the later read or write of its value.
            control = {owner, reference.substr(dot + 1), true};
            aimAt(owner->rect());
            return true;
        }
    }
    failScript("Control " + inQuotes(reference) + " nicht gefunden");
    return false;
}

bool DemoPlayer::readControlValue(const std::string& reference, std::string& value)
{
    ControlRef control;
    if (!findControl(reference, control))
        return false;
    const bool has =
        control.hasItem ? control.object->getItemValue(control.item, value) : control.object->getValue(value);
    if (!has)
        failScript("Control " + inQuotes(reference) + " hat keinen Wert");
    return has;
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
    // True lets the event through, false swallows it. Outside of playing, the user's input is left
    // alone.
    if (playerState != Playing)
        return true;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_MOUSEBUTTONDOWN:
        SDL_Log("Demo durch Benutzereingabe unterbrochen");
        // The key or click that interrupts the script is passed on as well, after any button held
        // by the script has been queued for release.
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
    // The index still points at the failing command, since it moves on only after success.
    const int line = commandIndex < commands.size() ? commands[commandIndex].line : 0;
    errorText = lineError(line, message);
    scriptError = {line, message, {}};
    SDL_Log("Demo-Fehler in %s", printableText(errorText).c_str());
    if (!failScreenshotPath.empty()) {
        // Id 0 asks for the picture without a window when the selected one is gone.
        requestScreenshot(failScreenshot, failScreenshotPath, currentWindow() ? windowId : 0);
        SDL_Point pointer{0, 0};
        // The intended target says more than the pointer, which may not have reached it yet.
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
