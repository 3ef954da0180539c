#pragma once
// The showcase of the main window: every control of the toolkit in four columns and on
// the notebook's pages, with sample data, names, tooltips and the handlers that report
// into the event log and the status bar.
#include "layout/gui_sizer.h"

#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

class Demo;
class GuiLabel;
class GuiListCtrl;
class GuiSearchCtrl;
class GuiWindow;

// The showcase's colours beside the palette's black, white and button face.
namespace showcase {
inline constexpr SDL_Color light{240, 240, 240, 255};
inline constexpr SDL_Color panelGrey{230, 230, 230, 255};
inline constexpr SDL_Color green{80, 180, 80, 255};
inline constexpr SDL_Color valueBackground{200, 200, 200, 255}; // sliders and gauges
inline constexpr SDL_Color groove{150, 150, 150, 255};
// Sizer items of the showcase keep their border on every side.
inline constexpr int allBorders = GUI_SIZER_LEFT | GUI_SIZER_RIGHT | GUI_SIZER_TOP | GUI_SIZER_BOTTOM;
} // namespace showcase

// The four columns, left to right, in creation order.
void buildShowcase(Demo& demo, GuiWindow* root);
void buildButtonColumn(Demo& demo, GuiWindow* root);
void buildListColumn(GuiWindow* root);
void buildTextColumn(GuiWindow* root);
void buildTreeColumn(GuiWindow* root);
// The third column's notebook with its six pages.
void buildNotebook(GuiWindow* root);

// Gives a new object its tooltip and name, for adding it in the same expression.
template <typename T>
T* named(T* object, std::string tooltip, std::string name)
{
    object->tooltip = std::move(tooltip);
    object->name = std::move(name);
    return object;
}

// A grey, centred heading 18 pixels high that opens a section.
GuiLabel* addSectionHeading(GuiWindow* root, int x, int y, int width, const std::string& text);

// The 20 fruits of the search example, in their fixed order.
const std::vector<std::string>& fruitNames();
// Refills the result list with the fruits that contain the search text (ASCII letters
// compared case-blind), keeps the selected fruit selected when it stays, and shows the
// text in the status bar.
void onSearchChanged(GuiSearchCtrl* search, GuiListCtrl* results);
