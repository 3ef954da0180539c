#include "demo_player/script_tokens.h"

#include <algorithm>

namespace {

bool breaksPlainToken(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool plainTokenHolds(const std::string& text)
{
    return !text.empty() && text[0] != '"' && std::none_of(text.begin(), text.end(), breaksPlainToken);
}

// Inside quotes backslashes pair off and a quote is written \": an odd run before a
// quote, or at the end, would take the quote as escaped or as text. The index just past
// the first such run, or npos.
std::size_t quoteBreakingRunEnd(const std::string& text, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to;) {
        if (text[i] != '\\') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < to && text[i] == '\\')
            ++i;
        if ((i - start) % 2 == 1 && (i == to || text[i] == '"'))
            return i;
    }
    return std::string::npos;
}

std::string quoted(const std::string& text)
{
    std::string token = "\"";
    for (char c : text) {
        if (c == '"')
            token += '\\';
        token += c;
    }
    return token + '"';
}

bool continuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

bool scriptToken(const std::string& text, std::string& token)
{
    if (plainTokenHolds(text)) {
        token = text;
        return true;
    }
    if (text.find('\n') != std::string::npos || quoteBreakingRunEnd(text, 0, text.size()) != std::string::npos)
        return false;
    token = quoted(text);
    return true;
}

std::vector<std::string> scriptTextTokens(const std::string& input, std::size_t maxBytes)
{
    std::string text = input;
    std::erase(text, '\n');
    std::vector<std::string> tokens;
    const std::size_t n = text.size();
    for (std::size_t start = 0; start < n;) {
        std::size_t end = std::min(n, start + maxBytes);
        while (end > start && end < n && continuesCharacter(text[end]))
            --end;
        if (end == start) // a character longer than the limit, or no UTF-8 at all
            end = std::min(n, start + maxBytes);
        const std::size_t runEnd = quoteBreakingRunEnd(text, start, end);
        if (runEnd == std::string::npos) {
            tokens.push_back(quoted(text.substr(start, end - start)));
            start = end;
            continue;
        }
        // Up to the run's last backslash, which is left with an even run; then that one.
        if (runEnd - 1 > start)
            tokens.push_back(quoted(text.substr(start, runEnd - 1 - start)));
        tokens.emplace_back("\\");
        start = runEnd;
    }
    return tokens;
}
