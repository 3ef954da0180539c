#include "platform/platform.h"

namespace {

int argumentCount = 0;
char** argumentVector = nullptr;

} // namespace

int processArgumentCount() { return argumentCount; }
char** processArguments() { return argumentVector; }

void setProcessArguments(int argc, char** argv)
{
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
