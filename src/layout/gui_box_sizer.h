#pragma once
// GuiBoxSizer: puts its items in one row or one column and shares the spare room along
// it by proportion, the last proportional item taking the rounding remainder.
#include "layout/gui_sizer.h"

class GuiBoxSizer : public GuiSizer {
public:
    GuiBoxSizer(int vertical, int gap);

    void calcMinSize(int& width, int& height) override;
    void layout(int x, int y, int width, int height) override;

    int vertical; // 0: a row, left to right; otherwise a column, top to bottom
    int gap;      // pixels between neighbouring items
};
