// GuiWindow: a change of scheme, and when mnemonics show.
#include "core/gui_window.h"

#include "core/gui_menu_bar.h"
#include "core/gui_scheme.h"
#include "core/kept_shapes.h"
#include "engine/app_window.h"

void GuiWindow::schemeChanged()
{
    if (appWindow && appWindow->renderer)
        dropKeptShapes(appWindow->renderer.get());
    visitLayers([](GuiObject* child) {
        child->dirty = true;
        return false;
    });
    // A menu of the bar that is not open is no child now, and would show its old texture.
    if (GuiMenuBar* bar = findMenuBar())
        for (GuiMenuBarEntry& entry : bar->entries)
            if (entry.menu)
                entry.menu->dirty = true;
    damageAll();
}

bool GuiWindow::mnemonicsShown() const
{
    return scheme().mnemonics == MnemonicStyle::always || altHeld || menusByKeyboard;
}

void GuiWindow::noteAlt(const SDL_KeyboardEvent& key)
{
    const SDL_Keycode sym = key.keysym.sym;
    const bool held = (key.keysym.mod & KMOD_ALT) != 0 ||
                      (key.type == SDL_KEYDOWN && (sym == SDLK_LALT || sym == SDLK_RALT));
    const GuiMenuBar* bar = findMenuBar();
    const bool menuOpen = bar && bar->openIndex >= 0;
    setMnemonicCue(held, menuOpen && (menusByKeyboard || held));
}

void GuiWindow::setMnemonicCue(bool alt, bool byKeyboard)
{
    if (alt == altHeld && byKeyboard == menusByKeyboard)
        return;
    const bool shownBefore = mnemonicsShown();
    altHeld = alt;
    menusByKeyboard = byKeyboard;
    if (mnemonicsShown() == shownBefore)
        return;
    if (GuiMenuBar* bar = findMenuBar())
        bar->markDirty();
    for (GuiObject* popup : popups)
        popup->markDirty();
}
