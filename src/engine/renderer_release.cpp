/*
 * Keeps one process-wide list of release functions, each stored once, and calls them in order of
 * registration with the renderer that is about to go.
 */
#include "engine/renderer_release.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<RendererReleaseHook>& hooks()
{
    // Built on first use, so a hook can be added even from another file's static initialiser.
    static std::vector<RendererReleaseHook> registered;
    return registered;
}

} // namespace

void addRendererReleaseHook(RendererReleaseHook hook)
{
    auto& list = hooks();
    if (hook && std::find(list.begin(), list.end(), hook) == list.end())
        list.push_back(hook);
}

void runRendererReleaseHooks(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    for (RendererReleaseHook hook : hooks())
        hook(renderer);
}
