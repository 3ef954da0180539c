#pragma once
// Base64 decoding (RFC 4648, standard alphabet, "=" padding) for data embedded in text.
#include <cstddef>
#include <span>
#include <string_view>

// Decodes the text into the output and returns the number of bytes written. Blanks,
// carriage returns and line feeds are skipped; decoding ends after the first padded
// group. Any other character, a partial group at the end or an output too small gives
// 0. Never writes past the output; a buffer one byte longer than the text always fits.
std::size_t decodeBase64(std::string_view text, std::span<unsigned char> output);
