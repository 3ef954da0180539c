#include "demo_player/control_items.h"

#include "lists/gui_combo_box.h"
#include "lists/gui_list_ctrl.h"
#include "lists/gui_tree_list_ctrl.h"

bool controlItemCount(GuiObject* control, int& count)
{
    if (auto* list = dynamic_cast<GuiListCtrl*>(control))
        count = list->itemCount();
    else if (auto* combo = dynamic_cast<GuiComboBox*>(control))
        count = combo->itemCount();
    else if (auto* tree = dynamic_cast<GuiTreeListCtrl*>(control))
        count = tree->visibleRowCount();
    else
        return false;
    return true;
}

bool controlItemText(GuiObject* control, int index, std::string& text)
{
    const GuiListItem* item = nullptr;
    if (auto* list = dynamic_cast<GuiListCtrl*>(control)) {
        item = list->itemAt(index);
    } else if (auto* combo = dynamic_cast<GuiComboBox*>(control)) {
        item = combo->itemAt(index);
    } else if (auto* tree = dynamic_cast<GuiTreeListCtrl*>(control)) {
        const TreeNode* node = tree->nodeAt(tree->visibleNodeAt(index));
        if (!node)
            return false;
        text = node->cells.empty() ? std::string() : node->cells[0];
        return true;
    }
    if (!item)
        return false;
    text = item->text;
    return true;
}
