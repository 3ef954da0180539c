#pragma once
// A directory tree of the test's own under the temporary directory, removed with
// everything in it (unreadable folders too) when the test ends. Paths are relative to
// its root; names are bytes, so names that are not valid UTF-8 work as well.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

class TempTree {
public:
    TempTree()
    {
        std::string pattern = ::testing::TempDir() + "tamsel-tree-XXXXXX";
        if (mkdtemp(pattern.data()))
            root = std::filesystem::canonical(pattern);
    }
    ~TempTree()
    {
        std::error_code ignored;
        for (const std::filesystem::path& locked : lockedFolders)
            std::filesystem::permissions(locked, std::filesystem::perms::owner_all, ignored);
        if (!root.empty())
            std::filesystem::remove_all(root, ignored);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    std::string path(const std::string& relative = "") const
    {
        return relative.empty() ? root.string() : (root / relative).string();
    }
    void folder(const std::string& relative) const { std::filesystem::create_directories(root / relative); }
    void file(const std::string& relative, const std::string& content = "") const
    {
        std::ofstream(root / relative, std::ios::binary) << content;
    }
    void link(const std::string& relative, const std::string& target) const
    {
        std::filesystem::create_symlink(target, root / relative);
    }
    // A folder nobody but root may read.
    void lockedFolder(const std::string& relative)
    {
        folder(relative);
        std::filesystem::permissions(root / relative, std::filesystem::perms::none);
        lockedFolders.push_back(root / relative);
    }
    void remove(const std::string& relative) const { std::filesystem::remove_all(root / relative); }

    // Reading is not refused to root: tests of unreadable folders are skipped there.
    static bool everythingReadable() { return geteuid() == 0; }

    std::filesystem::path root;

private:
    std::vector<std::filesystem::path> lockedFolders;
};
