// The file dialogs on real windows over a tree made by the test: the listing, clicks and
// double clicks, navigation and its failures, the open and save confirmations, names
// that are not UTF-8, the drive selector and a path at PATH_MAX.
#include "support/dialog_fixture.h"
#include "support/temp_tree.h"

#include "controls/gui_button.h"
#include "controls/gui_label.h"
#include "dialogs/gui_file_dialog.h"
#include "lists/gui_combo_box.h"
#include "lists/gui_list_ctrl.h"
#include "text/gui_text_ctrl.h"

#include <climits>
#include <fstream>
#include <iterator>
#include <map>

namespace {

// The byte FF occurs nowhere in valid UTF-8. The space after it also ends the hex escape, which
// would take in any hex digit that followed.
const std::string badName = "bad\xFF name";
const std::string overwriteWarning = "Datei existiert bereits - nochmal auf \"Speichern\" klicken zum Überschreiben.";

class FileDialogTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        engine->closeClosedDialogs = false; // the dialogs' results are read after they closed
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against an
        // empty root path.
        ASSERT_FALSE(tree.root.empty());
        // "B" and "b" show that the order goes by bytes and not by letters; the name with the
        // leading dot must not appear in the listing.
        for (const char* folder : {"B", "Ordner", "b", ".versteckt"})
            tree.folder(folder);
        // The names probe the sort order: "a10" comes before "a9" because '1' is less than '9',
        // and "~" (7E) comes after all ASCII letters.
        for (const char* file : {".hidden", "a10", "a9", "Bild.PNG", "a.png", "~", "Ordner/innen.txt"})
            tree.file(file);
        tree.file("vorhanden.txt", "Inhalt");
        tree.file(badName);
        // The link's target does not exist, so the dialog has to treat "kaputt" as missing: it is
        // neither listed nor opened.
        tree.link("kaputt", "nirgends");
    }

    GuiOpenFileDialog* openDialog(const std::string& start, std::vector<std::string> filters = {})
    {
        return openOnOwnWindow<GuiOpenFileDialog>("Datei öffnen", 480, 420, start, std::move(filters));
    }
    // Starts in the tree's root without a filter and with a proposed name. The save tests replace
    // that name through okWith.
    GuiSaveFileDialog* saveDialog()
    {
        return openOnOwnWindow<GuiSaveFileDialog>("Datei speichern", 480, 420, tree.path(), std::vector<std::string>{},
                                                  "unbenannt.txt");
    }

    static std::vector<std::string> rows(const GuiFileDialog* d)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < d->fileList->itemCount(); ++i)
            texts.push_back(d->fileList->itemAt(i)->text);
        return texts;
    }
    static int rowOf(const GuiFileDialog* d, const std::string& text)
    {
        const std::vector<std::string> all = rows(d);
        const auto found = std::find(all.begin(), all.end(), text);
        return found == all.end() ? -1 : static_cast<int>(found - all.begin());
    }
    // A press on the row's text as the pointer gives it; clicks 2 is a double click's second press.
    void clickRow(GuiFileDialog* d, int row, Uint8 clicks = 1) { clickAt(d, rowPoint(d->fileList, row, 30), clicks); }
    void doubleClickRow(GuiFileDialog* d, int row)
    {
        clickRow(d, row);
        clickRow(d, row, 2);
    }
    static std::string nameField(const GuiFileDialog* d) { return d->nameField->text; }
    static std::string status(const GuiFileDialog* d) { return d->statusLabel->text; }
    void okWith(GuiFileDialog* d, const std::string& name)
    {
        d->nameField->setText(name);
        clickIn(d, "ok");
    }

    TempTree tree;
};

} // namespace

TEST_F(FileDialogTest, opensOnTheCanonicalStartDirectoryWithFoldersFirst)
{
    // "Ordner/.." leads back to the root, so the dialog has to resolve the path before showing it.
    // The comparison relies on tree.path() being canonical itself.
    GuiOpenFileDialog* d = openDialog(tree.path("Ordner/.."));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->currentDirectory, tree.path());
    EXPECT_EQ(d->pathLabel->text, tree.path());
    EXPECT_EQ(d->pathLabel->tooltip, tree.path());
    EXPECT_EQ(status(d), "");
    // The way up comes first, then folders, then files, each group in byte order. The hidden names
    // and the broken link are absent, and the byte FF appears as EF BF BD, the UTF-8 form of
    // U+FFFD.
    EXPECT_EQ(rows(d), (std::vector<std::string>{"[..]", "[B]", "[Ordner]", "[b]", "Bild.PNG", "a.png", "a10", "a9",
                                                 "bad\xEF\xBF\xBD name", "vorhanden.txt", "~"}));
    // Keys and entries run parallel to the rows, with "[..]" as entry 0. Row 4 is therefore
    // "Bild.PNG", and entry 8 is the name with the invalid byte.
    EXPECT_EQ(d->fileList->itemAt(4)->key, 4);
    EXPECT_EQ(d->entries[8].name, badName) << "the entry keeps the bytes on disk";
    for (const char* name : {"drive", "files", "filename", "ok", "cancel"})
        EXPECT_NE(d->findByName(name), nullptr) << name;
    EXPECT_EQ(d->okButton->label, "Öffnen");
    // The list takes the dialog's height less a fixed 113 pixels, here 307. clickRow can only
    // reach rows within that height.
    EXPECT_EQ(d->fileList->rect().h, 420 - 113);
}

TEST_F(FileDialogTest, aFilterKeepsFoldersAndFilesOfItsExtensionInAnyCase)
{
    // The filter is written with its dot and in lower case, yet "Bild.PNG" has to pass. Folders
    // pass too, as otherwise a filtered dialog could not be navigated.
    GuiOpenFileDialog* d = openDialog(tree.path(), {".png"});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(rows(d), (std::vector<std::string>{"[..]", "[B]", "[Ordner]", "[b]", "Bild.PNG", "a.png"}));
}

TEST_F(FileDialogTest, singleClicksPickFilesAndSelectFolders)
{
    GuiOpenFileDialog* d = openDialog(tree.path());
    ASSERT_NE(d, nullptr);
    clickRow(d, rowOf(d, "a9"));
    EXPECT_EQ(nameField(d), "a9");
    EXPECT_EQ(d->selectedEntry, rowOf(d, "a9"));
    clickRow(d, rowOf(d, "[Ordner]"));
    // The file name picked before stays although the selection has moved on, so the name field and
    // selectedEntry may refer to different entries.
    EXPECT_EQ(nameField(d), "a9") << "a folder does not fill the name field";
    EXPECT_EQ(d->selectedEntry, rowOf(d, "[Ordner]"));
    EXPECT_EQ(d->currentDirectory, tree.path());
    // A double click's second press on a row that was not selected only selects it.
    clickRow(d, rowOf(d, "[B]"), 2);
    EXPECT_EQ(d->currentDirectory, tree.path());
    EXPECT_EQ(d->selectedEntry, rowOf(d, "[B]"));
    // There are 11 entries in rows 0 to 10, so this press goes to row 13, in the empty part of the
    // list, and must clear the selection.
    clickRow(d, static_cast<int>(d->entries.size()) + 2);
    EXPECT_EQ(d->selectedEntry, -1) << "below the last row";
    EXPECT_FALSE(closed());
}

TEST_F(FileDialogTest, doubleClicksEnterFoldersAndGoUpAndChooseFiles)
{
    GuiOpenFileDialog* d = openDialog(tree.path());
    ASSERT_NE(d, nullptr);
    // Fills the name field first; otherwise the check that entering a folder empties it would pass
    // without proving anything.
    clickRow(d, rowOf(d, "a9"));
    doubleClickRow(d, rowOf(d, "[Ordner]"));
    EXPECT_EQ(d->currentDirectory, tree.path("Ordner"));
    EXPECT_EQ(nameField(d), "") << "entering a folder empties the name field";
    EXPECT_EQ(rows(d), (std::vector<std::string>{"[..]", "innen.txt"}));
    EXPECT_EQ(d->selectedEntry, -1);
    // Row 0 is "[..]", which leads from "Ordner" back to the tree's root.
    doubleClickRow(d, 0);
    EXPECT_EQ(d->currentDirectory, tree.path());
    doubleClickRow(d, rowOf(d, "a.png"));
    EXPECT_EQ(closedResult(), GUI_RESULT_OK);
    EXPECT_TRUE(d->hasResult);
    EXPECT_EQ(d->chosenPath, tree.path("a.png"));
}

// As a click and a double click do, in keyboard mode only.
TEST_F(FileDialogTest, theListsKeysPickRowsAndSpaceOpensThem)
{
    for (const bool keyboard : {false, true}) {
        engine->keyboardNavigation = keyboard;
        engine->widgetEvents.clear();
        GuiOpenFileDialog* d = openDialog(tree.path());
        ASSERT_NE(d, nullptr);
        d->setFocus(d->fileList);
        const auto key = [&](SDL_Keycode k) { send(keyDown(k, KMOD_NONE, windowOf(d)->id)); };
        key(SDLK_END);
        key(SDLK_UP);
        if (!keyboard) {
            key(SDLK_SPACE);
            EXPECT_EQ(d->selectedEntry, -1) << "default mode";
            EXPECT_EQ(nameField(d), "") << "default mode";
            press(d, SDLK_ESCAPE);
            continue;
        }
        EXPECT_EQ(d->selectedEntry, rowOf(d, "vorhanden.txt"));
        EXPECT_EQ(nameField(d), "vorhanden.txt");
        key(SDLK_HOME);
        key(SDLK_DOWN);
        key(SDLK_DOWN);
        EXPECT_EQ(d->selectedEntry, rowOf(d, "[Ordner]"));
        EXPECT_EQ(nameField(d), "vorhanden.txt") << "a folder does not fill the name field";
        key(SDLK_SPACE);
        EXPECT_EQ(d->currentDirectory, tree.path("Ordner"));
        key(SDLK_DOWN);
        key(SDLK_DOWN);
        key(SDLK_SPACE);
        EXPECT_EQ(closedResult(), GUI_RESULT_OK);
        EXPECT_EQ(d->chosenPath, tree.path("Ordner/innen.txt"));
    }
}

TEST_F(FileDialogTest, aDriveChosenInTheSelectorListsItsRootWithoutParent)
{
    GuiOpenFileDialog* d = openDialog(tree.path());
    ASSERT_NE(d, nullptr);
    // The selector offers the single root "/", which is already selected. Setting the same value
    // again must still navigate, since the dialog is showing the tree and not the root.
    ASSERT_EQ(d->driveSelector->itemCount(), 1);
    EXPECT_EQ(d->driveSelector->selectedText(), "/");
    d->nameField->setText("a9");
    ASSERT_TRUE(d->driveSelector->setValue("/")); // posts the change, as choosing it does
    EXPECT_EQ(d->currentDirectory, "/");
    EXPECT_EQ(d->pathLabel->text, "/");
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_FALSE(rows(d).empty());
    // The root has no parent, so the row for the way up is left out and the first row is a real
    // entry.
    EXPECT_NE(rows(d).front(), "[..]");
    EXPECT_EQ(nameField(d), "");
    EXPECT_EQ(status(d), "");
}

TEST_F(FileDialogTest, aMissingDirectoryIsReportedAndTheListingStays)
{
    GuiOpenFileDialog* d = openDialog(tree.path());
    ASSERT_NE(d, nullptr);
    const std::vector<std::string> before = rows(d);
    // Four ways to fail: a name that does not exist, a file, a link without a target and an empty
    // path. The message repeats the path as given, so for the empty one it ends after the colon
    // and blank.
    for (const std::string& bad : {tree.path("fehlt"), tree.path("a9"), tree.path("kaputt"), std::string()}) {
        d->navigate(bad);
        EXPECT_EQ(status(d), "Verzeichnis nicht gefunden: " + bad);
        EXPECT_EQ(d->currentDirectory, tree.path());
        EXPECT_EQ(rows(d), before);
    }
}

// A start directory that cannot be made canonical is kept as given.
TEST_F(FileDialogTest, aStartDirectoryThatIsGoneShowsTheUnreadableMessage)
{
    GuiOpenFileDialog* d = openDialog(tree.path("fehlt"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->currentDirectory, tree.path("fehlt"));
    // Only the constructor accepts such a path, and then reading it fails. navigate() would refuse
    // it with the other message and keep the old listing, while here there are no rows, not even
    // "[..]".
    EXPECT_EQ(status(d), "Verzeichnis kann nicht gelesen werden: " + tree.path("fehlt"));
    EXPECT_TRUE(rows(d).empty());
}

TEST_F(FileDialogTest, aFolderRemovedWhileShownLeavesMessagesAndTheWayUp)
{
    tree.folder("weg/drin");
    tree.file("weg/datei");
    GuiOpenFileDialog* d = openDialog(tree.path("weg"));
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(rows(d), (std::vector<std::string>{"[..]", "[drin]", "datei"}));
    // The dialog is not told of the removal and keeps its old rows. The clicks that follow
    // therefore act on entries that are gone from the disk.
    tree.remove("weg");

    doubleClickRow(d, 1);
    EXPECT_EQ(status(d), "Verzeichnis nicht gefunden: " + tree.path("weg/drin"));
    // Picking a row only copies its name. That the file is gone is noticed when OK looks for it.
    clickRow(d, 2);
    clickIn(d, "ok");
    EXPECT_EQ(status(d), "Datei nicht gefunden.");
    EXPECT_FALSE(closed());
    // The parent still exists, so the way up works from a removed folder and clears the message
    // left by the failed OK.
    doubleClickRow(d, 0);
    EXPECT_EQ(d->currentDirectory, tree.path());
    EXPECT_EQ(status(d), "");

    tree.folder("weg");
    // The folder has to exist for navigate() to enter it. It is removed afterwards so that
    // refreshListing() itself meets the missing directory, which empties the rows instead of
    // keeping them.
    d->navigate(tree.path("weg"));
    tree.remove("weg");
    d->refreshListing();
    EXPECT_EQ(status(d), "Verzeichnis kann nicht gelesen werden: " + tree.path("weg"));
    EXPECT_TRUE(rows(d).empty());
}

struct OpenCase {
    const char* name;
    std::string typed; // relative to the tree unless it starts with '/'
    // Stays leaves the dialog open in the same folder, Enters changes the folder and empties the
    // name, and Chooses closes the dialog with OK.
    enum { Stays, Enters, Chooses } outcome;
    std::string result; // the status shown, the folder entered or the path chosen (relative to the tree)
};

// gtest finds this function by argument-dependent lookup, so it must stay in the namespace of
// OpenCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

class OpenConfirmation : public FileDialogTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenConfirmation, okActsOnWhatTheNameFieldNames)
{
    const OpenCase& c = GetParam();
    GuiOpenFileDialog* d = openDialog(tree.path());
    ASSERT_NE(d, nullptr);
    // The cases are built before any tree exists, so a real absolute path can only be put in here,
    // once the fixture is set up.
    const std::string typed = c.typed == "/absolute" ? tree.path("Ordner/innen.txt") : c.typed;
    okWith(d, typed);
    switch (c.outcome) {
    case OpenCase::Stays:
        EXPECT_EQ(status(d), c.result);
        EXPECT_FALSE(closed());
        EXPECT_EQ(d->currentDirectory, tree.path());
        break;
    case OpenCase::Enters:
        EXPECT_EQ(d->currentDirectory, tree.path(c.result));
        EXPECT_EQ(nameField(d), "");
        EXPECT_FALSE(closed());
        break;
    case OpenCase::Chooses:
        EXPECT_EQ(closedResult(), GUI_RESULT_OK);
        // A chosen path is the folder, a slash and the name as typed. "Ordner/../a9" keeps its
        // detour, while the folder "Ordner/.." is entered in canonical form as the root. An
        // absolute name is not joined to the folder.
        EXPECT_EQ(d->chosenPath, c.typed == "/absolute" ? typed : tree.path() + "/" + c.result);
        break;
    }
}

// "a9/" names a file as if it were a folder and counts as missing. A name of PATH_MAX letters must
// end in the same message and not in an exception. "~" is an ordinary file name and is not
// expanded to the home directory.
INSTANTIATE_TEST_SUITE_P(
    Names, OpenConfirmation,
    ::testing::Values(OpenCase{"empty", "", OpenCase::Stays, "Bitte eine Datei auswählen."},
                      OpenCase{"missing", "fehlt.txt", OpenCase::Stays, "Datei nicht gefunden."},
                      OpenCase{"brokenLink", "kaputt", OpenCase::Stays, "Datei nicht gefunden."},
                      OpenCase{"fileWithTrailingSlash", "a9/", OpenCase::Stays, "Datei nicht gefunden."},
                      OpenCase{"pastPathMax", std::string(PATH_MAX, 'x'), OpenCase::Stays, "Datei nicht gefunden."},
                      OpenCase{"folder", "Ordner", OpenCase::Enters, "Ordner"},
                      OpenCase{"folderWithTrailingSlash", "Ordner/", OpenCase::Enters, "Ordner"},
                      OpenCase{"parent", "Ordner/..", OpenCase::Enters, ""},
                      OpenCase{"file", "a9", OpenCase::Chooses, "a9"},
                      OpenCase{"throughParent", "Ordner/../a9", OpenCase::Chooses, "Ordner/../a9"},
                      OpenCase{"tildeIsAName", "~", OpenCase::Chooses, "~"},
                      OpenCase{"absolute", "/absolute", OpenCase::Chooses, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileDialogTest, aNameThatIsNotUtf8IsShownReplacedAndChosenAsItsBytes)
{
    GuiOpenFileDialog* d = openDialog(tree.path());
    ASSERT_NE(d, nullptr);
    const int row = rowOf(d, "bad\xEF\xBF\xBD name");
    // Row -1 would press above the list and leave the name field empty, so the test stops here if
    // the replaced text is not found.
    ASSERT_GE(row, 0);
    clickRow(d, row);
    // The field receives the entry's bytes and not the text of the row. With the replacement
    // character in it, OK would look for a file that does not exist.
    EXPECT_EQ(nameField(d), badName);
    clickIn(d, "ok");
    EXPECT_EQ(closedResult(), GUI_RESULT_OK);
    EXPECT_EQ(d->chosenPath, tree.path() + "/" + badName);
    EXPECT_TRUE(std::filesystem::exists(d->chosenPath));
}

// A save step: the name typed and what OK then does.
struct SaveStep {
    std::string typed;
    // Warns is the first OK on an existing file, and Accepts closes the dialog. The other two
    // refuse the name and also drop a pending warning.
    enum { Warns, Accepts, AsksForName, IsFolder } outcome;
};

// All steps of a case run on one dialog, so what an earlier step left in pendingOverwrite affects
// the next.
struct SaveCase {
    const char* name;
    std::vector<SaveStep> steps;
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

class SaveConfirmation : public FileDialogTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveConfirmation, anExistingFileIsTakenOnlyOnTheSecondOkInARow)
{
    GuiSaveFileDialog* d = saveDialog();
    ASSERT_NE(d, nullptr);
    for (const SaveStep& step : GetParam().steps) {
        // A step after Accepts would fail here, so Accepts can only be the last step of a case.
        ASSERT_FALSE(closed()) << step.typed;
        okWith(d, step.typed);
        switch (step.outcome) {
        case SaveStep::Warns:
            EXPECT_EQ(status(d), overwriteWarning) << step.typed;
            // The warning remembers the full path. In "existingTwice" the first OK stores the path
            // of "vorhanden.txt", and the second finds the same path pending and accepts it.
            EXPECT_EQ(d->pendingOverwrite, tree.path(step.typed));
            break;
        case SaveStep::Accepts:
            EXPECT_EQ(closedResult(), GUI_RESULT_OK) << step.typed;
            EXPECT_EQ(d->chosenPath, tree.path() + "/" + step.typed);
            break;
        case SaveStep::AsksForName:
            EXPECT_EQ(status(d), "Bitte einen Dateinamen eingeben.");
            // Clearing the path is what makes the next OK on the existing file warn again, as
            // "emptyBetween" expects.
            EXPECT_EQ(d->pendingOverwrite, "");
            break;
        case SaveStep::IsFolder:
            EXPECT_EQ(status(d), "Das ist ein Ordner, kein Dateiname.") << step.typed;
            EXPECT_EQ(d->pendingOverwrite, "");
            break;
        }
    }
}

// In "anotherFileBetween" the warning for "a9" replaces the remembered path, so "vorhanden.txt"
// warns once more. "neu/" does not exist, but its trailing slash alone makes it a folder.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SaveConfirmation,
    ::testing::Values(
        SaveCase{"newName", {{"neu.txt", SaveStep::Accepts}}},
        SaveCase{"existingTwice", {{"vorhanden.txt", SaveStep::Warns}, {"vorhanden.txt", SaveStep::Accepts}}},
        SaveCase{"anotherFileBetween",
                 {{"vorhanden.txt", SaveStep::Warns}, {"a9", SaveStep::Warns}, {"vorhanden.txt", SaveStep::Warns}}},
        SaveCase{"emptyBetween",
                 {{"vorhanden.txt", SaveStep::Warns}, {"", SaveStep::AsksForName}, {"vorhanden.txt", SaveStep::Warns}}},
        SaveCase{
            "folderBetween",
            {{"vorhanden.txt", SaveStep::Warns}, {"Ordner", SaveStep::IsFolder}, {"vorhanden.txt", SaveStep::Warns}}},
        SaveCase{"newFolderForm", {{"neu/", SaveStep::IsFolder}, {"Ordner/", SaveStep::IsFolder}}},
        SaveCase{"nameInAFolder", {{"Ordner/innen.txt", SaveStep::Warns}, {"Ordner/innen.txt", SaveStep::Accepts}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileDialogTest, theSaveDialogStartsWithItsNameAndForgetsAWarningNoLongerShown)
{
    GuiSaveFileDialog* d = saveDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(nameField(d), "unbenannt.txt");
    EXPECT_EQ(d->okButton->label, "Speichern");
    okWith(d, "vorhanden.txt");
    ASSERT_EQ(status(d), overwriteWarning);
    // Entering the folder and coming back replaces the listing twice. The name typed afterwards
    // gives the same path as before, so a remembered warning would let it through at once.
    doubleClickRow(d, rowOf(d, "[Ordner]"));
    EXPECT_EQ(nameField(d), "");
    doubleClickRow(d, 0);
    okWith(d, "vorhanden.txt");
    EXPECT_EQ(status(d), overwriteWarning) << "warned again: the first warning left with the listing";
    EXPECT_FALSE(closed());
}

TEST_F(FileDialogTest, savingOverAFileLeavesTheTreeAsItWas)
{
    // Every path in the tree with the content of its regular files.
    const auto snapshot = [this] {
        std::map<std::string, std::string> files;
        // The iterator does not follow links to directories, and is_regular_file() is false for
        // the broken link. Folders and that link are therefore recorded by path with empty
        // content.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.root)) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().string()] =
                entry.is_regular_file() ? std::string(std::istreambuf_iterator<char>(in), {}) : "";
        }
        return files;
    };
    const auto before = snapshot();
    GuiSaveFileDialog* d = saveDialog();
    ASSERT_NE(d, nullptr);
    okWith(d, "neu.txt");
    EXPECT_EQ(closedResult(), GUI_RESULT_OK);
    // The first dialog has closed with its result, so the overwrite needs a new one. Its first OK
    // warns and the second accepts.
    GuiSaveFileDialog* again = saveDialog();
    ASSERT_NE(again, nullptr);
    okWith(again, "vorhanden.txt");
    clickIn(again, "ok");
    EXPECT_EQ(again->chosenPath, tree.path("vorhanden.txt"));
    // The dialog only names a path: "neu.txt" must not have been created, nor "vorhanden.txt"
    // emptied.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FileDialogTest, aPathAtPathMaxIsListedAndOnePastItIsNotFound)
{
    std::string deep = tree.path();
    const std::string component(200, 'v');
    // Stops before the path would reach PATH_MAX - 1 characters, as PATH_MAX counts the
    // terminating null. With 4096 and a root of 30 characters, 20 components give 30 + 20 * 201 =
    // 4050, and one more would give 4251.
    while (deep.size() + 1 + component.size() < PATH_MAX - 1)
        deep += "/" + component;
    ASSERT_NO_THROW(std::filesystem::create_directories(deep));
    GuiOpenFileDialog* d = openDialog(deep);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->currentDirectory, deep);
    // An empty folder at this depth still gets its way up, which shows that it was really read.
    EXPECT_EQ(rows(d), std::vector<std::string>{"[..]"});
    EXPECT_EQ(status(d), "");
    d->draw(windowOf(d)->renderer.get()); // the path label shortens the long path
    // These three bytes are the ellipsis in UTF-8. It stands at the front, so the end of the path,
    // which tells folders apart, stays visible.
    EXPECT_EQ(d->pathLabel->displayText().substr(0, 3), "\xE2\x80\xA6");

    const std::string past = deep + "/" + component;
    d->navigate(past);
    EXPECT_EQ(status(d), "Verzeichnis nicht gefunden: " + past);
    doubleClickRow(d, 0);
    // The parent is the path up to its last slash, and going there must work even though the
    // current path nearly fills the limit.
    EXPECT_EQ(d->currentDirectory, deep.substr(0, deep.rfind('/')));
}

// The warning is twice as wide as the line beside the buttons: shortened there, whole in
// the tooltip, and no glyph outside the label.
TEST_F(FileDialogTest, aLongMessageStaysInItsLineAndShowsWholeInTheTooltip)
{
    GuiSaveFileDialog* d = saveDialog();
    ASSERT_NE(d, nullptr);
    okWith(d, "vorhanden.txt");
    ASSERT_EQ(status(d), overwriteWarning);
    EXPECT_EQ(d->statusLabel->tooltip, overwriteWarning);
    SDL_Renderer* r = windowOf(d)->renderer.get();
    d->draw(r);
    const std::string shown = d->statusLabel->displayText();
    ASSERT_LT(shown.size(), overwriteWarning.size());
    // Unlike the path label, the status line is cut at its end, so the ellipsis comes last and the
    // message keeps its beginning.
    EXPECT_EQ(shown.substr(shown.size() - 3), "\xE2\x80\xA6");
    // rfind with position 0 tests only the start of the string, so this checks that the shown text
    // without its ellipsis is a prefix of the warning.
    EXPECT_EQ(overwriteWarning.rfind(shown.substr(0, shown.size() - 3), 0), 0u) << shown;
    const GuiLabel* label = d->statusLabel;
    // The region begins at the window's left edge, so glyphs left of the label would be found too.
    // It ends at the OK button, whose own text would otherwise count as ink.
    const SDL_Rect ink = readRegion(r, {0, label->y, d->okButton->x, label->height}).boundsOf(isDark);
    // Without any ink the two bounds below would say nothing about the text.
    ASSERT_GT(ink.w, 0);
    EXPECT_GE(ink.x, label->x);
    EXPECT_LE(ink.x + ink.w, label->x + label->width);
}

TEST_F(FileDialogTest, anIdleRedrawRendersNoText)
{
    GuiSaveFileDialog* d = saveDialog();
    ASSERT_NE(d, nullptr);
    // The long warning has to be shortened, so the redraw also covers a label whose shown text
    // differs from its full text.
    okWith(d, "vorhanden.txt"); // the status line shows a message
    EXPECT_EQ(textRendersOfAnIdleRedraw(d), 0u);
}

TEST_F(FileDialogTest, aDeletedChildIsForgotten)
{
    GuiOpenFileDialog* d = openDialog(tree.path());
    ASSERT_NE(d, nullptr);
    d->statusLabel->deleteLater();
    d->nameField->deleteLater();
    // deleteLater() only marks the children. They go here, and the dialog's pointers to them must
    // become null, because the steps below would otherwise write to freed controls.
    d->flushDeletes();
    EXPECT_EQ(d->statusLabel, nullptr);
    EXPECT_EQ(d->nameField, nullptr);
    // A failed navigation would set the status line and entering a folder would empty the name
    // field, so these two steps reach both of the missing children.
    d->navigate(tree.path("fehlt"));
    doubleClickRow(d, rowOf(d, "[Ordner]"));
    EXPECT_EQ(d->currentDirectory, tree.path("Ordner"));
    clickIn(d, "ok");
    EXPECT_FALSE(closed()) << "no name to open";
}
