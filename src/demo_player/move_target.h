#pragma once
// Where "move_to NAME" leads in a window, for the player that moves there and for the
// recorder that names what a person pointed at: the object or sub-item of that name,
// the point of it a real pointer would reach, and the reverse, the name under a point.
#include <SDL.h>

#include <string>

class GuiObject;
class GuiWindow;

// A move_to target: the object, or for a sub-item (menu entry, menu title, tab) the
// object that owns it, and the rectangle of the object or sub-item, window coordinates.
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

// The innermost name under the point that move_to can stand for: a sub-item, or a
// control that does the same wherever a press lands on it (buttons, check and radio
// boxes, combo boxes, colour swatches, pictures). Empty when the innermost named thing
// there is another control, the name leads elsewhere or its centre is not reachable;
// otherwise the name and the point move_to goes to.
std::string moveToNameAt(GuiWindow* root, SDL_Point at, SDL_Point& centre);
