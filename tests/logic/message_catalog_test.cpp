// The .mo reader behind the German built into the library: ids found by halving the
// sorted table in either byte order, plural forms, and bytes that are no whole catalog
// taken as an empty one rather than read beyond their end.
#include "engine/message_catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>; // id, translation; "\0" between forms

// A catalog as msgfmt lays it out: header, the table of ids, the table of translations,
// then the strings, each with its NUL.
std::vector<unsigned char> catalogBytes(const Entries& entries, bool bigEndian)
{
    std::vector<unsigned char> bytes;
    const auto word = [&bytes, bigEndian](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<unsigned char>(v >> (bigEndian ? 24 - 8 * i : 8 * i)));
    };
    const auto count = static_cast<std::uint32_t>(entries.size());
    const std::uint32_t originals = 28, translations = originals + 8 * count;
    std::uint32_t offset = translations + 8 * count;
    word(0x950412de);
    word(0);
    word(count);
    word(originals);
    word(translations);
    word(0);
    word(0);
    std::string strings;
    for (const bool ids : {true, false})
        for (const auto& [id, translation] : entries) {
            const std::string& text = ids ? id : translation;
            word(static_cast<std::uint32_t>(text.size()));
            word(offset);
            offset += static_cast<std::uint32_t>(text.size() + 1);
            strings += text;
            strings += '\0';
        }
    bytes.insert(bytes.end(), strings.begin(), strings.end());
    return bytes;
}

const Entries sample = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {std::string("%lu file\0%lu files", 17), std::string("%lu Datei\0%lu Dateien", 21)},
    {"Cancel", "Abbrechen"},
    {"message box\004Cancel", "Cancel"},
};

TEST(MessageCatalog, findsIdsAndContextsInEitherByteOrder)
{
    for (const bool bigEndian : {false, true}) {
        const std::vector<unsigned char> bytes = catalogBytes(sample, bigEndian);
        const MessageCatalog catalog(bytes.data(), bytes.size());
        EXPECT_EQ(catalog.size(), sample.size()) << bigEndian;
        ASSERT_NE(catalog.find("Cancel"), nullptr) << bigEndian;
        EXPECT_STREQ(catalog.find("Cancel"), "Abbrechen");
        EXPECT_STREQ(catalog.find("message box\004Cancel"), "Cancel");
        EXPECT_EQ(catalog.find("Cance"), nullptr);
        EXPECT_EQ(catalog.find("Cancel!"), nullptr);
        EXPECT_EQ(catalog.find("message box"), nullptr);
    }
}

TEST(MessageCatalog, aPluralIsFoundByItsSingularAndGivesEachForm)
{
    const std::vector<unsigned char> bytes = catalogBytes(sample, false);
    const MessageCatalog catalog(bytes.data(), bytes.size());
    EXPECT_STREQ(catalog.find("%lu file", 0), "%lu Datei");
    EXPECT_STREQ(catalog.find("%lu file", 1), "%lu Dateien");
    EXPECT_EQ(catalog.find("%lu file", 2), nullptr);
    EXPECT_EQ(catalog.find("Cancel", 1), nullptr);
}

TEST(MessageCatalog, bytesThatAreNoWholeSortedCatalogHoldNothing)
{
    const std::vector<unsigned char> whole = catalogBytes(sample, false);
    for (std::size_t size = 0; size < whole.size(); ++size) {
        // A copy of exactly that size, so that the sanitizers see a read past its end.
        const std::vector<unsigned char> cut(whole.begin(), whole.begin() + static_cast<long>(size));
        const MessageCatalog catalog(cut.data(), cut.size());
        EXPECT_EQ(catalog.size(), 0u) << size;
        EXPECT_EQ(catalog.find("Cancel"), nullptr) << size;
    }
    Entries unsorted = sample;
    std::swap(unsorted[2], unsorted[3]);
    std::swap(unsorted[1], unsorted[2]);
    const std::vector<unsigned char> shuffled = catalogBytes(unsorted, false);
    EXPECT_EQ(MessageCatalog(shuffled.data(), shuffled.size()).size(), 0u);

    std::vector<unsigned char> wrongMagic = whole;
    wrongMagic[0] ^= 1;
    EXPECT_EQ(MessageCatalog(wrongMagic.data(), wrongMagic.size()).size(), 0u);
    std::vector<unsigned char> laterRevision = whole;
    laterRevision[6] = 1; // the major revision, above the minor one
    EXPECT_EQ(MessageCatalog(laterRevision.data(), laterRevision.size()).size(), 0u);
    std::vector<unsigned char> unterminated = whole;
    unterminated.back() = 'x';
    EXPECT_EQ(MessageCatalog(unterminated.data(), unterminated.size()).size(), 0u);
    EXPECT_EQ(MessageCatalog(nullptr, 100).size(), 0u);
}

} // namespace
