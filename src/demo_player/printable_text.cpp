#include "demo_player/printable_text.h"

#include "core/utf8_decode.h"

#include <cstdio>

namespace {

bool printable(const Utf8Char& c)
{
    // U+FFFD itself takes three bytes in UTF-8, so with length 1 it marks a byte that did not
    // decode.
    if (c.codePoint == UTF8_REPLACEMENT && c.length == 1)
        return false;
    const bool overlong = (c.length == 2 && c.codePoint < 0x80) || (c.length == 3 && c.codePoint < 0x800) ||
                          (c.length == 4 && c.codePoint < 0x10000);
    const bool surrogate = c.codePoint >= 0xD800 && c.codePoint <= 0xDFFF;
    const bool control = c.codePoint < 0x20 || (c.codePoint >= 0x7F && c.codePoint < 0xA0);
    return !overlong && !surrogate && !control && c.codePoint <= 0x10FFFF;
}

void appendEscaped(std::string& out, std::string_view bytes)
{
    for (const char b : bytes) {
        char hex[5];
        // The cast prevents sign extension: byte 0x9B gives \x9B, four characters that fill hex
        // together with the NUL.
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(b));
        out += hex;
    }
}

std::string escape(std::string_view text, bool quoted)
{
    std::string out;
    out.reserve(text.size() + (quoted ? 2 : 0));
    if (quoted)
        out += '"';
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char c = decodeUtf8At(text, pos);
        const std::string_view bytes = text.substr(pos, static_cast<std::size_t>(c.length));
        pos += static_cast<std::size_t>(c.length);
        const char single = c.length == 1 ? static_cast<char>(c.codePoint) : '\0';
        if (quoted && (single == '"' || single == '\\'))
            out += '\\';
        if (single == '\n')
            out += "\\n";
        else if (single == '\t')
            out += "\\t";
        else if (single == '\r')
            out += "\\r";
        else if (printable(c))
            out += bytes;
        else
            appendEscaped(out, bytes);
    }
    if (quoted)
        out += '"';
    return out;
}

} // namespace

std::string printableText(std::string_view text) { return escape(text, false); }
std::string quotedText(std::string_view text) { return escape(text, true); }
std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }
