#pragma once
// GuiButtonGroup: makes a set of toggle buttons mutually exclusive. It owns nothing and
// must outlive its members' use of it: each member holds a listener that refers to it,
// and knows its group (keyboard mode moves between the radio buttons of one).
#include <vector>

class GuiButton;

class GuiButtonGroup {
public:
    // Whenever the button's state is set (checked or cleared), the other members are
    // cleared, without calling their listeners.
    void add(GuiButton* button);
    // The first member, in adding order, that is checked; nullptr when none is.
    GuiButton* checkedButton() const;

    std::vector<GuiButton*> members;
};
