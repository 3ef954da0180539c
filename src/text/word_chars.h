#pragma once
// Which characters end a word in the text control: control characters and the
// punctuation below 64 that separates words. Letters, digits, '@' and / # $ % & * + < = >
// belong to words. Double-clicks select by it and undo groups typing by it.

inline bool isWordDelimiter(char32_t codePoint)
{
    if (codePoint < 32)
        return true;
    if (codePoint >= 64)
        return false;
    for (const char* c = " !\"'(),-.:;?"; *c; ++c)
        if (codePoint == static_cast<char32_t>(*c))
            return true;
    return false;
}
