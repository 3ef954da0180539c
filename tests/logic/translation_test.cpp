// The language of the toolkit's texts: German until somebody chooses; a choice, or the
// user's locale read in gettext's order, gives German, English or a language with a
// catalog on disk, and English for any other; texts, contexts, plurals and the decimal
// separator in each; catalogs found from any working directory, whatever the process's
// own LANGUAGE and locale say.
#include "engine/translation.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

const char* const localeVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

const char* const commandsPlayed = "%lu command played in %s s";
const char* const commandsPlayedPlural = "%lu commands played in %s s";

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : localeVariables) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        startDirectory = fs::current_path();
        resetLanguage();
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved)
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
        fs::current_path(startDirectory);
        resetLanguage();
    }
    // Each variable set when given a text, unset when not.
    void setLocale(const char* language, const char* all, const char* messages, const char* lang)
    {
        const char* values[] = {language, all, messages, lang};
        for (int i = 0; i < 4; ++i)
            *values[i] ? setenv(localeVariables[i], values[i], 1) : unsetenv(localeVariables[i]);
    }
    // A working directory of its own; with catalogs, it holds the tests' languages as data/locale.
    void workElsewhere(bool withCatalogs)
    {
        work = elsewhere.root;
        fs::create_directories(work / "data");
        if (withCatalogs)
            fs::create_directory_symlink(TAMSEL_TEST_CATALOGS, work / "data" / "locale");
        fs::current_path(work);
    }

    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    fs::path startDirectory;
    TempTree elsewhere;
    fs::path work;
};

TEST_F(LanguageTest, germanUntilSomebodyChooses)
{
    EXPECT_EQ(languageSource(), LanguageSource::Default);
    EXPECT_EQ(currentLanguage(), "de");
    EXPECT_EQ(currentCatalog(), "");
    EXPECT_STREQ(tr("Cancel"), "Abbrechen");
    EXPECT_STREQ(trIn("message box", "Cancel"), "Cancel");
    EXPECT_STREQ(tr("File already exists - click \"Save\" again to overwrite."),
                 "Datei existiert bereits - nochmal auf \"Speichern\" klicken zum Überschreiben.");
    EXPECT_STREQ(trPlural(commandsPlayed, commandsPlayedPlural, 1), "%lu Befehl in %s s abgespielt");
    EXPECT_STREQ(trPlural(commandsPlayed, commandsPlayedPlural, 0), "%lu Befehle in %s s abgespielt");
    EXPECT_STREQ(trPlural(commandsPlayed, commandsPlayedPlural, 23), "%lu Befehle in %s s abgespielt");
    EXPECT_EQ(decimalSeparator(), ",");
    EXPECT_STREQ(tr("a text nobody translated"), "a text nobody translated");
    EXPECT_STREQ(tr(""), "") << "not the catalog's header";
}

// The texts of the two languages the toolkit always has.
void expectEnglish(const std::string& name)
{
    EXPECT_EQ(currentLanguage(), "en") << name;
    EXPECT_STREQ(tr("Cancel"), "Cancel") << name;
    EXPECT_STREQ(trIn("message box", "Ok"), "Ok") << name;
    EXPECT_STREQ(trPlural(commandsPlayed, commandsPlayedPlural, 1), commandsPlayed) << name;
    EXPECT_STREQ(trPlural(commandsPlayed, commandsPlayedPlural, 2), commandsPlayedPlural) << name;
    EXPECT_EQ(decimalSeparator(), ".") << name;
}

void expectGerman(const std::string& name)
{
    EXPECT_EQ(currentLanguage(), "de") << name;
    EXPECT_STREQ(tr("Cancel"), "Abbrechen") << name;
    EXPECT_EQ(decimalSeparator(), ",") << name;
}

TEST_F(LanguageTest, aChosenLanguageIsGermanEnglishOrOneWithACatalogAndOtherwiseEnglish)
{
    const struct {
        const char* name;
        const char* language;
    } cases[] = {
        {"de", "de"}, {"de_CH.UTF-8", "de"}, {"de@euro", "de"}, {"en", "en"}, {"en_GB.UTF-8", "en"},
        {"C", "en"},  {"POSIX", "en"},       {"tlh", "en"},     {"", "en"},
    };
    for (const auto& c : cases) {
        setLanguage(c.name);
        EXPECT_EQ(languageSource(), LanguageSource::Chosen) << c.name;
        std::string(c.language) == "de" ? expectGerman(c.name) : expectEnglish(c.name);
    }
}

TEST_F(LanguageTest, theUserLocaleIsReadInGettextsOrder)
{
    const struct {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        const char* expected;
    } cases[] = {
        {"", "", "", "de_DE.UTF-8", "de"},
        {"", "", "de_AT", "en_US.UTF-8", "de"},      // LC_MESSAGES before LANG
        {"", "en_US.UTF-8", "de_DE", "de_DE", "en"}, // LC_ALL before both
        {"tlh:de", "", "", "en_US.UTF-8", "de"},     // LANGUAGE first: its first language with texts
        {"en:de", "", "", "de_DE.UTF-8", "en"},
        {"de", "", "", "C", "en"},       // the C locale ignores LANGUAGE, as gettext does
        {"de", "", "", "", "en"},        // and no locale at all is C
        {"de", "", "", "C.UTF-8", "de"}, // a locale that is not C
        {"", "", "", "", "en"},
        {"", "", "", "tlh_XX.UTF-8", "en"},
    };
    for (const auto& c : cases) {
        setLocale(c.language, c.all, c.messages, c.lang);
        followUserLanguage();
        const std::string name = std::string(c.language) + "|" + c.all + "|" + c.messages + "|" + c.lang;
        EXPECT_EQ(languageSource(), LanguageSource::UserLocale) << name;
        std::string(c.expected) == "de" ? expectGerman(name) : expectEnglish(name);
    }
}

TEST_F(LanguageTest, englishReadsItsCatalogFromTheBuildTreeFromAnyWorkingDirectory)
{
    workElsewhere(false);
    setLanguage("en_US.UTF-8");
    EXPECT_EQ(fs::path(currentCatalog()), fs::path(TAMSEL_STAGED_LOCALE_DIR) / "en" / "LC_MESSAGES" / "tamsel.mo");
    expectEnglish("en_US.UTF-8");
}

TEST_F(LanguageTest, anotherLanguageComesFromItsCatalogThroughGettextWhateverTheProcessSays)
{
    workElsewhere(true);
    // The application's own gettext settings: another language, a locale that is not installed.
    setLocale("de", "", "", "qaa_ZZ.UTF-8");
    setLanguage("qaa_ZZ.UTF-8");
    EXPECT_EQ(currentLanguage(), "qaa");
    EXPECT_EQ(fs::path(currentCatalog()), work / "data" / "locale" / "qaa" / "LC_MESSAGES" / "tamsel.mo");
    EXPECT_STREQ(tr("Cancel"), "«Cancel»");
    EXPECT_STREQ(trIn("message box", "Cancel"), "«Cancel, in a message box»");
    EXPECT_STREQ(tr("OK"), "OK") << "a text the catalog lacks is English";
    EXPECT_STREQ(trIn("message box", "Ok"), "Ok");
    EXPECT_STREQ(trPlural(commandsPlayed, commandsPlayedPlural, 1), "«%lu command in %s s»");
    EXPECT_STREQ(trPlural(commandsPlayed, commandsPlayedPlural, 5), "«%lu commands in %s s»");
    EXPECT_STREQ(trPlural("%lld item", "%lld items", 5), "%lld items");
    EXPECT_EQ(decimalSeparator(), ",");
    EXPECT_STREQ(std::getenv("LANGUAGE"), "de") << "the application's LANGUAGE stays as it was";

    // The user's locale names it only through LANGUAGE here: no qaa locale is installed.
    setLocale("qaa", "", "", "C.UTF-8");
    followUserLanguage();
    EXPECT_EQ(currentLanguage(), "qaa");
    EXPECT_STREQ(tr("Cancel"), "«Cancel»");
}

TEST_F(LanguageTest, switchingLanguagesAtRunTimeForgetsTheTextsOfTheLastOne)
{
    workElsewhere(true);
    for (const char* name : {"qaa", "qab", "en", "qaa", "de", "qab"}) {
        setLanguage(name);
        const std::string expected = std::string(name) == "qaa"   ? "«Cancel»"
                                     : std::string(name) == "qab" ? "‹Cancel›"
                                     : std::string(name) == "de"  ? "Abbrechen"
                                                                  : "Cancel";
        EXPECT_EQ(tr("Cancel"), expected) << name;
    }
}

TEST_F(LanguageTest, formatMessageFillsInWhatTheTextAsksFor)
{
    EXPECT_EQ(formatMessage(tr("Line %d: %s"), 7, "ungültige Zeit"), "Zeile 7: ungültige Zeit");
    EXPECT_EQ(formatMessage("%s", std::string(3000, 'x').c_str()), std::string(3000, 'x'));
    EXPECT_EQ(formatMessage("%s", ""), "");
}

} // namespace
