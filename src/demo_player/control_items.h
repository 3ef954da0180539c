#pragma once
// The items a script can count and read in a control: the items of a list or a combo
// box, and the rows a tree shows now (a collapsed node's children are no rows), each by
// the text of its first column.
#include <string>

class GuiObject;

// False for a control that has no items.
bool controlItemCount(GuiObject* control, int& count);
// False for a control without items or an index out of range.
bool controlItemText(GuiObject* control, int index, std::string& text);
