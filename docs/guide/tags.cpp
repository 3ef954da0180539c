// Lifetimes: every tag typed becomes a button made while the application runs; a click on
// a tag removes it, from its own callback.
#include <tamsel/app.h>

#include <string>

int main(int argc, char** argv)
{
    GuiApp app(argc, argv);
    GuiFrame& window = app.createWindow("Tags", 420, 160);
    GuiTextCtrl* field = window.textField("tag");
    GuiLabel* count = window.label("count", "No tags");
    int tags = 0;
    int made = 0;
    const auto showCount = [count, &tags] {
        count->setValue(tags == 0 ? "No tags" : std::to_string(tags) + (tags == 1 ? " tag" : " tags"));
    };

    GuiBoxSizer& input = window.placeRow();
    GuiBoxSizer& shown = window.placeRow();
    window.place(input, field, 1);
    window.place(input, window.button("add", "Add", [&] {
        std::string text;
        if (!field->getValue(text) || text.empty())
            return;
        field->setText("");
        // Owned by the window like every control; the pointer stays good until it is deleted.
        GuiButton* tag = window.place(shown, window.button("tag" + std::to_string(++made), text));
        // Deleted once the click is handled: the window takes it out of the sizer, the focus
        // and the pointer's tracking first. Deleting it here at once would pull the object
        // from under the event that is still being delivered to it.
        tag->onEvent = [tag, &tags, showCount](const GuiEvent&) {
            tag->deleteLater();
            --tags;
            showCount();
        };
        ++tags;
        showCount();
    }));
    window.place(count);
    window.setFocus(field);
    return app.run();
}
