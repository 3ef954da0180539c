#pragma once
// GuiGridSizer: puts its items in a grid, row by row, and shares the spare room evenly
// among the columns and among the rows, the first ones taking the remainder.
#include "layout/gui_sizer.h"

#include <vector>

class GuiGridSizer : public GuiSizer {
public:
    // rows or cols <= 0: derived from the number of items.
    GuiGridSizer(int rows, int cols, int rowGap, int colGap);

    int columnCount() const;
    int rowCount() const;
    std::vector<int> columnWidths() const;
    std::vector<int> rowHeights() const;

    void calcMinSize(int& width, int& height) override;
    void layout(int x, int y, int width, int height) override;

    int rows;
    int cols;
    int rowGap;
    int colGap;
};
