#include "engine/message_catalog.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t magic = 0x950412de;
constexpr std::uint32_t swappedMagic = 0xde120495;
constexpr std::size_t headerBytes = 28;
constexpr std::size_t entryBytes = 8; // length, offset

std::uint32_t byteSwapped(std::uint32_t v)
{
    return (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
}

// The id of an original: the text before its first NUL (a plural's singular).
std::string_view firstForm(std::string_view text) { return text.substr(0, text.find('\0')); }

} // namespace

MessageCatalog::MessageCatalog(const unsigned char* bytes, std::size_t size) : bytes(bytes), length(size)
{
    if (!bytes || size < headerBytes)
        return;
    const std::uint32_t first = word(0);
    if (first != magic && first != swappedMagic)
        return;
    swapped = first == swappedMagic;
    // Major revision 0 is the only layout there is; minor revisions add nothing we read.
    if (word(4) >> 16 != 0)
        return;
    count = word(8);
    originals = word(12);
    translations = word(16);
    if (!wellFormed())
        count = 0;
}

std::uint32_t MessageCatalog::word(std::size_t offset) const
{
    std::uint32_t v = 0;
    std::memcpy(&v, bytes + offset, sizeof v);
    return swapped ? byteSwapped(v) : v;
}

MessageCatalog::Text MessageCatalog::text(std::size_t table, std::size_t index) const
{
    const std::size_t entry = table + index * entryBytes;
    const std::size_t size = word(entry);
    const std::size_t offset = word(entry + 4);
    // The text and the NUL after it lie inside the bytes.
    if (offset >= length || size >= length - offset || bytes[offset + size] != 0)
        return {};
    return {{reinterpret_cast<const char*>(bytes) + offset, size + 1}, true};
}

bool MessageCatalog::wellFormed() const
{
    for (const std::size_t table : {originals, translations})
        if (table > length || count > (length - table) / entryBytes)
            return false;
    for (std::size_t i = 0; i < count; ++i) {
        const Text original = text(originals, i);
        if (!original.valid || !text(translations, i).valid)
            return false;
        // The lookup halves the table: the ids must come in byte order.
        if (i > 0 && !(firstForm(text(originals, i - 1).text) < firstForm(original.text)))
            return false;
    }
    return true;
}

const char* MessageCatalog::find(std::string_view key, std::size_t form) const
{
    std::size_t low = 0, high = count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::string_view id = firstForm(text(originals, middle).text);
        if (id < key) {
            low = middle + 1;
        } else if (key < id) {
            high = middle;
        } else {
            std::string_view forms = text(translations, middle).text;
            for (std::size_t i = 0; i < form && !forms.empty(); ++i)
                forms.remove_prefix(std::min(forms.size(), forms.find('\0') + 1));
            return forms.empty() ? nullptr : forms.data();
        }
    }
    return nullptr;
}
