#pragma once
// The image button's built-in icon: a 48 x 48 RGBA PNG picture, generated at build time.
#include <cstddef>

extern const unsigned char builtinIconPng[];
extern const std::size_t builtinIconPngSize;
