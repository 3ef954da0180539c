#include "demo_player/demo_player.h"
#include "demo_player/demo_script.h"
#include "demo_player/nearest_words.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>

// Found by argument-dependent lookup, so they live beside DemoCommand.
bool operator==(const DemoCommand& a, const DemoCommand& b)
{
    // The line takes part in the comparison, so a command with the right content but a miscounted
    // line fails. Arguments are compared as raw text: "+7" is not the same as "7".
    return a.kind == b.kind && a.args == b.args && a.line == b.line;
}

void PrintTo(const DemoCommand& c, std::ostream* out)
{
    *out << "{" << demoCommandKeyword(c.kind) << " (" << c.kind << ") line " << c.line << ":";
    // The brackets make blanks and empty arguments visible in a failure: an empty second argument
    // of set prints as "[name] []".
    for (const std::string& a : c.args)
        *out << " [" << a << "]";
    *out << "}";
}

namespace {

// A case expects either commands or an error. With an error the command list stays empty, even if
// earlier lines were valid.
struct ParseCase {
    const char* name;
    std::string text;
    std::vector<DemoCommand> commands; // expected on success
    std::string error;                 // expected errorText; empty: success
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

// These strings and the function below are used by the table, and objects in one source file are
// initialised from top to bottom, so they must stay above it.
const std::string thirtyOne(31, 'x');
const std::string thirtyTwo(32, 'x');
// An "ä" takes two bytes in UTF-8, so 16 of them make 32 bytes and exceed the limit of 31, while
// 15 make 30 and pass.
std::string umlauts(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "ä";
    return text;
}

const ParseCase parseCases[] = {
    // Lines, comments, tokens
    {"emptyFile", "", {}, ""},
    {"commentsAndBlankLines", "# Drehbuch\n\n \t \r\n   # eingerückt\n\"#quoted\" too\n", {}, ""},
    {"commentWithOpenQuoteIsStillAComment", "# he said \"hi\nfinish\n", {{DEMO_FINISH, {}, 2}}, ""},
    {"crLfLineEnds", "wait 1\r\nfinish\r\n", {{DEMO_WAIT, {"1"}, 1}, {DEMO_FINISH, {}, 2}}, ""},
    {"lastLineWithoutLineFeed", "\n\nfinish", {{DEMO_FINISH, {}, 3}}, ""},
    {"tabsSeparate", "move\t10\t20", {{DEMO_MOVE, {"10", "20"}, 1}}, ""},
    {"quotedKeepsBlanks", "scene \"Hallo  Welt\"", {{DEMO_SCENE, {"Hallo  Welt"}, 1}}, ""},
    {"emptyQuotedArgument", "set name \"\"", {{DEMO_SET, {"name", ""}, 1}}, ""},
    {"escapedQuote", R"(scene "Er sagte \"ja\"")", {{DEMO_SCENE, {"Er sagte \"ja\""}, 1}}, ""},
    {"doubleBackslashStaysAndEscapesNothing", R"(scene "a\\" b)", {}, "Zeile 1: falsche Anzahl Argumente für scene"},
    {"doubleBackslashKept", R"(scene "C:\\x")", {{DEMO_SCENE, {R"(C:\\x)"}, 1}}, ""},
    {"backslashBeforeClosingQuoteEscapesIt", R"(scene "C:\pfad\")", {}, "Zeile 1: Anführungszeichen nicht geschlossen"},
    {"loneBackslashInside", R"(scene "C:\pfad")", {{DEMO_SCENE, {R"(C:\pfad)"}, 1}}, ""},
    {"closingQuoteNeedsNoSeparator", "set \"a b\"c", {{DEMO_SET, {"a b", "c"}, 1}}, ""},
    {"quoteInsidePlainTokenIsPlain", "set a\"b c", {{DEMO_SET, {"a\"b", "c"}, 1}}, ""},
    {"unclosedQuote", "scene \"offen", {}, "Zeile 1: Anführungszeichen nicht geschlossen"},

    // Command words and argument counts
    {"unknownCommand", "jump 1", {}, "Zeile 1: unbekannter Befehl jump"},
    {"keywordsAreCaseSensitive", "Wait 1", {}, "Zeile 1: unbekannter Befehl Wait"},
    {"moveWithOneArgument", "move 1", {}, "Zeile 1: falsche Anzahl Argumente für move"},
    {"finishTakesNothing", "finish now", {}, "Zeile 1: falsche Anzahl Argumente für finish"},
    {"clickTakesOneButton", "click left right", {}, "Zeile 1: falsche Anzahl Argumente für click"},
    {"waitValueNeedsTimeOut", "wait_value a b", {}, "Zeile 1: falsche Anzahl Argumente für wait_value"},
    {"everyKind",
     "scene s\nwait 1\nwindow w\nmove 1 2\nmove_to b\nmouse_speed 9\nclick\nmouse_down\nmouse_up right\n"
     "wheel 2\nkey a\ntype t\nwait_window w 1\nwait_window_closed w 1\nwait_command menu 1\nset a 1\n"
     "expect a 1\nwait_value a 1 2\nfinish\nscreenshot bild.png\nlist_controls\n"
     "expect_image a a.png\nexpect_count a 1\nexpect_item a 0 x\nexpect_field a 0 x\nmove_by -1 2\n",
     {{DEMO_SCENE, {"s"}, 1},
      {DEMO_WAIT, {"1"}, 2},
      {DEMO_WINDOW, {"w"}, 3},
      {DEMO_MOVE, {"1", "2"}, 4},
      {DEMO_MOVE_TO, {"b"}, 5},
      {DEMO_MOUSE_SPEED, {"9"}, 6},
      {DEMO_CLICK, {}, 7},
      {DEMO_MOUSE_DOWN, {}, 8},
      {DEMO_MOUSE_UP, {"right"}, 9},
      {DEMO_WHEEL, {"2"}, 10},
      {DEMO_KEY, {"a"}, 11},
      {DEMO_TYPE, {"t"}, 12},
      {DEMO_WAIT_WINDOW, {"w", "1"}, 13},
      {DEMO_WAIT_WINDOW_CLOSED, {"w", "1"}, 14},
      {DEMO_WAIT_COMMAND, {"menu", "1"}, 15},
      {DEMO_SET, {"a", "1"}, 16},
      {DEMO_EXPECT, {"a", "1"}, 17},
      {DEMO_WAIT_VALUE, {"a", "1", "2"}, 18},
      {DEMO_FINISH, {}, 19},
      {DEMO_SCREENSHOT, {"bild.png"}, 20},
      {DEMO_LIST_CONTROLS, {}, 21},
      {DEMO_EXPECT_IMAGE, {"a", "a.png"}, 22},
      {DEMO_EXPECT_COUNT, {"a", "1"}, 23},
      {DEMO_EXPECT_ITEM, {"a", "0", "x"}, 24},
      {DEMO_EXPECT_FIELD, {"a", "0", "x"}, 25},
      {DEMO_MOVE_BY, {"-1", "2"}, 26}},
     ""},

    // Coordinates and times
    {"signedCoordinatesAndTime", "move -5 +7 0.5", {{DEMO_MOVE, {"-5", "+7", "0.5"}, 1}}, ""},
    {"nonNumericY", "move 10 y", {}, "Zeile 1: ungültige Koordinate"},
    {"partlyNumericX", "move 5x 10", {}, "Zeile 1: ungültige Koordinate"},
    {"emptyCoordinate", "move \"\" 10", {}, "Zeile 1: ungültige Koordinate"},
    {"signAloneIsNoNumber", "move - 10", {}, "Zeile 1: ungültige Koordinate"},
    {"coordinateBeyondInt", "move 99999999999 1", {}, "Zeile 1: ungültige Koordinate"},
    {"negativeMoveTime", "move 1 2 -1", {}, "Zeile 1: ungültige Zeit"},
    {"moveByChecksLikeMove", "move_by 1 zwei", {}, "Zeile 1: ungültige Koordinate"},
    {"moveByWithOneArgument", "move_by 1", {}, "Zeile 1: falsche Anzahl Argumente für move_by"},
    {"zeroWaitIsValid", "wait 0", {{DEMO_WAIT, {"0"}, 1}}, ""},
    {"negativeWait", "wait -0.5", {}, "Zeile 1: ungültige Zeit"},
    {"timeWithUnit", "wait 1s", {}, "Zeile 1: ungültige Zeit"},
    {"timeWithLeadingBlank", "wait \" 2.5\"", {{DEMO_WAIT, {" 2.5"}, 1}}, ""},
    {"timeWithTrailingBlank", "wait \"2 \"", {}, "Zeile 1: ungültige Zeit"},
    {"decimalCommaIsNoTime", "wait 0,5", {}, "Zeile 1: ungültige Zeit"},
    {"moveToTime", "move_to button1 x", {}, "Zeile 1: ungültige Zeit"},
    {"waitWindowTimeOut", "wait_window Titel -1", {}, "Zeile 1: ungültige Zeit"},

    // Speed, buttons, wheel, keys, text
    {"zeroMouseSpeed", "mouse_speed 0", {}, "Zeile 1: ungültige Geschwindigkeit"},
    {"wordMouseSpeed", "mouse_speed fast", {}, "Zeile 1: ungültige Geschwindigkeit"},
    {"buttonNames",
     "click middle\nmouse_down left\nmouse_up right",
     {{DEMO_CLICK, {"middle"}, 1}, {DEMO_MOUSE_DOWN, {"left"}, 2}, {DEMO_MOUSE_UP, {"right"}, 3}},
     ""},
    {"unknownButton", "click links", {}, "Zeile 1: unbekannte Maustaste links"},
    {"doubleClickWithAndWithoutButton",
     "double_click\ndouble_click right",
     {{DEMO_DOUBLE_CLICK, {}, 1}, {DEMO_DOUBLE_CLICK, {"right"}, 2}},
     ""},
    {"doubleClickUnknownButton", "double_click links", {}, "Zeile 1: unbekannte Maustaste links"},
    {"doubleClickTakesOneButton", "double_click left left", {}, "Zeile 1: falsche Anzahl Argumente für double_click"},
    {"fractionalWheel", "wheel 1.5", {}, "Zeile 1: ungültige Schrittzahl"},
    {"negativeWheel", "wheel -3", {{DEMO_WHEEL, {"-3"}, 1}}, ""},
    {"keyWithPrefixes", "key ctrl+shift+a", {{DEMO_KEY, {"ctrl+shift+a"}, 1}}, ""},
    {"keyPrefixWithCapital", "key Ctrl+a", {}, "Zeile 1: unbekannte Taste Ctrl+a"},
    {"unknownKeyName", "key Nirgends", {}, "Zeile 1: unbekannte Taste Nirgends"},
    {"typeOf31Bytes", "type " + thirtyOne, {{DEMO_TYPE, {thirtyOne}, 1}}, ""},
    {"typeOf32Bytes", "type " + thirtyTwo, {}, "Zeile 1: Text zu lang"},
    {"typeLimitCountsBytes", "type " + umlauts(16), {}, "Zeile 1: Text zu lang"},
    {"typeOf15Umlauts", "type " + umlauts(15), {{DEMO_TYPE, {umlauts(15)}, 1}}, ""},

    // Compositions of an input method: the cursor counts characters, not bytes.
    {"composeWithAndWithoutCursor",
     "compose \"かんじ\" 3\ncompose " + thirtyTwo + "\ncompose_end",
     {{DEMO_COMPOSE, {"かんじ", "3"}, 1}, {DEMO_COMPOSE, {thirtyTwo}, 2}, {DEMO_COMPOSE_END, {}, 3}},
     ""},
    {"composeCursorPastItsText", "compose \"かんじ\" 4", {}, "Zeile 1: ungültige Cursorposition"},
    {"composeNegativeCursor", "compose x -1", {}, "Zeile 1: ungültige Cursorposition"},
    {"composeEndTakesNothing", "compose_end x", {}, "Zeile 1: falsche Anzahl Argumente für compose_end"},

    // Commands to wait for
    {"waitCommandByName", "wait_command button 2", {{DEMO_WAIT_COMMAND, {"button", "2"}, 1}}, ""},
    {"waitCommandByCodeAndSource",
     "wait_command 1001 file_open 2",
     {{DEMO_WAIT_COMMAND, {"1001", "file_open", "2"}, 1}},
     ""},
    {"waitCommandUnknownName", "wait_command klick 2", {}, "Zeile 1: unbekanntes Kommando klick"},

    // The keyboard focus
    {"focusCommands",
     "expect_focus text\nwait_focus \"\" 2",
     {{DEMO_EXPECT_FOCUS, {"text"}, 1}, {DEMO_WAIT_FOCUS, {"", "2"}, 2}},
     ""},
    {"expectFocusNeedsAName", "expect_focus", {}, "Zeile 1: falsche Anzahl Argumente für expect_focus"},
    {"waitFocusTimeOut", "wait_focus text bald", {}, "Zeile 1: ungültige Zeit"},
    {"waitCommandNamesAreExact", "wait_command Button 2", {}, "Zeile 1: unbekanntes Kommando Button"},

    // The look
    {"schemeByName", "scheme dark\nscheme contrast", {{DEMO_SCHEME, {"dark"}, 1}, {DEMO_SCHEME, {"contrast"}, 2}}, ""},
    {"schemeNamesAreExact", "scheme Dark", {}, "Zeile 1: unbekanntes Aussehen Dark"},
    {"waitCommandTimeOut", "wait_command button soon", {}, "Zeile 1: ungültige Zeit"},

    // Checks of pictures, items and status fields
    {"imageToleranceAndPixels",
     "expect_image window w.png\nexpect_image knopf k.png 2\nexpect_image knopf k.png 255 10\n",
     {{DEMO_EXPECT_IMAGE, {"window", "w.png"}, 1},
      {DEMO_EXPECT_IMAGE, {"knopf", "k.png", "2"}, 2},
      {DEMO_EXPECT_IMAGE, {"knopf", "k.png", "255", "10"}, 3}},
     ""},
    {"imageToleranceAbove255", "expect_image a b.png 256", {}, "Zeile 1: ungültige Toleranz"},
    {"imageNegativeTolerance", "expect_image a b.png -1", {}, "Zeile 1: ungültige Toleranz"},
    {"imagePixelsNotANumber", "expect_image a b.png 0 viele", {}, "Zeile 1: ungültige Pixelzahl"},
    {"imageNegativePixels", "expect_image a b.png 0 -2", {}, "Zeile 1: ungültige Pixelzahl"},
    {"imageWithoutFile", "expect_image a", {}, "Zeile 1: falsche Anzahl Argumente für expect_image"},
    {"negativeCount", "expect_count liste -1", {}, "Zeile 1: ungültige Anzahl"},
    {"countNotANumber", "expect_count liste drei", {}, "Zeile 1: ungültige Anzahl"},
    {"itemIndexNotANumber", "expect_item liste erste x", {}, "Zeile 1: ungültiger Index"},
    {"fieldIndexNegative", "expect_field status -1 x", {}, "Zeile 1: ungültiger Index"},
    {"fieldWithoutText", "expect_field status 1", {}, "Zeile 1: falsche Anzahl Argumente für expect_field"},

    // The line number; nothing is kept of the lines before the error
    {"errorInLineSeven", "scene a\n# b\n\nwait 1\nclick\n  \nwait x\nfinish\n", {}, "Zeile 7: ungültige Zeit"},
};

class ParseScriptTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseScriptTest, givesCommandsOrTheError)
{
    const ParseCase& c = GetParam();
    std::vector<DemoCommand> commands{{DEMO_FINISH, {}, 99}}; // emptied by the parser
    // The old text must be replaced in both outcomes; on success it has to end up empty.
    std::string errorText = "old";
    const bool ok = parseScript(c.text, commands, errorText);
    // The expected error doubles as the expected result: an empty one stands for success.
    EXPECT_EQ(ok, c.error.empty());
    EXPECT_EQ(errorText, c.error);
    EXPECT_EQ(commands, c.commands);
}

// Test names come from the name field, so a new row needs a unique name made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Lines, ParseScriptTest, ::testing::ValuesIn(parseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The key and the modifiers count only where ok is true; the refused rows fill them with zeros
// that are not compared.
struct KeyCase {
    std::string spec;
    bool ok;
    SDL_Keycode key;
    Uint16 modifiers;
};

TEST(ParseKeySpecTest, prefixesGiveLeftModifiers)
{
    // A plus sign is both separator and key. In "ctrl++" the first one ends the prefix and the
    // second is the key, while "ctrl+" has no key left. In "ctrl+a+" the rest after the prefix is
    // "a+", which names no key. The last two rows give their length explicitly, because a string
    // built from the bare literal would end at its first zero byte.
    const KeyCase cases[] = {
        {"a", true, SDLK_a, KMOD_NONE},
        {"ctrl+shift+a", true, SDLK_a, KMOD_LCTRL | KMOD_LSHIFT},
        {"alt+F5", true, SDLK_F5, KMOD_LALT},
        {"Return", true, SDLK_RETURN, KMOD_NONE},
        {"ctrl++", true, SDLK_PLUS, KMOD_LCTRL},
        {"+", true, SDLK_PLUS, KMOD_NONE},
        {"ctrl+", false, 0, 0},
        {"Ctrl+a", false, 0, 0},
        {"meta+a", false, 0, 0},
        {"ctrl+a+", false, 0, 0},
        {"", false, 0, 0},
        {std::string("a\0b", 3), false, 0, 0}, // SDL would see only "a"
        {std::string("\x05\0\0\0;", 5), false, 0, 0},
    };
    for (const KeyCase& c : cases) {
        // Both start values differ from all expected results, so an accepted specification must
        // write both, including a modifier value of none.
        SDL_Keycode key = -1;
        Uint16 modifiers = 0xFFFF;
        EXPECT_EQ(parseKeySpec(c.spec, key, modifiers), c.ok) << c.spec;
        if (!c.ok)
            continue;
        EXPECT_EQ(key, c.key) << c.spec;
        EXPECT_EQ(modifiers, c.modifiers) << c.spec;
    }
}

TEST(ParseCommandCodeTest, namesAndNumbers)
{
    int code = 0;
    ASSERT_TRUE(parseCommandCode("treelist_expanded", code));
    EXPECT_EQ(code, 1017);
    ASSERT_TRUE(parseCommandCode("modal_closed", code));
    EXPECT_EQ(code, 9999);
    // Digits are taken as the code itself, without a name lookup. The whole word must be a number,
    // so "12a" is refused and not cut to 12.
    ASSERT_TRUE(parseCommandCode("4711", code));
    EXPECT_EQ(code, 4711);
    EXPECT_FALSE(parseCommandCode("12a", code));
}

TEST(NearestCommandsTest, slipsOfOneOrTwoLettersAndBeginnings)
{
    // The lists are compared in order, so "wait_win", the beginning of two commands, must give the
    // shorter one first. "wait_windw" is one letter short of wait_window but far from
    // wait_window_closed, so it gives one suggestion. The empty word would be a beginning of every
    // command and yet must suggest nothing.
    const struct {
        const char* word;
        std::vector<std::string> nearest;
    } cases[] = {
        {"clcik", {"click"}}, // swapped neighbours
        {"Click", {"click"}}, // case
        {"klick", {"click"}}, // one replaced
        {"wiat", {"wait"}},
        {"typ", {"type"}}, // short word, one slip
        {"mous_up", {"mouse_up"}},
        {"screnshot", {"screenshot"}},
        {"move-to", {"move_to"}},
        {"wait_win", {"wait_window", "wait_window_closed"}}, // a beginning
        {"wait_windw", {"wait_window"}},
        {"xyz", {}},
        {"springen", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nearestCommands(c.word), c.nearest) << c.word;
}

TEST(NearestWordsTest, candidatesKeepTheirCaseAndComeOnce)
{
    const std::vector<std::string> names{"Button1", "button2", "ok", "Button1", "file_new"};
    EXPECT_EQ(nearestWords("buton1", names), std::vector<std::string>{"Button1"});
    EXPECT_EQ(nearestWords("buton", names), (std::vector<std::string>{"Button1", "button2"}));
    EXPECT_EQ(nearestWords("file", names), std::vector<std::string>{"file_new"}); // a beginning
    EXPECT_EQ(nearestWords("o", names), std::vector<std::string>{"ok"});
    EXPECT_TRUE(nearestWords("abbrechen", names).empty());
    EXPECT_TRUE(nearestWords("ok", {}).empty());
}

TEST(ParseScriptErrorTest, anUnknownWordCarriesItsSuggestionsAndTheLine)
{
    std::vector<DemoCommand> commands;
    // The same object serves all three calls, so each call must overwrite what the former left
    // behind.
    ScriptError error;
    EXPECT_FALSE(parseScript("wait 1\n\nfinsh\n", commands, error));
    EXPECT_EQ(error.line, 3);
    EXPECT_EQ(error.message, "unbekannter Befehl finsh");
    EXPECT_EQ(error.suggestions, std::vector<std::string>{"finish"});
    EXPECT_FALSE(parseScript("scene \"offen\n", commands, error));
    EXPECT_EQ(error.message, "Anführungszeichen nicht geschlossen");
    // The suggestion "finish" from the first call must be gone, as an open quote has nothing to
    // suggest.
    EXPECT_TRUE(error.suggestions.empty());
    EXPECT_TRUE(parseScript("finish", commands, error));
    EXPECT_EQ(error.line, 0);
    EXPECT_EQ(error.message, "");
}

class LoadScriptFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the path, so tests of this fixture running at the same time
        // do not delete each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("tamsel-script-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
    }
    // gtest runs this after a failed assertion too, so the directory does not stay behind.
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    // The tests load scripts with the player but never play one, so it gets a null pointer.
    DemoPlayer player{nullptr};
};

TEST_F(LoadScriptFileTest, readsAndParsesTheFile)
{
    const std::string path = (dir / "a.script").string();
    // Binary mode writes the line ends exactly as given; text mode on Windows would add another
    // carriage return. The temporary stream closes at the end of the statement, so the file is
    // complete before it is loaded.
    std::ofstream(path, std::ios::binary) << "scene \"Start\"\r\nfinish\r\n";
    ASSERT_TRUE(player.loadScriptFile(path)) << player.errorText;
    EXPECT_EQ(player.errorText, "");
    ASSERT_EQ(player.commands.size(), 2u);
    EXPECT_EQ(player.commands[0].args, std::vector<std::string>{"Start"});
}

TEST_F(LoadScriptFileTest, reportsParseErrors)
{
    const std::string path = (dir / "bad.script").string();
    std::ofstream(path) << "finish\nwink\n";
    EXPECT_FALSE(player.loadScriptFile(path));
    EXPECT_EQ(player.errorText, "Zeile 2: unbekannter Befehl wink");
    EXPECT_TRUE(player.commands.empty());
}

TEST_F(LoadScriptFileTest, aByteOrderMarkIsSkippedOnlyAtTheStart)
{
    const std::string path = (dir / "bom.script").string();
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBFscene Start\nfinish\n";
    ASSERT_TRUE(player.loadScriptFile(path)) << player.errorText;
    EXPECT_EQ(player.commands.front().kind, DEMO_SCENE);
    std::ofstream(path, std::ios::binary) << "finish\n\xEF\xBB\xBF"
                                             "finish\n";
    EXPECT_FALSE(player.loadScriptFile(path));
    EXPECT_EQ(player.errorText, "Zeile 2: unbekannter Befehl \xEF\xBB\xBF"
                                "finish");
}

TEST_F(LoadScriptFileTest, aFileWithNulBytesIsNoTextFile)
{
    const std::string path = (dir / "bild.script").string();
    std::ofstream(path, std::ios::binary) << std::string("finish\n\0\0", 9);
    player.commands = {{DEMO_FINISH, {}, 1}};
    EXPECT_FALSE(player.loadScriptFile(path));
    EXPECT_EQ(player.errorText, "Drehbuch ist keine Textdatei: " + path);
    EXPECT_EQ(player.scriptError.line, 0);
    EXPECT_TRUE(player.commands.empty());
}

TEST_F(LoadScriptFileTest, unreadablePathsHaveNoLineNumber)
{
    // A command from an earlier load stands in the list, to show that a failed read empties it
    // too.
    player.commands = {{DEMO_FINISH, {}, 1}};
    const std::string missing = (dir / "missing.script").string();
    EXPECT_FALSE(player.loadScriptFile(missing));
    EXPECT_EQ(player.errorText, "Drehbuch nicht lesbar: " + missing);
    EXPECT_TRUE(player.commands.empty());

    // On Linux a directory can be opened like a file and fails only when it is read, so a check of
    // the opening alone would not report it.
    EXPECT_FALSE(player.loadScriptFile(dir.string()));
    EXPECT_EQ(player.errorText, "Drehbuch nicht lesbar: " + dir.string());
}

} // namespace
