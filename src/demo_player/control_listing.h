#pragma once
// What a script can name in a window, as text for the person who writes the script:
// a header line with the window's title and size, then one line per named control,
// nested as the tree is: name, class, window rectangle and, where the control has one,
// its value. Below a menu bar come its menus and their entries, which scripts reach by
// name as well; an entry of a closed menu has no rectangle ("-").
#include <string>

class AppWindow;

std::string listControls(AppWindow* window);
