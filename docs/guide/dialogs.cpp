// Dialogs in one call: each opens modal over the main window, closes its window when it
// ends and hands its outcome to the function given to it. One dialog may open the next.
#include <tamsel/app.h>

#include <filesystem>
#include <optional>
#include <string>

int main(int argc, char** argv)
{
    GuiApp app(argc, argv);
    GuiFrame& window = app.createWindow("Dialogs", 420, 200);
    GuiLabel* result = window.label("result", "Nothing asked yet");
    window.place(result);

    GuiBoxSizer& buttons = window.placeRow();
    window.place(buttons, window.button("ask_name", "Name…", [&app, result] {
        app.showInputDialog("Your name:", "Name", "", [&app, result](std::optional<std::string> name) {
            if (!name) {
                result->setValue("No name given");
                return;
            }
            // The name dialog has ended (its window goes once this returns): the question
            // may open in its place.
            app.showMessageBox("Keep the name " + *name + "?", "Question", GUI_MB_YES | GUI_MB_NO | GUI_MB_ICON_QUESTION,
                               [result, name](int answer) {
                                   result->setValue(answer == GUI_RESULT_YES ? "Name: " + *name : "Name dropped");
                               });
        });
    }));
    window.place(buttons, window.button("save", "Save as…", [&app, result] {
        // Starts in the working directory, shows only text files and proposes a name.
        const FileDialogOptions options{.filters = {".txt"}, .name = "notes.txt"};
        app.showSaveFileDialog(
            [result](std::optional<std::string> path) {
                result->setValue(path ? "Saved as " + std::filesystem::path(*path).filename().string() : "Not saved");
            },
            options);
    }));
    window.place(buttons, window.button("colour", "Colour…", [&app, result] {
        app.showColourPicker([result](std::optional<SDL_Color> colour) {
            result->setValue(colour ? formatHexColour(*colour) : "No colour");
        });
    }));
    return app.run();
}
