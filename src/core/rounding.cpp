/*
 * Rounds before the cast truncates: 2.5f gives 3, -2.5f gives -3.
 */
#include "core/rounding.h"

#include <cmath>

int roundHalfAway(float value) { return static_cast<int>(std::round(value)); }
