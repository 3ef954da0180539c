/*
 * Translates widget event codes to script names and back by searching one shared table, so a new
 * entry serves both directions.
 */
#include "core/gui_event.h"

#include <iterator>

namespace {

struct CodeName {
    std::int32_t code;
    const char* name;
};

constexpr CodeName codeNames[] = {
    {GUI_EVENT_BUTTON, "button"},
    {GUI_EVENT_MENU, "menu"},
    {GUI_EVENT_IMAGE_PANEL, "image_panel"},
    {GUI_EVENT_COMBOBOX_CHANGED, "combobox_changed"},
    {GUI_EVENT_SLIDER_CHANGED, "slider_changed"},
    {GUI_EVENT_PROPERTYGRID_CHANGED, "propertygrid_changed"},
    {GUI_EVENT_TREELIST_SELECTED, "treelist_selected"},
    {GUI_EVENT_TREELIST_EXPANDED, "treelist_expanded"},
    {GUI_EVENT_MODAL_CLOSED, "modal_closed"},
};

} // namespace

// The view is compared by content and case: "button" gives 1000, "Button" gives -1.
std::int32_t eventCodeFromName(std::string_view name)
{
    for (const CodeName& c : codeNames)
        if (name == c.name)
            return c.code;
    return -1;
}

// The result points to a string literal, so callers must not free it.
const char* eventCodeName(std::int32_t code)
{
    for (const CodeName& c : codeNames)
        if (code == c.code)
            return c.name;
    return nullptr;
}
