#pragma once
// GuiMenuBar: a bar of titles at the top of a window, each owning a GuiMenu that opens
// as a popup below it. The arrow keys move between the titles' menus, and a title
// under the pointer opens its menu while another is open.
#include "core/gui_menu.h"
#include "core/gui_object.h"
#include "core/text_texture.h"

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

struct GuiMenuBarEntry {
    std::string title;
    std::unique_ptr<GuiMenu> menu;
    int xOffset = 0;
    int width = 0;
};

class GuiMenuBar : public GuiObject {
public:
    GuiMenuBar(GuiObject* parent, int id, SDL_Color colour, std::string caption, TTF_Font* font);
    ~GuiMenuBar() override;

    // Takes ownership of the menu.
    void addMenu(const std::string& title, GuiMenu* menu);
    bool openMenu(int index);
    void openMenuByTitle(const std::string& title);
    void openNextMenu();
    void openPreviousMenu();
    int titleAt(int px, int py) const;

    bool itemRect(const std::string& item, SDL_Rect& rect) override;
    // The title at the point, by its menu's name.
    bool itemNameAt(int px, int py, std::string& name) override;
    bool isCached() override { return true; }
    const char* className() const override { return "GuiMenuBar"; }
    void draw(SDL_Renderer* renderer) override;
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    void relayout() override;
    // A bar that goes closes its open menu; a menu of its own that goes is handed over.
    std::unique_ptr<GuiObject> detach(GuiObject* doomed) override;
    // Takes the window's new width.
    void windowResized(SDL_Renderer* renderer, int oldWidth, int oldHeight, int newWidth, int newHeight) override;

    std::vector<GuiMenuBarEntry> entries;
    std::string caption;
    TTF_Font* font;
    int openIndex = -1;

private:
    void drawOpenTitle(SDL_Renderer* renderer, const SDL_Rect& title, SDL_Color fill);

    std::vector<TextTexture> titleTextures; // one per entry, kept between drawings
};
