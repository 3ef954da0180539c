// notes: a field and "Add", which appends the field's text to the list and empties the
// field; "File" with "Open…", which puts the path chosen in the open-file dialog into a
// label, and "Quit"; a status bar that says how many items the list holds.
// Started with --script FILE, the player drives it and its exit code tells the result.
#include <tamsel/app.h>

#include <optional>
#include <string>

int main(int argc, char** argv)
{
    GuiApp app(argc, argv);
    GuiFrame& window = app.createWindow("Notes", 480, 360);

    GuiTextCtrl* note = window.textField("note");
    GuiListCtrl* notes = window.list("notes");
    GuiLabel* path = window.label("path", "No file opened");
    GuiStatusBar* status = window.statusBar("0 items");
    GuiButton* add = window.button("add", "Add", [=] {
        std::string text;
        if (!note->getValue(text) || text.empty())
            return;
        notes->addItem(notes->itemCount(), text);
        note->setText("");
        const int count = notes->itemCount();
        status->setFieldText(std::to_string(count) + (count == 1 ? " item" : " items"), 0);
    });

    // Each entry: its label ('&' before the key that chooses it), the name scripts use for
    // it and what choosing it does. The dialog's window closes by itself when it ends.
    const auto open = [&app, path] {
        app.showOpenFileDialog([path](std::optional<std::string> chosen) {
            if (chosen)
                path->setValue(*chosen);
        });
    };
    const auto quit = [&app] { app.quit(); };
    window.addMenus({{"&File", "file", {{"&Open…", "file_open", open}, {"&Quit", "file_quit", quit}}}});

    // The field and the button in a row, the list taking the room that is left, the label;
    // the status bar keeps to the bottom by itself.
    GuiBoxSizer& row = window.placeRow();
    window.place(row, note, 1);
    window.place(row, add);
    window.place(notes, 1);
    window.place(path);
    window.setFocus(note);
    return app.run();
}
