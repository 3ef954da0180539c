// Drawing on demand: nothing is drawn while nothing changes. A timer moves the gauge on
// while the work runs; each step marks the gauge, and only that frame draws.
#include <tamsel/app.h>

int main(int argc, char** argv)
{
    GuiApp app(argc, argv);
    GuiFrame& window = app.createWindow("Progress", 320, 120);
    auto* level = window.own("level", new GuiGauge(nullptr, -1, 0, 0, 200, 22, palette::white, palette::rowSelection,
                                                   palette::black, defaultFont, false));
    GuiLabel* state = window.label("state", "Idle");
    bool running = false;
    GuiButton* start = window.button("start", "Start", [&app, level, state, &running] {
        if (running)
            return;
        running = true;
        level->setPercent(0);
        state->setValue("Working");
        // Called from the loop every 40 ms until it returns false; in between the
        // application sleeps.
        app.every(40, [level, state, &running] {
            level->setPercent(level->percent() + 5);
            if (level->percent() < 100)
                return true;
            state->setValue("Done");
            running = false;
            return false;
        });
    });
    window.place(level);
    window.place(state);
    window.place(start, 0, GUI_SIZER_ALL);
    return app.run();
}
