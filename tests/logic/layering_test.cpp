// The folders of src/ depend one way. A folder may include the folders of every layer
// below its own; within a layer, folders may include each other as long as no circle
// forms, except engine and core, which are one unit. The test reads the includes of
// every source file, so a new folder or an include against the direction fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Bottom first.
const std::vector<std::vector<std::string>> layers = {
    {"platform", "util"},
    {"engine", "core"},
    {"layout", "controls", "text"},
    {"lists", "html"},
    {"dialogs"},
    {"access"},
    {"demo_player"},
    {"app"},
    {"demo"},
};

bool oneUnit(const std::string& a, const std::string& b)
{
    return (a == "engine" && b == "core") || (a == "core" && b == "engine");
}

int layerOf(const std::string& folder)
{
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (std::find(layers[i].begin(), layers[i].end(), folder) != layers[i].end())
            return static_cast<int>(i);
    return -1;
}

// Source files by path below src/ ("core/gui_window.cpp"), each with its quoted includes.
using IncludeMap = std::map<std::string, std::vector<std::string>>;

std::string folderOf(const std::string& path) { return path.substr(0, path.find('/')); }

// One line per include against the direction, per folder in no layer and per include
// that closes a circle within a layer.
std::vector<std::string> layeringViolations(const IncludeMap& files)
{
    std::vector<std::string> violations;
    std::set<std::string> folders;
    for (const auto& [path, includes] : files)
        folders.insert(folderOf(path));
    for (const std::string& folder : folders)
        if (layerOf(folder) < 0)
            violations.push_back(folder + "/ is in no layer");

    // Which folder includes which within one layer, with a file that does it.
    std::map<std::string, std::map<std::string, std::string>> sideways;
    for (const auto& [path, includes] : files) {
        const std::string from = folderOf(path);
        const int fromLayer = layerOf(from);
        for (const std::string& include : includes) {
            const std::string to = folderOf(include);
            const int toLayer = layerOf(to);
            if (include.find('/') == std::string::npos || to == from || fromLayer < 0 || toLayer < 0)
                continue;
            if (toLayer > fromLayer)
                violations.push_back(path + " includes " + include + ": " + from + "/ lies below " + to + "/");
            else if (toLayer == fromLayer && !oneUnit(from, to))
                sideways[from].try_emplace(to, path + " includes " + include);
        }
    }

    // An edge lies on a circle when its target leads back to its source.
    const std::function<bool(const std::string&, const std::string&, std::set<std::string>&)> leadsTo =
        [&](const std::string& at, const std::string& goal, std::set<std::string>& seen) {
            if (at == goal)
                return true;
            if (!seen.insert(at).second)
                return false;
            for (const auto& [next, witness] : sideways[at])
                if (leadsTo(next, goal, seen))
                    return true;
            return false;
        };
    for (const auto& [from, targets] : sideways)
        for (const auto& [to, witness] : targets) {
            std::set<std::string> seen;
            if (leadsTo(to, from, seen))
                violations.push_back(witness + ": " + from + "/ and " + to + "/ include each other");
        }
    return violations;
}

IncludeMap readSourceTree(const std::filesystem::path& src)
{
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    IncludeMap files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        std::vector<std::string>& includes = files[std::filesystem::relative(entry.path(), src).generic_string()];
        std::ifstream in(entry.path());
        std::smatch match;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, match, includeLine))
                includes.push_back(match[1]);
    }
    return files;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(Layering, theSourceTreeIncludesOnlyDownwardsAndWithoutCircles)
{
    const IncludeMap files = readSourceTree(std::filesystem::path(TAMSEL_SOURCE_DIR) / "src");
    ASSERT_GT(files.size(), 50u);
    ASSERT_TRUE(files.count("core/gui_window.cpp"));
    EXPECT_EQ(joined(layeringViolations(files)), "");
}

TEST(Layering, violationsAreFound)
{
    const struct {
        const char* what;
        IncludeMap files;
        std::vector<std::string> violations;
    } cases[] = {
        {"downwards, also past layers",
         {{"demo/a.cpp", {"engine/b.h", "demo_player/c.h", "platform/d.h"}}, {"text/e.cpp", {"layout/f.h"}}},
         {}},
        {"engine and core both ways", {{"engine/a.cpp", {"core/b.h"}}, {"core/c.cpp", {"engine/d.h"}}}, {}},
        {"own folder, with and without the folder name", {{"core/a.cpp", {"core/a.h", "a.h"}}, {"core/b.cpp", {}}}, {}},
        {"upwards",
         {{"core/gui_window.cpp", {"controls/gui_status_bar.h"}}, {"controls/gui_status_bar.h", {}}},
         {"core/gui_window.cpp includes controls/gui_status_bar.h: core/ lies below controls/"}},
        {"a circle within a layer",
         {{"text/a.cpp", {"layout/b.h"}}, {"layout/c.cpp", {"controls/d.h"}}, {"controls/d.h", {"text/e.h"}}},
         {"controls/d.h includes text/e.h: controls/ and text/ include each other",
          "layout/c.cpp includes controls/d.h: layout/ and controls/ include each other",
          "text/a.cpp includes layout/b.h: text/ and layout/ include each other"}},
        {"a folder in no layer", {{"widgets/a.cpp", {"core/b.h"}}, {"core/b.h", {}}}, {"widgets/ is in no layer"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joined(layeringViolations(c.files)), joined(c.violations)) << c.what;
}

} // namespace
