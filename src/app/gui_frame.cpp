// GuiFrame: the controls it makes, its sizer, its menu bar and status bar.
//
// [SECTION] Controls
// [SECTION] Layout
// [SECTION] Bars
#include "app/gui_frame.h"

#include "controls/gui_button.h"
#include "controls/gui_check_box.h"
#include "controls/gui_status_bar.h"
#include "core/draw_text.h"
#include "core/gui_event.h"
#include "core/gui_menu_bar.h"
#include "core/palette.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"
#include "lists/gui_combo_box.h"
#include "lists/gui_list_ctrl.h"
#include "text/gui_text_ctrl.h"

#include <algorithm>

namespace {

// Sizes the controls start with: what their text needs, within these bounds.
constexpr int buttonMinWidth = 80;
constexpr int buttonPadding = 24; // beside the label, both sides together
constexpr int buttonHeight = 25;
constexpr int checkBoxTextLeft = 25; // where the check box draws its label
constexpr int checkBoxHeight = 20;
constexpr int labelHeight = 22;
constexpr int fieldWidth = 200;
constexpr int fieldHeight = 24;
constexpr int multiLineFieldHeight = 100;
constexpr int listWidth = 200;
constexpr int listHeight = 120;
constexpr int comboWidth = 160;
constexpr int comboDropHeight = 150;

constexpr SDL_Color statusBarColour{240, 240, 240, 255};

int textWidth(const std::string& text) { return textSize(defaultFont, text).x; }

} // namespace

GuiFrame::GuiFrame(AppWindow* appWindow, int width, int height, SDL_Color colour)
    : GuiWindow(appWindow, -1, 0, 0, width, height, colour), column(std::make_unique<GuiBoxSizer>(1, 0))
{
}

GuiFrame::~GuiFrame() = default;

// ---------------------------------------------------------------------------
// [SECTION] Controls

GuiButton* GuiFrame::button(const std::string& name, const std::string& label, std::function<void()> onClick)
{
    const int width = std::max(buttonMinWidth, textWidth(label) + buttonPadding);
    auto* made = own(name, new GuiButton(nullptr, -1, 0, 0, width, buttonHeight, palette::face, label, defaultFont, 0));
    if (onClick)
        made->onEvent = [onClick = std::move(onClick)](const GuiEvent& event) {
            if (event.code == GUI_EVENT_BUTTON)
                onClick();
        };
    return made;
}

GuiCheckBox* GuiFrame::checkBox(const std::string& name, const std::string& label,
                                std::function<void(bool checked)> onToggle)
{
    const int width = checkBoxTextLeft + textWidth(label);
    auto* made =
        own(name, new GuiCheckBox(nullptr, -1, 0, 0, width, checkBoxHeight, palette::face, label, defaultFont, 0));
    if (onToggle)
        made->stateListeners.push_back(
            [onToggle = std::move(onToggle)](GuiButton*, bool checked) { onToggle(checked); });
    return made;
}

GuiLabel* GuiFrame::label(const std::string& name, const std::string& text, int flags)
{
    const int width = std::max(1, textWidth(text));
    return own(name, new GuiLabel(nullptr, -1, 0, 0, width, labelHeight, palette::white, text, defaultFont, flags));
}

GuiTextCtrl* GuiFrame::textField(const std::string& name, const std::string& text, unsigned flags)
{
    const int height = (flags & GUI_TEXT_MULTILINE) ? multiLineFieldHeight : fieldHeight;
    auto* made = own(name, new GuiTextCtrl(nullptr, -1, 0, 0, fieldWidth, height, palette::white, defaultFace, flags));
    made->appendText(text);
    return made;
}

GuiListCtrl* GuiFrame::list(const std::string& name, const std::vector<std::string>& items)
{
    auto* made = own(name, new GuiListCtrl(nullptr, -1, 0, 0, listWidth, listHeight, palette::white, defaultFont));
    for (const std::string& item : items)
        made->addItem(made->itemCount(), item);
    return made;
}

GuiComboBox* GuiFrame::comboBox(const std::string& name, const std::vector<std::string>& items,
                                std::function<void(const std::string& chosen)> onChange)
{
    auto* made = own(name, new GuiComboBox(nullptr, -1, 0, 0, comboWidth, fieldHeight, palette::white, palette::black,
                                           defaultFont, comboDropHeight));
    for (const std::string& item : items)
        made->addItem(made->itemCount(), item);
    if (onChange)
        made->onEvent = [made, onChange = std::move(onChange)](const GuiEvent& event) {
            if (event.code == GUI_EVENT_COMBOBOX_CHANGED)
                onChange(made->selectedText());
        };
    return made;
}

// ---------------------------------------------------------------------------
// [SECTION] Layout

void GuiFrame::remember(GuiObject* object)
{
    const auto known = [object](const auto& entry) { return entry.first == object; };
    if (std::none_of(ownSizes.begin(), ownSizes.end(), known))
        ownSizes.emplace_back(object, SDL_Point{object->width, object->height});
    layout();
}

GuiBoxSizer& GuiFrame::placeRow(int proportion)
{
    auto row = std::make_unique<GuiBoxSizer>(0, spacing);
    GuiBoxSizer& placed = *row;
    column->add(std::move(row), proportion, GUI_SIZER_EXPAND | GUI_SIZER_ALL, spacing);
    layout();
    return placed;
}

GuiGridSizer& GuiFrame::placeGrid(int columns, int proportion)
{
    auto grid = std::make_unique<GuiGridSizer>(0, columns, spacing, spacing);
    GuiGridSizer& placed = *grid;
    column->add(std::move(grid), proportion, GUI_SIZER_EXPAND | GUI_SIZER_ALL, spacing);
    layout();
    return placed;
}

void GuiFrame::placeStretch(GuiSizer& into, int proportion)
{
    into.add(std::make_unique<GuiBoxSizer>(0, 0), proportion, 0, 0);
    layout();
}

SDL_Rect GuiFrame::contentArea() const
{
    const int top = menuBar ? menuBar->y + menuBar->height : y;
    const int bottom = bottomBar ? bottomBar->y : y + height;
    return {x, top, width, std::max(0, bottom - top)};
}

void GuiFrame::layout()
{
    std::vector<SDL_Point> before;
    before.reserve(ownSizes.size());
    for (const auto& [object, size] : ownSizes) {
        before.push_back({object->width, object->height});
        object->width = size.x;
        object->height = size.y;
    }
    const SDL_Rect area = contentArea();
    column->layout(area.x, area.y, area.w, area.h);
    // A sizer only writes the bounds; what keeps state of its size learns it as from a resize.
    SDL_Renderer* renderer = appWindow ? appWindow->renderer.get() : nullptr;
    for (std::size_t i = 0; i < ownSizes.size(); ++i) {
        GuiObject* object = ownSizes[i].first;
        if (object->width != before[i].x || object->height != before[i].y)
            object->setSize(renderer, object->width, object->height);
    }
    requestRedraw();
}

void GuiFrame::setSize(SDL_Renderer* renderer, int newWidth, int newHeight)
{
    GuiWindow::setSize(renderer, newWidth, newHeight);
    layout();
}

std::unique_ptr<GuiObject> GuiFrame::detach(GuiObject* doomed)
{
    column->detach(doomed);
    const std::size_t placed = ownSizes.size();
    std::erase_if(ownSizes, [doomed](const auto& entry) { return entry.first->isPartOf(doomed); });
    bool moved = ownSizes.size() != placed;
    if (menuBar && menuBar->isPartOf(doomed)) {
        menuBar = nullptr;
        moved = true;
    }
    if (bottomBar && bottomBar->isPartOf(doomed)) {
        bottomBar = nullptr;
        moved = true;
    }
    std::unique_ptr<GuiObject> owned = GuiWindow::detach(doomed);
    // The others close up at once, before anything can aim at the gap.
    if (moved)
        layout();
    return owned;
}

// ---------------------------------------------------------------------------
// [SECTION] Bars

GuiMenuBar* GuiFrame::addMenus(const std::vector<GuiMenuTitle>& titles)
{
    if (!menuBar)
        menuBar = addChild(new GuiMenuBar(nullptr, -1, palette::face, "MenuBar", defaultFont));
    addMenuTable(*menuBar, titles, nextCommandId);
    layout();
    return menuBar;
}

GuiStatusBar* GuiFrame::statusBar(const std::string& text)
{
    if (!bottomBar) {
        bottomBar = own("statusbar", new GuiStatusBar(nullptr, -1, statusBarColour, defaultFont));
        // The class starts at the top; a window made here has its bar at the bottom at once.
        bottomBar->y = y + height - bottomBar->height;
        layout();
    }
    bottomBar->setFieldText(text, 0);
    return bottomBar;
}
