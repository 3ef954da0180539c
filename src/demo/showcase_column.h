#pragma once
// ShowcaseColumn: the flow of one showcase column from top to bottom. Each section opens
// a section gap below what the column holds so far, with its heading; its rows follow one
// another a row gap apart, and what stands beside a row takes the row's top.
#include <string>

class GuiWindow;

class ShowcaseColumn {
public:
    ShowcaseColumn(GuiWindow* root, int x, int width);

    // Opens a section without a heading; returns its top.
    int section();
    // Opens a section with its heading; returns the top of the section's first row.
    int section(const std::string& heading);
    // Takes the section's next row; returns its top.
    int row(int height);

    const int x;
    const int width;

private:
    GuiWindow* root;
    int nextRow;
    int bottom; // the lowest edge in the column so far
};
