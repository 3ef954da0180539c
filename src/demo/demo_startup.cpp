// Start-up of the demo's main window: menu bar and menus, showcase, layout check,
// status bar and the initial focus.
#include "controls/gui_status_bar.h"
#include "core/gui_window.h"
#include "demo/demo.h"
#include "demo/demo_menus.h"
#include "demo/demo_showcase.h"
#include "demo/demo_state.h"
#include "engine/app_window.h"
#include "text/gui_text_ctrl.h"

namespace {

void checkLayout()
{
    // These numbers are kept by hand and not measured. The last two come from 641 + 287 and 669 +
    // 259, so a column that changes its height needs its entry changed too. A bottom of exactly
    // 938 still passes.
    constexpr int columnBottoms[] = {712, 805, 928, 928};
    constexpr int contentBottom = 928;
    constexpr int statusBarTop = 938;
    for (int bottom : columnBottoms)
        if (bottom > statusBarTop)
            SDL_Log("Demo-Layout: Spalte endet bei y=%d, unter dem Inhaltsbereich (%d)", bottom, contentBottom);
}

void buildStatusBar(GuiWindow* root)
{
    statusBar = new GuiStatusBar(nullptr, -1, SDL_Color{240, 240, 240, 255}, defaultFont);
    root->addChild(statusBar);
    statusBar->tooltip = "Statusleiste";
    statusBar->name = "statusbar";
    statusBar->y = 938;
    // The fields must exist before they get text. Field 0 is the one onSearchChanged overwrites.
    statusBar->setFields({-1, 200});
    statusBar->setFieldText("Bereit", 0);
    statusBar->setFieldText("rurivever Demo", 1);
}

} // namespace

// Returns null if the window could not be created. The showcase must come before the focus lines,
// since it sets multiLineText.
AppWindow* buildDemoMainWindow(Demo& demo)
{
    mainWindow = demo.createWindow("VezIravav", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1900, 960,
                                   SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE, SDL_Color{200, 200, 200, 255});
    if (!mainWindow)
        return nullptr;
    GuiWindow* root = mainWindow->root.get();
    buildMainMenus(root);
    buildShowcase(demo, root);
    checkLayout();
    buildStatusBar(root);
    root->setFocus(multiLineText);
    demo.activeEditor = multiLineText;
    return mainWindow;
}
