// A first window: a label and a button that counts its clicks in the label.
#include <tamsel/app.h>

#include <string>

int main(int argc, char** argv)
{
    GuiApp app(argc, argv);
    GuiFrame& window = app.createWindow("First window", 320, 120);

    GuiLabel* count = window.label("count", "Not clicked yet");
    int clicks = 0;
    GuiButton* button = window.button("click", "Click me", [count, &clicks] {
        ++clicks;
        count->setValue("Clicked " + std::to_string(clicks) + (clicks == 1 ? " time" : " times"));
    });
    window.place(count);
    window.place(button);
    return app.run();
}
