#pragma once
// Opens a dialog class as the root of an application window of its own, the way the
// dialogs without an opener of their own (file dialogs, colour picker) are opened:
// centred over the main window, modal for it and the engine's modal dialog.
#include "core/palette.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"

#include <memory>
#include <string>
#include <utility>

// The dialog gets id -1, the window's size and the dialogs' background, then the given
// arguments. None when the window cannot be registered; nothing is opened then.
template <typename Dialog, typename... Arguments>
Dialog* openDialogWindow(VezIravav& engine, const std::string& title, int width, int height, Arguments&&... arguments)
{
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    centreOnMainWindow(x, y, width, height);
    std::unique_ptr<AppWindow> window = newAppWindow(&engine, title, x, y, width, height, SDL_WINDOW_SHOWN);
    auto* dialog =
        new Dialog(window.get(), -1, 0, 0, width, height, palette::dialog, std::forward<Arguments>(arguments)...);
    window->root.reset(dialog);
    AppWindow* registered = engine.registerWindow(std::move(window), title, width, height);
    if (!registered)
        return nullptr;
    setModalForMain(registered);
    engine.openModal(dialog);
    return dialog;
}
