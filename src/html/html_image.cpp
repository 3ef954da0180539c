// Picture loading for the HTML view: the header of the file or the decoded data URI
// names the format and the size; only an accepted format of an accepted size reaches
// its SDL_image decoder, chosen here rather than by SDL_image's own detection.
//
// GIF is not among them: SDL_image's decoder allocates each frame at the frame's own
// size and, when a frame fails, goes on to whatever later in the data reads like one,
// so no header read beforehand bounds what it allocates.
#include "html/html_image.h"

#include "util/base64.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// A stream's bytes by position, read a block at a time for the header walks.
class StreamBytes {
public:
    explicit StreamBytes(SDL_RWops* stream) : stream(stream) {}

    // The byte at pos, -1 past the end or on a read error.
    int at(std::int64_t pos)
    {
        if (pos < 0)
            return -1;
        if (pos < blockStart || pos >= blockStart + static_cast<std::int64_t>(blockSize)) {
            blockSize = 0;
            blockStart = pos;
            if (SDL_RWseek(stream, pos, RW_SEEK_SET) != pos)
                return -1;
            blockSize = SDL_RWread(stream, block.data(), 1, block.size());
            if (blockSize == 0)
                return -1;
        }
        return block[static_cast<std::size_t>(pos - blockStart)];
    }

    // Unsigned integers of 2 or 4 bytes; -1 when a byte is missing.
    std::int64_t little(std::int64_t pos, int bytes) { return number(pos, bytes, false); }
    std::int64_t big(std::int64_t pos, int bytes) { return number(pos, bytes, true); }

    bool matches(std::int64_t pos, std::string_view expected)
    {
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (at(pos + static_cast<std::int64_t>(i)) != static_cast<unsigned char>(expected[i]))
                return false;
        return true;
    }

private:
    std::int64_t number(std::int64_t pos, int bytes, bool bigEndian)
    {
        std::int64_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            const int byte = at(pos + (bigEndian ? i : bytes - 1 - i));
            if (byte < 0)
                return -1;
            value = value << 8 | byte;
        }
        return value;
    }

    SDL_RWops* stream;
    std::array<unsigned char, 4096> block{};
    std::int64_t blockStart = 0;
    std::size_t blockSize = 0;
};

enum class PictureFormat { unknown, png, jpeg, bmp };

struct PictureHeader {
    PictureFormat format = PictureFormat::unknown;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// Signature, then the IHDR chunk, which must come first. Every chunk up to IEND must lie
// within the data: SDL_image does not tell libpng when a read fell short, and libpng then
// reads the last chunk again and again.
PictureHeader pngHeader(StreamBytes& bytes)
{
    if (!bytes.matches(0, "\x89PNG\r\n\x1a\n") || !bytes.matches(12, "IHDR"))
        return {};
    for (std::int64_t pos = 8;;) {
        const std::int64_t length = bytes.big(pos, 4);
        if (length < 0 || length > 0x7FFFFFFF || bytes.at(pos + 8 + length + 3) < 0)
            return {};
        if (bytes.matches(pos + 4, "IEND"))
            return {PictureFormat::png, bytes.big(16, 4), bytes.big(20, 4)};
        pos += 12 + length;
    }
}

bool isJpegFrameMarker(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The markers from the start up to the first frame header, whose size the decoder uses.
PictureHeader jpegHeader(StreamBytes& bytes)
{
    if (bytes.at(0) != 0xFF || bytes.at(1) != 0xD8)
        return {};
    for (std::int64_t pos = 2;;) {
        if (bytes.at(pos) != 0xFF)
            return {};
        while (bytes.at(pos) == 0xFF)
            ++pos;
        const int marker = bytes.at(pos++);
        if (isJpegFrameMarker(marker))
            return {PictureFormat::jpeg, bytes.big(pos + 5, 2), bytes.big(pos + 3, 2)};
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        // No frame before the scan, the end or a stray byte: nothing to decode.
        if (marker < 0 || marker == 0x00 || marker == 0xD8 || marker == 0xD9 || marker == 0xDA)
            return {};
        const std::int64_t length = bytes.big(pos, 2);
        if (length < 2)
            return {};
        pos += length;
    }
}

// The core header stores 16-bit sizes, every later one 32-bit, the height signed.
PictureHeader bmpHeader(StreamBytes& bytes)
{
    if (!bytes.matches(0, "BM"))
        return {};
    const std::int64_t headerSize = bytes.little(14, 4);
    if (headerSize == 12)
        return {PictureFormat::bmp, bytes.little(18, 2), bytes.little(20, 2)};
    if (headerSize < 40)
        return {};
    const std::int64_t width = bytes.little(18, 4);
    const std::int64_t height = bytes.little(22, 4);
    if (width < 0 || height < 0)
        return {};
    const auto signedValue = [](std::int64_t v) {
        return v >= (std::int64_t{1} << 31) ? v - (std::int64_t{1} << 32) : v;
    };
    return {PictureFormat::bmp, signedValue(width), std::abs(signedValue(height))};
}

PictureHeader readHeader(SDL_RWops* stream)
{
    StreamBytes bytes(stream);
    for (PictureHeader (*reader)(StreamBytes&) : {pngHeader, jpegHeader, bmpHeader}) {
        const PictureHeader header = reader(bytes);
        if (header.format != PictureFormat::unknown)
            return header;
    }
    return {};
}

bool acceptable(const PictureHeader& header)
{
    return header.format != PictureFormat::unknown && header.width > 0 && header.height > 0 &&
           header.width <= htmlImagePixelLimit && header.height <= htmlImagePixelLimit / header.width;
}

SdlSurfacePtr decode(SDL_RWops* stream)
{
    const PictureHeader header = readHeader(stream);
    if (!acceptable(header) || SDL_RWseek(stream, 0, RW_SEEK_SET) != 0)
        return nullptr;
    switch (header.format) {
    case PictureFormat::png:
        return SdlSurfacePtr(IMG_LoadPNG_RW(stream));
    case PictureFormat::jpeg:
        return SdlSurfacePtr(IMG_LoadJPG_RW(stream));
    case PictureFormat::bmp:
        return SdlSurfacePtr(IMG_LoadBMP_RW(stream));
    case PictureFormat::unknown:
        break;
    }
    return nullptr;
}

// A device or a pipe could block the reader or never end; only regular files are read.
SdlSurfacePtr loadFile(std::string_view source)
{
    if (source.find('\0') != std::string_view::npos)
        return nullptr;
    const std::string path(source);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return nullptr;
    const SdlStreamPtr stream(SDL_RWFromFile(path.c_str(), "rb"));
    return stream ? decode(stream.get()) : nullptr;
}

SdlSurfacePtr loadDataUri(std::string_view source)
{
    const std::string_view marker = "base64,";
    const std::size_t at = source.find(marker);
    if (at == std::string_view::npos)
        return nullptr;
    const std::string_view encoded = source.substr(at + marker.size());
    std::vector<unsigned char> bytes(encoded.size() + 1);
    const std::size_t size = decodeBase64(encoded, bytes);
    if (size == 0 || size > static_cast<std::size_t>(INT_MAX))
        return nullptr;
    const SdlStreamPtr stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(size)));
    return stream ? decode(stream.get()) : nullptr;
}

} // namespace

SdlSurfacePtr loadHtmlImage(std::string_view source)
{
    return source.starts_with("data:") ? loadDataUri(source) : loadFile(source);
}

SdlSurfacePtr scaledPicture(SDL_Surface* picture, int width, int height)
{
    if (!picture || width <= 0 || height <= 0)
        return nullptr;
    SdlSurfacePtr rgba(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return nullptr;
    SDL_SetSurfaceBlendMode(rgba.get(), SDL_BLENDMODE_BLEND);
    if (rgba->w == width && rgba->h == height)
        return rgba;
    SdlSurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!scaled)
        return nullptr;
    SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_BLEND);
    const auto* from = static_cast<const Uint8*>(rgba->pixels);
    auto* to = static_cast<Uint8*>(scaled->pixels);
    for (int y = 0; y < height; ++y) {
        const auto* source =
            reinterpret_cast<const Uint32*>(from + static_cast<std::int64_t>(y) * rgba->h / height * rgba->pitch);
        auto* target = reinterpret_cast<Uint32*>(to + static_cast<std::int64_t>(y) * scaled->pitch);
        for (int x = 0; x < width; ++x)
            target[x] = source[static_cast<std::int64_t>(x) * rgba->w / width];
    }
    return scaled;
}
