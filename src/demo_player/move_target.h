#pragma once
// Where "move_to NAME" leads in a window, for the player that moves there and for the
// recorder that names what a person pointed at: the object or sub-item of that name,
// the point of it a real pointer would reach, and the reverse, the name under a point.
#include <SDL.h>

#include <string>

class GuiObject;
class GuiWindow;

// A move_to target: the object, or for a sub-item (a menu entry, a row, a part of a
// control) the object that owns it, and the rectangle of the object or sub-item, window
// coordinates.
struct MoveTarget {
    GuiObject* object = nullptr;
    SDL_Rect rect{0, 0, 0, 0};
};

// The object of that name first, else the sub-item of that name; false when neither is.
bool findMoveTarget(GuiWindow* root, const std::string& name, MoveTarget& target);

// The centre of the target's rectangle clipped by its ancestors, when the window's hit
// test there finds the target or something inside it; false when it is clipped away,
// not in the window or covered.
bool reachablePoint(GuiWindow* root, const MoveTarget& target, SDL_Point& point);

// How a press on what lies under a point can be played back; point comes first, as a
// PressAim initialised empty is.
enum class PressAim {
    point,     // where the press lands on it matters: only the point itself will do
    name,      // a press anywhere on it does the same, and a drag from it goes by points
    clickName, // as name for a press released in place; a drag from it starts at its point
    handle,    // as name, and a drag moves it by the distance the pointer goes
};

// What a press at a point can be aimed at by name: the innermost named thing there, a
// sub-item (itemNameAt) or a control where a press acts alike anywhere (buttons, check
// and radio boxes, combo boxes, colour swatches, pictures), provided the name leads back
// to it and its centre is reachable. Without such a name the aim is point.
struct PressTarget {
    std::string name;
    SDL_Point centre{0, 0}; // where move_to NAME goes
    PressAim aim = PressAim::point;
};
PressTarget pressTargetAt(GuiWindow* root, SDL_Point at);
