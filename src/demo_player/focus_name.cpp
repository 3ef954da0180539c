#include "demo_player/focus_name.h"

#include "core/gui_window.h"

GuiObject* namedFocus(GuiWindow* root)
{
    GuiObject* focus = root ? root->focusObject : nullptr;
    for (GuiObject* o = focus; o && o != root; o = o->traversalAnchor())
        if (!o->name.empty())
            return o;
    return focus;
}

std::string focusName(GuiWindow* root)
{
    GuiObject* focus = namedFocus(root);
    if (!focus)
        return {};
    return focus->name.empty() ? focus->className() : focus->name;
}
