#pragma once
// ListItems: the rows of a list or combo box in insertion order, looked up by position,
// text or key. The widest text is kept as items are added, so it is measured over every
// item again only when the font changes.
#include <SDL_ttf.h>

#include <string>
#include <vector>

struct GuiListItem {
    int key; // the caller's, not required to be unique
    std::string text;
};

class ListItems {
public:
    explicit ListItems(TTF_Font* font = nullptr) : measuredFont(font) {}

    // Appends, measuring the text with the font; returns the new index.
    int add(int key, const std::string& text, TTF_Font* font);
    void clear(TTF_Font* font);
    int count() const { return static_cast<int>(items.size()); }
    bool empty() const { return items.empty(); }
    // None for an index out of range.
    const GuiListItem* at(int index) const;
    // The item's text, empty for an index out of range.
    std::string textAt(int index) const;
    // The first item with exactly that text or key; -1 for none.
    int findText(const std::string& text) const;
    int findKey(int key) const;
    // The row a value text selects: -1 for the empty text, else the first with exactly
    // that text; false when no item has it.
    bool indexOfValue(const std::string& value, int& index) const;
    // The widest text in the font, 0 without a font; a text the font cannot measure counts as 0.
    int widest(TTF_Font* font);

private:
    std::vector<GuiListItem> items;
    int widestText = 0;
    TTF_Font* measuredFont; // the font widestText holds for
};
