// Any bytes as a message box text. Its display lines are checked against the text's own
// paragraphs (cut at line feeds) and words (runs of bytes other than space, tab, CR, VT
// and FF): an empty paragraph gives one empty line, a blank one none; the lines of a
// paragraph hold its words in order, one space apart, at most 40 bytes unless a line is a
// single word, and each line ends only where its paragraph's next word would not fit.
// The box sized from the lines is as wide and high as they need, within its bounds.
#include "dialogs/gui_message_box.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t lineBytes = 40;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

std::vector<std::string_view> wordsOf(std::string_view paragraph)
{
    std::vector<std::string_view> words;
    for (std::string_view piece : split(paragraph, " \t\r\v\f"))
        if (!piece.empty())
            words.push_back(piece);
    return words;
}

// The paragraphs as lines of a stream: a final line feed starts none.
std::vector<std::string_view> paragraphsOf(std::string_view text)
{
    if (text.empty())
        return {};
    std::vector<std::string_view> paragraphs = split(text, "\n");
    if (text.back() == '\n')
        paragraphs.pop_back();
    return paragraphs;
}

void checkLines(std::string_view text, const std::vector<std::string>& lines)
{
    check(!lines.empty());
    std::size_t next = 0;
    for (std::string_view paragraph : paragraphsOf(text)) {
        if (paragraph.empty()) {
            check(next < lines.size() && lines[next].empty());
            ++next;
            continue;
        }
        const std::vector<std::string_view> words = wordsOf(paragraph);
        for (std::size_t used = 0; used < words.size(); ++next) {
            check(next < lines.size());
            const std::string& line = lines[next];
            const std::vector<std::string_view> lineWords = split(line, " ");
            check(line.size() <= lineBytes || lineWords.size() == 1);
            for (std::string_view word : lineWords)
                check(used < words.size() && word == words[used++]);
            if (used < words.size())
                check(line.size() + 1 + words[used].size() > lineBytes);
        }
    }
    // No paragraph with a word or an empty one: the one empty line.
    check(next == lines.size() || (next == 0 && lines.size() == 1 && lines[0].empty()));
}

void checkSize(const std::vector<std::string>& lines)
{
    std::size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, line.size());
    const int lineCount = static_cast<int>(lines.size());
    for (int flags : {0, static_cast<int>(GUI_MB_ICON_WARNING)})
        for (int buttons = 1; buttons <= 3; ++buttons) {
            const MessageBoxSize size = messageBoxSize(lines, flags, buttons);
            const int icon = flags ? 44 : 0;
            check(size.width >= 320 && size.width <= std::max(420 + icon, 3 * 100 + 2 * 12) + 32);
            check(size.width >= static_cast<int>(std::min<std::size_t>(longest * 8, 420)) + icon + 32);
            check(size.width >= size.buttonsWidth + 32);
            check(size.height >= 130 && size.height >= lineCount * 20 + 75);
            check(size.textLeft == icon);
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = messageBoxLines(text);
    checkLines(text, lines);
    checkSize(lines);
    return 0;
}
