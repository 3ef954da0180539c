#pragma once
// The controls a person could aim at in a window, found the way a person finds them:
// by what lies under each point of the window (its hit test), with the named objects
// around it, and the sub-items of the objects that own some (menu titles and entries,
// notebook tabs). Only names are kept: the monkey looks each one up again through
// findByName or findItem when it aims, as the script player does.
#include <SDL.h>

#include <string>
#include <vector>

class GuiWindow;

struct MonkeyTargets {
    std::vector<std::string> controls;
    std::vector<std::string> items;
    // Entries that end the application: aimed at rarely, so that runs stay long.
    std::vector<std::string> quitItems;

    bool empty() const { return controls.empty() && items.empty(); }
};

// Probes the window every step pixels.
MonkeyTargets discoverTargets(GuiWindow* root, int step);

// Where a named control or sub-item lies now, in window coordinates.
bool locateTarget(GuiWindow* root, const std::string& name, SDL_Rect& rect);
