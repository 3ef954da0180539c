// DemoPlayer's synthetic input: the pointer that keeps its place on a moving window,
// and the SDL events of the pointer, the mouse buttons, the wheel, keys and text, which
// go into the engine's injected events to be routed like real ones.
#include "core/rounding.h"
#include "demo_player/demo_player.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"

void DemoPlayer::trackWindow()
{
    AppWindow* window = currentWindow();
    if (!window) {
        trackedWindowId = 0;
        return;
    }
    const SDL_Point pos = windowPosition(window);
    if (window->id == trackedWindowId && (pos.x != trackedWindowPos.x || pos.y != trackedWindowPos.y)) {
        const float dx = static_cast<float>(pos.x - trackedWindowPos.x);
        const float dy = static_cast<float>(pos.y - trackedWindowPos.y);
        cursorX += dx;
        cursorY += dy;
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

void DemoPlayer::injectButton(int button, bool press, Uint8 clicks)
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
    e.button.clicks = clicks;
    e.button.x = p.x;
    e.button.y = p.y;
    inject(e);
    const int bit = 1 << (button - 1);
    if (press) {
        buttonMask |= bit;
        clickFlash = clickRingSeconds;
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
    SDL_strlcpy(e.text.text, text.c_str(), sizeof e.text.text);
    inject(e);
}
