#pragma once
// GuiNotebook: a row of tabs along the top edge and, below them, the panel of the current
// page. A click on a tab makes its page current; scripts switch pages and find tabs by
// page name. Drawing, ticks, pointer events and lookups go to the pages' panels.
#include "core/text_texture.h"
#include "layout/gui_panel.h"

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

struct NotebookPage {
    std::string title; // shown on the tab
    std::string name;  // what scripts call the page
    std::unique_ptr<GuiPanel> panel;
    int tabX = 0; // from the notebook's left edge
    int tabWidth = 0;
    TextTexture titleTexture;
};

class GuiNotebook : public GuiObject {
public:
    static constexpr int tabHeight = 26;
    static constexpr int tabPadding = 20; // a tab is its title's width plus this

    GuiNotebook(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, TTF_Font* font);
    ~GuiNotebook() override;

    // The new page's panel, below the tabs; controls are added to it. The first page
    // becomes current.
    GuiPanel* addPage(const std::string& title, const std::string& name);
    // Makes the page current and takes the focus from a control on the old page; an
    // invalid index or the current one is ignored. Posts no event.
    void setCurrentPage(int index);
    GuiPanel* currentPanel() const;
    GuiPanel* pagePanel(int index) const;
    // The tab under the point, or -1.
    int tabAt(int px, int py) const;

    // The current page's name, its title when the name is empty.
    bool getValue(std::string& value) override;
    // A page by name, failing that by title.
    bool setValue(const std::string& value) override;
    // Tabs by page name only.
    bool itemRect(const std::string& item, SDL_Rect& rect) override;
    bool findItem(const std::string& item, GuiObject*& owner, SDL_Rect& rect) override;
    // A tab by its page's name, below the tabs what the current page has there.
    bool itemNameAt(int px, int py, std::string& name) override;
    GuiObject* findByName(const std::string& name) override;
    GuiObject* activeObject() override;
    GuiObject* hitTest(int px, int py) override;
    GuiObject* findScrollable(int px, int py) override;

    const char* className() const override { return "GuiNotebook"; }
    void forEachShownChild(const std::function<void(GuiObject*)>& visit) override;
    void tick(Uint32 ticks) override;
    void draw(SDL_Renderer* renderer) override;
    void setSize(SDL_Renderer* renderer, int newWidth, int newHeight) override;
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    void onMouseLeave() override;
    // Measures the tabs and gives every page panel the area below them.
    void relayout() override;
    // The pages' panels let go of the object; a page's panel is part of the notebook.
    std::unique_ptr<GuiObject> detach(GuiObject* doomed) override;

    // Keyboard mode: the tab row is a stop; there Left and Right go to the page before
    // or after.
    bool acceptsFocus() override { return !pages.empty(); }
    // Ctrl+Page Up and Ctrl+Page Down, from anywhere on the pages: the page before or
    // after, wrapping.
    bool takeKeyFromInside(const SDL_KeyboardEvent& key) override;
    // Inside the current tab.
    void drawFocusIndicator(SDL_Renderer* renderer) override;

    std::vector<NotebookPage> pages; // in insertion order
    int currentPage = -1;
    TTF_Font* font; // borrowed, may be none
    SDL_Color pageColour;

private:
    SDL_Rect pageArea() const;
    SDL_Rect tabRect(const NotebookPage& page) const { return {x + page.tabX, y, page.tabWidth, tabHeight}; }
    void drawTab(SDL_Renderer* renderer, NotebookPage& page, bool current);
    // Switches the page for Ctrl+Page Up or Down, and on the tab row for Left and Right.
    bool switchPageByKey(const SDL_KeyboardEvent& key, bool onTabs);
};
