// The demo application: start-up, menus, shortcuts, modal routing, dialogs and the log.
#include <gtest/gtest.h>

#include "controls/gui_button.h"
#include "controls/gui_status_bar.h"
#include "core/gui_event.h"
#include "core/gui_menu.h"
#include "core/gui_window.h"
#include "demo/demo.h"
#include "demo/demo_state.h"
#include "dialogs/gui_color_picker_dialog.h"
#include "dialogs/gui_file_dialog.h"
#include "dialogs/gui_input_dialog.h"
#include "dialogs/gui_message_box.h"
#include "engine/app_window.h"
#include "support/demo_fixture.h"
#include "support/temp_tree.h"
#include "text/gui_text_ctrl.h"

TEST_F(DemoTest, startsWithItsMenusStatusBarAndFocusInTheMultiLineField)
{
    EXPECT_EQ(main->title, "VezIravav");
    EXPECT_EQ(main->logicalWidth, 1900);
    EXPECT_EQ(main->logicalHeight, 960);
    EXPECT_EQ(root()->colour.r, 200);
    ASSERT_NE(mainMenuBar, nullptr);
    std::vector<std::string> titles;
    for (const GuiMenuBarEntry& e : mainMenuBar->entries)
        titles.push_back(e.title + "/" + e.menu->name);
    EXPECT_EQ(titles, (std::vector<std::string>{"&Datei/file", "&Bearbeiten/edit", "D&ialoge/dialogs", "&Hilfe/help"}));
    ASSERT_NE(statusBar, nullptr);
    // The window is 960 high, so the bar takes up the lowest 22 units.
    EXPECT_EQ(statusBar->y, 938);
    EXPECT_EQ(statusBar->fieldText(0), "Bereit");
    EXPECT_EQ(statusBar->fieldText(1), "rurivever Demo");
    EXPECT_EQ(root()->focusObject, root()->findByName("text_multiline"));
    // activeEditor is compared as an IEditable pointer, hence the cast of the control to that
    // base.
    EXPECT_EQ(demo->activeEditor, static_cast<IEditable*>(multiLineText));
    // Start-up itself logs nothing, which lets the other tests count lines from zero.
    EXPECT_TRUE(logLines().empty());
}

TEST_F(DemoTest, menuCommandsAreLoggedWithoutAmpersands)
{
    // chooseMenu takes the name of the menu and then that of the entry. The log shows the entry's
    // label, not its name.
    chooseMenu("file", "file_new");
    EXPECT_EQ(lastLine(), "Menü: Neu");
    chooseMenu("edit", "edit_redo");
    EXPECT_EQ(lastLine(), "Menü: Wiederholen");
    click("file");
    click("file_recent"); // opens the submenu, chooses nothing
    // Still the two lines of the commands above: opening a menu or a submenu is not a command.
    EXPECT_EQ(logLines().size(), 2u);
    click("recent2");
    EXPECT_EQ(lastLine(), "Menü: Didel 2");
    EXPECT_FALSE(demo->quitRequested);
}

// The second round is the point of the test: the count would be six if each opening appended the
// entries again, and zero if closing emptied the submenu for good.
TEST_F(DemoTest, theRecentSubmenuShowsThreeEntriesOnEveryOpening)
{
    for (int round = 0; round < 2; ++round) {
        click("file");
        click("file_recent");
        // The popup opened last is at the back of the list, so this is the submenu and not the
        // menu that holds it. The cast gives null if some other kind of popup is there.
        GuiMenu* submenu = dynamic_cast<GuiMenu*>(root()->popups.back());
        ASSERT_NE(submenu, nullptr);
        EXPECT_EQ(submenu->items.size(), 3u);
        key(SDLK_ESCAPE);
    }
}

TEST_F(DemoTest, beendenLogsItsLineAndEndsTheApplication)
{
    chooseMenu("file", "file_quit");
    EXPECT_EQ(lastLine(), "Menü: Beenden");
    // Choosing the entry only sets the flag. The loop ends because the next loopTurn returns
    // false, which is what the caller of the loop has to watch.
    EXPECT_TRUE(demo->quitRequested);
    EXPECT_FALSE(demo->loopTurn());
}

TEST_F(DemoTest, altDOpensDateiWhilePlainDReachesTheTextField)
{
    std::string before;
    multiLineText->getValue(before);
    // A real key press arrives as a key event followed by a text event, so both are sent. The
    // multi-line field receives them because it has the focus from start-up on.
    key(SDLK_d);
    text("d");
    EXPECT_TRUE(root()->popups.empty());
    std::string after;
    multiLineText->getValue(after);
    // Sizes are in bytes; "d" is a single byte in UTF-8, so the text grows by exactly one.
    EXPECT_EQ(after.size(), before.size() + 1);

    key(SDLK_d, KMOD_LALT);
    // Index 0 is the first entry of the menu bar, "&Datei", whose ampersand marks D as its Alt
    // key.
    EXPECT_EQ(mainMenuBar->openIndex, 0);
    ASSERT_EQ(root()->popups.size(), 1u);
    EXPECT_EQ(root()->popups[0]->name, "file");
    key(SDLK_ESCAPE);
    // The right Alt key has to open the menu just as the left one does.
    key(SDLK_d, KMOD_RALT);
    EXPECT_EQ(mainMenuBar->openIndex, 0);
}

TEST_F(DemoTest, f4ShowsTheSampleBoxAndIsIgnoredWhileItIsOpen)
{
    key(SDLK_F4);
    AppWindow* box = dialogWindow();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title, "Caption");
    EXPECT_EQ(box->logicalWidth, 336);
    EXPECT_EQ(box->logicalHeight, 175);
    // Both keys go to the main window, where they would open a dialog if none were open. The count
    // of two stands for the main window and the one box.
    key(SDLK_F4);
    key(SDLK_F3);
    EXPECT_EQ(windowList.size(), 2u);
    // The third argument names the window that gets the key. Without it the key goes to the main
    // window, which is shut off while the box is open, and the box would stay.
    key(SDLK_ESCAPE, KMOD_NONE, box);
    EXPECT_EQ(windowList.size(), 1u);
    EXPECT_EQ(lastLine(), "Dialog: OK"); // a lone OK button answers Escape with OK
}

TEST_F(DemoTest, whileABoxIsOpenTheMainWindowGetsNoInput)
{
    chooseMenu("dialogs", "dlg_msg_ok");
    ASSERT_NE(dialogWindow(), nullptr);
    click("file");
    EXPECT_TRUE(root()->popups.empty());
    // A shortcut takes another path than a click, so both are tried against the open box.
    key(SDLK_d, KMOD_LALT);
    EXPECT_TRUE(root()->popups.empty());
    // Comparing the whole log shows that the blocked input left no line: the one there comes from
    // the command that opened the box.
    EXPECT_EQ(logLines(), std::vector<std::string>{"Menü: Meldung: Information, OK"});
}

// One way of closing a dialog opened from the "dialogs" menu, with the log line that must follow.
struct BoxCase {
    const char* entry;
    // The values serve as indexes into the actions array of boxCaseName, so both lists must keep
    // the same order.
    enum { Return, Escape, ClickOk } action;
    const char* line;
};

// GoogleTest finds this function by the argument's type and uses it in failure messages; otherwise
// it would print the raw bytes of the struct.
void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.entry << " -> " << c.line; }

// Test names must be unique within the suite, and an entry can occur with several actions. The
// action is therefore appended, as in "dlg_msg_ok_cancel_ClickOk".
std::string boxCaseName(const ::testing::TestParamInfo<BoxCase>& info)
{
    static const char* const actions[] = {"Return", "Escape", "ClickOk"};
    return std::string(info.param.entry) + "_" + actions[info.param.action];
}

class DemoBoxes : public DemoTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(DemoBoxes, resultsAreLogged)
{
    const BoxCase& c = GetParam();
    chooseMenu("dialogs", c.entry);
    AppWindow* box = dialogWindow();
    ASSERT_NE(box, nullptr);
    if (c.action == BoxCase::ClickOk)
        click("ok", box);
    else
        key(c.action == BoxCase::Return ? SDLK_RETURN : SDLK_ESCAPE, KMOD_NONE, box);
    EXPECT_EQ(dialogWindow(), nullptr);
    EXPECT_EQ(logLines().size(), 2u); // the menu command, then the result
    EXPECT_EQ(lastLine(), c.line);
}

// Return gives the answer of the box's default button, which differs between boxes: Abbrechen
// where there is a cancel button, Ja for yes and no. Escape has no cancel button to stand for in
// the yes/no box and answers Nein. The input dialog accepted with Return logs the text it opened
// with, since nothing is typed.
INSTANTIATE_TEST_SUITE_P(Menu, DemoBoxes,
                         ::testing::Values(BoxCase{"dlg_msg_ok", BoxCase::Return, "Dialog: OK"},
                                           BoxCase{"dlg_msg_ok_cancel", BoxCase::Return, "Dialog: Abbrechen"},
                                           BoxCase{"dlg_msg_ok_cancel", BoxCase::ClickOk, "Dialog: OK"},
                                           BoxCase{"dlg_msg_yes_no", BoxCase::Escape, "Dialog: Nein"},
                                           BoxCase{"dlg_msg_yes_no", BoxCase::Return, "Dialog: Ja"},
                                           BoxCase{"dlg_msg_yes_no_cancel", BoxCase::Return, "Dialog: Abbrechen"},
                                           BoxCase{"dlg_msg_on_top", BoxCase::ClickOk, "Dialog: OK"},
                                           BoxCase{"dlg_input", BoxCase::Return, "GuiInputDialog: Rechteck"},
                                           BoxCase{"dlg_input", BoxCase::Escape, "GuiInputDialog: abgebrochen"}),
                         boxCaseName);

TEST_F(DemoTest, aMultiLineInputIsLoggedOnOneLineJoinedByBars)
{
    chooseMenu("dialogs", "dlg_input_multi");
    AppWindow* input = dialogWindow();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->title, "Eingabe, mehrzeilig");
    // In the single-line input dialog Return accepts the text. Here it must reach the field
    // instead, which is why the dialog is checked to be still open before OK is clicked.
    key(SDLK_RETURN, KMOD_NONE, input); // a line break in the focused field
    text("Zweite Zeile", input);
    ASSERT_NE(dialogWindow(), nullptr);
    click("ok", input);
    // "Erste Zeile" was in the field from the start, with the caret behind it. The line break
    // typed after it shows up as a bar, so one result stays one line of the log.
    EXPECT_EQ(lastLine(), "GuiInputDialog: Erste Zeile|Zweite Zeile");
}

TEST_F(DemoTest, theTestDialogClosesWithOkOrEscapeAndLogsNothingElse)
{
    key(SDLK_F3);
    AppWindow* test = dialogWindow();
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->title, "VezIravav 2");
    EXPECT_EQ(test->logicalWidth, 640);
    GuiObject* field = test->root->findByName("text");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->width, 1004);
    // The field is known here only as a GuiObject, so reaching its IEditable side takes a
    // dynamic_cast. While the dialog is open its field is the active editor; closing it must hand
    // that role back to the main window's field, as checked below.
    EXPECT_EQ(demo->activeEditor, dynamic_cast<IEditable*>(field));
    click("file"); // the main window's menu is out of reach
    EXPECT_TRUE(root()->popups.empty());
    // Both windows have a menu of this name; the second argument selects the window in which the
    // name is looked up.
    click("file", test);
    click("file_new", test); // the dialog's own menu does nothing
    EXPECT_TRUE(logLines().empty());
    click("ok", test);
    EXPECT_EQ(logLines(), std::vector<std::string>{"Dialog: OK"});
    EXPECT_EQ(demo->activeEditor, static_cast<IEditable*>(multiLineText));

    // The second opening goes through the menu and so logs a command line of its own. That is why
    // only the last line is checked this time, not the whole log.
    chooseMenu("dialogs", "dlg_test");
    ASSERT_NE(dialogWindow(), nullptr);
    key(SDLK_ESCAPE, KMOD_NONE, dialogWindow());
    EXPECT_EQ(lastLine(), "Dialog: Abbrechen");
}

// The log is cut in batches: it may grow to 200 lines, and the line that exceeds this limit cuts
// it to 150. The next cut is then some 50 lines away instead of happening on every append.
TEST_F(DemoTest, theLogKeepsTheNewest150LinesOnceItPasses200)
{
    for (int i = 1; i <= 200; ++i)
        appendLog("Zeile " + std::to_string(i));
    std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines.front(), "Zeile 1");
    appendLog("Zeile 201");
    lines = logLines();
    ASSERT_EQ(lines.size(), 150u);
    // Of 201 lines the newest 150 are kept, so the first one left is 201 - 150 + 1 = 52.
    EXPECT_EQ(lines.front(), "Zeile 52");
    EXPECT_EQ(lines.back(), "Zeile 201");
    appendLog("Zeile 202");
    // One more line after the cut makes 151, well below the limit, so nothing is dropped.
    EXPECT_EQ(logLines().size(), 151u);

    // Scripts read single lines as items of the log.
    std::string line;
    ASSERT_TRUE(eventLog->getItemValue("last", line));
    EXPECT_EQ(line, "Zeile 202");
    ASSERT_TRUE(eventLog->getItemValue("1", line));
    EXPECT_EQ(line, "Zeile 52");
    ASSERT_TRUE(eventLog->getItemValue("151", line));
    EXPECT_EQ(line, "Zeile 202");
    // The first two lie just outside 1 to 151. The others are a negative number, text that is no
    // number, an empty name and a number too large for 32 bits; each must be refused and not
    // turned into some valid index.
    for (const char* bad : {"0", "152", "-1", "x", "", "99999999999"})
        EXPECT_FALSE(eventLog->getItemValue(bad, line)) << bad;
}

// The events are posted directly, without clicks, so the test covers only the step from an event
// to its line. A sender is logged by its name, or by its class name if it has none.
TEST_F(DemoTest, widgetEventsBecomeLogLines)
{
    auto* named = new GuiButton(nullptr, 7, 10, 300, 80, 25, {192, 192, 192, 255}, "Knopf", defaultFont, 0);
    named->name = "button1";
    auto* unnamed =
        new GuiButton(nullptr, 8, 100, 300, 80, 25, {192, 192, 192, 255}, "Knopf", defaultFont, GUI_BUTTON_TOGGLE);
    root()->addChild(named);
    root()->addChild(unnamed);
    root()->postEvent(GUI_EVENT_BUTTON, 7, 0, named);
    root()->postEvent(GUI_EVENT_BUTTON, 8, 0, unnamed);
    // Every bit of the payload is set, yet the line ends in 0, so the number logged is not the raw
    // payload.
    root()->postEvent(GUI_EVENT_SLIDER_CHANGED, 8, ~0ull, unnamed);
    root()->postEvent(GUI_EVENT_MENU, 4711, 0, mainMenuBar->entries[0].menu.get()); // no such entry
    root()->postEvent(GUI_EVENT_IMAGE_PANEL, 1, 0, named);                          // no line for this code
    // Five events give three lines, in the order in which they were posted.
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Button: button1", "Button: GuiButton", "GuiButton = 0"}));
}

TEST_F(DemoTest, theRepeatButtonCounts)
{
    auto* repeat = new GuiButton(nullptr, 5001, 10, 300, 80, 25, {192, 192, 192, 255}, "+", defaultFont, 0);
    root()->addChild(repeat);
    // The button has no name, so the id 5001 is what tells the demo to count. The expected 2
    // relies on clickCount being zero when the test starts.
    root()->postEvent(GUI_EVENT_BUTTON, 5001, 0, repeat);
    root()->postEvent(GUI_EVENT_BUTTON, 5001, 0, repeat);
    EXPECT_EQ(clickCount, 2);
}

TEST_F(DemoTest, theDemoPrintsItsFixedLinesOnStandardOutput)
{
    ::testing::internal::CaptureStdout();
    click("button1");
    // A release on the menu bar beside its titles (one on a title goes to the menu it opens).
    clickAt({mainMenuBar->x + mainMenuBar->width - 10, mainMenuBar->y + mainMenuBar->height / 2});
    auto* field = new GuiTextCtrl(nullptr, -1, 10, 300, 80, 24, {255, 255, 255, 255}, defaultFace, 0);
    root()->addChild(field);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("BUTTON DOWN\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("MENU UP\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Charmap 0: platform_id = "), std::string::npos) << printed;
}

TEST_F(DemoTest, quitFromTheTerminalEndsTheDemo)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // An injected event is handled by the next loopTurn, as if SDL had delivered it. That turn
    // sets the flag, and the turn after it reports the end.
    demo->injectedEvents.push_back(quit);
    demo->loopTurn();
    EXPECT_TRUE(demo->quitRequested);
    EXPECT_FALSE(demo->loopTurn());
}

TEST_F(DemoTest, logTogglesWritesTheNameWithAnOrAus)
{
    auto* toggle =
        new GuiButton(nullptr, 0, 10, 300, 80, 25, {192, 192, 192, 255}, "T", defaultFont, GUI_BUTTON_TOGGLE);
    toggle->name = "button2";
    root()->addChild(toggle);
    logToggles(toggle);
    clickAt(centreOf(toggle));
    clickAt(centreOf(toggle));
    EXPECT_EQ(logLines(), (std::vector<std::string>{"button2: an", "button2: aus"}));
}

// The file dialogs start in HOME, here a tree of the test's own.
class DemoFileDialogs : public DemoTest {
protected:
    // HOME is changed before the base class starts the demo, so the demo runs with the test's tree
    // from its first moment.
    void SetUp() override
    {
        ASSERT_FALSE(home.root.empty());
        home.folder("Bilder");
        // The extension is in capitals on purpose: the filter test below needs a file that matches
        // ".png" only if case is ignored.
        home.file("bild.PNG");
        home.file("notiz.txt");
        const char* old = std::getenv("HOME");
        // The text is copied because setenv may invalidate the pointer that getenv returned.
        // hadHome keeps an unset variable apart from an empty one, so that TearDown can restore
        // either state.
        savedHome = old ? old : "";
        hadHome = old != nullptr;
        setenv("HOME", home.path().c_str(), 1);
        DemoTest::SetUp();
    }
    // The demo is shut down first, while HOME still names the test's tree.
    void TearDown() override
    {
        DemoTest::TearDown();
        if (hadHome)
            setenv("HOME", savedHome.c_str(), 1);
        else
            unsetenv("HOME");
    }
    // Gives null both when no dialog is open and when the open one is of another class, so callers
    // need just one check before using it.
    template <typename Dialog>
    Dialog* openDialog() const
    {
        AppWindow* w = dialogWindow();
        return w ? dynamic_cast<Dialog*>(w->root.get()) : nullptr;
    }
    // The names come in the order of the list, so comparisons also check the sorting.
    std::vector<std::string> rows(const GuiFileDialog* d) const
    {
        std::vector<std::string> texts;
        for (const GuiFileEntry& e : d->entries)
            texts.push_back(e.name);
        return texts;
    }

    TempTree home;
    std::string savedHome;
    bool hadHome = false;
};

// One way of opening a dialog, by menu entry or by key, with the window that must appear. Cases
// with an entry leave the key at 0, since it is not read then.
struct OpenerCase {
    const char* name;
    const char* entry; // a "Dialoge" or "Datei" entry; none: the key
    SDL_Keycode key;
    const char* title;
    const char* className;
    int width, height;
};

void PrintTo(const OpenerCase& c, std::ostream* out) { *out << c.name; }

class DialogOpeners : public DemoFileDialogs, public ::testing::WithParamInterface<OpenerCase> {};

TEST_P(DialogOpeners, openTheirDialogModallyOnAWindowOfItsOwn)
{
    const OpenerCase& c = GetParam();
    // rfind with position 0 tests for a prefix: "file_open" belongs to the menu "file", while
    // "dlg_open" goes to "dialogs". A new entry must follow this naming to be found.
    if (c.entry)
        chooseMenu(std::string(c.entry).rfind("file", 0) == 0 ? "file" : "dialogs", c.entry);
    else
        key(c.key);
    AppWindow* w = dialogWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->title, c.title);
    EXPECT_EQ(w->logicalWidth, c.width);
    EXPECT_EQ(w->logicalHeight, c.height);
    ASSERT_NE(w->root, nullptr);
    EXPECT_STREQ(w->root->className(), c.className);
    // The dialog is itself the root of its window, so both pointers must name the same object.
    EXPECT_EQ(demo->modalDialog, w->root.get());
    EXPECT_EQ(w->root->colour.r, 200);
    // The colour picker has no directory; for it the cast gives null and the check is skipped.
    if (auto* file = dynamic_cast<GuiFileDialog*>(w->root.get())) {
        EXPECT_EQ(file->currentDirectory, home.path());
    }
}

INSTANTIATE_TEST_SUITE_P(
    EntriesAndKeys, DialogOpeners,
    ::testing::Values(OpenerCase{"dlgOpen", "dlg_open", 0, "Datei öffnen", "GuiOpenFileDialog", 480, 420},
                      OpenerCase{"fileOpen", "file_open", 0, "Datei öffnen", "GuiOpenFileDialog", 480, 420},
                      OpenerCase{"f7", nullptr, SDLK_F7, "Datei öffnen", "GuiOpenFileDialog", 480, 420},
                      OpenerCase{"dlgSave", "dlg_save", 0, "Datei speichern", "GuiSaveFileDialog", 480, 420},
                      OpenerCase{"fileSave", "file_save", 0, "Datei speichern", "GuiSaveFileDialog", 480, 420},
                      OpenerCase{"f8", nullptr, SDLK_F8, "Datei speichern", "GuiSaveFileDialog", 480, 420},
                      OpenerCase{"dlgColor", "dlg_color", 0, "Farbe wählen", "GuiColorPickerDialog", 320, 310},
                      OpenerCase{"f9", nullptr, SDLK_F9, "Farbe wählen", "GuiColorPickerDialog", 320, 310}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoFileDialogs, thePngEntryShowsFoldersAndPngFilesOnly)
{
    chooseMenu("dialogs", "dlg_open_png");
    auto* d = openDialog<GuiOpenFileDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->filters, std::vector<std::string>{".png"});
    // notiz.txt is filtered out, while the parent entry and the folder stay whatever the filter
    // is, so that one can still move around.
    EXPECT_EQ(rows(d), (std::vector<std::string>{"..", "Bilder", "bild.PNG"}));
}

TEST_F(DemoFileDialogs, aChosenFileIsLoggedWithItsPathAndCancellingAsAbgebrochen)
{
    key(SDLK_F7);
    auto* open = openDialog<GuiOpenFileDialog>();
    ASSERT_NE(open, nullptr);
    AppWindow* w = dialogWindow();
    // A name typed without a path is taken relative to the directory shown, which makes the logged
    // path complete.
    open->nameField->setText("notiz.txt");
    click("ok", w);
    EXPECT_EQ(dialogWindow(), nullptr);
    EXPECT_EQ(lastLine(), "GuiOpenFileDialog: " + home.path("notiz.txt"));

    key(SDLK_F8);
    auto* save = openDialog<GuiSaveFileDialog>();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->nameField->text, "unbenannt.txt");
    // The suggested name is accepted as it stands, although the tree was set up without such a
    // file.
    key(SDLK_RETURN, KMOD_NONE, dialogWindow());
    EXPECT_EQ(lastLine(), "GuiSaveFileDialog: " + home.path("unbenannt.txt"));

    key(SDLK_F8);
    ASSERT_NE(dialogWindow(), nullptr);
    key(SDLK_ESCAPE, KMOD_NONE, dialogWindow());
    EXPECT_EQ(lastLine(), "GuiSaveFileDialog: abgebrochen");
    key(SDLK_F7);
    ASSERT_NE(dialogWindow(), nullptr);
    click("cancel", dialogWindow());
    EXPECT_EQ(lastLine(), "GuiOpenFileDialog: abgebrochen");
    // Four dialogs, four lines: those opened by a function key log their result but no menu
    // command.
    EXPECT_EQ(logLines().size(), 4u);
}

TEST_F(DemoFileDialogs, theColourPickerLogsItsColourOrAbgebrochen)
{
    chooseMenu("dialogs", "dlg_color");
    auto* picker = openDialog<GuiColorPickerDialog>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->hexField->text, "#285ADCFF");
    key(SDLK_RETURN, KMOD_NONE, dialogWindow());
    EXPECT_EQ(lastLine(), "GuiColorPickerDialog: #285ADCFF");

    key(SDLK_F9);
    ASSERT_NE(dialogWindow(), nullptr);
    click("swatch3", dialogWindow()); // a swatch reaches the dialog, not the log, and keeps it open
    EXPECT_EQ(lastLine(), "GuiColorPickerDialog: #285ADCFF");
    ASSERT_NE(dialogWindow(), nullptr);
    click("ok", dialogWindow());
    // The colour differs from the one the picker opened with, so OK returns the swatch's colour
    // and not the initial one.
    EXPECT_EQ(lastLine(), "GuiColorPickerDialog: #28B43CFF");

    key(SDLK_F9);
    ASSERT_NE(dialogWindow(), nullptr);
    key(SDLK_ESCAPE, KMOD_NONE, dialogWindow());
    EXPECT_EQ(lastLine(), "GuiColorPickerDialog: abgebrochen");
}

TEST_F(DemoFileDialogs, withoutHomeTheFileDialogsStartAtTheRoot)
{
    // The demo is already running here, so the test passes only if HOME is read when the dialog
    // opens and not once at start-up.
    unsetenv("HOME");
    key(SDLK_F7);
    auto* d = openDialog<GuiOpenFileDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->currentDirectory, "/");
}
