/*
 * Stores the process arguments for later readers, lists the file-system roots and reads
 * directories, with the path conversion and the directory read written once for Windows and once
 * for POSIX. Both readDirectory variants empty the output first and append as they go, so a failed
 * read can leave the names gathered before the error.
 */
#include "platform/platform.h"

#include <string_view>
#include <system_error>

#ifndef _WIN32
#include <cerrno>
#include <dirent.h>
#endif

namespace {

int argumentCount = 0;
char** argumentVector = nullptr;

} // namespace

int processArgumentCount() { return argumentCount; }
char** processArguments() { return argumentVector; }

void setProcessArguments(int argc, char** argv)
{
    // Only the pointer is stored, so the array must outlive its readers, as main's does.
    argumentCount = argc;
    argumentVector = argv;
}

std::uint32_t GetLogicalDrives() { return 0; }

std::vector<FileSystemRoot> fileSystemRoots()
{
    std::vector<FileSystemRoot> roots;
    const std::uint32_t drives = GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter)
        if (drives & (std::uint32_t{1} << letter))
            roots.push_back({letter, std::string(1, static_cast<char>('A' + letter)) + ":\\"});
    if (roots.empty())
        roots.push_back({-1, "/"});
    return roots;
}

#ifdef _WIN32
std::filesystem::path nativePath(const std::string& utf8)
{
    // A plain std::string would be read in the system's narrow encoding; char8_t marks the bytes
    // as UTF-8.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8Path(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
#else
std::filesystem::path nativePath(const std::string& utf8) { return std::filesystem::path(utf8); }
std::string utf8Path(const std::filesystem::path& path) { return path.native(); }
#endif

#ifdef _WIN32
bool readDirectory(const std::string& directory, std::vector<DirectoryItem>& items)
{
    items.clear();
    std::error_code error;
    std::filesystem::directory_iterator it(nativePath(directory), error);
    for (const std::filesystem::directory_iterator end; !error && it != end; it.increment(error)) {
        // Kept apart from error, so an entry whose type cannot be read is listed as Unknown and
        // the loop goes on.
        std::error_code typeError;
        const auto type = it->symlink_status(typeError).type();
        const DirectoryItem::Kind kind =
            typeError || type == std::filesystem::file_type::symlink
                ? DirectoryItem::Unknown
                : (type == std::filesystem::file_type::directory ? DirectoryItem::Directory : DirectoryItem::Other);
        items.push_back({utf8Path(it->path().filename()), kind});
    }
    return !error;
}
#else
bool readDirectory(const std::string& directory, std::vector<DirectoryItem>& items)
{
    items.clear();
    DIR* dir = opendir(directory.c_str());
    if (!dir)
        return false;
    for (;;) {
        // readdir returns null both at the end and on failure; only errno, cleared beforehand,
        // tells them apart.
        errno = 0;
        const dirent* entry = readdir(dir);
        if (!entry)
            break;
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        DirectoryItem::Kind kind = DirectoryItem::Other;
        if (entry->d_type == DT_DIR)
            kind = DirectoryItem::Directory;
        else if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
            kind = DirectoryItem::Unknown;
        items.push_back({std::string(name), kind});
    }
    // Taken before closedir, which may change errno.
    const bool complete = errno == 0;
    closedir(dir);
    return complete;
}
#endif
