// A control of one's own in a window: the rating, and a label that its event updates.
#include "star_rating.h"

#include <tamsel/app.h>

#include <string>

int main(int argc, char** argv)
{
    GuiApp app(argc, argv);
    GuiFrame& window = app.createWindow("Rating", 300, 120);
    auto* rating = window.own("rating", new StarRating(nullptr, -1, 0, 0, 170, 30, palette::dialog));
    GuiLabel* verdict = window.label("verdict", "Not rated");
    rating->onEvent = [verdict](const GuiEvent& event) {
        if (event.code == StarRating::changedEvent)
            verdict->setValue(std::to_string(event.extra) + " of 5");
    };
    // Without GUI_SIZER_EXPAND it keeps its own size, centred across the column.
    window.place(rating, 0, GUI_SIZER_ALL);
    window.place(verdict);
    return app.run();
}
