#pragma once
// Character offsets into UTF-8 text as the bus counts them: one per character, as the
// text control counts (a byte that belongs to no character is one U+FFFD), and text
// handed out always well-formed.
#include <atk/atk.h>

#include <string>
#include <string_view>

int utf8Length(std::string_view text);
// Characters [start, end); end -1 or past the text: to its end.
std::string utf8Slice(std::string_view text, int start, int end);
char32_t utf8CodePointAt(std::string_view text, int offset);

struct TextSpan {
    int start = 0;
    int end = 0;
};
// The character, word, sentence, line or paragraph that holds the offset.
TextSpan utf8SpanAround(std::string_view text, int offset, AtkTextGranularity granularity);
// Where two texts differ: the characters [start, start + removed) of the old one gave
// way to [start, start + inserted) of the new one.
struct TextDifference {
    int start = 0;
    int removed = 0;
    int inserted = 0;
};
TextDifference utf8Difference(std::string_view before, std::string_view after);
