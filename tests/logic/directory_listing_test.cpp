// The file dialogs' directory listing on a tree made by the test: order, hidden names,
// links, filters, names that are not UTF-8, roots and directories that cannot be read.
#include "dialogs/directory_listing.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

const std::string badName = "bad\xFF name"; // not valid UTF-8

// Gives each test its own tree, so a test may change permissions or add folders without touching
// the others.
class DirectoryListingTest : public ::testing::Test {
protected:
    // The check on the root comes first because an ASSERT failure ends SetUp, so no entry is
    // created under an empty path. The names are chosen in pairs that could be confused: "B" and
    // "b", "a10" and "a9", "a.png" and "a.png.txt".
    void SetUp() override
    {
        ASSERT_FALSE(tree.root.empty());
        for (const char* folder : {"B", "b", "sub", ".hiddenfolder"})
            tree.folder(folder);
        for (const char* file : {".hidden", "a10", "a9", "Bild.PNG", "a.png", "a.png.txt", "png"})
            tree.file(file);
        tree.file(badName);
        tree.link("broken", "nowhere");
        tree.link("loop", "loop");
        tree.link("linkdir", "sub");
        tree.link("linkfile", "a9");
    }

    // Writes folders in brackets, so one comparison of strings checks the order and the kind of
    // the entries together.
    std::vector<std::string> listed(const std::vector<std::string>& filters = {})
    {
        std::vector<GuiFileEntry> entries;
        EXPECT_TRUE(listDirectory(tree.path(), filters, entries));
        std::vector<std::string> shown;
        for (const GuiFileEntry& e : entries)
            shown.push_back(e.isDirectory ? "[" + e.name + "]" : e.name);
        return shown;
    }

    TempTree tree;
};

} // namespace

TEST_F(DirectoryListingTest, foldersFirstThenFilesInByteOrderWithoutHiddenOrBrokenEntries)
{
    // Byte order puts 'B' before 'a', and "a.png" before "a10" because '.' is smaller than '1';
    // "a10" comes before "a9" because digits are compared one by one. A link to a folder is sorted
    // among the folders, while "broken" and "loop", which lead to nothing, are left out.
    EXPECT_EQ(listed(), (std::vector<std::string>{"[..]", "[B]", "[b]", "[linkdir]", "[sub]", "Bild.PNG", "a.png",
                                                  "a.png.txt", "a10", "a9", badName, "linkfile", "png"}));
}

struct FilterCase {
    const char* name;
    std::vector<std::string> filters;
    std::vector<std::string> files;
};

void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

class ListingFilters : public DirectoryListingTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ListingFilters, keepEveryFolderAndTheFilesWhoseExtensionMatches)
{
    // The folders are the same in every case, so a filter that dropped one would fail here.
    std::vector<std::string> expected{"[..]", "[B]", "[b]", "[linkdir]", "[sub]"};
    expected.insert(expected.end(), GetParam().files.begin(), GetParam().files.end());
    EXPECT_EQ(listed(GetParam().filters), expected);
}

// Only the last extension counts: ".png" leaves out "a.png.txt". The file "png" has no extension,
// so neither ".png" nor the dotless filter "png" selects it.
INSTANTIATE_TEST_SUITE_P(Cases, ListingFilters,
                         ::testing::Values(FilterCase{"png", {".png"}, {"Bild.PNG", "a.png"}},
                                           FilterCase{"upperCaseFilter", {".PNG"}, {"Bild.PNG", "a.png"}},
                                           FilterCase{
                                               "twoFilters", {".txt", ".png"}, {"Bild.PNG", "a.png", "a.png.txt"}},
                                           FilterCase{"filterWithoutItsDot", {"png"}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectoryListingTest, aRootHasNoParentEntry)
{
    EXPECT_TRUE(isFileSystemRoot("/"));
    EXPECT_FALSE(isFileSystemRoot(tree.path()));
    std::vector<GuiFileEntry> entries;
    ASSERT_TRUE(listDirectory("/", {}, entries));
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(entries.front().name, "..");
    EXPECT_TRUE(entries.front().isDirectory);
}

TEST_F(DirectoryListingTest, whatCannotBeListedGivesFalseAndNoEntries)
{
    // Starts with an entry in the vector, to show that a failed listing empties it and does not
    // just leave it alone.
    std::vector<GuiFileEntry> entries{{"alt", false}};
    EXPECT_FALSE(listDirectory(tree.path("missing"), {}, entries));
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(listDirectory(tree.path("a9"), {}, entries)) << "a file";
    EXPECT_FALSE(listDirectory(tree.path("loop"), {}, entries)) << "a link loop";
}

// Root reads every folder, so the listing runs in a child process as nobody.
TEST_F(DirectoryListingTest, anUnreadableFolderCannotBeListed)
{
    tree.lockedFolder("locked");
    // Others may pass through the root but not read it, so the child gets as far as "locked" and
    // the refusal comes from that folder.
    std::filesystem::permissions(tree.root, std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves with _exit, which runs no exit handlers and does not flush output buffers
    // copied from the parent.
    if (child == 0) {
        if (TempTree::everythingReadable() && setuid(65534) != 0)
            _exit(2);
        std::vector<GuiFileEntry> entries;
        _exit(listDirectory(tree.path("locked"), {}, entries) || !entries.empty() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit status has a meaning only if the child ended by itself, not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: listed, 2: could not become nobody";
}
