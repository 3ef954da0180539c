#pragma once
// Writing script tokens: text put into a script line so that the parser reads it back
// byte for byte (tokenizeLine in demo_script.h).
#include <cstddef>
#include <string>
#include <vector>

// One token for the text, plain when it can be (no blank, tab or carriage return, not
// beginning with a quote), else quoted. False for text no single token holds: a line
// feed, or an odd run of backslashes before a quote or at the end of text that needs
// quotes.
bool scriptToken(const std::string& text, std::string& token);

// Tokens for text of any length, each of at most maxBytes bytes as the parser reads it
// and of whole UTF-8 characters, quoted where they can be; a lone backslash that no
// quoted token can end with stands alone. Line feeds, which no token holds, are left
// out: the tokens read back give the text without them.
std::vector<std::string> scriptTextTokens(const std::string& text, std::size_t maxBytes);
