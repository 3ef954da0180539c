// Menus from one table: a File menu with a submenu and an empty row before Quit, an Edit
// menu, and Ctrl+N as a shortcut for File → New through the input filter.
#include <tamsel/app.h>

#include <string>

int main(int argc, char** argv)
{
    GuiApp app(argc, argv);
    GuiFrame& window = app.createWindow("Menus", 400, 240);
    GuiTextCtrl* text = window.place(window.textField("text", "", GUI_TEXT_MULTILINE), 1);
    GuiStatusBar* status = window.statusBar("Ready");

    const auto newText = [text, status] {
        text->setText("");
        status->setFieldText("New text", 0);
    };
    const auto recent = [text, status](const std::string& name) {
        return [text, status, name] {
            text->setText("The text of " + name);
            status->setFieldText("Opened " + name, 0);
        };
    };
    // Each entry: its label ('&' before its key letter), the name scripts use and what
    // choosing it does. An entry with entries of its own opens them as a submenu; one
    // without a label is an empty row.
    window.addMenus({
        {"&File", "file",
         {{"&New", "file_new", newText},
          {"Open &recent", "file_recent", {}, {{"notes.txt", "recent_notes", recent("notes.txt")},
                                               {"todo.txt", "recent_todo", recent("todo.txt")}}},
          {},
          {"&Quit", "file_quit", [&app] { app.quit(); }}}},
        {"&Edit", "edit", {{"&Insert greeting", "edit_greeting", [text] { text->appendText(" Hello!"); }}}},
    });

    // Keys of the application's own, before the controls see them; true keeps the key from them.
    app.setInputFilter([newText](AppWindow*, const SDL_Event& event) {
        const bool ctrlN = event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_n &&
                           (event.key.keysym.mod & KMOD_CTRL);
        if (ctrlN)
            newText();
        return ctrlN;
    });
    window.setFocus(text);
    return app.run();
}
