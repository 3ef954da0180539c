// VezIravav: full-screen switching and the window-size option.
#include "engine/vez_iravav.h"

#include "core/gui_window.h"
#include "engine/app_window.h"
#include "engine/translation.h"

#include <cstring>
#include <locale>
#include <sstream>
#include <string>

bool VezIravav::handleFullscreenKey(const SDL_Event& event)
{
    if (event.type != SDL_KEYDOWN || fullscreenKey == 0 || event.key.keysym.sym != fullscreenKey)
        return false;
    if (event.key.keysym.mod & (KMOD_SHIFT | KMOD_CTRL | KMOD_ALT | KMOD_GUI))
        return false;
    if (!mainWindow || event.key.windowID != mainWindow->id || modalDialog || scriptPlayer)
        return false;
    if (!event.key.repeat)
        toggleFullscreen();
    return true;
}

void VezIravav::toggleFullscreen()
{
    if (!mainWindow || !mainWindow->sdlWindow)
        return;
    SDL_Window* w = mainWindow->sdlWindow.get();
    const Uint32 flags = SDL_GetWindowFlags(w);
    const bool full = flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        SDL_Log(tr("The window mode could not be switched: %s"), SDL_GetError());
    // SDL may have given the window a new surface at once, even of the same size, before
    // any event tells of it: the next frame must not rely on what the last one left.
    if (mainWindow->root)
        mainWindow->root->damageAll();
}

void VezIravav::applyStartupWindowMode()
{
    if (startupModeApplied || !mainWindow)
        return;
    startupModeApplied = true;
    SDL_Window* w = mainWindow->sdlWindow.get();
    if (startupFullscreen) {
        if (SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            SDL_Log(tr("Desktop full screen failed: %s"), SDL_GetError());
    } else if (startupWidth > 0 && startupHeight > 0) {
        int display = SDL_GetWindowDisplayIndex(w);
        if (display < 0)
            display = 0;
        SDL_SetWindowSize(w, startupWidth, startupHeight);
        SDL_SetWindowPosition(w, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    } else {
        return;
    }
    int width = 0, height = 0;
    SDL_GetWindowSize(w, &width, &height);
    resizeCanvas(mainWindow, width, height);
    if (mainWindow->root)
        mainWindow->root->setSize(mainWindow->renderer.get(), width, height);
}

bool parseWindowSize(const std::string& text, int& width, int& height, bool& fullscreen)
{
    if (text == "fullscreen") {
        width = height = 0;
        fullscreen = true;
        return true;
    }
    if (text.find_first_not_of("0123456789x") != std::string::npos)
        return false;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    long w = 0, h = 0;
    char separator = 0;
    if (!(in >> w) || !in.get(separator) || separator != 'x' || !(in >> h))
        return false;
    if (in.peek() != std::char_traits<char>::eof())
        return false;
    if (w < 1 || w > 8192 || h < 1 || h > 8192)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    fullscreen = false;
    return true;
}

bool VezIravav::parseCommandLine(int& argc, char** argv)
{
    if (argc <= 1) {
        // argv holds argc + 1 entries; with argc 0 there is no argv[1] to clear.
        if (argc == 1)
            argv[1] = nullptr;
        return true;
    }
    // Nothing is stored unless the whole vector parses.
    bool accepted = false;
    int width = 0, height = 0;
    bool fullscreen = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window-size") != 0) {
            argv[kept++] = argv[i];
            continue;
        }
        if (accepted) {
            SDL_Log(tr("%s may be given only once"), "--window-size");
            return false;
        }
        if (i + 1 >= argc || !parseWindowSize(argv[i + 1], width, height, fullscreen)) {
            SDL_Log(tr("--window-size needs WIDTHxHEIGHT (1 to 8192) or fullscreen"));
            return false;
        }
        accepted = true;
        ++i;
    }
    argc = kept;
    argv[argc] = nullptr;
    if (accepted) {
        startupWidth = width;
        startupHeight = height;
        startupFullscreen = fullscreen;
    }
    return true;
}
