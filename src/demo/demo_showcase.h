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
class ShowcaseColumn;

namespace showcase {
// The window's grid: four columns from the left margin, a column gap apart, filled from
// below the menu bar down to a section gap above the status bar.
inline constexpr int margin = 10;
inline constexpr int columnGap = 20;
inline constexpr int narrowColumnWidth = 280; // the first two columns
inline constexpr int textColumnWidth = 620;
inline constexpr int treeColumnWidth = 640;
inline constexpr int buttonColumnX = margin;
inline constexpr int listColumnX = buttonColumnX + narrowColumnWidth + columnGap;
inline constexpr int textColumnX = listColumnX + narrowColumnWidth + columnGap;
inline constexpr int treeColumnX = textColumnX + textColumnWidth + columnGap;
inline constexpr int top = 35; // the first headings, a section gap below the menu bar
inline constexpr int statusBarTop = 938;

// The flow of a column: a heading right above its section's first row, rows a row gap
// apart, sections a section gap apart.
inline constexpr int headingHeight = 18;
inline constexpr int rowGap = 4;
inline constexpr int sectionGap = 10;
inline constexpr int contentBottom = statusBarTop - sectionGap;

// Heights and widths the sections share.
inline constexpr int buttonHeight = 25; // push, check and radio buttons, labels
inline constexpr int buttonWidth = 100;
inline constexpr int rowPitch = buttonHeight + rowGap;
inline constexpr int fieldHeight = 24;      // combo box, search field, sliders, spin box, gauge
inline constexpr int textFieldHeight = 22;  // single-line text fields
inline constexpr int sizedButtonWidth = 60; // buttons a sizer lays out start this wide
inline constexpr int sizerSpacing = 4;      // between a sizer's items, and their border
inline constexpr int paneInset = 10;        // a notebook page's or splitter pane's content from its corner
// GuiBoxSizer's direction.
inline constexpr int leftToRight = 0;
inline constexpr int topToBottom = 1;

// The showcase's colours beside the palette's black, white and button face.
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
// The third column's notebook with its six pages, as the column's next row.
void buildNotebook(GuiWindow* root, ShowcaseColumn& column);

// Gives a new object its tooltip and name, for adding it in the same expression.
template <typename T>
T* named(T* object, std::string tooltip, std::string name)
{
    object->tooltip = std::move(tooltip);
    object->name = std::move(name);
    return object;
}

// A grey, centred heading that opens a section.
GuiLabel* addSectionHeading(GuiWindow* root, int x, int y, int width, const std::string& text);

// The 20 fruits of the search example, in their fixed order.
const std::vector<std::string>& fruitNames();
// Refills the result list with the fruits that contain the search text (ASCII letters
// compared case-blind), keeps the selected fruit selected when it stays, and shows the
// text in the status bar.
void onSearchChanged(GuiSearchCtrl* search, GuiListCtrl* results);
