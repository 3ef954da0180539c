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
    const std::string extension = utf8Path(nativePath(name).extension());
    return std::any_of(filters.begin(), filters.end(),
                       [&extension](const std::string& filter) { return equalIgnoringAsciiCase(extension, filter); });
}

bool isFileSystemRoot(const std::string& directory)
{
    const fs::path path = nativePath(directory);
    return path == path.root_path();
}

bool listDirectory(const std::string& directory, const std::vector<std::string>& filters,
                   std::vector<GuiFileEntry>& entries)
{
    entries.clear();
    std::error_code error;
    fs::directory_iterator it(nativePath(directory), error);
    if (error)
        return false;
    std::vector<GuiFileEntry> folders;
    std::vector<GuiFileEntry> files;
    const bool atRoot = isFileSystemRoot(directory);
    if (!atRoot)
        folders.push_back({"..", true});
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        std::string name = utf8Path(it->path().filename());
        if (name.empty() || name.front() == '.')
            continue;
        // The type the directory read gave, or for links and unknown types the status
        // of what the entry leads to.
        std::error_code statusError;
        const bool isDirectory = it->is_directory(statusError);
        if (statusError)
            continue;
        if (isDirectory)
            folders.push_back({std::move(name), true});
        else if (passesFilters(name, filters))
            files.push_back({std::move(name), false});
    }
    // A directory that went away or failed while it was read is not shown in part.
    if (error)
        return false;
    std::sort(folders.begin() + (atRoot ? 0 : 1), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    entries = std::move(folders);
    entries.insert(entries.end(), std::make_move_iterator(files.begin()), std::make_move_iterator(files.end()));
    return true;
}
