// Any bytes as the names of a tree, one node a line (the line's first byte picks the
// parent): every node's path selects, through setValue, the first node with that path,
// and two nodes share a path only when their names from the root down are the same.
#include "lists/gui_tree_list_ctrl.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int maxNodes = 200;

std::vector<std::string> namesFromRoot(const GuiTreeListCtrl& tree, int index)
{
    std::vector<std::string> names;
    for (const TreeNode* node = tree.nodeAt(index); node; node = tree.nodeAt(node->parent))
        names.insert(names.begin(), node->cells.empty() ? std::string() : node->cells.front());
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    GuiTreeListCtrl tree(nullptr, 1, 0, 0, 300, 200, SDL_Color{240, 240, 240, 255}, nullptr);
    tree.addColumn("Name", 200);
    for (std::size_t start = 0; start < text.size() && tree.nodeCount() < maxNodes;) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const int parent = line.empty() ? -1 : static_cast<unsigned char>(line[0]) % (tree.nodeCount() + 1) - 1;
        std::vector<std::string> cells;
        if (line.size() > 1)
            cells.push_back(line.substr(1));
        tree.addNode(parent, tree.nodeCount(), cells);
    }
    if (tree.nodeCount() % 3 == 0 && tree.nodeCount() > 0)
        tree.setExpanded(0, false, false);

    for (int i = 0; i < tree.nodeCount(); ++i) {
        const std::string path = tree.nodePath(i);
        if (!path.empty() || tree.nodeAt(i)->depth > 0) {
            if (!tree.setValue(path) || tree.selected < 0 || tree.selected > i)
                std::abort();
            if (tree.nodePath(tree.selected) != path || namesFromRoot(tree, tree.selected) != namesFromRoot(tree, i))
                std::abort();
            if (tree.visibleNodeAt(0) < 0)
                std::abort();
        }
    }
    tree.setValue(text);
    return 0;
}
