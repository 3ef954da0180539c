// Tokens the recorder writes read back through the parser's tokenizer byte for byte.
#include "demo_player/demo_script.h"
#include "demo_player/script_tokens.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The arguments the parser reads from "type TOKEN".
std::string readBack(const std::string& token)
{
    std::vector<std::string> tokens;
    std::string error;
    EXPECT_TRUE(tokenizeLine("type " + token, tokens, error)) << token << ": " << error;
    EXPECT_EQ(tokens.size(), 2u) << token;
    return tokens.size() == 2 ? tokens[1] : std::string();
}

bool startsCharacter(unsigned char c) { return (c & 0xC0) != 0x80; }

TEST(ScriptTokenTest, plainWhereItCanBeQuotedWhereItMustAndRefusedWhereNoTokenHoldsIt)
{
    const struct {
        std::string text;
        bool ok;
        std::string token;
    } cases[] = {
        {"VezIravav", true, "VezIravav"},
        {"ctrl+a", true, "ctrl+a"},
        {"a\"b", true, "a\"b"}, // a quote inside a plain token is text
        {"Datei öffnen", true, "\"Datei öffnen\""},
        {"\"zitiert\"", true, R"("\"zitiert\"")"},
        {"", true, "\"\""},
        {"C:\\ pfad\\x", true, "\"C:\\ pfad\\x\""},
        {"zwei \\\\", true, "\"zwei \\\\\""}, // an even run before the closing quote
        {"ein \\", false, ""},                // an odd one would escape it
        {"ein \\\" x", false, ""},
        {"zwei\nZeilen", false, ""},
    };
    for (const auto& c : cases) {
        std::string token;
        EXPECT_EQ(scriptToken(c.text, token), c.ok) << c.text;
        if (!c.ok)
            continue;
        EXPECT_EQ(token, c.token) << c.text;
        EXPECT_EQ(readBack(token), c.text) << c.text;
    }
}

TEST(ScriptTokenTest, textTokensReadBackAsTheTextInPiecesOfWholeCharactersWithinTheLimit)
{
    const std::string umlauts = "äöüäöüäöüäöüäöüäö"; // 32 bytes
    const std::string texts[] = {
        "Hallo Welt",
        std::string(40, 'x'),
        umlauts,
        "x" + umlauts,
        "Sag \"ja\" oder \\\"nein\\\"",
        "C:\\pfad\\",
        "\\",
        "\\\\\"",
        std::string(30, 'y') + "\\\\\\" + "\"",
        std::string(29, 'z') + "😀😀",
        "vor\nnach",
        " ",
    };
    for (const std::string& text : texts) {
        std::string joined;
        for (const std::string& token : scriptTextTokens(text, 31)) {
            const std::string piece = readBack(token);
            EXPECT_FALSE(piece.empty()) << text;
            EXPECT_LE(piece.size(), 31u) << text;
            EXPECT_TRUE(startsCharacter(static_cast<unsigned char>(piece[0]))) << text << ": " << token;
            joined += piece;
        }
        std::string expected = text;
        std::erase(expected, '\n');
        EXPECT_EQ(joined, expected) << text;
    }
}

TEST(ScriptTokenTest, textTokensAreQuotedAndSplitOnlyWhereTheyMustBe)
{
    EXPECT_EQ(scriptTextTokens("Hallo", 31), (std::vector<std::string>{"\"Hallo\""}));
    EXPECT_EQ(scriptTextTokens("abcdef", 4), (std::vector<std::string>{"\"abcd\"", "\"ef\""}));
    EXPECT_EQ(scriptTextTokens("aä", 2), (std::vector<std::string>{"\"a\"", "\"ä\""}));
    EXPECT_EQ(scriptTextTokens("C:\\", 31), (std::vector<std::string>{"\"C:\"", "\\"}));
    EXPECT_EQ(scriptTextTokens("a\\\"b", 31), (std::vector<std::string>{"\"a\"", "\\", "\"\\\"b\""}));
    EXPECT_TRUE(scriptTextTokens("", 31).empty());
}

} // namespace
