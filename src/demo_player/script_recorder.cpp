// ScriptRecorder: from the events the engine routes to script lines; keys and text are
// in script_recorder_keys.cpp.
//
// [SECTION] The turn
// [SECTION] Pointer: presses, releases, drags, hovering, the wheel
// [SECTION] What is in hand, windows and the pointer's place
// [SECTION] Writing
#include "demo_player/script_recorder.h"

#include "core/gui_window.h"
#include "demo_player/move_target.h"
#include "demo_player/script_tokens.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace {

// One text-input event carries at most this many bytes, and so does a "type" line.
constexpr std::size_t typeBytes = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;

// The button's name in a command, with the blank before it; empty for the left one.
std::string buttonSuffix(int button)
{
    switch (button) {
    case SDL_BUTTON_MIDDLE:
        return " middle";
    case SDL_BUTTON_RIGHT:
        return " right";
    default:
        return {};
    }
}

bool scriptButton(int button) { return button >= SDL_BUTTON_LEFT && button <= SDL_BUTTON_RIGHT; }

int buttonBit(int button) { return 1 << (button - 1); }

bool samePoint(SDL_Point a, SDL_Point b) { return a.x == b.x && a.y == b.y; }

bool near(SDL_Point a, SDL_Point b, int slop) { return std::abs(a.x - b.x) <= slop && std::abs(a.y - b.y) <= slop; }

// How far the second press of a double click may land from the first.
constexpr int doubleClickSlop = 4;

std::string pointText(SDL_Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// Milliseconds as seconds in the C locale, without trailing zeros: 1250 gives "1.25".
std::string secondsText(Uint32 millis)
{
    std::string text = std::to_string(millis / 1000);
    const Uint32 rest = millis % 1000;
    if (rest == 0)
        return text;
    std::string fraction = std::to_string(1000 + rest).substr(1);
    while (fraction.back() == '0')
        fraction.pop_back();
    return text + "." + fraction;
}

} // namespace

ScriptRecorder::ScriptRecorder(VezIravav& engine, std::ostream& out) : engine(engine), out(out) {}

// ---------------------------------------------------------------------------
// [SECTION] The turn

bool ScriptRecorder::turn()
{
    if (!started)
        start();
    hover.reset();
    // Once the application quits, input goes nowhere, and so it is not written.
    if (!engine.quitting && engine.injectedEvents.empty())
        takeInput();
    const bool going = engine.loopTurn();
    settle();
    if (!going)
        finish();
    return going;
}

// The engine polls SDL itself when nothing is injected, and that poll must find nothing
// the recorder has not seen. A poll reads new input only once it has met a poll
// sentinel at the end of the last one, so the recorder polls until it has an event or
// has read all there is, and then leaves a sentinel for the engine's poll to meet.
void ScriptRecorder::takeInput()
{
    SDL_Event event;
    if (engine.pumpEvent(event) || engine.pumpEvent(event)) {
        take(event);
        engine.injectedEvents.push_front(event);
        return;
    }
    SDL_Event sentinel{};
    sentinel.type = SDL_POLLSENTINEL;
    SDL_PeepEvents(&sentinel, 1, SDL_ADDEVENT, 0, 0);
}

void ScriptRecorder::start()
{
    started = true;
    openWindows = windowTitles();
}

// Before the event is routed: the application is as the person saw it.
void ScriptRecorder::take(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        press(event.button);
        break;
    case SDL_MOUSEBUTTONUP:
        release(event.button);
        break;
    case SDL_MOUSEMOTION:
        motion(event.motion);
        break;
    case SDL_MOUSEWHEEL:
        wheel(event.wheel);
        break;
    case SDL_KEYDOWN:
        key(event.key);
        break;
    case SDL_TEXTINPUT:
        text(event.text);
        break;
    default:
        break;
    }
}

// After the turn: windows that came and went, and what a motion opened or closed.
void ScriptRecorder::settle()
{
    std::map<Uint32, std::string> now = windowTitles();
    for (const auto& [id, title] : openWindows) {
        if (now.count(id))
            continue;
        if (pendingPress && pendingPress->window == id)
            pressWithoutRelease();
        settleHand();
        std::string token;
        if (scriptToken(title, token))
            command("wait_window_closed " + token + " " + std::to_string(windowWaitSeconds));
        std::erase(openedSinceInput, id);
        if (id == currentWindow)
            pointer.reset();
    }
    for (const auto& [id, title] : now)
        if (!openWindows.count(id))
            openedSinceInput.push_back(id);
    openWindows = std::move(now);

    if (hover && openWindows.count(hover->window) && !(popupState(hover->window) == hover->before)) {
        settleHand();
        enterWindow(hover->window);
        movePointer(hover->move);
    }
}

// ---------------------------------------------------------------------------
// [SECTION] Pointer: presses, releases, drags, hovering, the wheel

void ScriptRecorder::press(const SDL_MouseButtonEvent& event)
{
    if (!scriptButton(event.button))
        return;
    const SDL_Point at{event.x, event.y};
    // A chord: the button held first is held for good, the new one goes down at once.
    if (heldButtons || pendingPress) {
        settleHand();
        enterWindow(event.windowID);
        command("mouse_down" + buttonSuffix(event.button));
        heldButtons |= buttonBit(event.button);
        heldEvent = event.timestamp;
        return;
    }
    const PointerMove move = pointerMoveAt(event.windowID, at);
    // SDL counts a press near the last one as its second even on another control, and a
    // person's second press of a double click lands a pixel or two off.
    const bool second =
        pendingClick && pendingClick->button == event.button && event.clicks >= 2 && event.windowID == currentWindow &&
        openedSinceInput.empty() && pointer &&
        (move.name.empty() ? near(move.point, *pointer, doubleClickSlop) : samePoint(move.point, *pointer));
    if (!second)
        settleHand();
    enterWindow(event.windowID);
    pendingPress = Press{event.button, event.windowID, at, event.timestamp, move, second};
}

void ScriptRecorder::release(const SDL_MouseButtonEvent& event)
{
    if (!scriptButton(event.button))
        return;
    const SDL_Point at{event.x, event.y};
    if (pendingPress && pendingPress->button == event.button) {
        const Press p = *pendingPress;
        const bool click = samePoint(at, p.at) && event.timestamp - p.since <= longPressMillis;
        if (click && p.second) {
            pendingPress.reset();
            pendingClick.reset();
            command("double_click" + buttonSuffix(p.button));
            return;
        }
        if (click) {
            pendingPress.reset();
            movePointer(p.move);
            pendingClick = Click{p.button};
            return;
        }
        holdPress(); // and released below: a drag's last step, or a long press's wait
    }
    if (!(heldButtons & buttonBit(event.button)))
        return; // pressed before the recording began, or written whole as it closed its window
    if (!samePoint(at, heldAt))
        dragTo(at, event.timestamp);
    waitWhileHeld(event.timestamp);
    command("mouse_up" + buttonSuffix(event.button));
    heldButtons &= ~buttonBit(event.button);
}

void ScriptRecorder::motion(const SDL_MouseMotionEvent& event)
{
    const SDL_Point at{event.x, event.y};
    if (pendingPress && !samePoint(at, pendingPress->at))
        holdPress();
    if (heldButtons) {
        if (event.windowID == currentWindow && !samePoint(at, heldAt))
            dragTo(at, event.timestamp);
        return;
    }
    if (!pendingPress) {
        hover = Hover{event.windowID, at, pointerMoveAt(event.windowID, at), popupState(event.windowID)};
        restingAt = hover;
    }
}

void ScriptRecorder::wheel(const SDL_MouseWheelEvent& event)
{
    if (event.y == 0) // sideways only: the script language turns the wheel one way
        return;
    const SDL_Point at{event.mouseX, event.mouseY};
    settleHand();
    enterWindow(event.windowID);
    if (!heldButtons)
        movePointer(pointerMoveAt(event.windowID, at));
    else if (!samePoint(at, heldAt))
        dragTo(at, event.timestamp);
    command("wheel " + std::to_string(event.y));
}

// ---------------------------------------------------------------------------
// [SECTION] What is in hand, windows and the pointer's place

void ScriptRecorder::settleHand()
{
    if (pendingClick) {
        const Click click = *pendingClick;
        pendingClick.reset();
        command("click" + buttonSuffix(click.button));
    }
    if (pendingPress)
        holdPress();
    if (pendingText) {
        const Text typed = *pendingText;
        pendingText.reset();
        for (const std::string& token : scriptTextTokens(typed.text, typeBytes))
            command("type " + token);
    }
}

// A press whose release never reached the application, as it closed the press's window
// (a double click that chose a file) or ended the application, is a whole click: the
// release of the player's click goes nowhere either.
void ScriptRecorder::pressWithoutRelease()
{
    const Press p = *pendingPress;
    pendingPress.reset();
    if (p.second) {
        pendingClick.reset();
        command("double_click" + buttonSuffix(p.button));
        return;
    }
    settleHand();
    movePointer(p.move);
    command("click" + buttonSuffix(p.button));
}

// The press in hand goes down for good: a drag, a long press, or more input meanwhile.
void ScriptRecorder::holdPress()
{
    if (!pendingPress)
        return;
    const Press p = *pendingPress;
    pendingPress.reset();
    if (pendingClick) { // the first click of what was not a double click after all
        pendingClick.reset();
        command("click" + buttonSuffix(p.button));
    }
    // A name that stands for a click only gives way to the press's point.
    movePointer(p.move.aim == PressAim::clickName ? PointerMove{{}, p.at} : p.move);
    command("mouse_down" + buttonSuffix(p.button));
    dragByDistance = p.move.aim == PressAim::handle;
    heldButtons |= buttonBit(p.button);
    heldAt = p.at;
    heldEvent = p.since;
}

void ScriptRecorder::enterWindow(Uint32 window)
{
    if (openedSinceInput.empty() && window == currentWindow)
        return;
    settleHand();
    const std::vector<Uint32> opened = std::move(openedSinceInput);
    openedSinceInput.clear();
    for (Uint32 id : opened) {
        const std::string token = windowToken(id);
        if (!token.empty())
            command("wait_window " + token + " " + std::to_string(windowWaitSeconds));
    }
    if (window == currentWindow)
        return;
    const std::string token = windowToken(window);
    if (token.empty())
        return;
    command("window " + token);
    currentWindow = window;
    pointer.reset();
}

void ScriptRecorder::movePointer(const PointerMove& move)
{
    if (pointer && samePoint(*pointer, move.point))
        return;
    command(move.name.empty() ? "move " + pointText(move.point) : "move_to " + move.name);
    pointer = move.point;
}

// Each motion the application saw while a button was down, in one step: to the point, or
// from a handle taken at its centre by the distance the person's pointer went.
void ScriptRecorder::dragTo(SDL_Point point, Uint32 ticks)
{
    waitWhileHeld(ticks);
    if (dragByDistance && pointer) {
        const SDL_Point by{point.x - heldAt.x, point.y - heldAt.y};
        command("move_by " + pointText(by) + " 0");
        pointer = SDL_Point{pointer->x + by.x, pointer->y + by.y};
    } else {
        command("move " + pointText(point) + " 0");
        pointer = point;
    }
    heldAt = point;
}

void ScriptRecorder::waitWhileHeld(Uint32 ticks)
{
    const Uint32 held = ticks - heldEvent;
    heldEvent = ticks;
    if (held > longPressMillis)
        command("wait " + secondsText(held));
}

std::map<Uint32, std::string> ScriptRecorder::windowTitles() const
{
    std::map<Uint32, std::string> titles;
    for (AppWindow* window : windowList)
        if (window->engine == &engine)
            titles[window->id] = window->title;
    return titles;
}

GuiWindow* ScriptRecorder::rootOf(Uint32 window) const
{
    auto it = engine.windows.find(window);
    return it == engine.windows.end() ? nullptr : it->second->root.get();
}

ScriptRecorder::PointerMove ScriptRecorder::pointerMoveAt(Uint32 window, SDL_Point point) const
{
    const PressTarget target = pressTargetAt(rootOf(window), point);
    std::string token;
    if (target.aim == PressAim::point || !scriptToken(target.name, token))
        return {{}, point};
    return {token, target.centre, target.aim};
}

bool ScriptRecorder::PopupState::operator==(const PopupState& other) const
{
    return popups == other.popups &&
           std::equal(rects.begin(), rects.end(), other.rects.begin(), other.rects.end(),
                      [](const SDL_Rect& a, const SDL_Rect& b) { return SDL_RectEquals(&a, &b); });
}

ScriptRecorder::PopupState ScriptRecorder::popupState(Uint32 window) const
{
    PopupState state;
    if (GuiWindow* root = rootOf(window))
        for (GuiObject* popup : root->popups) {
            state.popups.push_back(popup);
            state.rects.push_back(popup->rect());
        }
    return state;
}

// Empty for a window that is gone or whose title no token holds.
std::string ScriptRecorder::windowToken(Uint32 window) const
{
    auto it = engine.windows.find(window);
    std::string token;
    if (it == engine.windows.end() || !scriptToken(it->second->title, token))
        return {};
    return token;
}

// ---------------------------------------------------------------------------
// [SECTION] Writing

void ScriptRecorder::writeComments(const std::vector<std::string>& lines)
{
    for (const std::string& text : lines)
        line("# " + text);
}

void ScriptRecorder::finish()
{
    if (finished)
        return;
    finished = true;
    if (pendingPress)
        pressWithoutRelease();
    settleHand();
    command("finish");
}

void ScriptRecorder::command(const std::string& text)
{
    line(text);
    if (writable)
        ++commands;
}

void ScriptRecorder::line(const std::string& text)
{
    if (!writable)
        return;
    errno = 0;
    out << text << '\n';
    out.flush();
    writable = static_cast<bool>(out);
    if (!writable)
        failure = errno;
}
