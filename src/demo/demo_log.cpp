// The event log: one German line per reported widget event, capped history.
#include "controls/gui_button.h"
#include "controls/gui_label.h"
#include "core/gui_event.h"
#include "core/gui_menu.h"
#include "demo/demo.h"
#include "demo/demo_state.h"
#include "lists/gui_property_grid.h"
#include "lists/gui_tree_list_ctrl.h"
#include "text/gui_text_ctrl.h"

#include <algorithm>
#include <climits>

// Holds the state the demo's parts share and writes the event log. The pointers are null until the
// main window's controls are built and are set back to null by Demo's destructor, so users test
// them first. logEvent turns a widget event into a line, logToggles does so for state changes, and
// both end in appendLog, which keeps eventHistory and the text control in step.
GuiMenuBar* mainMenuBar = nullptr;
GuiTextCtrl* eventLog = nullptr;
std::deque<std::string> eventHistory;
GuiLabel* counterLabel = nullptr;
int clickCount = 0;
GuiImagePanel* imagePanel = nullptr;
GuiCairoPanel* cairoPanel = nullptr;
GuiTextCtrl* multiLineText = nullptr;
GuiStatusBar* statusBar = nullptr;
double gaugeValue = 0.0;

namespace {

constexpr std::size_t historyLimit = 200;
constexpr std::size_t historyKept = 150;

std::string withoutAmpersands(std::string text)
{
    // std::remove only shifts the kept characters forward; erase then cuts off the rest.
    // "Ö&ffnen..." becomes "Öffnen...".
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

// A row index carried in an event's extra value; -1 when it is none.
int rowIndexOf(std::uint64_t extra)
{
    // The range is checked before the cast: 2147483648 does not fit an int and gives -1, as does a
    // -1 that was stored as a huge unsigned number.
    return extra > static_cast<std::uint64_t>(INT_MAX) ? -1 : static_cast<int>(extra);
}

// Searches by key and not by row position, and logs the first match; an unknown key logs nothing.
void logExpansion(const GuiTreeListCtrl& tree, int key)
{
    for (int i = 0; i < tree.nodeCount(); ++i) {
        const TreeNode* node = tree.nodeAt(i);
        if (node->key != key)
            continue;
        const std::string text = node->cells.empty() ? std::string() : node->cells[0];
        appendLog(text + (node->expanded ? ": aufgeklappt" : ": eingeklappt"));
        return;
    }
}

} // namespace

void appendLog(const std::string& line)
{
    if (!eventLog)
        return;
    eventHistory.push_back(line);
    // The 201st line triggers the cut to 150, so the costly rewrite is not needed for each new
    // line.
    if (eventHistory.size() > historyLimit) {
        while (eventHistory.size() > historyKept)
            eventHistory.pop_front();
        // Rewritten once every 51 lines; otherwise lines are only appended.
        std::string text;
        // Stops before the last line, which appendText adds below. Writing i + 1 < size avoids
        // subtracting from an unsigned size.
        for (std::size_t i = 0; i + 1 < eventHistory.size(); ++i) {
            if (i > 0)
                text += '\n';
            text += eventHistory[i];
        }
        eventLog->setText(text);
        eventLog->appendText("\n" + eventHistory.back());
        return;
    }
    // The newline goes in front of a line, so the first one has none and the log does not begin
    // with an empty row.
    eventLog->appendText(eventHistory.size() > 1 ? "\n" + line : line);
}

void logToggles(GuiButton* button)
{
    // The name is read when the button changes, not when the listener is added.
    button->stateListeners.push_back(
        [](GuiButton* source, bool on) { appendLog(source->name + (on ? ": an" : ": aus")); });
}

void Demo::logEvent(const GuiEvent& event)
{
    // Widget events are not logged while a dialog is open. Dialog results still appear, because
    // onWidgetEvent passes them to appendLog directly.
    if (modalDialog || !event.source)
        return;
    GuiObject* source = event.source;
    const std::string label = source->name.empty() ? source->className() : source->name;
    switch (event.code) {
    case GUI_EVENT_BUTTON:
        appendLog("Button: " + label);
        break;
    case GUI_EVENT_MENU:
        if (auto* menu = dynamic_cast<GuiMenu*>(source))
            if (const GuiMenuItem* item = menu->itemById(event.value))
                appendLog("Menü: " + withoutAmpersands(item->text));
        break;
    case GUI_EVENT_COMBOBOX_CHANGED:
    case GUI_EVENT_SLIDER_CHANGED:
    case GUI_EVENT_TREELIST_SELECTED: {
        std::string value;
        source->getValue(value);
        appendLog(label + " = " + value);
        break;
    }
    case GUI_EVENT_PROPERTYGRID_CHANGED:
        // An index that names no row must come back as null here; rowIndexOf can return -1.
        if (auto* grid = dynamic_cast<GuiPropertyGrid*>(source))
            if (const PropertyRow* row = grid->row(rowIndexOf(event.extra)))
                appendLog(label + "." + row->name + " = " + row->value);
        break;
    case GUI_EVENT_TREELIST_EXPANDED:
        if (auto* tree = dynamic_cast<GuiTreeListCtrl*>(source))
            logExpansion(*tree, static_cast<int>(event.extra));
        break;
    default:
        break;
    }
}
