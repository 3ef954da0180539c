// The HTML view's picture loader: files and Base64 data URIs, the three accepted formats,
// and what it refuses (other formats, sizes beyond the pixel limit, broken data URIs).
#include "html/html_image.h"
#include "support/base64_encode.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

// The process id keeps test processes that run at the same time from overwriting each other's
// files.
std::string tempPath(const std::string& name)
{
    return ::testing::TempDir() + "tamsel-html-" + std::to_string(getpid()) + "-" + name;
}

// Stream buffer iterators take every byte as it is, without skipping white space. A file that
// cannot be opened gives an empty string.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A picture of two colours side by side, written by SDL in one of its formats.
enum class Saved { png, jpeg, bmp };

// Returns the bytes of the saved file, which exists only during the call. If saving fails, the
// result is empty, which the format test checks before it loads anything.
std::string savedPicture(Saved format, int w, int h)
{
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    const SDL_Rect left{0, 0, w / 2, h};
    // The whole surface is filled first and the left half painted over it, so with an odd width
    // the extra column belongs to the right colour.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 220, 60, 60, 255));
    SDL_FillRect(surface.get(), &left, SDL_MapRGBA(surface->format, 60, 110, 220, 255));
    const std::string path = tempPath("saved");
    if (format == Saved::png)
        IMG_SavePNG(surface.get(), path.c_str());
    else if (format == Saved::jpeg)
        IMG_SaveJPG(surface.get(), path.c_str(), 90);
    else
        SDL_SaveBMP(surface.get(), path.c_str());
    std::string bytes = readFile(path);
    std::remove(path.c_str());
    return bytes;
}

// A 1 x 1 GIF with a graphic control extension before its image.
std::string gif()
{
    // The lengths are given because the data contains zero bytes, at which a string built from a
    // plain literal would end.
    return std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13) + std::string("\xFF\xFF\xFF\x00\x00\x00", 6) +
           std::string("!\xF9\x04\x01\x00\x00\x00\x00", 8) + std::string(",\0\0\0\0\x01\0\x01\0", 9) +
           std::string("\x00\x02\x02\x44\x01\x00;", 7);
}

// The media type is no real picture format, so pictures sent this way load only if the loader goes
// by the bytes.
std::string dataUri(const std::string& bytes) { return "data:image/x;base64," + encodeBase64(bytes); }

// An uncompressed 1-bit BMP of the given size: small to write, large to decode.
std::string monochromeBmp(int w, int h)
{
    // BMP stores its numbers with the lowest byte first; shifting gives that order on any machine.
    const auto le32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    };
    // Each row is padded to a multiple of four bytes. A width of 8192 gives (8192 + 31) / 32 * 4 =
    // 1024 bytes, so 4096 rows take 4 MiB in the file.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(w) + 31) / 32 * 4;
    // The pixels begin at byte 62, after 14 bytes of file header, 40 of picture header and 8 for
    // the two palette colours. A change to one of these parts must change both uses of 62.
    std::string bytes = "BM" + le32(62 + rowBytes * static_cast<std::uint32_t>(h)) + le32(0) + le32(62);
    bytes += le32(40) + le32(static_cast<std::uint32_t>(w)) + le32(static_cast<std::uint32_t>(h));
    bytes += std::string("\x01\x00\x01\x00", 4) + le32(0) + le32(0) + le32(2835) + le32(2835) + le32(2) + le32(0);
    bytes += std::string("\0\0\0\0\xFF\xFF\xFF\0", 8);
    bytes.append(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(h), '\0');
    return bytes;
}

// Works for surfaces of different depths: it copies just the bytes of one pixel and lets SDL
// interpret them by the surface's format. Rows are reached through the pitch because they may be
// padded. The coordinates are not checked.
SDL_Color pixel(SDL_Surface* surface, int x, int y)
{
    Uint32 value = 0;
    std::memcpy(&value,
                static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    SDL_Color c;
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

} // namespace

struct PictureCase {
    const char* name;
    std::string bytes;
    int width;
    int height;
};

// Without this, a failing case would be printed with the bytes of its picture.
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

class HtmlImageFormats : public ::testing::TestWithParam<PictureCase> {};

TEST_P(HtmlImageFormats, loadFromDataUrisAndFiles)
{
    const PictureCase& c = GetParam();
    // An empty string here means that the picture could not be saved, which is a different failure
    // from one in the loader.
    ASSERT_FALSE(c.bytes.empty());
    const SdlSurfacePtr fromUri = loadHtmlImage(dataUri(c.bytes));
    ASSERT_TRUE(fromUri);
    EXPECT_EQ(fromUri->w, c.width);
    EXPECT_EQ(fromUri->h, c.height);

    const std::string path = tempPath(c.name);
    writeFile(path, c.bytes);
    const SdlSurfacePtr fromFile = loadHtmlImage(path);
    std::remove(path.c_str());
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->w, c.width);
}

// The pictures are made while the parameters are built, before the tests run. The sizes differ in
// width and height, so exchanged dimensions would be noticed.
INSTANTIATE_TEST_SUITE_P(Accepted, HtmlImageFormats,
                         ::testing::Values(PictureCase{"png", savedPicture(Saved::png, 24, 12), 24, 12},
                                           PictureCase{"jpeg", savedPicture(Saved::jpeg, 16, 8), 16, 8},
                                           PictureCase{"bmp", savedPicture(Saved::bmp, 10, 4), 10, 4}));

TEST(HtmlImage, dataUriKeepsThePixelsAndIgnoresItsMediaType)
{
    const std::string encoded = encodeBase64(savedPicture(Saved::png, 24, 12));
    const SdlSurfacePtr picture = loadHtmlImage("data:text/plain;base64," + encoded);
    ASSERT_TRUE(picture);
    // PNG is lossless, so the colours can be compared exactly. The two points are opposite
    // corners, one in each half; a picture that was mirrored or shifted by half its width would
    // fail.
    const SDL_Color left = pixel(picture.get(), 0, 0);
    const SDL_Color right = pixel(picture.get(), 23, 11);
    EXPECT_EQ((std::array<int, 3>{left.r, left.g, left.b}), (std::array<int, 3>{60, 110, 220}));
    EXPECT_EQ((std::array<int, 3>{right.r, right.g, right.b}), (std::array<int, 3>{220, 60, 60}));

    std::string wrapped = encoded;
    // Inserts a break after every 60 characters of Base64; the step is 62 because the two inserted
    // bytes count as well. The first breaks go in at 60 and 122.
    for (std::size_t at = 60; at < wrapped.size(); at += 62)
        wrapped.insert(at, "\r\n");
    EXPECT_TRUE(loadHtmlImage("data:;base64," + wrapped)) << "line breaks are skipped";
}

struct RefusedCase {
    const char* name;
    std::string source;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class HtmlImageRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(HtmlImageRefused, givesNoPicture) { EXPECT_FALSE(loadHtmlImage(GetParam().source)); }

// The cut PNG keeps 33 bytes, the 8 of the signature and the 25 of the header chunk. The chunk
// added after it announces 0x64 = 100 bytes of data, but only 11 follow. "/dev/zero" never reaches
// an end, so it has to be refused without reading it to the end. The path with a zero byte has its
// length given, or the literal would end at "fobrin_small.png".
INSTANTIATE_TEST_SUITE_P(
    Sources, HtmlImageRefused,
    ::testing::Values(
        RefusedCase{"tabInTheBase64", "data:image/png;base64,\t" + encodeBase64(savedPicture(Saved::png, 4, 4))},
        RefusedCase{"base64EndsInsideAGroup",
                    [] {
                        std::string uri = dataUri(savedPicture(Saved::bmp, 4, 4));
                        uri.pop_back(); // any shorter text ends inside a group
                        return uri;
                    }()},
        // libpng, told nothing of the short read, would read the cut chunk again forever.
        RefusedCase{"pngCutShortInsideAChunk", dataUri(savedPicture(Saved::png, 4, 4).substr(0, 33) +
                                                       std::string("\0\0\0\x64tEXtComment\0abc", 19))},
        RefusedCase{"noBase64Marker", "data:image/png," + savedPicture(Saved::png, 4, 4)},
        RefusedCase{"payloadIsNoPicture", "data:image/png;base64," + encodeBase64("Hallo, das ist Text.")},
        RefusedCase{"emptyPayload", "data:image/png;base64,"},
        RefusedCase{"upperCaseSchemeIsAMissingFile", "DATA:image/png;base64,AAAA"},
        RefusedCase{"missingFile", "gibt-es-nicht.png"}, RefusedCase{"directory", "."},
        RefusedCase{"deviceFile", "/dev/zero"}, RefusedCase{"pathWithNul", std::string("fobrin_small.png\0.txt", 21)},
        RefusedCase{"jpegWithoutFrame", dataUri(std::string("\xFF\xD8\xFF\xD9", 4))}));

// SDL_image reads these, but what it allocates is not known before decoding: the
// size of a GIF's frame, or of a later one when a frame fails, and of XPM and PNM text.
TEST(HtmlImage, refusesFormatsOtherThanPngJpegAndBmpEvenWhereSdlImageReadsThem)
{
    const std::string xpm = "/* XPM */\nstatic char *p[] = {\"2 1 1 1\", \"a c #FF0000\", \"aa\"};\n";
    const std::string pnm = "P3\n2 1\n255\n255 0 0 255 0 0\n";
    for (const std::string& bytes : {gif(), xpm, pnm}) {
        // SDL reads straight from the string's memory, which outlives the call; the 1 makes
        // SDL_image close the stream itself. That this load succeeds shows that the refusal below
        // is the loader's decision and not caused by damaged data.
        SdlSurfacePtr bySdl(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
        EXPECT_TRUE(bySdl) << "SDL_image reads " << bytes.substr(0, 9);
        EXPECT_FALSE(loadHtmlImage(dataUri(bytes)));
    }
}

// The limit is 8192 x 4096 pixels: one more row is refused before it is decoded.
TEST(HtmlImage, picturesUpToThePixelLimitLoadAndLargerOnesAreRefused)
{
    const std::string path = tempPath("large.bmp");
    writeFile(path, monochromeBmp(8192, 4096));
    const SdlSurfacePtr atLimit = loadHtmlImage(path);
    ASSERT_TRUE(atLimit);
    // The cast makes the multiplication 64 bits wide. Equality shows that the limit itself is
    // still allowed: 8192 * 4096 = 33554432 pixels.
    EXPECT_EQ(static_cast<std::int64_t>(atLimit->w) * atLimit->h, htmlImagePixelLimit);

    writeFile(path, monochromeBmp(8192, 4097));
    // SDL loads the larger picture without trouble, so only the pixel limit can explain the
    // refusal. The surface is released before the loader runs, so two large pictures are not held
    // at once.
    SdlSurfacePtr bySdl(SDL_LoadBMP(path.c_str()));
    EXPECT_TRUE(bySdl) << "SDL reads it";
    bySdl.reset();
    EXPECT_FALSE(loadHtmlImage(path));
    std::remove(path.c_str());
}
