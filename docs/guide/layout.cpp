// Layout: a form in a grid, a group box whose check boxes sit where they were put, a notes
// field that takes the room that is left, and the buttons kept to the right.
#include <tamsel/app.h>

#include <string>

int main(int argc, char** argv)
{
    GuiApp app(argc, argv);
    GuiFrame& window = app.createWindow("Layout", 420, 340);
    GuiStatusBar* status = window.statusBar("Ready");

    // Two columns, filled row by row: each label beside its field.
    GuiGridSizer& form = window.placeGrid(2);
    window.place(form, window.label("name_label", "Name"));
    GuiTextCtrl* name = window.place(form, window.textField("name"));
    window.place(form, window.label("mail_label", "E-mail"));
    window.place(form, window.textField("mail"));

    // A panel with a caption frames its children. Their places count from the panel's
    // corner and move with it; the sizer gives the panel its width, they keep their own.
    auto* options = window.own("options", new GuiPanel(nullptr, -1, 0, 0, 200, 56, palette::dialog, "Send",
                                                       defaultFont));
    auto* copy = options->addChild(
        new GuiCheckBox(nullptr, -1, 10, 26, 120, 20, palette::face, "A copy to me", defaultFont, 0));
    copy->name = "copy";
    auto* urgent =
        options->addChild(new GuiCheckBox(nullptr, -1, 150, 26, 120, 20, palette::face, "Urgent", defaultFont, 0));
    urgent->name = "urgent";
    window.place(options);

    // Proportion 1: the notes take whatever height the others leave.
    window.place(window.textField("notes", "", GUI_TEXT_MULTILINE | GUI_TEXT_WORDWRAP), 1);

    GuiBoxSizer& buttons = window.placeRow();
    window.placeStretch(buttons);
    window.place(buttons, window.button("send", "Send", [name, copy, status] {
        std::string who;
        name->getValue(who);
        status->setFieldText("Sent to " + who + (copy->pressed ? ", with a copy" : ""), 0);
    }));
    window.place(buttons, window.button("close", "Close", [&app] { app.quit(); }));
    window.setFocus(name);
    return app.run();
}
