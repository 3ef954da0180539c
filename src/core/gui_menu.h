#pragma once
// Menus: GuiMenuBar, a bar of titles at the top of a window, each owning a GuiMenu
// that opens as a popup below it. Entries post GUI_EVENT_MENU with their id or open a
// submenu created on the fly and filled by the entry's onOpen.
#include "core/gui_object.h"
#include "core/text_texture.h"

#include <SDL_ttf.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GuiMenu;

struct GuiMenuItem {
    GuiMenuItem(int id, std::string text, bool hasSubmenu = false, std::function<void(GuiMenu*)> onOpen = {});

    int id;
    std::string text; // '&' marks the mnemonic, "&&" is a literal ampersand
    bool hasSubmenu;
    std::function<void(GuiMenu*)> onOpen;
    std::string name;
};

// The display text of a label and where its mnemonic character lies in it.
struct Mnemonic {
    std::string text;
    int offset = -1; // byte offset in text, -1 when there is none
    int length = 0;  // byte length of the mnemonic character
};
Mnemonic parseMnemonic(const std::string& label);

class GuiMenu : public GuiObject {
public:
    GuiMenu(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, std::string caption,
            TTF_Font* font);
    ~GuiMenu() override;

    int itemHeight() const;
    void syncHeight();
    void openSubmenu(int index, bool fromKeyboard);
    // Entry labels, also for the script player (which names menu commands by entry).
    const GuiMenuItem* itemById(int commandId) const;

    bool itemRect(const std::string& item, SDL_Rect& rect) override;
    // The entry at the point, by its name.
    bool itemNameAt(int px, int py, std::string& name) override;
    bool isCached() override { return true; }
    const char* className() const override { return "GuiMenu"; }
    void draw(SDL_Renderer* renderer) override;
    void handleEvent(GuiEvent& event) override;
    void onMouseLeave() override;

    std::string caption;
    TTF_Font* font;
    SDL_Color menuColour;
    std::vector<std::unique_ptr<GuiMenuItem>> items; // a null entry shows as an empty row
    int highlighted = -1;
    bool persistent = false;
    GuiMenu* parentMenu = nullptr;

private:
    void handleKey(const SDL_KeyboardEvent& key);
    void choose(const GuiMenuItem& item);
    int rowAt(int windowY);

    std::vector<TextTexture> labelTextures; // one per entry, kept between drawings
};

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
    void handleEvent(GuiEvent& event) override;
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
    std::vector<TextTexture> titleTextures; // one per entry, kept between drawings
};
