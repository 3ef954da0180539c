#include "monkey_input.h"

#include "monkey_checks.h"

#include "core/gui_window.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

enum Action {
    PointerMotion,
    ClickPoint,
    ClickControl,
    ClickItem,
    ClickQuitItem,
    Drag,
    LonePress,
    LoneRelease,
    DoubleClick,
    RandomKey,
    DialogKey,
    ValidText,
    InvalidText,
    ClearField,
    Wheel,
    ResizeWindow,
    Focus,
    OtherWindowEvent,
    CloseDialog,
    LateEvent,
    NavigationKey, // keyboard mode only
    actionCount
};

// Relative frequencies, by Action. The quit entry is rare so that runs stay long; a
// closed dialog ends the application as well. The default mode draws from all but the
// last, as it did before there was a keyboard mode.
constexpr std::array<double, actionCount - 1> actionWeights{
    12, 10, 14, 10, 0.02, 4, 1, 1, 3, 22, 4, 8, 3, 2, 6, 1.5, 3, 1, 0.04, 1,
};
constexpr double navigationKeyWeight = 20;

std::array<double, actionCount> keyboardActionWeights()
{
    std::array<double, actionCount> weights{};
    std::copy(actionWeights.begin(), actionWeights.end(), weights.begin());
    weights[NavigationKey] = navigationKeyWeight;
    return weights;
}

// Handed to discoverTargets with the window's tree.
constexpr int probeStep = 8;
// Counted in lookups by targetsOf, not in turns or milliseconds: a list serves 200 further
// lookups, and the next one discovers the targets again.
constexpr int targetsMaxAge = 200;

const SDL_Keycode plainKeys[] = {
    SDLK_ESCAPE,   SDLK_RETURN, SDLK_KP_ENTER, SDLK_TAB,   SDLK_BACKSPACE, SDLK_DELETE, SDLK_INSERT,
    SDLK_HOME,     SDLK_END,    SDLK_LEFT,     SDLK_RIGHT, SDLK_UP,        SDLK_DOWN,   SDLK_PAGEUP,
    SDLK_PAGEDOWN, SDLK_SPACE,  SDLK_F1,       SDLK_F2,    SDLK_F3,        SDLK_F4,     SDLK_F5,
    SDLK_F6,       SDLK_F7,     SDLK_F8,       SDLK_F9,    SDLK_F10,       SDLK_F11,    SDLK_F12,
};
const SDL_Keycode dialogKeys[] = {SDLK_F3, SDLK_F4, SDLK_F7, SDLK_F8, SDLK_F9};
// Keyboard mode's keys: traversal, the keys of the focused control, the menu key.
struct NavigationPress {
    SDL_Keycode key;
    Uint16 modifiers;
};
const NavigationPress navigationPresses[] = {
    {SDLK_TAB, KMOD_NONE},      {SDLK_TAB, KMOD_NONE},     {SDLK_TAB, KMOD_LSHIFT},
    {SDLK_TAB, KMOD_LCTRL},     {SDLK_TAB, KMOD_RCTRL},    {SDLK_TAB, KMOD_LCTRL | KMOD_LSHIFT},
    {SDLK_SPACE, KMOD_NONE},    {SDLK_RETURN, KMOD_NONE},  {SDLK_UP, KMOD_NONE},
    {SDLK_DOWN, KMOD_NONE},     {SDLK_LEFT, KMOD_NONE},    {SDLK_RIGHT, KMOD_NONE},
    {SDLK_HOME, KMOD_NONE},     {SDLK_END, KMOD_NONE},     {SDLK_PAGEUP, KMOD_NONE},
    {SDLK_PAGEDOWN, KMOD_NONE}, {SDLK_PAGEUP, KMOD_LCTRL}, {SDLK_PAGEDOWN, KMOD_LCTRL},
    {SDLK_F10, KMOD_NONE},      {SDLK_ESCAPE, KMOD_NONE},
};
// Mostly none; otherwise one at a time, as people press them, and the lock keys.
constexpr Uint16 ctrlShift = KMOD_LCTRL | KMOD_LSHIFT;
const Uint16 modifierSets[] = {
    KMOD_NONE,  KMOD_NONE, KMOD_NONE, KMOD_NONE, KMOD_LSHIFT, KMOD_RSHIFT, KMOD_LCTRL,
    KMOD_RCTRL, KMOD_LALT, KMOD_RALT, ctrlShift, KMOD_LGUI,   KMOD_MODE,   KMOD_CAPS,
};
// Focus changes and the close event are left out because they have actions of their own, and sizes
// change through resize.
const Uint8 otherWindowEvents[] = {SDL_WINDOWEVENT_ENTER,     SDL_WINDOWEVENT_LEAVE,    SDL_WINDOWEVENT_EXPOSED,
                                   SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN,
                                   SDL_WINDOWEVENT_HIDDEN,    SDL_WINDOWEVENT_MOVED,    SDL_WINDOWEVENT_TAKE_FOCUS};

// The array comes by reference so that N is deduced. Both bounds of the distribution are
// inclusive, hence N - 1; an entry listed twice is drawn twice as often.
template <typename T, std::size_t N>
T pick(std::mt19937_64& random, const T (&choices)[N])
{
    return choices[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

// Writes one code point as one to four bytes, six bits in each byte after the first. U+00E4 takes
// the second branch: 0xE4 >> 6 is 3, giving 0xC3, and 0xE4 & 0x3F is 0x24, giving 0xA4. Nothing
// here rejects surrogates or values above 0x10FFFF; the caller has to keep them out.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// SDL's text event holds 31 bytes and a NUL.
constexpr std::size_t textCapacity = sizeof(SDL_TextInputEvent::text) - 1;

} // namespace

MonkeyInput::MonkeyInput(std::uint64_t seed, bool keyboardKeys) : random(seed), keyboardKeys(keyboardKeys) {}

// Drops the cached targets and keeps the id for LateEvent. An id is listed once even when it is
// reported again, so that each gone window stays equally likely.
void MonkeyInput::windowGone(Uint32 id)
{
    knownTargets.erase(id);
    if (std::find(goneWindows.begin(), goneWindows.end(), id) == goneWindows.end())
        goneWindows.push_back(id);
}

// Ids of the former engine must not reach the next one, neither as late events nor as cached
// targets or first sizes. The generator is not seeded again, so the next run of the demo gets
// different input.
void MonkeyInput::reset()
{
    knownTargets.clear();
    goneWindows.clear();
    firstSizes.clear();
    buttonsHeld = 0;
}

// Of 100 turns about 70 last 16 ms, 15 last 0 to 4 ms, 10 last 30 to 120 ms and 5 last 400 to 1500
// ms, some 66 ms on average. A step of 0 leaves the clock where it was.
Uint32 MonkeyInput::nextClockStep()
{
    const int kind = between(0, 99);
    if (kind < 70)
        return 16;
    if (kind < 85)
        return static_cast<Uint32>(between(0, 4));
    if (kind < 95)
        return static_cast<Uint32>(between(30, 120));
    return static_cast<Uint32>(between(400, 1500)); // tooltips show, double clicks expire
}

// ---------------------------------------------------------------------------
// Windows and targets

AppWindow* MonkeyInput::pickWindow(VezIravav& engine)
{
    // Collects this engine's windows that have a tree, since the other methods use window->root
    // without a test. Returns null when there is none.
    std::vector<AppWindow*> windows;
    AppWindow* modal = nullptr;
    for (AppWindow* window : windowList) {
        if (window->engine != &engine || !window->root)
            continue;
        windows.push_back(window);
        if (window->root.get() == engine.modalDialog)
            modal = window;
    }
    if (windows.empty())
        return nullptr;
    // Mostly where a person would look: the open dialog.
    if (modal && chance(0.85))
        return modal;
    // The modal window is in this list too: with three windows it is chosen in 0.85 + 0.15 / 3 =
    // 90 percent of the calls.
    return windows[static_cast<std::size_t>(between(0, static_cast<int>(windows.size()) - 1))];
}

const MonkeyTargets& MonkeyInput::targetsOf(AppWindow* window)
{
    // Creates an empty entry for a window not seen before, which the test below then fills. The
    // returned reference stays valid while other windows are added, but the next discovery for
    // this window replaces the lists behind it.
    KnownTargets& known = knownTargets[window->id];
    // What the open popups are, by what shows of them: addresses would differ between runs.
    std::string popups;
    for (const GuiObject* popup : window->root->popups)
        popups += popup->name + "@" + std::to_string(popup->x) + "," + std::to_string(popup->y) + ";";
    // Discovers again when the list is too old, when a popup opened, closed or moved, or when
    // nothing was found last time. The age must be counted first in the condition, because the
    // later tests are skipped once one is true.
    if (++known.age > targetsMaxAge || known.popups != popups || known.targets.empty()) {
        known.targets = discoverTargets(window->root.get(), probeStep);
        known.popups = popups;
        known.age = 0;
    }
    return known.targets;
}

// Gives window coordinates. With mayMiss, one point in twenty comes from an area 60 wider on each
// side, so it may lie outside the window, with negative coordinates too.
SDL_Point MonkeyInput::randomPoint(AppWindow* window, bool mayMiss)
{
    // At least 1, because between(0, w - 1) needs an upper bound that is not below the lower one.
    const int w = std::max(1, window->root->width);
    const int h = std::max(1, window->root->height);
    if (mayMiss && chance(0.05))
        return {between(-60, w + 60), between(-60, h + 60)};
    // Braces evaluate from left to right, so x is drawn before y in each build.
    return {between(0, w - 1), between(0, h - 1)};
}

// Picks one of the names and looks up where it is now. On false the point is left as it was, which
// wheel relies on and the other callers answer with a random point.
bool MonkeyInput::aimAtTarget(AppWindow* window, const std::vector<std::string>& names, SDL_Point& point)
{
    if (names.empty())
        return false;
    const std::string& name = names[static_cast<std::size_t>(between(0, static_cast<int>(names.size()) - 1))];
    SDL_Rect rect{};
    // The names come from a cached list, so the target may have gone since. An empty rectangle is
    // refused as well, because the draws below need a width and height of at least 1.
    if (!locateTarget(window->root.get(), name, rect) || rect.w <= 0 || rect.h <= 0)
        return false;
    // Six times in ten the centre, otherwise any point inside, edges included: x 10 and width 21
    // give 20 as the centre and 10 to 30 as the range.
    if (chance(0.6))
        point = {rect.x + rect.w / 2, rect.y + rect.h / 2};
    else
        point = {rect.x + between(0, rect.w - 1), rect.y + between(0, rect.h - 1)};
    return true;
}

// ---------------------------------------------------------------------------
// Event builders

void MonkeyInput::motion(std::vector<MonkeyStep>& steps, Uint32 windowId, SDL_Point p)
{
    MonkeyStep step;
    SDL_MouseMotionEvent& m = step.event.motion;
    m.type = SDL_MOUSEMOTION;
    m.windowID = windowId;
    // A motion after a press reports the button as held, which is what makes it a drag.
    m.state = buttonsHeld;
    m.x = p.x;
    m.y = p.y;
    // The relative motion needs the old position, so the pointer is updated after it: from 100,50
    // to 90,60 gives -10,10.
    m.xrel = p.x - pointer.x;
    m.yrel = p.y - pointer.y;
    pointer = p;
    steps.push_back(step);
}

// Places the event at p without moving the pointer; callers that want the pointer there send a
// motion first.
void MonkeyInput::button(std::vector<MonkeyStep>& steps, Uint32 windowId, SDL_Point p, Uint8 which, bool press,
                         Uint8 clicks)
{
    MonkeyStep step;
    SDL_MouseButtonEvent& b = step.event.button;
    b.type = press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    b.windowID = windowId;
    b.button = which;
    b.state = press ? SDL_PRESSED : SDL_RELEASED;
    b.clicks = clicks;
    b.x = p.x;
    b.y = p.y;
    // SDL_BUTTON turns the button number into its mask bit: left 1, middle 2, right 4. With left
    // held, pressing right makes 5, and releasing left then leaves 4. Releasing a button that is
    // not held changes nothing.
    const Uint32 bit = SDL_BUTTON(which);
    buttonsHeld = press ? buttonsHeld | bit : buttonsHeld & ~bit;
    steps.push_back(step);
}

void MonkeyInput::click(std::vector<MonkeyStep>& steps, Uint32 windowId, SDL_Point p)
{
    // Eight clicks in ten use the left button, one the right and one the middle.
    const int kind = between(0, 9);
    const Uint8 which = kind < 8 ? SDL_BUTTON_LEFT : kind == 8 ? SDL_BUTTON_RIGHT : SDL_BUTTON_MIDDLE;
    motion(steps, windowId, p);
    button(steps, windowId, p, which, true);
    button(steps, windowId, p, which, false);
}

// Makes a key press, sometimes repeats, and the release from one step that is changed between the
// copies. The modifiers travel in keysym.mod alone; no events are made for the modifier keys
// themselves.
void MonkeyInput::key(std::vector<MonkeyStep>& steps, Uint32 windowId, SDL_Keycode keycode, Uint16 modifiers)
{
    MonkeyStep step;
    SDL_KeyboardEvent& k = step.event.key;
    k.type = SDL_KEYDOWN;
    k.windowID = windowId;
    k.state = SDL_PRESSED;
    k.keysym.sym = keycode;
    k.keysym.scancode = SDL_GetScancodeFromKey(keycode);
    k.keysym.mod = modifiers;
    steps.push_back(step);
    // A held key repeats.
    for (int repeats = chance(0.05) ? between(1, 4) : 0; repeats > 0; --repeats) {
        k.repeat = 1;
        steps.push_back(step);
    }
    k.type = SDL_KEYUP;
    k.state = SDL_RELEASED;
    k.repeat = 0;
    steps.push_back(step);
}

void MonkeyInput::randomKey(std::vector<MonkeyStep>& steps, Uint32 windowId)
{
    const int kind = between(0, 9);
    SDL_Keycode keycode = SDLK_UNKNOWN;
    // Drawn before the kind is looked at, and replaced for an Alt mnemonic, so each kind takes
    // this draw from the generator.
    Uint16 modifiers = pick(random, modifierSets);
    // Four in ten are letters, one a digit, one a letter with Alt and four a key of plainKeys.
    // Adding to SDLK_a and SDLK_0 works because these keycodes are the ASCII values.
    if (kind < 4) {
        keycode = SDLK_a + between(0, 25);
    } else if (kind < 5) {
        keycode = SDLK_0 + between(0, 9);
    } else if (kind < 6) {
        // An Alt mnemonic.
        keycode = SDLK_a + between(0, 25);
        modifiers = chance(0.5) ? KMOD_LALT : KMOD_RALT;
    } else {
        keycode = pick(random, plainKeys);
    }
    key(steps, windowId, keycode, modifiers);
}

void MonkeyInput::navigationKey(std::vector<MonkeyStep>& steps, Uint32 windowId)
{
    const NavigationPress press = pick(random, navigationPresses);
    key(steps, windowId, press.key, press.modifiers);
}

void MonkeyInput::text(std::vector<MonkeyStep>& steps, Uint32 windowId, bool valid)
{
    MonkeyStep step;
    SDL_TextInputEvent& t = step.event.text;
    t.type = SDL_TEXTINPUT;
    t.windowID = windowId;
    const std::string bytes = valid ? validText() : invalidText();
    // Ends the text with a NUL within the event's array. Both generators stop at textCapacity
    // bytes, so no character is cut in two here.
    SDL_strlcpy(t.text, bytes.c_str(), sizeof t.text);
    steps.push_back(step);
}

std::string MonkeyInput::validText()
{
    std::string out;
    // Mostly one character, as typing gives; the longer texts resemble a paste or an input method.
    const int count = chance(0.7) ? 1 : between(2, 10);
    for (int i = 0; i < count; ++i) {
        char32_t c = 0;
        // Each band below is one range of code points, from ASCII up to four-byte characters. The
        // three-byte band leaves out 0xD800 to 0xDFFF, because surrogates have no valid UTF-8
        // form.
        const int kind = between(0, 99);
        if (kind < 55)
            c = static_cast<char32_t>(between(0x20, 0x7E));
        else if (kind < 70)
            c = U"äöüÄÖÜß€„“–…"[between(0, 11)];
        else if (kind < 75)
            c = U"\t\n\r"[between(0, 2)];
        else if (kind < 80)
            c = static_cast<char32_t>(between(0x300, 0x36F)); // combining marks
        else if (kind < 90)
            c = static_cast<char32_t>(between(0xA0, 0x7FF));
        else if (kind < 96)
            c = static_cast<char32_t>(chance(0.5) ? between(0x800, 0xD7FF) : between(0xE000, 0xFFFD));
        else
            c = static_cast<char32_t>(between(0x10000, 0x10FFFF));
        std::string one;
        appendUtf8(one, c);
        // Stops at a whole character: seven characters of four bytes make 28, and an eighth would
        // need 32 of the 31 bytes.
        if (out.size() + one.size() > textCapacity)
            break;
        out += one;
    }
    return out;
}

std::string MonkeyInput::invalidText()
{
    static const char* const broken[] = {
        "\x80",         "\xBF",         "\xC3",         "\xE2\x82",         "\xF0\x9F\x98",         "\xC0\xAF",
        "\xE0\x80\xAF", "\xED\xA0\x80", "\xED\xBF\xBF", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xFE",
        "\xFF",         "\xC3\x28",     "\xE2\x28\xA1", "\xC3\xA4\xA4",
    };
    std::string out;
    // The longest piece is one letter and six random bytes, so four pieces make at most 28 bytes
    // and fit the event.
    const int pieces = between(1, 4);
    for (int i = 0; i < pieces; ++i) {
        std::string piece;
        if (chance(0.4))
            piece += static_cast<char>(between('a', 'z'));
        // The else below belongs to this if, not to the loop. Random bytes may happen to form
        // valid text; the entries of broken are the dependable part.
        if (chance(0.2))
            for (int n = between(1, 6); n > 0; --n)
                piece += static_cast<char>(between(0x01, 0xFF)); // anything but NUL
        else
            piece += pick(random, broken);
        if (out.size() + piece.size() > textCapacity)
            break;
        out += piece;
    }
    return out.empty() ? std::string("\xFF") : out;
}

void MonkeyInput::wheel(std::vector<MonkeyStep>& steps, AppWindow* window)
{
    // Without a target the wheel turns at the last pointer position or, half the time, at a random
    // point. The pointer itself stays where it was.
    SDL_Point p = pointer;
    if (!aimAtTarget(window, targetsOf(window).controls, p) && chance(0.5))
        p = randomPoint(window, true);
    MonkeyStep step;
    SDL_MouseWheelEvent& w = step.event.wheel;
    w.type = SDL_MOUSEWHEEL;
    w.windowID = window->id;
    // Nine in ten turn one to three notches either way; the rest take any value from -40 to 40,
    // zero included.
    w.y = chance(0.9) ? (chance(0.5) ? 1 : -1) * between(1, 3) : between(-40, 40);
    w.x = chance(0.2) ? between(-3, 3) : 0;
    w.preciseX = static_cast<float>(w.x);
    w.preciseY = static_cast<float>(w.y);
    w.direction = chance(0.1) ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    w.mouseX = p.x;
    w.mouseY = p.y;
    steps.push_back(step);
}

void MonkeyInput::windowEvent(std::vector<MonkeyStep>& steps, Uint32 windowId, Uint8 event)
{
    MonkeyStep step;
    step.event.window.type = SDL_WINDOWEVENT;
    step.event.window.windowID = windowId;
    step.event.window.event = event;
    steps.push_back(step);
}

// A window manager resizes the real window; SDL reports it.
void MonkeyInput::resize(std::vector<MonkeyStep>& steps, AppWindow* window)
{
    // A window of fixed size gets no step, so the action can come back empty.
    if (!(SDL_GetWindowFlags(window->sdlWindow.get()) & SDL_WINDOW_RESIZABLE))
        return;
    MonkeyStep step;
    // Not an event to inject: the player asks SDL for the size, and SDL then reports the change
    // itself.
    step.kind = MonkeyStep::Resize;
    step.windowId = window->id;
    // try_emplace stores the size on the first call for a window and keeps it later, so this is
    // the size before the monkey's first resize.
    const auto first = firstSizes.try_emplace(window->id, SDL_Point{window->logicalWidth, window->logicalHeight});
    // Four in ten go back to the first size, two change the present size a little, one makes the
    // window tiny and three make it large. The way back matters to MonkeyRun::sample, which
    // measures at the first size alone.
    const int kind = between(0, 9);
    if (kind < 4) {
        step.width = first.first->second.x;
        step.height = first.first->second.y;
    } else if (kind < 6) {
        step.width = std::max(1, window->logicalWidth + between(-300, 300));
        step.height = std::max(1, window->logicalHeight + between(-200, 200));
    } else if (kind < 7) {
        step.width = between(1, 300);
        step.height = between(1, 200);
    } else {
        step.width = between(1000, 2600);
        step.height = between(600, 1600);
    }
    steps.push_back(step);
}

// ---------------------------------------------------------------------------
// Actions

std::vector<MonkeyStep> MonkeyInput::nextAction(VezIravav& engine)
{
    std::vector<MonkeyStep> steps;
    AppWindow* window = pickWindow(engine);
    if (!window)
        return steps;
    const Uint32 id = window->id;
    static const std::array<double, actionCount> keyboardWeights = keyboardActionWeights();
    std::discrete_distribution<int> actions =
        keyboardKeys ? std::discrete_distribution<int>(keyboardWeights.begin(), keyboardWeights.end())
                     : std::discrete_distribution<int>(actionWeights.begin(), actionWeights.end());
    SDL_Point p{0, 0};
    switch (actions(random)) {
    case PointerMotion:
        motion(steps, id, randomPoint(window, true));
        break;
    case ClickPoint:
        click(steps, id, randomPoint(window, true));
        break;
    case ClickControl:
        click(steps, id, aimAtTarget(window, targetsOf(window).controls, p) ? p : randomPoint(window, false));
        break;
    case ClickItem:
        click(steps, id, aimAtTarget(window, targetsOf(window).items, p) ? p : randomPoint(window, false));
        break;
    case ClickQuitItem:
        click(steps, id, aimAtTarget(window, targetsOf(window).quitItems, p) ? p : randomPoint(window, false));
        break;
    case Drag: {
        if (!aimAtTarget(window, targetsOf(window).controls, p))
            p = randomPoint(window, false);
        motion(steps, id, p);
        button(steps, id, p, SDL_BUTTON_LEFT, true);
        for (int moves = between(1, 6); moves > 0; --moves)
            motion(steps, id, randomPoint(window, true));
        button(steps, id, pointer, SDL_BUTTON_LEFT, false);
        break;
    }
    case LonePress:
        button(steps, id, randomPoint(window, true), static_cast<Uint8>(between(1, 3)), true);
        break;
    case LoneRelease:
        button(steps, id, randomPoint(window, true), static_cast<Uint8>(between(1, 3)), false);
        break;
    case DoubleClick:
        if (!aimAtTarget(window, targetsOf(window).controls, p))
            p = randomPoint(window, false);
        motion(steps, id, p);
        button(steps, id, p, SDL_BUTTON_LEFT, true, 1);
        button(steps, id, p, SDL_BUTTON_LEFT, false, 1);
        button(steps, id, p, SDL_BUTTON_LEFT, true, 2);
        button(steps, id, p, SDL_BUTTON_LEFT, false, 2);
        break;
    case RandomKey:
        // Now and then a key without a window, as SDL sends when no window has the focus.
        randomKey(steps, chance(0.01) ? 0 : id);
        break;
    case DialogKey:
        key(steps, id, pick(random, dialogKeys), KMOD_NONE);
        break;
    case ValidText:
        text(steps, chance(0.01) ? 0 : id, true);
        break;
    case InvalidText:
        text(steps, id, false);
        break;
    case ClearField:
        key(steps, id, SDLK_a, KMOD_LCTRL);
        key(steps, id, SDLK_DELETE, KMOD_NONE);
        break;
    case Wheel:
        wheel(steps, window);
        break;
    case ResizeWindow:
        resize(steps, window);
        break;
    case Focus:
        if (chance(0.5)) {
            windowEvent(steps, id, chance(0.5) ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
        } else {
            // Focus moves: one window loses it, another gains it.
            AppWindow* other = pickWindow(engine);
            windowEvent(steps, id, SDL_WINDOWEVENT_FOCUS_LOST);
            windowEvent(steps, other->id, SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        break;
    case OtherWindowEvent:
        windowEvent(steps, id, pick(random, otherWindowEvents));
        break;
    case CloseDialog:
        for (AppWindow* candidate : windowList)
            if (candidate->engine == &engine && candidate->root && candidate->root.get() == engine.modalDialog)
                windowEvent(steps, candidate->id, SDL_WINDOWEVENT_CLOSE);
        break;
    case LateEvent: {
        // An event SDL read for a window that has gone since.
        if (goneWindows.empty())
            break;
        const Uint32 gone = goneWindows[static_cast<std::size_t>(between(0, static_cast<int>(goneWindows.size()) - 1))];
        const int kind = between(0, 3);
        if (kind == 0)
            windowEvent(steps, gone, SDL_WINDOWEVENT_FOCUS_GAINED);
        else if (kind == 1)
            motion(steps, gone, {between(0, 600), between(0, 400)});
        else if (kind == 2)
            randomKey(steps, gone);
        else
            text(steps, gone, true);
        break;
    }
    case NavigationKey:
        navigationKey(steps, id);
        break;
    default:
        break;
    }
    return steps;
}

// ---------------------------------------------------------------------------
// Descriptions

std::string MonkeyInput::describe(const MonkeyStep& step)
{
    // snprintf cuts a line that is too long, and the return copies the buffer into a string.
    char line[160];
    if (step.kind == MonkeyStep::Resize) {
        std::snprintf(line, sizeof line, "resize window %u to %dx%d", step.windowId, step.width, step.height);
        return line;
    }
    const SDL_Event& e = step.event;
    switch (e.type) {
    case SDL_MOUSEMOTION:
        std::snprintf(line, sizeof line, "motion %d,%d buttons %u window %u", e.motion.x, e.motion.y, e.motion.state,
                      e.motion.windowID);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        std::snprintf(line, sizeof line, "button %u %s at %d,%d clicks %u window %u", e.button.button,
                      e.type == SDL_MOUSEBUTTONDOWN ? "down" : "up", e.button.x, e.button.y, e.button.clicks,
                      e.button.windowID);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        std::snprintf(line, sizeof line, "key %s \"%s\" mod 0x%04X%s window %u", e.type == SDL_KEYDOWN ? "down" : "up",
                      SDL_GetKeyName(e.key.keysym.sym), e.key.keysym.mod, e.key.repeat ? " repeat" : "",
                      e.key.windowID);
        break;
    case SDL_TEXTINPUT:
        // Built as a string of its own, so the fixed buffer does not limit the escaped text.
        return "text \"" + printable(e.text.text, true) + "\" window " + std::to_string(e.text.windowID);
    case SDL_MOUSEWHEEL:
        std::snprintf(line, sizeof line, "wheel %d,%d at %d,%d%s window %u", e.wheel.x, e.wheel.y, e.wheel.mouseX,
                      e.wheel.mouseY, e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? " flipped" : "", e.wheel.windowID);
        break;
    case SDL_WINDOWEVENT:
        std::snprintf(line, sizeof line, "window event %u window %u", e.window.event, e.window.windowID);
        break;
    default:
        std::snprintf(line, sizeof line, "event 0x%X", e.type);
        break;
    }
    return line;
}
