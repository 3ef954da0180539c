// Any bytes as a key name such as "ctrl+shift+a". Checked: an accepted one names a key
// SDL knows, with left-hand modifiers only and no byte left unread; each prefix put in
// front adds its modifier and changes nothing else, whatever follows it; a capitalised
// prefix is never accepted.
#include "demo_player/demo_script.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

struct Parsed {
    bool ok = false;
    SDL_Keycode key = SDLK_UNKNOWN;
    Uint16 modifiers = 0;
};

Parsed parse(const std::string& spec)
{
    Parsed p;
    p.ok = parseKeySpec(spec, p.key, p.modifiers);
    return p;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

struct Prefix {
    const char* lower;
    const char* capital;
    Uint16 modifier;
};

constexpr Prefix prefixes[] = {
    {"ctrl+", "Ctrl+", KMOD_LCTRL},
    {"shift+", "Shift+", KMOD_LSHIFT},
    {"alt+", "Alt+", KMOD_LALT},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string spec(reinterpret_cast<const char*>(data), size);
    const Parsed parsed = parse(spec);
    if (parsed.ok) {
        check(parsed.key != SDLK_UNKNOWN);
        check((parsed.modifiers & ~(KMOD_LCTRL | KMOD_LSHIFT | KMOD_LALT)) == 0);
        check(spec.find('\0') == std::string::npos);
    }
    for (const Prefix& prefix : prefixes) {
        const Parsed with = parse(prefix.lower + spec);
        check(with.ok == parsed.ok);
        if (parsed.ok)
            check(with.key == parsed.key && with.modifiers == (parsed.modifiers | prefix.modifier));
        check(!parse(prefix.capital + spec).ok);
    }
    return 0;
}
