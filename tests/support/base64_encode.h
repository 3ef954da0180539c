/*
 * Turns bytes into text three at a time, each group giving four characters.
 */
#pragma once
// Base64 encoding (RFC 4648, padded) for building data URIs in tests and fuzz targets.
#include <cstddef>
#include <cstdint>
#include <string>

inline std::string encodeBase64(const void* data, std::size_t size)
{
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::string out;
    for (std::size_t i = 0; i < size; i += 3) {
        // Missing bytes count as zero bits. The single byte 0x4D gives the group 0x4D0000, whose
        // top two sextets are 19 and 16, so the output is TQ==.
        const std::uint32_t group = std::uint32_t{bytes[i]} << 16 |
                                    (i + 1 < size ? std::uint32_t{bytes[i + 1]} << 8 : 0) |
                                    (i + 2 < size ? std::uint32_t{bytes[i + 2]} : 0);
        out += alphabet[group >> 18 & 63];
        out += alphabet[group >> 12 & 63];
        out += i + 1 < size ? alphabet[group >> 6 & 63] : '=';
        out += i + 2 < size ? alphabet[group & 63] : '=';
    }
    return out;
}

inline std::string encodeBase64(const std::string& bytes) { return encodeBase64(bytes.data(), bytes.size()); }
