#include "demo_player/control_listing.h"

#include "core/gui_menu.h"
#include "core/gui_menu_bar.h"
#include "core/gui_window.h"
#include "demo_player/focus_name.h"
#include "demo_player/printable_text.h"
#include "engine/app_window.h"
#include "engine/translation.h"
#include "layout/gui_container.h"
#include "layout/gui_notebook.h"
#include "layout/gui_splitter_window.h"
#include "lists/gui_property_grid.h"

namespace {

// Longer values are cut (at a character boundary) so that a line stays a line.
constexpr std::size_t maxValueBytes = 80;
constexpr int indentPerLevel = 2; // blanks before a line, per level of nesting

std::string rectText(const SDL_Rect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

std::string valueText(const std::string& value)
{
    // From here on the value has more than 80 bytes, so value[cut] below exists.
    if (value.size() <= maxValueBytes)
        return quotedText(value);
    std::size_t cut = maxValueBytes;
    // Steps back while the first byte to be dropped is a UTF-8 continuation byte. With an "ä" in
    // bytes 79 and 80, cut goes from 80 to 79 and the whole letter is left out.
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80)
        --cut;
    return quotedText(value.substr(0, cut)) + "…";
}

class Lister {
public:
    explicit Lister(GuiWindow* root) : root(root), focus(namedFocus(root)) {}

    void object(GuiObject* object, int depth)
    {
        const bool named = !object->name.empty();
        if (named) {
            std::string value;
            const bool hasValue = object->getValue(value);
            line(depth, object->name, object->className(), rectText(object->rect()),
                 (hasValue ? " = " + valueText(value) : std::string()) +
                     (object == focus ? " (" + std::string(tr("focus")) + ")" : ""));
        }
        const int inner = named ? depth + 1 : depth;
        if (auto* bar = dynamic_cast<GuiMenuBar*>(object)) {
            for (const GuiMenuBarEntry& entry : bar->entries)
                barMenu(bar, entry.menu.get(), inner);
        } else if (auto* menu = dynamic_cast<GuiMenu*>(object)) {
            entries(menu, inner);
        } else if (auto* container = dynamic_cast<GuiContainer*>(object)) {
            for (const auto& child : container->children)
                this->object(child.get(), inner);
        } else if (auto* notebook = dynamic_cast<GuiNotebook*>(object)) {
            pages(notebook, inner);
        } else if (auto* splitter = dynamic_cast<GuiSplitterWindow*>(object)) {
            for (GuiPanel* pane : {splitter->firstPane.get(), splitter->secondPane.get()})
                if (pane)
                    this->object(pane, inner);
        } else if (auto* grid = dynamic_cast<GuiPropertyGrid*>(object)) {
            properties(grid, inner);
        }
    }

    // Begins at depth 1, below the header line; the root itself is not listed.
    void window()
    {
        for (const auto& child : root->children)
            object(child.get(), 1);
    }

    std::string text;
    std::vector<std::string> references; // what a script names each line by

private:
    void line(int depth, const std::string& name, const std::string& className, const std::string& rect,
              const std::string& value, const std::string& reference = {})
    {
        references.push_back(reference.empty() ? name : reference);
        text += std::string(static_cast<std::size_t>(indentPerLevel * depth), ' ') + printableText(name) + " " +
                className + " " + rect + value + "\n";
    }

    // A bar's menu is where its title is, as long as it is closed.
    void barMenu(GuiMenuBar* bar, GuiMenu* menu, int depth)
    {
        if (!menu)
            return;
        SDL_Rect title{0, 0, 0, 0};
        const bool open = root->isOpenPopup(menu);
        // itemRect is asked only for a closed menu, and fills title as it answers. A menu without
        // a name or a known title gets no line, and its entries take its depth.
        if (menu->name.empty() || (!open && !bar->itemRect(menu->name, title))) {
            entries(menu, depth);
            return;
        }
        line(depth, menu->name, menu->className(), rectText(open ? menu->rect() : title), {});
        entries(menu, depth + 1);
    }

    void entries(GuiMenu* menu, int depth)
    {
        const bool open = root->isOpenPopup(menu);
        for (const auto& item : menu->items) {
            if (!item || item->name.empty())
                continue;
            SDL_Rect r{0, 0, 0, 0};
            // r is filled by itemRect in the condition before rectText reads it.
            line(depth, item->name, "GuiMenuItem", open && menu->itemRect(item->name, r) ? rectText(r) : "-", {});
        }
    }

    // A page is reached by its tab; the controls on it follow.
    void pages(GuiNotebook* notebook, int depth)
    {
        for (NotebookPage& page : notebook->pages) {
            SDL_Rect tab{0, 0, 0, 0};
            const bool hasTab = !page.name.empty() && notebook->itemRect(page.name, tab);
            if (hasTab)
                line(depth, page.name, "NotebookPage", rectText(tab), {});
            // Without a tab line the controls stay at the notebook's inner depth. A page without a
            // panel contributes its tab alone.
            if (page.panel)
                object(page.panel.get(), hasTab ? depth + 1 : depth);
        }
    }

    // Rows are read as GRID.ROW; move_to finds their value cells while these show.
    void properties(GuiPropertyGrid* grid, int depth)
    {
        for (const PropertyRow& row : grid->rows) {
            std::string value;
            if (row.kind == GUI_PROPERTY_CATEGORY || row.name.empty() || !grid->getItemValue(row.name, value))
                continue;
            SDL_Rect cell{0, 0, 0, 0};
            const bool shows = grid->itemRect(grid->name + "." + row.name, cell);
            line(depth, row.name, "PropertyRow", shows ? rectText(cell) : "-", " = " + valueText(value),
                 grid->name + "." + row.name);
        }
    }

    GuiWindow* root;
    GuiObject* focus;
};

} // namespace

std::string listControls(AppWindow* window)
{
    if (!window || !window->root)
        return {};
    Lister lister(window->root.get());
    lister.text = formatMessage(tr("Window %s %dx%d"), quotedText(window->title).c_str(), window->logicalWidth,
                                window->logicalHeight) +
                  "\n";
    lister.window();
    return lister.text;
}

std::vector<std::string> listedReferences(AppWindow* window)
{
    if (!window || !window->root)
        return {};
    Lister lister(window->root.get());
    lister.window();
    return lister.references;
}
