#pragma once
// Stand-in text measures for the logic tests of text shortening: fixed widths per byte
// or per UTF-8 character, so that expected cuts can be worked out by hand.
#include <string>

// Every byte is 5 pixels wide, so a cut may fall inside a multi-byte character.
inline bool measureBytes(const std::string& text, int& width)
{
    width = 5 * static_cast<int>(text.size());
    return true;
}

// Every character is 10 pixels wide.
inline bool measureCharacters(const std::string& text, int& width)
{
    width = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            width += 10;
    return true;
}
