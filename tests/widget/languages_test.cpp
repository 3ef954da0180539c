// The toolkit's texts in the language chosen: every standard dialog's labels and
// messages in German (as the toolkit's classes have them) and in English; the player's
// command line, messages and numbers in each, its options taking a point or a comma;
// and GuiApp, which follows the user's locale unless the application chose first.
#include "support/dialog_fixture.h"
#include "support/player_fixture.h"
#include "support/temp_tree.h"

#include "app/gui_app.h"
#include "controls/gui_button.h"
#include "controls/gui_label.h"
#include "dialogs/gui_color_picker_dialog.h"
#include "dialogs/gui_input_dialog.h"
#include "dialogs/gui_message_box.h"
#include "dialogs/gui_open_file_dialog.h"
#include "dialogs/gui_save_file_dialog.h"
#include "engine/translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string labelOf(GuiWindow* dialog, const char* name)
{
    GuiObject* object = dialog->findByName(name);
    if (auto* button = dynamic_cast<GuiButton*>(object))
        return button->label;
    if (auto* label = dynamic_cast<GuiLabel*>(object))
        return label->text;
    return "<" + std::string(name) + " missing>";
}

std::vector<std::string> labelTexts(const std::vector<GuiLabel*>& labels)
{
    std::vector<std::string> texts;
    for (const GuiLabel* label : labels)
        texts.push_back(label->text);
    return texts;
}

// What each dialog shows, per language.
struct DialogTexts {
    const char* language;
    const char* ok;     // the OK button of the input dialog and the colour picker
    const char* cancel; // their Cancel button and the file dialogs'
    const char* open;
    const char* save;
    const char* chooseFile;
    const char* notFound; // before the path
    const char* folderName;
    const char* overwrite;
};

const DialogTexts dialogTexts[] = {
    {"de", "OK", "Abbrechen", "Öffnen", "Speichern", "Bitte eine Datei auswählen.",
     "Verzeichnis nicht gefunden: ", "Das ist ein Ordner, kein Dateiname.",
     "Datei existiert bereits - nochmal auf \"Speichern\" klicken zum Überschreiben."},
    {"en", "OK", "Cancel", "Open", "Save", "Please choose a file.", "Directory not found: ",
     "That is a folder, not a file name.", "File already exists - click \"Save\" again to overwrite."},
};

class DialogLanguageTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        engine->closeClosedDialogs = false;
        tree.file("vorhanden.txt", "Inhalt");
        tree.folder("Ordner");
    }
    void TearDown() override
    {
        resetLanguage();
        DialogTest::TearDown();
    }
    TempTree tree;
};

TEST_F(DialogLanguageTest, everyDialogShowsItsLabelsAndMessagesInTheLanguageChosen)
{
    for (const DialogTexts& texts : dialogTexts) {
        setLanguage(texts.language);
        SCOPED_TRACE(texts.language);

        // The message box's buttons are English in both.
        GuiMessageBoxDialog* box = showMessageBox("?", "Frage", GUI_MB_YES | GUI_MB_NO | GUI_MB_CANCEL, -1, -1);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(labelOf(box, "yes"), "Yes");
        EXPECT_EQ(labelOf(box, "no"), "No");
        EXPECT_EQ(labelOf(box, "cancel"), "Cancel");
        box->cancel();
        GuiMessageBoxDialog* okBox = showMessageBox("!", "Hinweis", GUI_MB_OK, -1, -1);
        ASSERT_NE(okBox, nullptr);
        EXPECT_EQ(labelOf(okBox, "ok"), "Ok");
        okBox->cancel();

        GuiInputDialog* input = showInputDialog("Name:", "Eingabe", "", 0);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(labelOf(input, "ok"), texts.ok);
        EXPECT_EQ(labelOf(input, "cancel"), texts.cancel);
        input->cancel();

        auto* picker = openOnOwnWindow<GuiColorPickerDialog>("Farbe", 320, 310, 0xFF102030u);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(labelOf(picker, "ok"), texts.ok);
        EXPECT_EQ(labelOf(picker, "cancel"), texts.cancel);
        const std::vector<std::string> labels = labelTexts(childrenOf<GuiLabel>(picker));
        for (const char* text : {"Hex:", "R", "G", "B", "A"})
            EXPECT_NE(std::find(labels.begin(), labels.end(), text), labels.end()) << text;
        picker->cancel();

        auto* open = openOnOwnWindow<GuiOpenFileDialog>("Öffnen", 480, 420, tree.path(), std::vector<std::string>{});
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(labelOf(open, "ok"), texts.open);
        EXPECT_EQ(labelOf(open, "cancel"), texts.cancel);
        open->accept();
        EXPECT_EQ(labelOf(open, "status"), texts.chooseFile);
        open->navigate(tree.path("fehlt"));
        EXPECT_EQ(labelOf(open, "status"), texts.notFound + tree.path("fehlt"));
        open->cancel();

        auto* save = openOnOwnWindow<GuiSaveFileDialog>("Speichern", 480, 420, tree.path(), std::vector<std::string>{},
                                                        "vorhanden.txt");
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(labelOf(save, "ok"), texts.save);
        save->accept();
        EXPECT_EQ(labelOf(save, "status"), texts.overwrite);
        EXPECT_FALSE(save->confirmPath(tree.path("Ordner")));
        EXPECT_EQ(labelOf(save, "status"), texts.folderName);
        save->cancel();
    }
}

// ---------------------------------------------------------------------------
// The player's command line

class RunnerLanguageTest : public ScriptRunnerTest {
protected:
    void TearDown() override
    {
        resetLanguage();
        ScriptRunnerTest::TearDown();
    }
    // A runner of its own for each command line: the time limit may be given once a runner.
    std::optional<int> applyAfresh(const std::vector<std::string>& args)
    {
        runner = std::make_unique<ScriptRunner>(*engine, player);
        return apply(args);
    }
};

TEST_F(RunnerLanguageTest, optionNumbersTakeAPointOrACommaInEveryLanguage)
{
    const struct {
        const char* speed;
        double factor; // 0: refused
    } cases[] = {{"1,5", 1.5}, {"1.5", 1.5}, {"2", 2}, {",5", 0.5}, {"1,5,0", 0}, {"1.5,0", 0}, {",", 0}, {"1 5", 0}};
    for (const char* language : {"de", "en"}) {
        setLanguage(language);
        for (const auto& c : cases) {
            player.speedFactor = 1;
            const std::optional<int> result = applyAfresh({"--speed", c.speed, "--timeout", "0,5"});
            if (c.factor > 0) {
                EXPECT_EQ(result, std::nullopt) << language << " " << c.speed << ": " << errors;
                EXPECT_DOUBLE_EQ(player.speedFactor, c.factor) << language << " " << c.speed;
            } else {
                EXPECT_EQ(result, 2) << language << " " << c.speed;
            }
        }
        EXPECT_EQ(applyAfresh({"--timeout", "2,5x"}), 2) << language;
    }
}

TEST_F(RunnerLanguageTest, helpErrorsAndTheSummaryFollowTheLanguage)
{
    const std::string bad = writeScript("bad.script", "scene\n");
    const std::string typo = writeScript("typo.script", "clcik\n");
    const struct {
        const char* language;
        const char* help;
        std::string badLine;
        std::string typoLine;
        const char* speedError;
        std::string summary;
    } cases[] = {
        {"de", "Aufruf: tamsel-demo [--script DATEI]", bad + ":1: falsche Anzahl Argumente für scene\n",
         typo + ":1: unbekannter Befehl clcik (meinten Sie click?)\n", "--speed braucht eine Zahl größer als 0\n",
         ": 2 Befehle in 1,4 s abgespielt\n"},
        {"en", "Usage: tamsel-demo [--script FILE]", bad + ":1: wrong number of arguments for scene\n",
         typo + ":1: unknown command clcik (did you mean click?)\n", "--speed needs a number greater than 0\n",
         ": 2 commands played in 1.4 s\n"},
    };
    for (const auto& c : cases) {
        setLanguage(c.language);
        SCOPED_TRACE(c.language);
        EXPECT_EQ(applyAfresh({"--help"}), 0);
        EXPECT_EQ(output.rfind(c.help, 0), 0u) << output;
        EXPECT_EQ(applyAfresh({"--script", bad}), 2);
        EXPECT_EQ(errors, c.badLine);
        EXPECT_EQ(applyAfresh({"--script", typo}), 2);
        EXPECT_EQ(errors, c.typoLine);
        EXPECT_EQ(applyAfresh({"--speed", "0"}), 2);
        EXPECT_EQ(errors, c.speedError);

        const std::string script = writeScript("lauf.script", "wait 1\nexpect x 1\n");
        ASSERT_EQ(applyAfresh({"--script", script}), std::nullopt);
        player.startTicks = 1000;
        player.finishTicks = 2449;
        player.playerState = DemoPlayer::Finished;
        EXPECT_EQ(finish(), 0);
        EXPECT_EQ(errors, script + c.summary);
        engine->scriptPlayer = nullptr;
    }
}

TEST_F(RunnerLanguageTest, theTimeLimitIsToldWithTheLanguagesDecimalSeparator)
{
    const std::string script = writeScript("lang.script", "wait 10\n");
    const struct {
        const char* language;
        const char* limit;
        std::string line;
    } cases[] = {
        {"de", "0.05", script + ":1: Zeitlimit von 0,05 s abgelaufen bei wait 10\n"},
        {"en", "0,05", script + ":1: Time limit of 0.05 s reached at wait 10\n"},
    };
    player.engine = engine.get(); // the fixture's player drives no engine of its own
    for (const auto& c : cases) {
        setLanguage(c.language);
        player.playerState = DemoPlayer::Waiting;
        player.commandIndex = 0;
        player.running = false;
        ASSERT_EQ(applyAfresh({"--script", script, "--timeout", c.limit}), std::nullopt) << errors;
        // Until the limit ends the loop.
        ::testing::internal::CaptureStderr();
        runner->run();
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(finish(), 3) << c.language;
        EXPECT_EQ(errors, c.line);
        engine->scriptPlayer = nullptr;
        engine->quitRequested = engine->quitting = false;
    }
    player.engine = nullptr;
}

// ---------------------------------------------------------------------------
// GuiApp

class AppLanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        ASSERT_EQ(chdir(TAMSEL_RUN_DIR), 0);
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved)
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
        resetLanguage();
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    char program[6] = "notes";
    char* arguments[2] = {program, nullptr};
};

TEST_F(AppLanguageTest, anApplicationFollowsTheUserLocaleUnlessItChoseBefore)
{
    const struct {
        const char* languageVariable;
        const char* lang;
        const char* chosen; // before the application is made; "" for none
        const char* title;
        const char* cancel;
    } cases[] = {
        {"", "de_DE.UTF-8", "", "Datei öffnen", "Abbrechen"},
        {"", "en_US.UTF-8", "", "Open file", "Cancel"},
        {"", "C", "", "Open file", "Cancel"},
        {"de", "C.UTF-8", "", "Datei öffnen", "Abbrechen"},
        {"", "de_DE.UTF-8", "en", "Open file", "Cancel"},
        {"", "en_US.UTF-8", "de", "Datei öffnen", "Abbrechen"},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.languageVariable) + "|" + c.lang + "|" + c.chosen;
        *c.languageVariable ? setenv("LANGUAGE", c.languageVariable, 1) : unsetenv("LANGUAGE");
        setenv("LANG", c.lang, 1);
        resetLanguage();
        if (*c.chosen)
            setLanguage(c.chosen);
        {
            GuiApp app(1, arguments);
            app.createWindow("Notes", 300, 200);
            app.showOpenFileDialog({});
            auto* dialog = dynamic_cast<GuiFileDialog*>(app.engine().modalDialog);
            ASSERT_NE(dialog, nullptr) << name;
            EXPECT_EQ(dialog->appWindow->title, c.title) << name;
            EXPECT_EQ(labelOf(dialog, "cancel"), c.cancel) << name;
        }
        // The application gives its own choice back; the one made before stays.
        EXPECT_EQ(languageSource(), *c.chosen ? LanguageSource::Chosen : LanguageSource::Default) << name;
    }
}

} // namespace
