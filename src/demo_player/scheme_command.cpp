#include "demo_player/scheme_command.h"

#include "core/gui_scheme.h"
#include "engine/translation.h"
#include "engine/vez_iravav.h"

void DemoPlayer::SchemeCommands::chooseScheme(DemoPlayer& player, const DemoCommand& command)
{
    const GuiScheme* scheme = GuiScheme::named(command.args[0]);
    if (!player.engine || !scheme) {
        player.failScript(formatMessage(tr("no look %s"), command.args[0].c_str()));
        return;
    }
    player.engine->setScheme(*scheme);
    player.completeImmediately();
}
