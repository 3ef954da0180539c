// Fonts and text: a heading in the default font at 20 points, a field in an 18-pixel face
// of the same font, a label that counts what is typed, a password field and a read-only
// field that wraps its words.
#include <tamsel/app.h>

#include <string>

int main(int argc, char** argv)
{
    GuiApp app(argc, argv);
    // Declared after the application: they close after the last frame that draws with
    // them, and before the application ends SDL_ttf and FreeType.
    const TtfFontPtr heading = app.openFont(20);
    const FtFacePtr face = app.openFace(18);

    GuiFrame& window = app.createWindow("Fonts", 420, 320);
    auto* title = window.own("title", new GuiLabel(nullptr, -1, 0, 0, 300, 30, palette::white, "Grüße aus Tamsel",
                                                   heading.get(), GUI_LABEL_LEFT));
    window.place(title);

    auto* field = window.own("field", new GuiTextCtrl(nullptr, -1, 0, 0, 300, 30, palette::white,
                                                      face ? face.get() : defaultFace, 0));
    GuiLabel* count = window.label("count", "0 characters");
    // After every change of the text: the user's edits, and setText or setValue alike.
    field->onChange = [field, count] {
        count->setValue(std::to_string(field->charCount()) + " characters");
    };
    window.place(field);
    window.place(count);
    window.place(window.textField("secret", "", GUI_TEXT_PASSWORD));
    window.place(window.textField("about",
                                  "Labels draw their text with SDL_ttf, text fields with FreeType; both take UTF-8 "
                                  "and borrow their font, which must outlive them.",
                                  GUI_TEXT_MULTILINE | GUI_TEXT_READONLY | GUI_TEXT_WORDWRAP),
                 1);
    window.setFocus(field);
    return app.run();
}
