#pragma once
// A menu bar with one menu "file" (entries "file_new" and "file_open"), added to a window,
// for tests that need menu titles and entries to aim at.
#include "core/gui_menu.h"
#include "core/gui_window.h"
#include "engine/vez_iravav.h"

#include <memory>

inline GuiMenuBar* addFileMenu(GuiWindow* root)
{
    auto* bar = new GuiMenuBar(nullptr, -1, SDL_Color{192, 192, 192, 255}, "MenuBar", defaultFont);
    auto* menu = new GuiMenu(nullptr, -1, 0, 0, 220, 0, SDL_Color{255, 255, 255, 255}, "Datei", defaultFont);
    menu->name = "file";
    menu->items.push_back(std::make_unique<GuiMenuItem>(257, "&Neu"));
    menu->items.back()->name = "file_new";
    menu->items.push_back(std::make_unique<GuiMenuItem>(258, "Ö&ffnen"));
    menu->items.back()->name = "file_open";
    bar->addMenu("&Datei", menu);
    root->addChild(bar);
    return bar;
}
