// Controls the window has no helper for, made with their own classes and handed to the
// window with own: a slider that a gauge follows, two radio buttons of one group, a spin
// box, a tree whose chosen node a label shows, and a notebook of two pages.
#include <tamsel/app.h>

int main(int argc, char** argv)
{
    // The group only points at its buttons, and they at it: it is made first, so that it
    // goes after them.
    GuiButtonGroup sizes;
    GuiApp app(argc, argv);
    GuiFrame& window = app.createWindow("Controls", 480, 460);

    // The parent (none: own gives the window), an id, a place and a size (the sizer moves
    // it), colours, then what the class itself needs.
    auto* volume = window.own("volume", new GuiSlider(nullptr, -1, 0, 0, 200, 24, palette::dialog, palette::shadow,
                                                      palette::face, 0, 100, 50, false));
    auto* level = window.own("level", new GuiGauge(nullptr, -1, 0, 0, 200, 20, palette::white, palette::rowSelection,
                                                   palette::black, defaultFont, false));
    level->setPercent(50);
    volume->onEvent = [volume, level](const GuiEvent& event) {
        if (event.code == GUI_EVENT_SLIDER_CHANGED)
            level->setPercent(volume->numericValue());
    };
    window.place(volume);
    window.place(level);

    GuiBoxSizer& row = window.placeRow();
    for (const auto& [name, label] : {std::pair{"small", "Small"}, std::pair{"large", "Large"}}) {
        auto* radio = window.own(name, new GuiRadioButton(nullptr, -1, 0, 0, 90, 20, palette::face, label,
                                                          defaultFont, 0));
        sizes.add(radio);
        window.place(row, radio);
    }
    window.place(row, window.own("copies", new GuiSpinBox(nullptr, -1, 0, 0, 80, 24, palette::white, palette::black,
                                                          palette::black, defaultFont, 1, 10, 1, 1)));

    auto* files = window.own("files", new GuiTreeListCtrl(nullptr, -1, 0, 0, 200, 120, palette::white, defaultFont));
    files->addColumn("Name", 200);
    const int documents = files->addNode(-1, 1, {"Documents"});
    files->addNode(documents, 2, {"letter.txt"});
    files->addNode(-1, 3, {"Pictures"});
    GuiLabel* chosen = window.label("chosen", "Nothing chosen");
    files->onEvent = [files, chosen](const GuiEvent& event) {
        if (event.code == GUI_EVENT_TREELIST_SELECTED)
            chosen->setValue(files->nodePath(files->selected));
    };
    window.place(files, 1);
    window.place(chosen);

    // A page is a panel: its controls are added to it, at places that count from its corner.
    auto* pages = window.own("pages", new GuiNotebook(nullptr, -1, 0, 0, 300, 90, palette::dialog, defaultFont));
    pages->addPage("General", "general")->addChild(
        new GuiLabel(nullptr, -1, 10, 10, 250, 22, palette::white, "The first page", defaultFont, GUI_LABEL_LEFT));
    pages->addPage("Details", "details")->addChild(
        new GuiLabel(nullptr, -1, 10, 10, 250, 22, palette::white, "The second page", defaultFont, GUI_LABEL_LEFT));
    window.place(pages);
    return app.run();
}
