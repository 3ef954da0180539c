// Any bytes as Base64 text: the decoder stays within its output, whatever its size,
// and writes at most three bytes for every four characters.
#include "util/base64.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the output's capacity, small ones included.
    const std::size_t capacity = data[0] % 2 ? size : data[0] / 2;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    constexpr unsigned char guard = 0x5A;
    std::vector<unsigned char> buffer(capacity + 16, guard);
    const std::size_t written = decodeBase64(text, std::span(buffer.data(), capacity));
    if (written > capacity || written > text.size() / 4 * 3)
        std::abort();
    for (std::size_t i = capacity; i < buffer.size(); ++i)
        if (buffer[i] != guard)
            std::abort();
    return 0;
}
