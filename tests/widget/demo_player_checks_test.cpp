// The player's checks beyond values, in a real window: a control's picture against a
// reference picture, the items of lists, combo boxes and trees, a status bar's fields,
// the names suggested for a control that is not there, and the JUnit report of a run.
#include "controls/gui_status_bar.h"
#include "demo_player/image_check.h"
#include "demo_player/picture_file.h"
#include "lists/gui_combo_box.h"
#include "lists/gui_list_ctrl.h"
#include "lists/gui_tree_list_ctrl.h"
#include "support/player_fixture.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr SDL_Color fieldColour{90, 120, 150, 255};

struct Pixel {
    int x, y;
    SDL_Color colour;
};

SdlSurfacePtr uniformPicture(int w, int h, SDL_Color colour, const std::vector<Pixel>& changes = {})
{
    SdlSurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGB(picture->format, colour.r, colour.g, colour.b));
    for (const Pixel& p : changes) {
        const SDL_Rect one{p.x, p.y, 1, 1};
        SDL_FillRect(picture.get(), &one, SDL_MapRGB(picture->format, p.colour.r, p.colour.g, p.colour.b));
    }
    return picture;
}

// "PATH" in a text stands for the reference picture's path.
std::string withPath(std::string text, const std::string& path)
{
    for (std::size_t at = text.find("PATH"); at != std::string::npos; at = text.find("PATH", at + path.size()))
        text.replace(at, 4, path);
    return text;
}

class DemoPlayerChecksTest : public DemoPlayerTest {
protected:
    void SetUp() override
    {
        DemoPlayerTest::SetUp();
        // Under the pointer's start at the window's centre: the pointer is no part of a picture.
        addWidget("feld", 180, 130, 40, 40, fieldColour);
        addWidget("rand", 380, 10, 40, 20, fieldColour); // half outside the window
        addWidget("aussen", 500, 10, 40, 20, fieldColour);
        reference = path("bild.png");
    }

    // Plays the script to its end or its failure.
    void run(const std::string& script)
    {
        play(withPath(script, reference));
        runUntilStopped();
    }

    std::string reference;
};

// ---------------------------------------------------------------------------
// Pictures

struct PictureCase {
    const char* name;
    std::string script;
    int width, height;          // of the reference written first; 0: none
    std::vector<Pixel> changes; // where the reference differs from what is drawn
    bool update;
    std::string error; // "" for a passed check
    bool actualWritten;
    bool diffWritten;
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

class DemoPictureCheckTest : public DemoPlayerChecksTest, public ::testing::WithParamInterface<PictureCase> {};

constexpr SDL_Color blueOff{90, 120, 153, 255};
const std::vector<Pixel> threeChanges{{3, 4, blueOff}, {0, 0, blueOff}, {39, 39, {0, 0, 0, 255}}};

const PictureCase pictureCases[] = {
    {"identical", "expect_image feld PATH", 40, 40, {}, false, "", false, false},
    {"halfOutsideTheWindowIsItsVisiblePart", "expect_image rand PATH", 20, 20, {}, false, "", false, false},
    {"oneChannelOverTolerance",
     "expect_image feld PATH 2",
     40,
     40,
     {{3, 4, blueOff}},
     false,
     "Bild von \"feld\" weicht in 1 Pixel von \"PATH\" ab (Toleranz 2, erlaubt 0); das erste bei 3,4: 90,120,150 "
     "statt 90,120,153",
     true,
     true},
    {"oneChannelAtTolerance", "expect_image feld PATH 3", 40, 40, {{3, 4, blueOff}}, false, "", false, false},
    {"countOverTheLimit", "expect_image feld PATH 0 2", 40, 40, threeChanges, false,
     "Bild von \"feld\" weicht in 3 Pixeln von \"PATH\" ab (Toleranz 0, erlaubt 2); das erste bei 0,0: 90,120,150 "
     "statt 90,120,153",
     true, true},
    {"countAtTheLimit", "expect_image feld PATH 0 3", 40, 40, threeChanges, false, "", false, false},
    {"sizeMismatch",
     "expect_image feld PATH",
     41,
     40,
     {},
     false,
     "Bild von \"feld\" ist 40x40 Pixel groß, \"PATH\" 41x40",
     true,
     false},
    {"missingReference",
     "expect_image feld PATH",
     0,
     0,
     {},
     false,
     "Referenzbild \"PATH\" fehlt (--update-images schreibt es)",
     false,
     false},
    {"updateWritesAMissingReference", "expect_image feld PATH", 0, 0, {}, true, "", false, false},
    {"updateReplacesAnotherReference", "expect_image feld PATH 0 0", 41, 40, threeChanges, true, "", false, false},
};

TEST_P(DemoPictureCheckTest, comparesTheDrawnControlWithItsReference)
{
    const PictureCase& c = GetParam();
    if (c.width > 0) {
        ASSERT_EQ(IMG_SavePNG(uniformPicture(c.width, c.height, fieldColour, c.changes).get(), reference.c_str()), 0);
    }
    // Pictures of an earlier check, which every check replaces.
    const std::string actual = besideReference(reference, "actual");
    const std::string diff = besideReference(reference, "diff");
    std::ofstream(actual) << "alt";
    std::ofstream(diff) << "alt";
    player->updateImages = c.update;
    run(c.script);
    if (c.error.empty()) {
        EXPECT_EQ(player->playerState, DemoPlayer::Finished) << player->errorText;
    } else {
        EXPECT_EQ(player->playerState, DemoPlayer::Failed);
        EXPECT_EQ(player->errorText, "Zeile 1: " + withPath(c.error, reference));
    }
    EXPECT_EQ(std::filesystem::exists(actual), c.actualWritten);
    EXPECT_EQ(std::filesystem::exists(diff), c.diffWritten);
    std::vector<std::string> written;
    for (const auto& [picture, isWritten] : {std::pair{actual, c.actualWritten}, std::pair{diff, c.diffWritten}})
        if (isWritten)
            written.push_back(picture);
    EXPECT_EQ(player->failurePictures, written);
    // What was drawn, wherever it ended up: the reference after an update, the actual picture after a failure.
    const std::string drawn = c.update ? reference : c.actualWritten ? actual : "";
    if (!drawn.empty()) {
        std::string error;
        const SdlSurfacePtr saved = loadPicture(drawn, error);
        ASSERT_NE(saved, nullptr) << error;
        EXPECT_EQ(comparePictures(saved.get(), uniformPicture(40, 40, fieldColour).get(), 0).differing, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DemoPictureCheckTest, ::testing::ValuesIn(pictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoPlayerChecksTest, theDifferencePictureMarksWhatDiffersAndDimsTheRest)
{
    ASSERT_EQ(IMG_SavePNG(uniformPicture(40, 40, fieldColour, threeChanges).get(), reference.c_str()), 0);
    run("expect_image feld PATH 5");
    ASSERT_EQ(player->playerState, DemoPlayer::Failed);
    std::string error;
    const SdlSurfacePtr marks = loadPicture(besideReference(reference, "diff"), error);
    ASSERT_NE(marks, nullptr) << error;
    std::vector<Pixel> expected{
        {39, 39, {255, 0, 0, 255}}, {3, 4, {22, 30, 37, 255}}, {0, 0, {22, 30, 37, 255}}, {20, 20, {22, 30, 37, 255}}};
    for (const Pixel& p : expected)
        EXPECT_COLOUR(surfacePixel(marks.get(), p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(DemoPlayerChecksTest, theWholeWindowIsTakenWithoutThePointer)
{
    player->updateImages = true;
    run("expect_image window PATH");
    ASSERT_EQ(player->playerState, DemoPlayer::Finished) << player->errorText;
    EXPECT_TRUE(logged("Demo: Referenzbild " + reference + " geschrieben"));
    SdlSurfacePtr saved(IMG_Load(reference.c_str()));
    ASSERT_NE(saved, nullptr) << IMG_GetError();
    EXPECT_EQ(saved->w, 400);
    EXPECT_EQ(saved->h, 300);
    EXPECT_COLOUR(surfacePixel(saved.get(), 200, 150), fieldColour); // the pointer's hot spot
    EXPECT_COLOUR(surfacePixel(saved.get(), 202, 156), fieldColour);
    EXPECT_COLOUR(surfacePixel(saved.get(), 10, 250), background);
}

// ---------------------------------------------------------------------------
// Items and fields

class DemoItemChecksTest : public DemoPlayerChecksTest {
protected:
    void SetUp() override
    {
        DemoPlayerChecksTest::SetUp();
        auto* list = root()->addChild(new GuiListCtrl(nullptr, -1, 10, 10, 100, 80, background, defaultFont));
        list->name = "liste";
        for (const char* text : {"Apfel", "Birne", "Kirsche"})
            list->addItem(-1, text);
        auto* one = root()->addChild(new GuiListCtrl(nullptr, -1, 10, 100, 100, 30, background, defaultFont));
        one->name = "einer";
        one->addItem(-1, "Allein");
        root()->addChild(new GuiListCtrl(nullptr, -1, 10, 140, 100, 30, background, defaultFont))->name = "leer";
        auto* combo = root()->addChild(
            new GuiComboBox(nullptr, -1, 120, 10, 100, 24, background, SDL_Color{0, 0, 0, 255}, defaultFont, 100));
        combo->name = "auswahl";
        combo->addItem(1, "rot");
        combo->addItem(2, "grün");
        auto* tree = root()->addChild(new GuiTreeListCtrl(nullptr, -1, 230, 10, 160, 100, background, defaultFont));
        tree->name = "baum";
        tree->addColumn("Name", 150);
        const int documents = tree->addNode(-1, 1, {"Dokumente"});
        tree->addNode(documents, 2, {"Bericht.docx", "Word"});
        const int pictures = tree->addNode(-1, 3, {"Bilder"});
        tree->addNode(pictures, 4, {"foto.png"});
        tree->setExpanded(pictures, false, false);
        auto* bar = root()->addChild(new GuiStatusBar(nullptr, -1, background, defaultFont));
        bar->name = "status";
        bar->setFields({-1, 200});
        bar->setFieldText("Bereit", 0);
        bar->setFieldText("Zeile 3", 1);
    }
};

TEST_F(DemoItemChecksTest, countsItemsAndFieldsMatch)
{
    run("expect_count liste 3\nexpect_item liste 0 Apfel\nexpect_item liste 2 Kirsche\n"
        "expect_count einer 1\nexpect_count leer 0\n"
        "expect_count auswahl 2\nexpect_item auswahl 1 grün\n"
        "expect_count baum 3\nexpect_item baum 1 Bericht.docx\nexpect_item baum 2 Bilder\n"
        "set baum Bilder/foto.png\nexpect_count baum 4\nexpect_item baum 3 foto.png\n"
        "expect_field status 0 Bereit\nexpect_field status 1 \"Zeile 3\"\n");
    EXPECT_EQ(player->playerState, DemoPlayer::Finished) << player->errorText;
}

struct CheckFailure {
    const char* name;
    std::string script;
    std::string error; // after "Zeile 1: "
    std::vector<std::string> suggestions = {};
    bool errorIsPrefix = false; // the rest is a library's own reason
};

void PrintTo(const CheckFailure& c, std::ostream* out) { *out << c.name; }

class DemoCheckFailureTest : public DemoItemChecksTest, public ::testing::WithParamInterface<CheckFailure> {};

TEST_P(DemoCheckFailureTest, failsWithTheMessageAndSuggestsNearNames)
{
    const CheckFailure& c = GetParam();
    std::ofstream(reference) << "kein Bild";
    run(c.script);
    ASSERT_EQ(player->playerState, DemoPlayer::Failed);
    const std::string error = "Zeile 1: " + withPath(c.error, reference);
    if (c.errorIsPrefix)
        EXPECT_TRUE(player->errorText.starts_with(error)) << player->errorText;
    else
        EXPECT_EQ(player->errorText, error);
    // The suggestions go to the report line only.
    EXPECT_TRUE(logged("Demo-Fehler in " + player->errorText));
    EXPECT_EQ(player->scriptError.suggestions, c.suggestions);
}

const CheckFailure checkFailures[] = {
    {"countMismatch", "expect_count liste 4", "\"liste\" hat 3 Einträge statt 4"},
    {"countOfOne", "expect_count einer 2", "\"einer\" hat 1 Eintrag statt 2"},
    {"itemMismatch", "expect_item auswahl 0 blau", "Eintrag 0 von \"auswahl\" ist \"rot\" statt \"blau\""},
    {"collapsedChildrenAreNoRows", "expect_item baum 3 foto.png", "\"baum\" hat keinen Eintrag 3 (3 Einträge)"},
    {"noItems", "expect_count feld 1", "Control \"feld\" hat keine Einträge"},
    {"anItemHasNoItems", "expect_count liste.Apfel 1", "Control \"liste.Apfel\" nicht gefunden"},
    {"fieldMismatch", "expect_field status 1 Zeile", "Feld 1 von \"status\" ist \"Zeile 3\" statt \"Zeile\""},
    {"fieldOutOfRange", "expect_field status 2 x", "\"status\" hat kein Feld 2 (2 Felder)"},
    {"notAStatusBar", "expect_field liste 0 x", "Control \"liste\" ist keine Statusleiste"},
    {"unknownListSuggestsNames", "expect_item lsite 0 Apfel", "Control \"lsite\" nicht gefunden", {"liste"}},
    {"unknownControlOfAnItem", "expect stauts.x 1", "Control \"stauts.x\" nicht gefunden", {"status.x"}},
    {"moveToSuggestsNames", "move_to fled", "Control \"fled\" nicht gefunden", {"feld"}},
    {"nothingNear", "set abbrechen 1", "Control \"abbrechen\" nicht gefunden"},
    {"imageOfUnknownControl", "expect_image aussn PATH", "Control \"aussn\" nicht gefunden", {"aussen"}},
    {"imageOutsideTheWindow", "expect_image aussen PATH", "Bild von \"aussen\" liegt außerhalb des Fensters"},
    {"referenceNoPicture", "expect_image feld PATH", "Referenzbild \"PATH\" nicht lesbar: ", {}, true},
    {"screenshotOnAFullDisk", "screenshot /dev/full",
     std::string("Bildschirmfoto \"/dev/full\" nicht speicherbar: ") + std::strerror(ENOSPC)},
};

INSTANTIATE_TEST_SUITE_P(Scripts, DemoCheckFailureTest, ::testing::ValuesIn(checkFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoPlayerChecksTest, anUpdateThatCannotBeWrittenFails)
{
    player->updateImages = true;
    run("expect_image feld /dev/full");
    EXPECT_EQ(player->errorText,
              std::string("Zeile 1: Referenzbild \"/dev/full\" nicht speicherbar: ") + std::strerror(ENOSPC));
}

// ---------------------------------------------------------------------------
// The report of a run

class ScriptRunnerReportTest : public ScriptRunnerTest {
protected:
    std::string report() const { return readFile((dir / "bericht.xml").string()); }
    bool reportHas(const std::string& text) const { return report().find(text) != std::string::npos; }
};

TEST_F(ScriptRunnerReportTest, aRunFailureIsToldWithTheNamesItMostLikelyMeant)
{
    const std::string script = writeScript("lauf.script", "expect buton1 1\n");
    ASSERT_EQ(apply({"--script", script}), std::nullopt);
    player.playerState = DemoPlayer::Failed;
    player.scriptError = {1, "Control \"buton1\" nicht gefunden", {"button1", "button2"}};
    EXPECT_EQ(finish(), 1);
    EXPECT_EQ(errors, script + ":1: Control \"buton1\" nicht gefunden (meinten Sie button1 oder button2?)\n");
    // Names come from the application: no byte of them acts on the terminal.
    player.scriptError.suggestions = {"knopf\x1b[31m"};
    EXPECT_EQ(finish(), 1);
    EXPECT_EQ(errors, script + ":1: Control \"buton1\" nicht gefunden (meinten Sie knopf\\x1B[31m?)\n");
}

TEST_F(ScriptRunnerReportTest, theReportSaysCutShortUntilTheRunEnds)
{
    const std::string script = writeScript("lauf.script", "wait 1\nexpect x 1\n");
    setenv("GUI_DEMO_START_DIR", dir.c_str(), 1); // the report's path counts from there
    ASSERT_EQ(apply({"--script", script, "--junit", "bericht.xml", "--update-images"}), std::nullopt) << errors;
    EXPECT_TRUE(player.updateImages);
    EXPECT_TRUE(reportHas("<error message=\"" + script +
                          ": Lauf abgebrochen, bevor das Drehbuch endete\" "
                          "type=\"Abbruch\">"))
        << report();
    player.commandIndex = 1;
    player.failurePictures = {"/b/x-diff.png"};
    player.scriptError = {2, "\"x\" hat \"0\" statt \"1\"", {}};
    const struct {
        int state;
        int code;
        std::string element; // "" for a passed run
    } cases[] = {
        {DemoPlayer::Finished, 0, ""},
        {DemoPlayer::Failed, 1,
         "<failure message=\"" + script +
             ":2: &quot;x&quot; hat &quot;0&quot; statt &quot;1&quot;\" "
             "type=\"Fehlschlag\">"},
        {DemoPlayer::TimedOut, 3, "type=\"Zeitlimit\">"},
        {DemoPlayer::Interrupted, 0,
         "<error message=\"" + script + ":2: Drehbuch durch Benutzereingabe unterbrochen\" type=\"Unterbrechung\">"},
        {DemoPlayer::Playing, 0,
         "<error message=\"" + script + ":2: Anwendung beendet, bevor das Drehbuch endete\" type=\"Abbruch\">"},
    };
    for (const auto& c : cases) {
        player.playerState = c.state;
        EXPECT_EQ(finish(), c.code) << c.state;
        EXPECT_EQ(reportHas("<failure") || reportHas("<error"), !c.element.empty()) << report();
        EXPECT_TRUE(reportHas(c.element)) << report();
        EXPECT_EQ(reportHas("[[ATTACHMENT|/b/x-diff.png]]"), c.code == 1 || c.code == 3) << report();
    }
    // A report that cannot be written is no passed run.
    std::filesystem::remove_all(dir);
    player.playerState = DemoPlayer::Finished;
    EXPECT_EQ(finish(), 2);
    EXPECT_NE(errors.find("JUnit-Bericht " + (dir / "bericht.xml").string() +
                          " nicht speicherbar: " + std::strerror(ENOENT) + "\n"),
              std::string::npos)
        << errors;
}

} // namespace
