#pragma once
// GuiEvent: the one record that carries events through the toolkit. Kind 0 wraps an
// SDL input event on its way down to a widget; kind 1 reports what a widget did.
#include <SDL.h>

#include <cstdint>
#include <string_view>

class GuiObject;

enum : std::int32_t {
    GUI_EVENT_INPUT = 0,  // kind: wraps an SDL event
    GUI_EVENT_WIDGET = 1, // kind: posted by a control
};

// Widget event codes (the value is, as a rule, the posting control's id).
enum : std::int32_t {
    GUI_EVENT_BUTTON = 1000,               // button click, auto-repeat step, swatch click
    GUI_EVENT_MENU = 1001,                 // menu entry chosen; value: the entry's command id
    GUI_EVENT_IMAGE_PANEL = 1002,          // press on an image panel
    GUI_EVENT_COMBOBOX_CHANGED = 1003,     // extra: the selected item's key
    GUI_EVENT_SLIDER_CHANGED = 1004,       // extra: all bits set
    GUI_EVENT_PROPERTYGRID_CHANGED = 1015, // extra: the row concerned
    GUI_EVENT_TREELIST_SELECTED = 1016,    // extra: the node's key
    GUI_EVENT_TREELIST_EXPANDED = 1017,    // extra: the node's key
    GUI_EVENT_MODAL_CLOSED = 9999,         // value: the dialog's result
};

// Dialog results, the value of GUI_EVENT_MODAL_CLOSED.
enum : std::int32_t {
    GUI_RESULT_OK = 1,
    GUI_RESULT_CANCEL = 2,
    GUI_RESULT_YES = 3,
    GUI_RESULT_NO = 4,
};

struct GuiEvent {
    std::int32_t kind = GUI_EVENT_INPUT;
    Uint32 windowId = 0;
    std::int32_t code = 0;
    std::int32_t value = 0;
    std::uint64_t extra = 0;
    GuiObject* source = nullptr;
    SDL_Event* sdlEvent = nullptr;
    std::int32_t localX = 0;
    std::int32_t localY = 0;
    GuiObject* target = nullptr;
    std::int32_t targetId = -1;
};

// The names scripts use for the widget event codes ("button", "menu", ...).
// eventCodeFromName gives -1 for an unknown name; eventCodeName nullptr for an unknown code.
std::int32_t eventCodeFromName(std::string_view name);
const char* eventCodeName(std::int32_t code);
