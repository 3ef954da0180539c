#pragma once
// What a script can name in a window, as text for the person who writes the script:
// a header line with the window's title and size, then one line per named control,
// nested as the tree is: name, class, window rectangle and, where the control has one,
// its value. Below a menu bar come its menus and their entries, below a notebook its
// pages (at their tabs) with their controls, below a property grid its rows: scripts
// reach all of them by name. What has no place to point at now (an entry of a closed
// menu, a grid row) shows "-" for its rectangle. The line of the control with the
// keyboard focus ends in " (focus)", in the toolkit's language.
#include <string>
#include <vector>

class AppWindow;

std::string listControls(AppWindow* window);
// What a script can name in the window, in the order of the listing: names, and
// GRID.ROW for the rows of a property grid.
std::vector<std::string> listedReferences(AppWindow* window);
