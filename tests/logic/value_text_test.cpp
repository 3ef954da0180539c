#include "core/gui_object.h"

#include <gtest/gtest.h>

TEST(ValueText, placeholder) { SUCCEED(); }
