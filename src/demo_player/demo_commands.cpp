// DemoPlayer's commands: for each kind, what it does when it starts and, for a kind that
// takes time, when it is complete. The table at the end ties them to the kinds: a new
// command is its kind, a row in the parser's table, and here its handlers and a row.
//
// [SECTION] Handlers: scenes, waiting and windows
// [SECTION] Handlers: pointer, keys and text
// [SECTION] Handlers: waiting for windows, commands and values
// [SECTION] Handlers: control values
// [SECTION] Handlers: screenshots, listing and the end
// [SECTION] Handlers: the keyboard focus
// [SECTION] The table by kind
// [SECTION] Dispatch
#include "core/gui_object.h"
#include "core/gui_window.h"
#include "demo_player/control_listing.h"
#include "demo_player/composition_commands.h"
#include "demo_player/demo_check_handlers.h"
#include "demo_player/demo_player.h"
#include "demo_player/focus_name.h"
#include "demo_player/pointer_commands.h"
#include "demo_player/printable_text.h"
#include "demo_player/relative_path.h"
#include "demo_player/scheme_command.h"
#include "engine/app_window.h"
#include "engine/translation.h"
#include "engine/vez_iravav.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace {

constexpr double shortestMoveSeconds = 0.5; // of a move without a time of its own
constexpr double longestMoveSeconds = 2.0;  // likewise

} // namespace

// A start handler completes its command at once (completeImmediately), gives it a
// duration, leaves it waiting, or fails the script. A completion handler runs in every
// frame until it answers true; p is the share of the duration gone (1 at the end, and
// when there is no duration).
struct DemoPlayer::CommandHandlers {
    using Start = void (*)(DemoPlayer& player, const DemoCommand& command);
    using Complete = bool (*)(DemoPlayer& player, const DemoCommand& command, double p);

    // -----------------------------------------------------------------------
    // [SECTION] Handlers: scenes, waiting and windows

    static void scene(DemoPlayer& player, const DemoCommand& command)
    {
        const std::string& title = command.args[0];
        SDL_Log(tr("Demo scene: %s"), printableText(title).c_str());
        if (!player.sceneFilePath.empty()) {
            player.writeSceneLine(title);
        } else {
            player.caption = title;
            player.captionStart = player.lastTicks;
        }
        player.completeImmediately();
    }

    static void wait(DemoPlayer& player, const DemoCommand& command)
    {
        double seconds = 0;
        parseTime(command.args[0], seconds);
        player.duration = seconds / player.speedFactor;
    }

    static bool waitOver(DemoPlayer&, const DemoCommand&, double p) { return p >= 1; }

    static void selectWindow(DemoPlayer& player, const DemoCommand& command)
    {
        if (AppWindow* found = player.findWindowByTitle(command.args[0])) {
            player.windowId = found->id;
            player.trackWindow();
            player.completeImmediately();
        } else {
            player.failScript(formatMessage(tr("Window %s not found"), inQuotes(command.args[0]).c_str()));
        }
    }

    // -----------------------------------------------------------------------
    // [SECTION] Handlers: pointer, keys and text

    // "move", "move_by" (from where the pointer is) and "move_to".
    static void move(DemoPlayer& player, const DemoCommand& command)
    {
        AppWindow* window = player.currentWindow();
        if (!window) {
            player.failScript(tr("no window selected"));
            return;
        }
        player.trackWindow();
        const std::vector<std::string>& args = command.args;
        SDL_Point target{0, 0};
        std::size_t timeArg = 1;
        if (command.kind == DEMO_MOVE || command.kind == DEMO_MOVE_BY) {
            parseWholeNumber(args[0], target.x);
            parseWholeNumber(args[1], target.y);
            SDL_Point from{0, 0};
            if (command.kind == DEMO_MOVE_BY && player.cursorInWindow(from))
                target = {from.x + target.x, from.y + target.y};
            player.aim = target;
            timeArg = 2;
        } else if (!player.moveTarget(args[0], target)) {
            return;
        }
        const SDL_Point pos = windowPosition(window);
        player.moveFrom = {player.cursorX, player.cursorY};
        player.moveTo = {static_cast<float>(pos.x + target.x), static_cast<float>(pos.y + target.y)};
        double seconds = 0;
        if (args.size() <= timeArg || !parseTime(args[timeArg], seconds)) {
            const double distance =
                std::hypot(player.moveTo.x - player.moveFrom.x, player.moveTo.y - player.moveFrom.y);
            seconds = std::clamp(distance / player.mouseSpeed, shortestMoveSeconds, longestMoveSeconds);
        }
        player.duration = seconds / player.speedFactor;
    }

    // Smoothstep: a slow start and a slow end.
    static bool moveStep(DemoPlayer& player, const DemoCommand&, double p)
    {
        const SDL_FPoint from = player.moveFrom;
        const SDL_FPoint to = player.moveTo;
        const double e = p < 1 ? (3 - 2 * p) * p * p : 1.0;
        player.movePointer(
            {static_cast<float>(from.x + (to.x - from.x) * e), static_cast<float>(from.y + (to.y - from.y) * e)});
        return p >= 1;
    }

    static void changeMouseSpeed(DemoPlayer& player, const DemoCommand& command)
    {
        parseTime(command.args[0], player.mouseSpeed);
        player.completeImmediately();
    }

    static void click(DemoPlayer& player, const DemoCommand& command)
    {
        player.receivedCommands.clear();
        player.injectButton(commandButton(command), true);
        player.duration = clickHoldSeconds / player.speedFactor;
    }

    static bool clickReleased(DemoPlayer& player, const DemoCommand& command, double p)
    {
        if (p < 1)
            return false;
        player.injectButton(commandButton(command), false);
        return true;
    }

    static void mouseDown(DemoPlayer& player, const DemoCommand& command)
    {
        player.receivedCommands.clear();
        player.injectButton(commandButton(command), true);
        player.completeImmediately();
    }

    static void mouseUp(DemoPlayer& player, const DemoCommand& command)
    {
        player.injectButton(commandButton(command), false);
        player.completeImmediately();
    }

    static void wheel(DemoPlayer& player, const DemoCommand& command)
    {
        SDL_Point p{0, 0};
        if (!player.cursorInWindow(p)) {
            player.failScript(tr("no window selected"));
            return;
        }
        int steps = 0;
        parseWholeNumber(command.args[0], steps);
        player.injectWheel(steps);
        player.receivedCommands.clear();
        player.completeImmediately();
    }

    static void key(DemoPlayer& player, const DemoCommand& command)
    {
        player.receivedCommands.clear();
        player.injectKey(command.args[0]);
        player.completeImmediately();
    }

    static void type(DemoPlayer& player, const DemoCommand& command)
    {
        player.injectText(command.args[0]);
        player.receivedCommands.clear();
        player.completeImmediately();
    }

    // -----------------------------------------------------------------------
    // [SECTION] Handlers: waiting for windows, commands and values

    // The time-out is the last argument; the speed factor does not shorten it.
    static void waitWithTimeOut(DemoPlayer& player, const DemoCommand& command)
    {
        parseTime(command.args.back(), player.duration);
    }

    static bool windowOpened(DemoPlayer& player, const DemoCommand& command, double p)
    {
        if (player.findWindowByTitle(command.args[0]))
            return true;
        if (p >= 1)
            player.failScript(
                formatMessage(tr("Time-out waiting for window %s to open"), inQuotes(command.args[0]).c_str()));
        return false;
    }

    static bool windowClosed(DemoPlayer& player, const DemoCommand& command, double p)
    {
        if (!player.findWindowByTitle(command.args[0]))
            return true;
        if (p >= 1)
            player.failScript(
                formatMessage(tr("Time-out waiting for window %s to close"), inQuotes(command.args[0]).c_str()));
        return false;
    }

    // With a source name, only an event of a source of that name counts.
    static bool commandSeen(DemoPlayer& player, const DemoCommand& command, double p)
    {
        int code = 0;
        parseCommandCode(command.args[0], code);
        const bool bySource = command.args.size() == 3;
        for (const auto& [seenCode, seenName] : player.receivedCommands)
            if (seenCode == code && (!bySource || seenName == command.args[1]))
                return true;
        if (p >= 1)
            player.failScript(formatMessage(tr("Time-out waiting for command %s"), command.args[0].c_str()));
        return false;
    }

    static bool valueReached(DemoPlayer& player, const DemoCommand& command, double p)
    {
        const std::vector<std::string>& args = command.args;
        std::string actual;
        if (!player.readControlValue(args[0], actual))
            return false;
        if (actual == args[1])
            return true;
        if (p >= 1)
            player.failScript(formatMessage(tr("Time-out: %s has %s instead of %s"), inQuotes(args[0]).c_str(),
                                            inQuotes(actual).c_str(), inQuotes(args[1]).c_str()));
        return false;
    }

    // -----------------------------------------------------------------------
    // [SECTION] Handlers: control values

    static void set(DemoPlayer& player, const DemoCommand& command)
    {
        const std::string& reference = command.args[0];
        const std::string& value = command.args[1];
        std::string current;
        if (!player.readControlValue(reference, current))
            return;
        ControlRef control;
        player.findControl(reference, control);
        player.receivedCommands.clear();
        const bool accepted =
            control.hasItem ? control.object->setItemValue(control.item, value) : control.object->setValue(value);
        if (accepted)
            player.completeImmediately();
        else
            player.failScript(formatMessage(tr("invalid value %s for control %s"), inQuotes(value).c_str(),
                                            inQuotes(reference).c_str()));
    }

    static void expect(DemoPlayer& player, const DemoCommand& command)
    {
        const std::string& reference = command.args[0];
        const std::string& expected = command.args[1];
        std::string actual;
        if (!player.readControlValue(reference, actual))
            return;
        if (actual != expected)
            player.failScript(formatMessage(tr("%s has %s instead of %s"), inQuotes(reference).c_str(),
                                            inQuotes(actual).c_str(), inQuotes(expected).c_str()));
        else
            player.completeImmediately();
    }

    // -----------------------------------------------------------------------
    // [SECTION] Handlers: screenshots, listing and the end

    // The picture is taken when the window is drawn next.
    static void startScreenshot(DemoPlayer& player, const DemoCommand& command)
    {
        if (!player.currentWindow()) {
            player.failScript(tr("no window selected"));
            return;
        }
        player.requestScreenshot(player.screenshot, resolvePath(command.args[0], player.scriptDirectory),
                                 player.windowId);
    }

    static bool screenshotSaved(DemoPlayer& player, const DemoCommand&, double)
    {
        ScreenshotRequest& request = player.screenshot;
        if (request.done) {
            request.done = false;
            if (!request.error.empty()) {
                player.failScript(request.error);
                return false;
            }
            return true;
        }
        if (!player.currentWindow())
            player.failScript(tr("no window selected"));
        return false;
    }

    static void listWindowControls(DemoPlayer& player, const DemoCommand&)
    {
        if (!player.currentWindow()) {
            player.failScript(tr("no window selected"));
            return;
        }
        std::fputs(listControls(player.currentWindow()).c_str(), stdout);
        std::fflush(stdout);
        player.completeImmediately();
    }

    static void finish(DemoPlayer& player, const DemoCommand&)
    {
        player.stopScript(Finished);
        player.engine->quitRequested = true;
    }

    // -----------------------------------------------------------------------
    // [SECTION] Handlers: the keyboard focus

    static void expectFocus(DemoPlayer& player, const DemoCommand& command)
    {
        GuiWindow* root = player.currentRoot();
        if (!root) {
            player.failScript(tr("no window selected"));
            return;
        }
        const std::string actual = focusName(root);
        if (actual != command.args[0])
            player.failScript(formatMessage(tr("Focus on %s instead of %s"), inQuotes(actual).c_str(),
                                            inQuotes(command.args[0]).c_str()));
        else
            player.completeImmediately();
    }

    static bool focusReached(DemoPlayer& player, const DemoCommand& command, double p)
    {
        GuiWindow* root = player.currentRoot();
        if (!root) {
            player.failScript(tr("no window selected"));
            return false;
        }
        const std::string actual = focusName(root);
        if (actual == command.args[0])
            return true;
        if (p >= 1)
            player.failScript(formatMessage(tr("Time-out: focus on %s instead of %s"), inQuotes(actual).c_str(),
                                            inQuotes(command.args[0]).c_str()));
        return false;
    }

    // -----------------------------------------------------------------------
    // [SECTION] The table by kind

    struct Row {
        int kind;
        Start start;
        Complete complete; // none: complete when started
    };

    static constexpr Row table[] = {
        {DEMO_SCENE, scene, nullptr},
        {DEMO_WAIT, wait, waitOver},
        {DEMO_WINDOW, selectWindow, nullptr},
        {DEMO_MOVE, move, moveStep},
        {DEMO_MOVE_TO, move, moveStep},
        {DEMO_MOUSE_SPEED, changeMouseSpeed, nullptr},
        {DEMO_CLICK, click, clickReleased},
        {DEMO_MOUSE_DOWN, mouseDown, nullptr},
        {DEMO_MOUSE_UP, mouseUp, nullptr},
        {DEMO_WHEEL, wheel, nullptr},
        {DEMO_KEY, key, nullptr},
        {DEMO_TYPE, type, nullptr},
        {DEMO_WAIT_WINDOW, waitWithTimeOut, windowOpened},
        {DEMO_WAIT_WINDOW_CLOSED, waitWithTimeOut, windowClosed},
        {DEMO_WAIT_COMMAND, waitWithTimeOut, commandSeen},
        {DEMO_SET, set, nullptr},
        {DEMO_EXPECT, expect, nullptr},
        {DEMO_WAIT_VALUE, waitWithTimeOut, valueReached},
        {DEMO_FINISH, finish, nullptr},
        {DEMO_SCREENSHOT, startScreenshot, screenshotSaved},
        {DEMO_LIST_CONTROLS, listWindowControls, nullptr},
        // Checks of a control's picture, of the items of a list and of a status bar's fields.
        {DEMO_EXPECT_IMAGE, CheckHandlers::expectImage, CheckHandlers::imageCompared},
        {DEMO_EXPECT_COUNT, CheckHandlers::expectCount, nullptr},
        {DEMO_EXPECT_ITEM, CheckHandlers::expectItem, nullptr},
        {DEMO_EXPECT_FIELD, CheckHandlers::expectField, nullptr},
        {DEMO_MOVE_BY, move, moveStep},
        // Pointer commands beyond the first set.
        {DEMO_DOUBLE_CLICK, PointerCommands::doubleClick, PointerCommands::doubleClickStep},
        {DEMO_EXPECT_FOCUS, expectFocus, nullptr},
        {DEMO_WAIT_FOCUS, waitWithTimeOut, focusReached},
        {DEMO_COMPOSE, CompositionCommands::compose, nullptr},
        {DEMO_COMPOSE_END, CompositionCommands::composeEnd, nullptr},
        {DEMO_SCHEME, SchemeCommands::chooseScheme, nullptr},
    };

    static constexpr bool inKindOrder()
    {
        for (int kind = 0; kind < static_cast<int>(std::size(table)); ++kind)
            if (table[kind].kind != kind)
                return false;
        return true;
    }

    // None for a kind outside the table.
    static const Row* row(int kind)
    {
        static_assert(std::size(table) == DEMO_COMMAND_COUNT, "one row per command kind");
        static_assert(inKindOrder(), "the rows in the order of the kinds");
        return kind >= 0 && kind < DEMO_COMMAND_COUNT ? &table[kind] : nullptr;
    }
};

// ---------------------------------------------------------------------------
// [SECTION] Dispatch

void DemoPlayer::completeImmediately()
{
    ++commandIndex;
    running = false;
}

void DemoPlayer::startCommand(const DemoCommand& command)
{
    if (traceEnabled)
        traceCommand(command);
    duration = 0;
    aim.reset();
    if (const CommandHandlers::Row* row = CommandHandlers::row(command.kind))
        row->start(*this, command);
    else
        completeImmediately();
}

bool DemoPlayer::commandComplete(const DemoCommand& command)
{
    const double p = duration <= 0 ? 1.0 : elapsed / duration;
    const CommandHandlers::Row* row = CommandHandlers::row(command.kind);
    return !row || !row->complete || row->complete(*this, command, p);
}
