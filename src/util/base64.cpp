/*
 * Turns Base64 text into bytes through a 256-entry table built at compile time. The decoder
 * gathers four table values at a time, packs them into 24 bits and writes one to three bytes,
 * depending on the padding. A failure returns 0, but bytes of earlier groups are already in the
 * output by then.
 */
#include "util/base64.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::int8_t notInAlphabet = -1;
constexpr std::int8_t padding = -2;

constexpr std::array<std::int8_t, 256> makeValues()
{
    std::array<std::int8_t, 256> values{};
    // Zero is the value of 'A', so unused entries need a marker of their own.
    values.fill(notInAlphabet);
    const std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        values[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    values['='] = padding;
    return values;
}

constexpr std::array<std::int8_t, 256> values = makeValues();

bool skipped(char c) { return c == ' ' || c == '\r' || c == '\n'; }

} // namespace

std::size_t decodeBase64(std::string_view text, std::span<unsigned char> output)
{
    std::size_t written = 0;
    std::array<std::int8_t, 4> group{};
    std::size_t filled = 0;
    for (char c : text) {
        if (skipped(c))
            continue;
        // Where char is signed, a byte above 127 would be a negative index without the cast.
        const std::int8_t value = values[static_cast<unsigned char>(c)];
        if (value == notInAlphabet)
            return 0;
        group[filled++] = value;
        if (filled < 4)
            continue;
        filled = 0;
        // A group padded before its third character stands for no byte at all.
        if (group[0] == padding || group[1] == padding)
            return 0;
        // "TQ==" gives 19 and 16 and one byte: bits >> 16 is 77, the letter M.
        const std::size_t bytes = group[2] == padding ? 1 : group[3] == padding ? 2 : 3;
        // written never exceeds output.size(), so the subtraction cannot wrap.
        if (output.size() - written < bytes)
            return 0;
        const std::uint32_t bits = (static_cast<std::uint32_t>(group[0]) << 18) |
                                   (static_cast<std::uint32_t>(group[1]) << 12) |
                                   (bytes > 1 ? static_cast<std::uint32_t>(group[2]) << 6 : 0) |
                                   (bytes > 2 ? static_cast<std::uint32_t>(group[3]) : 0);
        for (std::size_t i = 0; i < bytes; ++i)
            output[written++] = static_cast<unsigned char>(bits >> (16 - 8 * i));
        if (bytes < 3)
            return written;
    }
    return filled == 0 ? written : 0;
}
