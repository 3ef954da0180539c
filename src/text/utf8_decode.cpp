#include "text/utf8_decode.h"

std::size_t utf8CharCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += decodeUtf8At(text, pos).length)
        ++count;
    return count;
}

std::size_t utf8ByteOffset(std::string_view text, std::size_t index)
{
    std::size_t pos = 0;
    // With a two-byte character first, index 1 gives offset 2.
    for (std::size_t i = 0; i < index && pos < text.size(); ++i)
        pos += decodeUtf8At(text, pos).length;
    return pos;
}
