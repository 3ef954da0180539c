#pragma once
// What the X server shows of a window, against what its renderer holds: a present that
// hands over only the changed areas must leave the two alike. Only under the x11 video
// driver, for a window nothing covers and no pending exposure is about to redraw.
#include "engine/app_window.h"

#include <string>

// Empty when the screen shows what the renderer holds, or when it cannot be read now.
std::string screenDifference(AppWindow* window);
