#pragma once
// UTF-8 stepping for every text the toolkit lays out: one character per well-formed
// sequence and one character U+FFFD per byte of anything else, so that every byte of any
// text belongs to exactly one character. Overlong forms and surrogates are accepted as
// they come.
#include <cstddef>
#include <string>
#include <string_view>

struct Utf8Char {
    char32_t codePoint;
    int length; // bytes, 1 to 4
};

constexpr char32_t UTF8_REPLACEMENT = 0xFFFD;

// The character starting at byte pos (pos < text.size()).
inline Utf8Char decodeUtf8At(std::string_view text, std::size_t pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80)
        return {lead, 1};
    int length = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return {UTF8_REPLACEMENT, 1};
    }
    if (text.size() - pos < static_cast<std::size_t>(length))
        return {UTF8_REPLACEMENT, 1};
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80)
            return {UTF8_REPLACEMENT, 1};
        value = (value << 6) | (next & 0x3F);
    }
    return {value, length};
}

// Number of characters in the text.
std::size_t utf8CharCount(std::string_view text);
// Byte offset of character index (0 … count); indices past the end give text.size().
std::size_t utf8ByteOffset(std::string_view text, std::size_t index);
// The text with every byte that belongs to no character replaced by U+FFFD, so that a
// name read from outside (a file name) draws with replacement characters.
std::string utf8Displayable(std::string_view text);
