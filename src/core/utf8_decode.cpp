#include "core/utf8_decode.h"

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
    for (std::size_t i = 0; i < index && pos < text.size(); ++i)
        pos += decodeUtf8At(text, pos).length;
    return pos;
}

std::string utf8Displayable(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char c = decodeUtf8At(text, pos);
        if (c.codePoint == UTF8_REPLACEMENT && c.length == 1)
            shown += "\xEF\xBF\xBD";
        else
            shown.append(text, pos, static_cast<std::size_t>(c.length));
        pos += static_cast<std::size_t>(c.length);
    }
    return shown;
}
