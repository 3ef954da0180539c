// The message box and the input dialog on real windows: sizes, placement, results of
// keys and clicks, the focus ring, the icons and the multi-line input.
#include "support/dialog_fixture.h"

#include "controls/gui_button.h"
#include "controls/gui_label.h"
#include "core/palette.h"
#include "dialogs/gui_input_dialog.h"
#include "dialogs/gui_message_box.h"
#include "text/gui_text_ctrl.h"

namespace {

// Opens message boxes and input dialogs as windows of their own and checks their layout, their
// drawing and the result they post. Keys and clicks are sent to the dialog's window, and
// closedResult gives the value recorded on closing: 1 for Ok, 2 for Cancel, 3 for Yes and 4 for
// No. A dialog normally goes away once its event is handled, so what a test needs from it is read
// before, or closeClosedDialogs is switched off. A test that opens several boxes closes each one
// and lets the engine take a turn before the next.
const char* const sampleText =
    "Das ist nur eine simple MessageBox mit einem sehr langen Text um zu sehen ob die Zeilentrennung gut "
    "funktioniert!\n\nHier geht es weiter!";

} // namespace

TEST_F(DialogTest, theSampleBoxIsSizedFromItsFiveLinesAndCentred)
{
    ::testing::internal::CaptureStdout();
    // The position (200, 800) is passed on purpose together with the centre flag, which takes
    // precedence over it.
    GuiMessageBoxDialog* box = showMessageBox(sampleText, "Caption", GUI_MB_CENTER, 200, 800);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(engine->modalDialog, box);
    EXPECT_EQ(box->width, 336);
    EXPECT_EQ(box->height, 175);
    const std::vector<GuiLabel*> labels = childrenOf<GuiLabel>(box);
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[4]->text, "Hier geht es weiter!");
    EXPECT_EQ(labels[4]->id, 1004);
    // Each line has its own label, the blank one included. Four lines of 20 pixels lie above this
    // one, after a margin of 16.
    EXPECT_EQ(labels[4]->y, 16 + 80);
    EXPECT_EQ(labels[0]->x, 16);
    EXPECT_EQ(labels[0]->width, 336 - 32);
    const std::vector<GuiButton*> buttons = childrenOf<GuiButton>(box);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->label, "Ok");
    EXPECT_EQ(buttons[0]->x, (336 - 100) / 2);
    EXPECT_EQ(buttons[0]->y, 175 - 41);

    int x = 0, y = 0, mx = 0, my = 0;
    SDL_GetWindowPosition(windowOf(box)->sdlWindow.get(), &x, &y);
    SDL_GetWindowPosition(window->sdlWindow.get(), &mx, &my);
    // The box is centred on the main window, not on the display: (800 - 336) / 2 puts it 232
    // pixels in, and (600 - 175) / 2 rounds down to 212.
    EXPECT_EQ(x, mx + (800 - 336) / 2);
    EXPECT_EQ(y, my + (600 - 175) / 2);
    // The requested position is the centred one, the ignored (200, 800) is not printed.
    const std::string at = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    // The requested and the real position must agree both after creation and after opening, so the
    // window was not moved in between.
    EXPECT_NE(printed.find("After create: requested=" + at + ", real=" + at + "\nAfter openModal: real=" + at + "\n"),
              std::string::npos)
        << printed;
}

TEST_F(DialogTest, aRequestedPositionIsTakenRelativeToTheDisplayArea)
{
    SDL_Rect area{};
    // The usable bounds leave out areas such as a task bar, so their origin need not be (0, 0) and
    // has to be added to the expected position.
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &area), 0);
    GuiMessageBoxDialog* box = showMessageBox("Hallo", "Meldung", 0, 30, 40);
    ASSERT_NE(box, nullptr);
    int x = 0, y = 0;
    SDL_GetWindowPosition(windowOf(box)->sdlWindow.get(), &x, &y);
    EXPECT_EQ(x, area.x + 30);
    EXPECT_EQ(y, area.y + 40);
}

struct ResultCase {
    const char* what;
    int flags;
    enum { Return, Escape, Click } action;
    // Names the button to click and is left empty for the two key actions, which do not read it.
    const char* button;
    int result;
};

class MessageBoxResults : public DialogTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(MessageBoxResults, keysAndButtonsGiveTheirResults)
{
    const ResultCase& c = GetParam();
    GuiMessageBoxDialog* box = showMessageBox("Frage?", "Titel", c.flags | GUI_MB_CENTER, -1, -1);
    ASSERT_NE(box, nullptr);
    // Taken before the input, because the box is closed afterwards and its pointer may not be used
    // any more.
    const Uint32 boxId = windowOf(box)->id;
    if (c.action == ResultCase::Click)
        clickIn(box, c.button);
    else
        press(box, c.action == ResultCase::Return ? SDLK_RETURN : SDLK_ESCAPE);
    EXPECT_EQ(closedResult(), c.result);
    EXPECT_EQ(engine->modalDialog, nullptr);
    EXPECT_EQ(engine->windows.count(boxId), 0u); // closed after its event
}

// Return gives the default button, which is the first one unless a flag picks another: with Yes,
// No and Cancel the third is Cancel, result 2. Escape gives Cancel if there is one, otherwise No,
// otherwise Ok. Flags of 0 make a box with Ok alone, where both keys give 1.
INSTANTIATE_TEST_SUITE_P(
    Flags, MessageBoxResults,
    ::testing::Values(
        ResultCase{"okCancelDefault2Return", GUI_MB_OK | GUI_MB_CANCEL | GUI_MB_DEFAULT_2, ResultCase::Return, "", 2},
        ResultCase{"okCancelDefault2Escape", GUI_MB_OK | GUI_MB_CANCEL | GUI_MB_DEFAULT_2, ResultCase::Escape, "", 2},
        ResultCase{"okCancelDefault2ClickOk", GUI_MB_OK | GUI_MB_CANCEL | GUI_MB_DEFAULT_2, ResultCase::Click, "ok", 1},
        ResultCase{"okCancelClickCancel", GUI_MB_OK | GUI_MB_CANCEL, ResultCase::Click, "cancel", 2},
        ResultCase{"yesNoEscape", GUI_MB_YES | GUI_MB_NO, ResultCase::Escape, "", 4},
        ResultCase{"yesNoReturn", GUI_MB_YES | GUI_MB_NO, ResultCase::Return, "", 3},
        ResultCase{"yesNoClickNo", GUI_MB_YES | GUI_MB_NO, ResultCase::Click, "no", 4},
        ResultCase{"yesNoClickYes", GUI_MB_YES | GUI_MB_NO, ResultCase::Click, "yes", 3},
        ResultCase{"okOnlyEscape", 0, ResultCase::Escape, "", 1},
        ResultCase{"okOnlyReturn", 0, ResultCase::Return, "", 1},
        ResultCase{"yesNoCancelDefault3Return", GUI_MB_YES | GUI_MB_NO | GUI_MB_CANCEL | GUI_MB_DEFAULT_3,
                   ResultCase::Return, "", 2},
        ResultCase{"yesNoCancelEscape", GUI_MB_YES | GUI_MB_NO | GUI_MB_CANCEL, ResultCase::Escape, "", 2},
        ResultCase{"yesNoDefault2Return", GUI_MB_YES | GUI_MB_NO | GUI_MB_DEFAULT_2, ResultCase::Return, "", 4}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.what); });

TEST_F(DialogTest, theFocusRingSurroundsTheDefaultButtonOnlyWhenThereIsAChoice)
{
    const SDL_Color ring{32, 96, 208, 255};
    GuiMessageBoxDialog* box = showMessageBox("Text", "T", GUI_MB_OK | GUI_MB_CANCEL | GUI_MB_DEFAULT_2, -1, -1);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->defaultButton, nullptr);
    EXPECT_EQ(box->defaultButton->name, "cancel");
    const GuiButton* b = box->defaultButton;
    EXPECT_COLOUR(dialogPixel(box, b->x - 2, b->y - 2), ring);
    // The ring reaches three pixels out on both sides: x - 3 on the left and x + width + 2 on the
    // right, since x + width is already the first pixel outside.
    EXPECT_COLOUR(dialogPixel(box, b->x - 3, b->y + 5), ring);
    EXPECT_COLOUR(dialogPixel(box, b->x + b->width + 2, b->y + 5), ring);
    GuiObject* ok = box->findByName("ok");
    EXPECT_COLOUR(dialogPixel(box, ok->x - 2, ok->y - 2), palette::dialog);
    // Closes the first box, and the turn after it lets the engine finish that before another modal
    // box is opened.
    box->cancel();
    turn();

    GuiMessageBoxDialog* single = showMessageBox("Text", "T", 0, -1, -1);
    ASSERT_NE(single, nullptr);
    EXPECT_FALSE(single->focusRingShown);
    const GuiButton* only = single->defaultButton;
    EXPECT_COLOUR(dialogPixel(single, only->x - 2, only->y - 2), palette::dialog);
}

// The ring already marks the default button: in keyboard mode the focus indicator is
// drawn on the other buttons only, and the ring stays where it is.
TEST_F(DialogTest, theRingedDefaultButtonGetsNoSecondMark)
{
    engine->keyboardNavigation = true;
    const SDL_Color ring{32, 96, 208, 255};
    GuiMessageBoxDialog* box = showMessageBox("Text", "T", GUI_MB_OK | GUI_MB_CANCEL | GUI_MB_DEFAULT_2, -1, -1);
    ASSERT_NE(box, nullptr);
    GuiObject* ok = box->findByName("ok");
    GuiObject* cancel = box->findByName("cancel");
    // The indicator's first dot lies four pixels inside a button's corner.
    const auto dotted = [&](GuiObject* b) {
        return colourNear(dialogPixel(box, b->x + 4, b->y + 4), palette::focusDot);
    };
    press(box, SDLK_TAB);
    ASSERT_EQ(box->focusObject, ok);
    EXPECT_TRUE(dotted(ok));
    press(box, SDLK_TAB);
    ASSERT_EQ(box->focusObject, cancel);
    EXPECT_FALSE(dotted(cancel));
    EXPECT_FALSE(dotted(ok));
    EXPECT_COLOUR(dialogPixel(box, cancel->x - 2, cancel->y - 2), ring);
}

TEST_F(DialogTest, conflictingIconBitsDrawTheStrongerIcon)
{
    const SDL_Color orange{242, 179, 25, 255}, red{204, 31, 31, 255}, blue{38, 102, 204, 255};
    constexpr SDL_Color white = palette::white;
    // Related cases share a probe point, so the colour there tells which icon won: error over
    // warning at (16, 5), and question over information at (11, 12).
    const struct {
        int flags;
        SDL_Point probe; // icon coordinates
        SDL_Color colour;
    } cases[] = {
        {GUI_MB_ICON_WARNING, {16, 5}, orange},
        {GUI_MB_ICON_WARNING | GUI_MB_ICON_ERROR, {16, 5}, red},
        {GUI_MB_ICON_INFORMATION, {11, 12}, blue},
        {GUI_MB_ICON_QUESTION | GUI_MB_ICON_INFORMATION, {11, 12}, white}, // on the question mark's arc
    };
    for (const auto& c : cases) {
        engine->widgetEvents.clear();
        GuiMessageBoxDialog* box = showMessageBox("Text", "T", c.flags, -1, -1);
        ASSERT_NE(box, nullptr);
        // An icon moves the text 44 pixels to the right of the usual margin of 16.
        EXPECT_EQ(childrenOf<GuiLabel>(box)[0]->x, 44 + 16);
        // The icon's corner is at (16, 16) in the dialog. The tolerance of 3 allows for rounding
        // when the icon is drawn.
        EXPECT_TRUE(colourNear(dialogPixel(box, 16 + c.probe.x, 16 + c.probe.y), c.colour, 3)) << c.flags;
        box->cancel();
        turn();
    }
}

TEST_F(DialogTest, aDialogThatIsNoLongerModalPostsNothing)
{
    GuiMessageBoxDialog* box = showMessageBox("Text", "T", GUI_MB_YES | GUI_MB_NO, -1, -1);
    ASSERT_NE(box, nullptr);
    box->accept();
    // The box has Yes and No but no Cancel, so cancelling means No, which is 4. It comes after
    // accept has already ended the modal state, so the posted result stays 3.
    box->cancel();
    EXPECT_EQ(closedResult(), 3);
    EXPECT_EQ(box->result, 4); // the result is still stored
}

TEST_F(DialogTest, aSingleLineInputDialogAcceptsOnReturn)
{
    engine->closeClosedDialogs = false; // the dialog is read after it closed
    GuiInputDialog* input = showInputDialog("Neuer Name:", "Eingabe", "Rechteck", 0);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->width, 420);
    EXPECT_EQ(input->height, 117);
    // The text field has the focus from the start, so the typed letter below needs no click first.
    EXPECT_EQ(input->focusObject, input->textField);
    EXPECT_EQ(engine->activeEditor, static_cast<IEditable*>(input->textField));
    EXPECT_EQ(input->textField->height, 24);
    EXPECT_EQ(input->findByName("ok")->x, 420 - 220);
    EXPECT_EQ(input->findByName("cancel")->y, 117 - 37);
    // The event carries the dialog's window id, which routes it there and not to the main window.
    // The letter lands behind the given text, so the cursor starts at its end.
    send(textInput("s", windowOf(input)->id));
    press(input, SDLK_RETURN);
    EXPECT_EQ(closedResult(), 1);
    EXPECT_TRUE(input->accepted);
    std::string text;
    ASSERT_TRUE(input->textField->getValue(text));
    EXPECT_EQ(text, "Rechtecks");
}

TEST_F(DialogTest, aMultiLineInputDialogTakesReturnAsALineBreakAndAcceptsOnOk)
{
    engine->closeClosedDialogs = false; // the dialog is read after it closed
    GuiInputDialog* input = showInputDialog("Beschriftung:", "Eingabe, mehrzeilig", "Erste Zeile", GUI_INPUT_MULTILINE);
    ASSERT_NE(input, nullptr);
    // The box is 96 pixels taller than the single-line one, just as much as the field grows from
    // 24 to 120.
    EXPECT_EQ(input->height, 213);
    EXPECT_EQ(input->textField->height, 120);
    press(input, SDLK_RETURN);
    send(textInput("Zweite", windowOf(input)->id));
    // Return went into the text and closed nothing, so in this mode the Ok button is what accepts.
    EXPECT_TRUE(engine->widgetEvents.empty());
    std::string text;
    input->textField->getValue(text);
    EXPECT_EQ(text, "Erste Zeile\nZweite");
    clickIn(input, "ok");
    EXPECT_EQ(closedResult(), 1);
    EXPECT_TRUE(input->accepted);
}

TEST_F(DialogTest, cancellingAnInputDialogClearsAccepted)
{
    engine->closeClosedDialogs = false; // the dialog is read after it closed
    GuiInputDialog* input = showInputDialog("Name:", "Eingabe", "", 0);
    ASSERT_NE(input, nullptr);
    clickIn(input, "cancel");
    EXPECT_EQ(closedResult(), 2);
    // The posted result and this flag have to agree: 2 goes with false, 1 with true.
    EXPECT_FALSE(input->accepted);
}
