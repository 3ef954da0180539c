/*
 * Classifies a renderer from SDL's own description of it and, for an OpenGL one, from the driver's
 * renderer string; a null renderer or a failed query answers false.
 */
#include "engine/renderer_kind.h"

#include <cstring>
#include <initializer_list>

bool isSoftwareRenderer(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool namesCpuRasterizer(const char* glRenderer)
{
    if (!glRenderer)
        return false;
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (std::strstr(glRenderer, name))
            return true;
    return false;
}

bool isOpenGlOnCpu(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    // Only six characters are compared, so opengl, opengles and opengles2 all pass.
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    // Every context of the process comes from the same driver, so whichever is current
    // answers for this renderer's too.
    if (!SDL_GL_GetCurrentContext())
        return false;
    using GetString = const unsigned char* (*)(unsigned name);
    // Looked up through SDL at run time, so nothing here links against OpenGL; a null string from
    // the driver ends as false in namesCpuRasterizer.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned glRendererName = 0x1F01; // GL_RENDERER
    return getString && namesCpuRasterizer(reinterpret_cast<const char*>(getString(glRendererName)));
}
