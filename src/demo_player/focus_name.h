#pragma once
// The window's keyboard focus as a script names it: the focused control, or, for a focus
// without a name of its own (a search field's editor, a property grid's in-place editor),
// the nearest named control it belongs to.
#include <string>

class GuiObject;
class GuiWindow;

// None without a focus.
GuiObject* namedFocus(GuiWindow* root);
// Its name; its class name when neither it nor what it belongs to has one; empty without a focus.
std::string focusName(GuiWindow* root);
