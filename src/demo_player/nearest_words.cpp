#include "demo_player/nearest_words.h"

#include <algorithm>

namespace {

std::string lowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Edits from one word to the other: insertions, deletions, replacements and swaps of
// neighbouring characters, each counting one.
std::size_t slipDistance(const std::string& a, const std::string& b)
{
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
    for (std::size_t i = 0; i <= n; ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= m; ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

void addOnce(std::vector<std::string>& words, const std::string& word)
{
    if (std::find(words.begin(), words.end(), word) == words.end())
        words.push_back(word);
}

} // namespace

std::vector<std::string> nearestWords(const std::string& word, const std::vector<std::string>& candidates)
{
    std::vector<std::string> nearest;
    std::size_t longest = 0;
    for (const std::string& candidate : candidates)
        longest = std::max(longest, candidate.size());
    // Words far longer than any candidate are no slip of one.
    if (word.empty() || word.size() > 2 * longest)
        return nearest;
    const std::string wanted = lowerAscii(word);
    const std::size_t allowed = wanted.size() <= 3 ? 1 : 2;
    std::size_t best = allowed;
    for (const std::string& candidate : candidates) {
        const std::size_t distance = slipDistance(wanted, lowerAscii(candidate));
        if (distance > best)
            continue;
        if (distance < best) {
            best = distance;
            nearest.clear();
        }
        addOnce(nearest, candidate);
    }
    if (!nearest.empty() || wanted.size() < 3)
        return nearest;
    for (const std::string& candidate : candidates)
        if (lowerAscii(candidate).starts_with(wanted))
            addOnce(nearest, candidate);
    return nearest;
}
