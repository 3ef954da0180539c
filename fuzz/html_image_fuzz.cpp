// Pictures from data URIs: any bytes as the payload of a Base64 data URI (or, when they
// begin with "data:", as the URI itself) load or give none, and a loaded picture never
// exceeds the pixel limit.
#include "html/html_image.h"
#include "support/base64_encode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void load(std::string_view source)
{
    const SdlSurfacePtr picture = loadHtmlImage(source);
    if (picture && static_cast<std::int64_t>(picture->w) * picture->h > htmlImagePixelLimit)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.starts_with("data:"))
        load(bytes);
    else
        load("data:image/png;base64," + encodeBase64(data, size));
    return 0;
}
