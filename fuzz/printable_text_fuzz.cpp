// Any bytes on their way to a terminal: what printableText and quotedText give holds no
// control byte and no byte that is not part of well-formed UTF-8, and escaping it again
// changes nothing.
#include "core/utf8_decode.h"
#include "demo_player/printable_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void checkPrintable(const std::string& out)
{
    for (std::size_t pos = 0; pos < out.size();) {
        const Utf8Char c = decodeUtf8At(out, pos);
        if ((c.codePoint == UTF8_REPLACEMENT && c.length == 1) || c.codePoint < 0x20 ||
            (c.codePoint >= 0x7F && c.codePoint < 0xA0))
            std::abort();
        pos += static_cast<std::size_t>(c.length);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string printable = printableText(text);
    checkPrintable(printable);
    checkPrintable(quotedText(text));
    if (printableText(printable) != printable)
        std::abort();
    return 0;
}
