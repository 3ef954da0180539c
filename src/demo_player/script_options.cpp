/*
 * Turns command line arguments into settings of a demo player and attaches it to the engine. The
 * engine's parseCommandLine goes first, and the loop reads what it leaves. An empty result lets
 * the application go on; a number is the exit code to end with. The engine is given a plain
 * pointer to the player, and only once the script has loaded.
 */
#include "demo_player/script_options.h"

#include "core/gui_object.h"
#include "demo_player/demo_player.h"
#include "engine/vez_iravav.h"
#include "platform/platform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int usageError = 2;

int complain(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    return usageError;
}

} // namespace

std::optional<int> applyScriptOptions(VezIravav& engine, DemoPlayer& player, int argc, char** argv)
{
    // parseCommandLine compacts the vector it is given: work on a copy.
    std::vector<char*> args(argv, argv + std::max(argc, 0));
    // Ends the copy with a null pointer as argv does; count does not include it.
    args.push_back(nullptr);
    int count = argc;
    if (!engine.parseCommandLine(count, args.data()))
        return usageError;

    const char* scriptPath = nullptr;
    std::optional<double> speed;
    for (int i = 1; i < count; ++i) {
        const char* arg = args[i];
        const bool hasValue = i + 1 < count;
        if (std::strcmp(arg, "--script") == 0) {
            if (scriptPath)
                return complain("--script darf nur einmal angegeben werden");
            if (!hasValue)
                return complain("--script braucht eine Drehbuchdatei");
            scriptPath = args[++i];
        } else if (std::strcmp(arg, "--speed") == 0) {
            if (speed)
                return complain("--speed darf nur einmal angegeben werden");
            double value = 0;
            // The form !(value > 0) also refuses NaN, which value <= 0 would let through; isfinite
            // refuses infinity.
            if (!hasValue || !parseDouble(args[i + 1], value) || !(value > 0) || !std::isfinite(value))
                return complain("--speed braucht eine Zahl größer als 0");
            speed = value;
            ++i;
        } else {
            return complain(std::string("unbekanntes Argument: ") + arg);
        }
    }
    // Applied only after the whole line has been read, so a wrong argument later leaves the speed
    // unchanged, and applied even without a script.
    if (speed)
        player.speedFactor = *speed;
    if (!scriptPath)
        return std::nullopt;
    if (!player.loadScriptFile(scriptPath))
        return complain(player.errorText);
    engine.scriptPlayer = &player;
    return std::nullopt;
}

std::optional<int> applyScriptOptions(VezIravav& engine, DemoPlayer& player)
{
    return applyScriptOptions(engine, player, processArgumentCount(), processArguments());
}

int scriptExitCode(const DemoPlayer& player) { return player.playerState == DemoPlayer::Failed ? 1 : 0; }
