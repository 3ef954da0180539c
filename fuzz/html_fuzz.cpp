// Any bytes as an HTML document: the parser never fails, and what it gives back is
// made of the input: no empty run, only known block kinds, no more text than was read.
#include "html/html_parser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

std::size_t runText(const std::vector<HtmlRun>& runs, std::size_t size)
{
    std::size_t bytes = 0;
    for (const HtmlRun& run : runs) {
        if (run.text.empty() || run.link.target().size() > size)
            std::abort();
        bytes += run.text.size();
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t bytes = 0;
    for (const HtmlBlock& block : parseHtml(text)) {
        switch (block.kind) {
        case HTML_HEADING:
            if (block.level < 1 || block.level > 3)
                std::abort();
            break;
        case HTML_LIST_ITEM:
            if (block.number < 1)
                std::abort();
            break;
        case HTML_IMAGE:
            if (!block.runs.empty() || block.source.size() > size)
                std::abort();
            break;
        case HTML_TABLE:
            for (const HtmlRow& row : block.rows)
                for (const HtmlCell& cell : row)
                    bytes += runText(cell, size);
            break;
        case HTML_PARAGRAPH:
            break;
        default:
            std::abort();
        }
        bytes += runText(block.runs, size);
    }
    if (bytes > size)
        std::abort();
    return 0;
}
