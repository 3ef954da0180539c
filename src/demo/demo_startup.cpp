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

constexpr int mainWindowWidth = 1900;
constexpr int mainWindowHeight = 960;
constexpr SDL_Color mainBackground{200, 200, 200, 255};
// The status bar's first field takes what the second, fixed one leaves.
constexpr int flexibleField = -1;
constexpr int secondFieldWidth = 200;

void checkLayout()
{
    constexpr int columnBottoms[] = {712, 805, 928, 928};
    for (int bottom : columnBottoms)
        if (bottom > showcase::statusBarTop)
            SDL_Log("Demo-Layout: Spalte endet bei y=%d, unter dem Inhaltsbereich (%d)", bottom,
                    showcase::contentBottom);
}

void buildStatusBar(GuiWindow* root)
{
    statusBar = new GuiStatusBar(nullptr, -1, showcase::light, defaultFont);
    root->addChild(statusBar);
    statusBar->tooltip = "Statusleiste";
    statusBar->name = "statusbar";
    statusBar->y = showcase::statusBarTop;
    statusBar->setFields({flexibleField, secondFieldWidth});
    statusBar->setFieldText("Bereit", 0);
    statusBar->setFieldText("rurivever Demo", 1);
}

} // namespace

AppWindow* buildDemoMainWindow(Demo& demo)
{
    mainWindow = demo.createWindow("VezIravav", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mainWindowWidth,
                                   mainWindowHeight, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE, mainBackground);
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
