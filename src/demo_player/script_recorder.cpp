// ScriptRecorder: from the events the engine routes to script lines.
//
// [SECTION] The turn
// [SECTION] Pointer: presses, releases, drags, hovering, the wheel
// [SECTION] Keys and text
// [SECTION] What is in hand, windows and the pointer's place
// [SECTION] Writing
#include "demo_player/script_recorder.h"

#include "core/gui_window.h"
#include "demo_player/demo_script.h"
#include "demo_player/move_target.h"
#include "demo_player/script_tokens.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"

#include <algorithm>
#include <cerrno>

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

bool isModifierKey(SDL_Keycode key)
{
    switch (key) {
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_MODE:
    case SDLK_CAPSLOCK:
    case SDLK_NUMLOCKCLEAR:
        return true;
    default:
        return false;
    }
}

// The key as a script names it ("ctrl+shift+a", "F7"); empty when the script language
// cannot name it so that it reads back as this key.
std::string keySpec(const SDL_Keysym& keysym)
{
    std::string name = SDL_GetKeyName(keysym.sym);
    if (name.size() == 1)
        name[0] = static_cast<char>(SDL_tolower(static_cast<unsigned char>(name[0])));
    std::string spec;
    if (keysym.mod & KMOD_CTRL)
        spec += "ctrl+";
    if (keysym.mod & KMOD_SHIFT)
        spec += "shift+";
    if (keysym.mod & KMOD_ALT)
        spec += "alt+";
    spec += name;
    SDL_Keycode key = SDLK_UNKNOWN;
    Uint16 modifiers = 0;
    if (name.empty() || !parseKeySpec(spec, key, modifiers) || key != keysym.sym)
        return {};
    return spec;
}

// The event behind the one just taken from SDL's queue is the text a key typed.
bool textInputFollows()
{
    SDL_Event next;
    return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_TEXTINPUT;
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
    for (AppWindow* window : windowList)
        if (window->engine == &engine)
            openWindows[window->id] = window->title;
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
    std::map<Uint32, std::string> now;
    for (AppWindow* window : windowList)
        if (window->engine == &engine)
            now[window->id] = window->title;
    for (const auto& [id, title] : openWindows) {
        if (now.count(id))
            continue;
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
    const bool second = pendingClick && pendingClick->button == event.button && event.clicks >= 2 &&
                        event.windowID == currentWindow && openedSinceInput.empty();
    if (!second)
        settleHand();
    enterWindow(event.windowID);
    pendingPress = Press{event.button, event.windowID, at, event.timestamp, pointerMoveAt(event.windowID, at), second};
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
        return; // pressed before the recording began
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
        hover = Hover{event.windowID, pointerMoveAt(event.windowID, at), popupState(event.windowID)};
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
// [SECTION] Keys and text

// A key that types into the focused text field is written as the text it types: its
// press does nothing there. Elsewhere, or with Ctrl or Alt, the key is written, and any
// text it typed as well.
void ScriptRecorder::key(const SDL_KeyboardEvent& event)
{
    if (isModifierKey(event.keysym.sym))
        return;
    const bool typesText = !(event.keysym.mod & (KMOD_CTRL | KMOD_ALT)) && textInputFollows();
    if (typesText && engine.activeEditor)
        return;
    const std::string spec = keySpec(event.keysym);
    std::string token;
    settleHand();
    enterWindow(event.windowID);
    if (spec.empty() || !scriptToken(spec, token)) {
        line("# Taste " + std::string(SDL_GetKeyName(event.keysym.sym)) + " nicht aufnehmbar");
        return;
    }
    // An open menu follows the pointer: what a key does there depends on where it rests.
    GuiWindow* root = rootOf(event.windowID);
    if (restingAt && restingAt->window == event.windowID && root && !root->popups.empty())
        movePointer(restingAt->move);
    command("key " + token);
}

void ScriptRecorder::text(const SDL_TextInputEvent& event)
{
    const std::string typed = event.text;
    if (pendingText && pendingText->window == event.windowID && openedSinceInput.empty() &&
        event.windowID == currentWindow) {
        pendingText->text += typed;
        return;
    }
    settleHand();
    enterWindow(event.windowID);
    pendingText = Text{event.windowID, typed};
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
    movePointer(p.move);
    command("mouse_down" + buttonSuffix(p.button));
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

// Each motion the application saw while a button was down, in one step.
void ScriptRecorder::dragTo(SDL_Point point, Uint32 ticks)
{
    waitWhileHeld(ticks);
    command("move " + pointText(point) + " 0");
    pointer = point;
    heldAt = point;
}

void ScriptRecorder::waitWhileHeld(Uint32 ticks)
{
    const Uint32 held = ticks - heldEvent;
    heldEvent = ticks;
    if (held > longPressMillis)
        command("wait " + secondsText(held));
}

GuiWindow* ScriptRecorder::rootOf(Uint32 window) const
{
    auto it = engine.windows.find(window);
    return it == engine.windows.end() ? nullptr : it->second->root.get();
}

ScriptRecorder::PointerMove ScriptRecorder::pointerMoveAt(Uint32 window, SDL_Point point) const
{
    SDL_Point centre{0, 0};
    const std::string name = moveToNameAt(rootOf(window), point, centre);
    std::string token;
    if (name.empty() || !scriptToken(name, token))
        return {{}, point};
    return {token, centre};
}

bool ScriptRecorder::PopupState::operator==(const PopupState& other) const
{
    return popups == other.popups && std::equal(rects.begin(), rects.end(), other.rects.begin(), other.rects.end(),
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
