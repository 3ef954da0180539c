// The showcase as a whole: its columns in creation order and their section headings.
#include "demo/demo_showcase.h"

#include "controls/gui_label.h"
#include "core/gui_window.h"
#include "core/palette.h"
#include "engine/vez_iravav.h"

GuiLabel* addSectionHeading(GuiWindow* root, int x, int y, int width, const std::string& text)
{
    return root->addChild(
        new GuiLabel(nullptr, -1, x, y, width, showcase::headingHeight, palette::face, text, defaultFont, 0));
}

void buildShowcase(Demo& demo, GuiWindow* root)
{
    buildButtonColumn(demo, root);
    buildListColumn(root);
    buildTextColumn(root);
    buildTreeColumn(root);
}
