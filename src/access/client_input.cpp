#include "access/client_input.h"

#include "core/gui_window.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"
#include "layout/gui_notebook.h"

#include <algorithm>

namespace {

// SDL's text input events hold up to 31 bytes; longer text goes in pieces that end at
// character boundaries.
constexpr std::size_t textPiece = sizeof(SDL_TextInputEvent::text) - 1;

std::size_t pieceEnd(const std::string& text, std::size_t from)
{
    std::size_t end = std::min(from + textPiece, text.size());
    while (end > from && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return end;
}

} // namespace

void ClientInput::queue(GuiWindow* window, SDL_Event event)
{
    // The window id lies at the same place in every event kind queued here.
    event.key.windowID = window && window->appWindow ? window->appWindow->id : 0;
    event.key.timestamp = SDL_GetTicks();
    engine.injectedEvents.push_back(event);
}

void ClientInput::key(GuiWindow* window, SDL_Keycode key, Uint16 modifiers)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.key.keysym.mod = modifiers;
    queue(window, event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    queue(window, event);
}

void ClientInput::type(GuiWindow* window, const std::string& text)
{
    std::size_t from = 0;
    while (from < text.size()) {
        if (text[from] == '\n') {
            key(window, SDLK_RETURN);
            ++from;
            continue;
        }
        const std::size_t lineEnd = std::min(text.find('\n', from), text.size());
        const std::size_t end = std::min(pieceEnd(text, from), lineEnd);
        if (end == from) // a broken sequence longer than a piece: its first byte alone
            break;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::copy(text.begin() + static_cast<std::ptrdiff_t>(from), text.begin() + static_cast<std::ptrdiff_t>(end),
                  event.text.text);
        queue(window, event);
        from = end;
    }
}

void ClientInput::click(GuiWindow* window, SDL_Point point)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = point.x;
    event.motion.y = point.y;
    queue(window, event);
    event = SDL_Event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.clicks = 1;
    event.button.x = point.x;
    event.button.y = point.y;
    queue(window, event);
    event.type = SDL_MOUSEBUTTONUP;
    event.button.state = SDL_RELEASED;
    queue(window, event);
}

void ClientInput::reveal(GuiObject* control)
{
    for (GuiObject* o = control; o && o->parent; o = o->parent)
        if (auto* notebook = dynamic_cast<GuiNotebook*>(o->parent))
            for (std::size_t i = 0; i < notebook->pages.size(); ++i)
                if (notebook->pages[i].panel.get() == o && notebook->currentPage != static_cast<int>(i))
                    notebook->setCurrentPage(static_cast<int>(i));
    for (GuiObject* o = control->traversalAnchor(); o && o != control->window; o = o->traversalAnchor())
        o->scrollIntoView(control);
}

bool ClientInput::shownMiddle(GuiObject* control, const SDL_Rect& area, SDL_Point& middle)
{
    SDL_Rect shown = area;
    for (GuiObject* o = control->parent; o; o = o->parent) {
        const SDL_Rect around = o->rect();
        if (!SDL_IntersectRect(&shown, &around, &shown))
            return false;
    }
    middle = {shown.x + shown.w / 2, shown.y + shown.h / 2};
    return true;
}

void ClientInput::activate(GuiObject* control, SDL_Keycode key)
{
    GuiWindow* window = control->window;
    if (!window)
        return;
    reveal(control);
    if (engine.keyboardNavigation) {
        window->focusByKeyboard(control, true);
        this->key(window, key);
        return;
    }
    SDL_Point middle{0, 0};
    if (shownMiddle(control, control->rect(), middle))
        click(window, middle);
}

void ClientInput::then(std::function<void()> step) { steps.push_back(std::move(step)); }

void ClientInput::pump()
{
    while (!steps.empty() && engine.injectedEvents.empty()) {
        const std::function<void()> step = std::move(steps.front());
        steps.pop_front();
        step();
    }
}
