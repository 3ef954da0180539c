#include "access/utf8_offsets.h"

#include "core/utf8_decode.h"
#include "text/word_chars.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<char32_t> codePoints(std::string_view text)
{
    std::vector<char32_t> points;
    points.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char c = decodeUtf8At(text, pos);
        points.push_back(c.codePoint);
        pos += static_cast<std::size_t>(c.length);
    }
    return points;
}

bool endsSentence(char32_t c) { return c == '.' || c == '!' || c == '?'; }

} // namespace

int utf8Length(std::string_view text) { return static_cast<int>(utf8CharCount(text)); }

std::string utf8Slice(std::string_view text, int start, int end)
{
    const int length = utf8Length(text);
    if (end < 0 || end > length)
        end = length;
    start = std::clamp(start, 0, end);
    const std::size_t from = utf8ByteOffset(text, static_cast<std::size_t>(start));
    const std::size_t to = utf8ByteOffset(text, static_cast<std::size_t>(end));
    return utf8Displayable(text.substr(from, to - from));
}

char32_t utf8CodePointAt(std::string_view text, int offset)
{
    if (offset < 0)
        return 0;
    const std::size_t at = utf8ByteOffset(text, static_cast<std::size_t>(offset));
    return at < text.size() ? decodeUtf8At(text, at).codePoint : 0;
}

TextSpan utf8SpanAround(std::string_view text, int offset, AtkTextGranularity granularity)
{
    const std::vector<char32_t> points = codePoints(text);
    const int count = static_cast<int>(points.size());
    const int at = std::clamp(offset, 0, count);
    const auto c = [&](int i) { return points[static_cast<std::size_t>(i)]; };
    TextSpan span{at, at};
    switch (granularity) {
    case ATK_TEXT_GRANULARITY_CHAR:
        span.end = std::min(at + 1, count);
        break;
    case ATK_TEXT_GRANULARITY_WORD:
        while (span.start > 0 && !isWordDelimiter(c(span.start - 1)))
            --span.start;
        while (span.end < count && !isWordDelimiter(c(span.end)))
            ++span.end;
        break;
    case ATK_TEXT_GRANULARITY_SENTENCE:
        while (span.start > 0 && !endsSentence(c(span.start - 1)) && c(span.start - 1) != '\n')
            --span.start;
        while (span.end < count && !endsSentence(c(span.end)) && c(span.end) != '\n')
            ++span.end;
        span.end = std::min(span.end + 1, count);
        break;
    case ATK_TEXT_GRANULARITY_LINE:
    case ATK_TEXT_GRANULARITY_PARAGRAPH:
        while (span.start > 0 && c(span.start - 1) != '\n')
            --span.start;
        while (span.end < count && c(span.end) != '\n')
            ++span.end;
        span.end = std::min(span.end + 1, count);
        break;
    }
    return span;
}

TextDifference utf8Difference(std::string_view before, std::string_view after)
{
    const std::vector<char32_t> a = codePoints(before), b = codePoints(after);
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    return {static_cast<int>(head), static_cast<int>(a.size() - head - tail), static_cast<int>(b.size() - head - tail)};
}
