#pragma once
// GuiMenu: a vertical list of entries that opens as a popup of its window, below a
// title of a GuiMenuBar or right of its parent menu. Entries post GUI_EVENT_MENU with
// their id or open a submenu created on the fly and filled by the entry's onOpen.
#include "core/gui_object.h"
#include "core/mnemonic.h"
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
    // Called when the entry is chosen, after its GUI_EVENT_MENU was posted and seen.
    std::function<void()> onChosen;
};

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
    // With the scheme's shadow.
    SDL_Rect drawnArea() override;
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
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
    // Posts the entry's command, then calls its onChosen unless the event was dropped.
    void post(const GuiMenuItem& item);
    void choose(const GuiMenuItem& item);
    int rowAt(int windowY);
    // The highlighted row, on the menu's fill; an entry's submenu mark, on its row.
    void drawHighlight(SDL_Renderer* renderer, int top, SDL_Color fill);
    void drawSubmenuMark(SDL_Renderer* renderer, int rowY, SDL_Color colour, SDL_Color background);

    std::vector<TextTexture> labelTextures; // one per entry, kept between drawings
};

// The bar had its home here; applications that include this header for it keep it.
#include "core/gui_menu_bar.h"
