// Files written whole: through a temporary file beside the target, checked, renamed.
#include "demo_player/safe_file.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WriteFileSafelyTest, writesAndReplacesKeepingThePermissions)
{
    TempTree tree;
    const std::string target = tree.path("bericht.xml");
    ASSERT_EQ(writeFileSafely(target, "eins"), "");
    EXPECT_EQ(contentOf(target), "eins");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(writeFileSafely(target, "zwei"), "");
    EXPECT_EQ(contentOf(target), "zwei");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(namesIn(tree.path()), std::vector<std::string>{"bericht.xml"});
}

TEST(WriteFileSafelyTest, aLinkKeepsPointingAtTheReplacedFile)
{
    TempTree tree;
    tree.folder("echt");
    tree.file("echt/bild.png", "alt");
    tree.link("bild.png", tree.path("echt/bild.png"));
    ASSERT_EQ(writeFileSafely(tree.path("bild.png"), "neu"), "");
    EXPECT_TRUE(std::filesystem::is_symlink(tree.path("bild.png")));
    EXPECT_EQ(contentOf(tree.path("echt/bild.png")), "neu");
}

TEST(WriteFileSafelyTest, failuresGiveTheSystemsReasonAndLeaveNothingBehind)
{
    TempTree tree;
    tree.folder("ordner");
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {tree.path("fehlt/bild.png"), ENOENT},
        {tree.path("ordner"), EISDIR},
        {"/dev/full", ENOSPC}, // no regular file: written in place, and the short write is seen
    };
    for (const auto& c : cases) {
        EXPECT_EQ(writeFileSafely(c.path, std::string(4096, 'x')), std::strerror(c.error)) << c.path;
        EXPECT_EQ(namesIn(tree.path()), std::vector<std::string>{"ordner"}) << c.path;
        EXPECT_TRUE(namesIn(tree.path("ordner")).empty()) << c.path;
    }
}

} // namespace
