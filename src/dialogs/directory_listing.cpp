/*
 * Turns the raw items of one directory into the sorted list a file dialog shows. listDirectory
 * splits what readDirectory delivers into folders and files, asking the file system only about
 * items of unknown kind, and puts only the files through passesFilters. The two groups are sorted
 * apart and then joined.
 */
#include "dialogs/directory_listing.h"

#include "platform/platform.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

bool byName(const GuiFileEntry& a, const GuiFileEntry& b) { return a.name < b.name; }

} // namespace

bool passesFilters(const std::string& name, const std::vector<std::string>& filters)
{
    if (filters.empty())
        return true;
    // Only the last extension counts: "a.tar.gz" is compared as ".gz", so a filter ".tar.gz"
    // matches nothing.
    const std::string extension = utf8Path(nativePath(name).extension());
    return std::any_of(filters.begin(), filters.end(),
                       [&extension](const std::string& filter) { return equalIgnoringAsciiCase(extension, filter); });
}

bool isFileSystemRoot(const std::string& directory)
{
    const fs::path path = nativePath(directory);
    // A root has nothing behind its root path: "/" equals it, "/home" does not, and neither does
    // the relative ".", whose root path is empty.
    return path == path.root_path();
}

bool listDirectory(const std::string& directory, const std::vector<std::string>& filters,
                   std::vector<GuiFileEntry>& entries)
{
    entries.clear();
    std::vector<DirectoryItem> items;
    if (!readDirectory(directory, items))
        return false;
    std::vector<GuiFileEntry> folders;
    std::vector<GuiFileEntry> files;
    const bool atRoot = isFileSystemRoot(directory);
    if (!atRoot)
        folders.push_back({"..", true});
    for (DirectoryItem& item : items) {
        if (item.name.empty() || item.name.front() == '.')
            continue;
        bool isDirectory = item.kind == DirectoryItem::Directory;
        // Links and entries of a type the directory does not tell count as what they
        // lead to; what leads nowhere (or was removed since) is left out.
        if (item.kind == DirectoryItem::Unknown) {
            std::error_code error;
            const fs::file_status status = fs::status(nativePath(directory) / nativePath(item.name), error);
            if (error || !fs::exists(status))
                continue;
            isDirectory = fs::is_directory(status);
        }
        if (isDirectory)
            folders.push_back({std::move(item.name), true});
        else if (passesFilters(item.name, filters))
            files.push_back({std::move(item.name), false});
    }
    // Sorting starts behind ".." to keep it first: '!' and '-' lie below '.' in byte order, so a
    // folder named "!a" would otherwise move ahead of it.
    std::sort(folders.begin() + (atRoot ? 0 : 1), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    entries = std::move(folders);
    entries.insert(entries.end(), std::make_move_iterator(files.begin()), std::make_move_iterator(files.end()));
    return true;
}
