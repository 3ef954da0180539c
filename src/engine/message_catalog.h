#pragma once
// MessageCatalog: a compiled gettext catalog (a .mo file, as msgfmt writes it) read in
// place from memory, for the translation built into the library. Keys are the message
// ids, a context and "\004" before the id where there is one.
#include <cstddef>
#include <cstdint>
#include <string_view>

class MessageCatalog {
public:
    // The bytes must outlive the catalog. Bytes that are no whole, sorted catalog make an
    // empty one.
    MessageCatalog(const unsigned char* bytes, std::size_t size);

    // The translation, form 0, 1, ... of a plural; none when the key or the form is not there.
    const char* find(std::string_view key, std::size_t form = 0) const;
    std::size_t size() const { return count; }

private:
    struct Text {
        std::string_view text; // every form, each ending with a NUL
        bool valid = false;
    };
    std::uint32_t word(std::size_t offset) const;
    Text text(std::size_t table, std::size_t index) const;
    bool wellFormed() const;

    const unsigned char* bytes;
    std::size_t length;
    bool swapped = false;
    std::size_t count = 0;
    std::size_t originals = 0;
    std::size_t translations = 0;
};
