// hello: a text field, a list, a button and a label; the button greets the name in the
// field with the greeting chosen in the list.
// Started with --script FILE, the player drives it and its exit code tells the result.
#include <tamsel/app.h>

#include <string>

int main(int argc, char** argv)
{
    // Starts SDL and finds the default font, from whatever folder the program is started;
    // takes --script, --timeout, --list-controls and --help.
    GuiApp app(argc, argv);
    GuiFrame& window = app.createWindow("Hello", 420, 240);

    // Each control gets the name scripts use for it.
    GuiTextCtrl* name = window.textField("name");
    GuiLabel* greeting = window.label("greeting", "");
    GuiListCtrl* greetings = window.list("greetings", {"Hello", "Good morning", "Welcome"});
    greetings->setSelection(0);
    GuiButton* greet = window.button("greet", "Greet", [=] {
        std::string who, words;
        if (name->getValue(who) && greetings->getValue(words))
            greeting->setValue(words + ", " + who + "!");
    });

    // The window's sizer places them before the first frame and whenever the window
    // changes its size: the field and the button in a row, the label, then the list,
    // which takes the rest.
    GuiBoxSizer& row = window.placeRow();
    window.place(row, name, 1);
    window.place(row, greet);
    window.place(greeting);
    window.place(greetings, 1);
    window.setFocus(name);

    // Until the window is closed, Ctrl+C, SIGTERM, the script's "finish" or --timeout; then
    // 0, 1 after a failed script or 3 when --timeout came first.
    return app.run();
}
