#include "app/gui_menu_table.h"

#include "core/draw_text.h"
#include "core/gui_menu.h"
#include "core/gui_menu_bar.h"
#include "core/mnemonic.h"
#include "core/palette.h"
#include "engine/vez_iravav.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int menuMinWidth = 120;
// Room beside the widest label: the menu's inset on both sides and the submenu arrow.
constexpr int labelRoom = 40;

// An entry with its command id; its submenu numbered alike, once, so that the ids stay
// the same every time the submenu opens.
struct NumberedEntry {
    int id;
    GuiMenuEntry entry;
    std::shared_ptr<const std::vector<NumberedEntry>> submenu;
};
using NumberedEntries = std::shared_ptr<const std::vector<NumberedEntry>>;

NumberedEntries numbered(const std::vector<GuiMenuEntry>& entries, int& nextId)
{
    auto result = std::make_shared<std::vector<NumberedEntry>>();
    for (const GuiMenuEntry& entry : entries) {
        NumberedEntry item{nextId++, entry, nullptr};
        item.entry.submenu.clear();
        if (!entry.submenu.empty())
            item.submenu = numbered(entry.submenu, nextId);
        result->push_back(std::move(item));
    }
    return result;
}

void fill(GuiMenu& menu, const NumberedEntries& entries)
{
    menu.items.clear();
    int widest = 0;
    for (const NumberedEntry& numberedEntry : *entries) {
        const GuiMenuEntry& entry = numberedEntry.entry;
        if (entry.label.empty()) {
            menu.items.push_back(nullptr);
            continue;
        }
        auto item = std::make_unique<GuiMenuItem>(numberedEntry.id, entry.label);
        item->name = entry.name;
        item->onChosen = entry.onChosen;
        if (numberedEntry.submenu) {
            item->hasSubmenu = true;
            item->onOpen = [submenu = numberedEntry.submenu](GuiMenu* opened) { fill(*opened, submenu); };
        }
        widest = std::max(widest, textSize(defaultFont, parseMnemonic(entry.label).text).x);
        menu.items.push_back(std::move(item));
    }
    menu.width = std::max(menuMinWidth, widest + labelRoom);
}

} // namespace

void addMenuTable(GuiMenuBar& bar, const std::vector<GuiMenuTitle>& titles, int& nextId)
{
    for (const GuiMenuTitle& title : titles) {
        auto* menu = new GuiMenu(nullptr, -1, 0, 0, menuMinWidth, 0, palette::white, parseMnemonic(title.label).text,
                                 defaultFont);
        menu->persistent = true;
        menu->name = title.name;
        fill(*menu, numbered(title.entries, nextId));
        bar.addMenu(title.label, menu);
    }
}
