// ScriptRecorder: keys and typed text.
#include "core/gui_window.h"
#include "demo_player/demo_script.h"
#include "demo_player/script_recorder.h"
#include "demo_player/script_tokens.h"
#include "engine/translation.h"
#include "engine/vez_iravav.h"

namespace {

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
        line("# " + formatMessage(tr("key %s cannot be recorded"), SDL_GetKeyName(event.keysym.sym)));
        return;
    }
    // A menu highlights the entry under the pointer, and keys go on from there.
    GuiWindow* root = rootOf(event.windowID);
    if (restingAt && restingAt->window == event.windowID && root && root->popupAt(restingAt->at.x, restingAt->at.y))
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
