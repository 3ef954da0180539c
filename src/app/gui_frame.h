#pragma once
// GuiFrame: the root of a window that GuiApp makes. A GuiWindow with what an application
// otherwise builds by hand: controls made from a name and their text or items in the
// default font, a sizer of the window's own that places them in the area between the
// menu bar and the status bar (laid out at once whenever something is placed or removed,
// and on every resize; absolute positions still work for controls left out of it), a
// menu bar from one table and a status bar that sits at the bottom from the start.
#include "app/gui_menu_table.h"
#include "controls/gui_label.h"
#include "core/gui_window.h"
#include "layout/gui_box_sizer.h"
#include "layout/gui_grid_sizer.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GuiButton;
class GuiCheckBox;
class GuiComboBox;
class GuiListCtrl;
class GuiMenuBar;
class GuiStatusBar;
class GuiTextCtrl;

// The borders on every side of a sizer item.
constexpr int GUI_SIZER_ALL = GUI_SIZER_LEFT | GUI_SIZER_RIGHT | GUI_SIZER_TOP | GUI_SIZER_BOTTOM;

class GuiFrame : public GuiWindow {
public:
    GuiFrame(AppWindow* appWindow, int width, int height, SDL_Color colour);
    ~GuiFrame() override;

    // Controls, owned by the window and named for scripts, at a size that fits their text:
    // the size they keep in the sizer unless it stretches them. They start at the window's
    // top left corner until they are placed (or moved by hand).
    GuiButton* button(const std::string& name, const std::string& label, std::function<void()> onClick = {});
    GuiCheckBox* checkBox(const std::string& name, const std::string& label,
                          std::function<void(bool checked)> onToggle = {});
    GuiLabel* label(const std::string& name, const std::string& text, int flags = GUI_LABEL_LEFT);
    // Single-line unless the flags say GUI_TEXT_MULTILINE; edits reach the field's onChange.
    GuiTextCtrl* textField(const std::string& name, const std::string& text = {}, unsigned flags = 0);
    // Items keyed by their index; nothing is selected.
    GuiListCtrl* list(const std::string& name, const std::vector<std::string>& items = {});
    // Items keyed by their index; the first is selected. onChange gets the chosen item's text.
    GuiComboBox* comboBox(const std::string& name, const std::vector<std::string>& items,
                          std::function<void(const std::string& chosen)> onChange = {});
    // Any control made by hand: named and owned by the window.
    template <typename Control>
    Control* own(const std::string& name, Control* control)
    {
        control->name = name;
        return addChild(control);
    }

    // The window's sizer, a column; its items are laid out in contentArea.
    GuiBoxSizer& sizer() { return *column; }
    // Appends the object to the column, by default across its width with `spacing` around it.
    template <typename Object>
    Object* place(Object* object, int proportion = 0, int flags = GUI_SIZER_EXPAND | GUI_SIZER_ALL)
    {
        return place(*column, object, proportion, flags, spacing);
    }
    // Appends the object to a row (or any sizer of the window), by default as high as the row.
    template <typename Object>
    Object* place(GuiSizer& into, Object* object, int proportion = 0, int flags = GUI_SIZER_EXPAND, int border = 0)
    {
        into.add(object, proportion, flags, border);
        remember(object);
        return object;
    }
    // A row of the column, across its width, for place(row, ...).
    GuiBoxSizer& placeRow(int proportion = 0);
    // A grid of that many columns in the column, filled row by row through place(grid, ...);
    // its columns share the spare width evenly.
    GuiGridSizer& placeGrid(int columns, int proportion = 0);
    // Empty room in a row or column that takes its share of the spare room, so that what
    // follows it keeps to the far end (buttons to the right).
    void placeStretch(GuiSizer& into, int proportion = 1);
    // Lays the sizer out now, as placing, removing and resizing do; for changes made to
    // the sizer or the objects' sizes by hand. Objects placed through place shrink back to their own size
    // first, so that a smaller window gives them less room again; one that ends at another
    // size is told through setSize, so that a panel lays out its own sizer and a cairo
    // panel's canvas takes the new size.
    void layout();
    // Below the menu bar and above the status bar.
    SDL_Rect contentArea() const;

    // Appends the titles to the window's menu bar, which is made the first time.
    GuiMenuBar* addMenus(const std::vector<GuiMenuTitle>& titles);
    // The status bar, made the first time (one flexible field, showing the text) at the
    // window's bottom edge.
    GuiStatusBar* statusBar(const std::string& text = {});

    void setSize(SDL_Renderer* renderer, int newWidth, int newHeight) override;
    std::unique_ptr<GuiObject> detach(GuiObject* doomed) override;

    int spacing = 4; // around the column's items, between a row's

private:
    void remember(GuiObject* object);

    std::unique_ptr<GuiBoxSizer> column;
    // The objects placed through place, with the size they came with.
    std::vector<std::pair<GuiObject*, SDL_Point>> ownSizes;
    GuiMenuBar* menuBar = nullptr;
    GuiStatusBar* bottomBar = nullptr;
    int nextCommandId = 1;
};
