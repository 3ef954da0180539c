#include "demo/showcase_column.h"

#include "demo/demo_showcase.h"

#include <algorithm>

ShowcaseColumn::ShowcaseColumn(GuiWindow* root, int x, int width)
    : x(x), width(width), root(root), nextRow(showcase::top), bottom(showcase::top - showcase::sectionGap)
{
}

int ShowcaseColumn::section()
{
    nextRow = bottom + showcase::sectionGap;
    bottom = nextRow;
    return nextRow;
}

int ShowcaseColumn::section(const std::string& heading)
{
    addSectionHeading(root, x, section(), width, heading);
    nextRow += showcase::headingHeight;
    bottom = nextRow;
    return nextRow;
}

int ShowcaseColumn::row(int height)
{
    const int top = nextRow;
    nextRow = top + height + showcase::rowGap;
    bottom = std::max(bottom, top + height);
    return top;
}
