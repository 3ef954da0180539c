#include "core/utf8_decode.h"
#include "demo_player/composition_commands.h"

SDL_Event compositionEvent(Uint32 windowId, const std::string& text, int cursor)
{
    SDL_Event e{};
    if (text.size() < SDL_TEXTEDITINGEVENT_TEXT_SIZE) {
        e.type = SDL_TEXTEDITING;
        e.edit.windowID = windowId;
        e.edit.start = cursor;
        SDL_strlcpy(e.edit.text, text.c_str(), sizeof e.edit.text);
    } else {
        e.type = SDL_TEXTEDITING_EXT;
        e.editExt.windowID = windowId;
        e.editExt.start = cursor;
        e.editExt.text = SDL_strdup(text.c_str());
    }
    return e;
}

void DemoPlayer::CompositionCommands::compose(DemoPlayer& player, const DemoCommand& command)
{
    const std::string& text = command.args[0];
    int cursor = static_cast<int>(utf8CharCount(text));
    if (command.args.size() > 1)
        parseWholeNumber(command.args[1], cursor);
    player.inject(compositionEvent(player.windowId, text, cursor));
    player.completeImmediately();
}

void DemoPlayer::CompositionCommands::composeEnd(DemoPlayer& player, const DemoCommand&)
{
    player.inject(compositionEvent(player.windowId, "", 0));
    player.completeImmediately();
}
