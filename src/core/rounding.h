#pragma once
// Rounding shared by the widgets and the script player.

// Nearest integer, halves away from zero, in single precision.
int roundHalfAway(float value);
