// Menus and the menu bar: mouse and keyboard, submenus, commands and drawing.
#include "support/engine_fixture.h"
#include "support/points.h"
#include "support/probe_widget.h"

#include "core/draw_text.h"
#include "core/gui_menu.h"
#include "core/gui_scheme.h"
#include "core/palette.h"

namespace {

// Drives a menu bar with three menus in a 600 by 400 window by mouse and keyboard. An opened menu
// joins the root's popups, where activePopup marks the one that takes the keys, and the bar's
// openIndex names the open title, or -1. Choosing an entry records a menu event with the entry's
// id and closes the whole chain; the tests read these events back in order. The menus are
// persistent, so one object can be opened and closed repeatedly within a test.
constexpr SDL_Color white = palette::white;

class MenuTest : public EngineTest {
protected:
    MenuTest() : EngineTest(600, 400) {}
    void SetUp() override
    {
        EngineTest::SetUp();
        below = new Probe(7, 0, 200, 600, 200, {200, 200, 200, 255});
        root()->addChild(below);
        bar = new GuiMenuBar(nullptr, -1, {192, 192, 192, 255}, "MenuBar", defaultFont);
        root()->addChild(bar);
        file = menu("file", {{257, "&Neu", "file_new"},
                             {0, "Zu&letzt verwendet", "file_recent"},
                             {259, "&Speichern...", "file_save"},
                             {0xFFFE, "Beenden", "file_quit"}});
        file->items[1]->hasSubmenu = true;
        file->items[1]->onOpen = [this](GuiMenu* submenu) {
            ++recentOpenings;
            submenu->items.clear();
            for (int i = 1; i <= 3; ++i) {
                auto item = std::make_unique<GuiMenuItem>(1099 + i, "Didel &" + std::to_string(i));
                item->name = "recent" + std::to_string(i);
                submenu->items.push_back(std::move(item));
            }
        };
        edit = menu("edit", {{2001, "Rückgängig", "edit_undo"}, {2002, "Wiederholen", "edit_redo"}});
        help = menu("help", {{2003, "Fisch && Chips", "help_fish"}});
        bar->addMenu("&Datei", file);
        bar->addMenu("&Bearbeiten", edit);
        bar->addMenu("&Hilfe", help);
    }

    struct Entry {
        int id;
        const char* label;
        const char* name;
    };
    GuiMenu* menu(const char* name, std::initializer_list<Entry> entries)
    {
        auto* m = new GuiMenu(nullptr, -1, 0, 0, 220, 0, white, name, defaultFont);
        m->name = name;
        m->persistent = true;
        for (const Entry& e : entries) {
            auto item = std::make_unique<GuiMenuItem>(e.id, e.label);
            item->name = e.name;
            m->items.push_back(std::move(item));
        }
        return m;
    }
    GuiMenu* submenu() const
    {
        for (GuiObject* p : root()->popups)
            if (auto* m = dynamic_cast<GuiMenu*>(p); m && m->parentMenu)
                return m;
        return nullptr;
    }
    SDL_Point entryCentre(GuiMenu* m, const char* name)
    {
        SDL_Rect r{};
        EXPECT_TRUE(m->itemRect(name, r)) << name;
        return centreOf(r);
    }
    std::vector<int> menuCommands() const
    {
        std::vector<int> ids;
        for (const RecordedEvent& e : engine->widgetEvents)
            if (e.code == GUI_EVENT_MENU)
                ids.push_back(e.value);
        return ids;
    }
    void key(SDL_Keycode k, Uint16 mod = KMOD_NONE) { deliver(keyDown(k, mod)); }

    GuiMenuBar* bar = nullptr;
    GuiMenu* file = nullptr;
    GuiMenu* edit = nullptr;
    GuiMenu* help = nullptr;
    Probe* below = nullptr;
    int recentOpenings = 0;
};

} // namespace

TEST_F(MenuTest, theBarSpansTheWindowAndLaysOutItsTitles)
{
    EXPECT_EQ(bar->width, 600);
    EXPECT_EQ(bar->height, 25);
    EXPECT_EQ(bar->entries[0].xOffset, 0);
    // The width is 24 pixels plus the text without its "&", because the marker is not drawn.
    EXPECT_EQ(bar->entries[0].width, 24 + textSize(defaultFont, "Datei").x);
    EXPECT_EQ(bar->entries[1].xOffset, bar->entries[0].width);
    root()->setSize(renderer(), 500, 400);
    EXPECT_EQ(bar->width, 500);
    SDL_Rect r{};
    ASSERT_TRUE(bar->itemRect("edit", r));
    EXPECT_EQ(r.x, bar->entries[1].xOffset);
    EXPECT_EQ(r.h, 25);
    EXPECT_EQ(bar->titleAt(r.x, 24), 1);
    // The bar covers y 0 to 24, so 25 already belongs to the menu below it.
    EXPECT_EQ(bar->titleAt(r.x, 25), -1);
}

TEST_F(MenuTest, rowsAreLineSkipPlusFiveHigh)
{
    const int h = TTF_FontLineSkip(defaultFont) + 5;
    EXPECT_EQ(file->itemHeight(), h);
    ASSERT_TRUE(bar->openMenu(0));
    drawWindow();
    EXPECT_EQ(file->height, 4 * h);
    EXPECT_EQ(file->y, 25);
    SDL_Rect r{};
    GuiObject* owner = nullptr;
    ASSERT_TRUE(root()->findItem("file_save", owner, r)); // through the open popup
    EXPECT_EQ(owner, file);
    // The third entry has index 2, so two rows lie between it and the bar's lower edge at 25.
    EXPECT_EQ(r.y, 25 + 2 * h);
    EXPECT_EQ(r.h, h);
    // Lives on the stack and never enters the window. Without a font the row height falls back to
    // 25.
    GuiMenu fontless(nullptr, -1, 0, 0, 100, 0, white, "x", nullptr);
    EXPECT_EQ(fontless.itemHeight(), 25);
}

TEST_F(MenuTest, clickingATitleOpensItsMenuAndAnEntryPostsItsCommand)
{
    SDL_Rect title{};
    ASSERT_TRUE(bar->itemRect("file", title));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, centreOf(title)));
    send(mouseButton(SDL_MOUSEBUTTONUP, centreOf(title)));
    ASSERT_EQ(bar->openIndex, 0);
    EXPECT_EQ(root()->activePopup, file);
    const SDL_Point neu = entryCentre(file, "file_new");
    send(mouseMotion(neu));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, neu));
    EXPECT_EQ(menuCommands(), std::vector<int>{257});
    EXPECT_EQ(engine->widgetEvents.back().source, file);
    EXPECT_TRUE(root()->popups.empty());
    EXPECT_EQ(bar->openIndex, -1);
    // The persistent menu is detached, not deleted.
    const std::vector<GuiObject*> children = childrenOf(root());
    EXPECT_EQ(std::count(children.begin(), children.end(), file), 0);
    EXPECT_EQ(file->parent, nullptr);
    EXPECT_EQ(file->name, "file");
}

TEST_F(MenuTest, movingOverAnotherTitleSwitchesMenus)
{
    bar->openMenu(0);
    send(mouseMotion(bar->entries[1].xOffset + 5, bar->height / 2));
    EXPECT_EQ(bar->openIndex, 1);
    EXPECT_EQ(root()->popups, std::vector<GuiObject*>{edit});
}

TEST_F(MenuTest, downAndUpWrapAroundTheEntries)
{
    bar->openMenu(0);
    key(SDLK_DOWN);
    EXPECT_EQ(file->highlighted, 0);
    key(SDLK_UP);
    // Up from the first entry wraps to the last of the four: (0 - 1 + 4) % 4 is 3.
    EXPECT_EQ(file->highlighted, 3);
    key(SDLK_DOWN);
    EXPECT_EQ(file->highlighted, 0); // past the last: the first
    // Nothing highlighted needs its own rule for Up. The same wrapping sum would turn -1 into (-1
    // - 1 + 4) % 4 = 2 and miss the last entry.
    file->highlighted = -1;
    key(SDLK_UP);
    EXPECT_EQ(file->highlighted, 3); // fresh menu: Up gives the last
}

TEST_F(MenuTest, rightAndLeftMoveAcrossTitlesAndWrap)
{
    bar->openMenu(0);
    // No entry is highlighted, so Right moves to the next title. On an entry with a submenu it
    // would open that submenu instead.
    key(SDLK_RIGHT);
    EXPECT_EQ(bar->openIndex, 1);
    key(SDLK_RIGHT);
    key(SDLK_RIGHT);
    EXPECT_EQ(bar->openIndex, 0); // wrapped from the last title
    key(SDLK_LEFT);
    EXPECT_EQ(bar->openIndex, 2);
    EXPECT_EQ(root()->activePopup, help);
}

TEST_F(MenuTest, keyboardIntoAndOutOfASubmenu)
{
    bar->openMenu(0);
    key(SDLK_DOWN);
    key(SDLK_DOWN); // "Zuletzt verwendet"
    key(SDLK_RIGHT);
    GuiMenu* sub = submenu();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->highlighted, 0); // opened from the keyboard
    EXPECT_EQ(root()->activePopup, sub);
    // The submenu overlaps its 220 pixel wide parent by 2 pixels and starts level with the entry
    // that opened it, here one row down.
    EXPECT_EQ(sub->x, file->x + 220 - 2);
    EXPECT_EQ(sub->y, file->y + file->itemHeight());
    EXPECT_EQ(sub->width, 240);
    key(SDLK_LEFT);
    EXPECT_EQ(submenu(), nullptr);
    EXPECT_EQ(root()->popups, std::vector<GuiObject*>{file}); // only the submenu closed
    // The submenu entry is still highlighted after Left, so Return opens it again and posts
    // nothing.
    key(SDLK_RETURN);
    ASSERT_NE(submenu(), nullptr);
    EXPECT_EQ(submenu()->highlighted, 0);
    key(SDLK_DOWN);
    key(SDLK_RETURN); // "Didel 2"
    EXPECT_EQ(menuCommands(), std::vector<int>{1101});
    EXPECT_TRUE(root()->popups.empty());
    EXPECT_EQ(bar->openIndex, -1);
}

TEST_F(MenuTest, leftInASubmenuClosesItEvenWithADeeperOneStillOpen)
{
    file->items[1]->onOpen = [](GuiMenu* submenu) {
        submenu->items.push_back(std::make_unique<GuiMenuItem>(0, "Tiefer", true));
        submenu->items.back()->name = "deeper";
    };
    bar->openMenu(0);
    file->openSubmenu(1, true);
    GuiMenu* sub = submenu();
    ASSERT_NE(sub, nullptr);
    sub->openSubmenu(0, false);
    ASSERT_EQ(root()->popups.size(), 3u);
    // Back onto the submenu's own row: it takes the keys, the deeper one stays open.
    const SDL_Point deeper = entryCentre(sub, "deeper");
    send(mouseMotion(deeper));
    ASSERT_EQ(root()->activePopup, sub);
    ASSERT_EQ(root()->popups.size(), 3u);
    key(SDLK_LEFT);
    EXPECT_EQ(root()->popups, std::vector<GuiObject*>{file});
    EXPECT_EQ(root()->activePopup, file);
}

TEST_F(MenuTest, escapeClosesEverythingAndClearsTheBar)
{
    bar->openMenu(0);
    file->openSubmenu(1, true);
    // The submenu has the keys, yet Escape closes the whole chain and not just one level, unlike
    // Left.
    key(SDLK_ESCAPE);
    EXPECT_TRUE(root()->popups.empty());
    EXPECT_EQ(bar->openIndex, -1);
    EXPECT_EQ(file->highlighted, -1);
    EXPECT_TRUE(menuCommands().empty());
}

TEST_F(MenuTest, mnemonicsChooseEntriesAndOpenSubmenus)
{
    bar->openMenu(0);
    key(SDLK_l); // Zu&letzt verwendet
    ASSERT_NE(submenu(), nullptr);
    // A mnemonic opens the submenu with nothing highlighted, whereas Right and Return highlight
    // its first entry.
    EXPECT_EQ(submenu()->highlighted, -1);
    EXPECT_EQ(file->highlighted, 1);
    key(SDLK_2); // Didel &2, in the submenu that now has the keys
    EXPECT_EQ(menuCommands(), std::vector<int>{1101});
    EXPECT_TRUE(root()->popups.empty());

    bar->openMenu(0);
    key(SDLK_s, KMOD_LSHIFT); // Shift is allowed
    EXPECT_EQ(menuCommands(), (std::vector<int>{1101, 259}));
    bar->openMenu(0);
    key(SDLK_s, KMOD_LCTRL); // Ctrl is not
    // The count stays at the two earlier commands, and the menu stays open because the key was not
    // taken as a choice.
    EXPECT_EQ(menuCommands().size(), 2u);
    EXPECT_EQ(root()->popups.size(), 1u);
}

TEST_F(MenuTest, aLiteralAmpersandDefinesNoMnemonic)
{
    bar->openMenu(2);
    key(SDLK_c);
    // If the first "&" were read as a marker, the second would become the mnemonic, and this key
    // would choose the entry.
    key(SDLK_AMPERSAND);
    EXPECT_TRUE(menuCommands().empty());
}

TEST_F(MenuTest, hoverOpensASubmenuWithNothingHighlightedAndClickingItsEntryDoesNothing)
{
    bar->openMenu(0);
    const SDL_Point recent = entryCentre(file, "file_recent");
    send(mouseMotion(recent));
    GuiMenu* sub = submenu();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->highlighted, -1);
    send(mouseButton(SDL_MOUSEBUTTONDOWN, recent));
    EXPECT_TRUE(menuCommands().empty());
    EXPECT_EQ(submenu(), sub);
    // Onto the submenu: it takes the keys.
    const SDL_Point didel = entryCentre(sub, "recent3");
    send(mouseMotion(didel));
    EXPECT_EQ(root()->activePopup, sub);
    EXPECT_EQ(sub->highlighted, 2);
    key(SDLK_RETURN);
    EXPECT_EQ(menuCommands(), std::vector<int>{1102});
}

TEST_F(MenuTest, aSubmenuIsFilledAfreshOnEveryOpening)
{
    for (int round = 1; round <= 2; ++round) {
        bar->openMenu(0);
        // The second argument says whether the first entry is highlighted at once, as for the
        // keyboard; here it is not.
        file->openSubmenu(1, false);
        ASSERT_NE(submenu(), nullptr);
        EXPECT_EQ(submenu()->items.size(), 3u) << "opening " << round;
        key(SDLK_ESCAPE);
    }
    EXPECT_EQ(recentOpenings, 2);
}

TEST_F(MenuTest, aClickOutsideClosesAllMenusAndReachesTheControlBelow)
{
    bar->openMenu(0);
    file->openSubmenu(1, false);
    send(mouseButton(SDL_MOUSEBUTTONDOWN, centreOf(below)));
    EXPECT_TRUE(root()->popups.empty());
    EXPECT_EQ(bar->openIndex, -1);
    EXPECT_EQ(below->count(SDL_MOUSEBUTTONDOWN), 1);
    EXPECT_EQ(root()->focusObject, below);
    EXPECT_EQ(submenu(), nullptr);
}

TEST_F(MenuTest, leavingTheMenuClearsTheHighlight)
{
    bar->openMenu(0);
    const SDL_Point neu = entryCentre(file, "file_new");
    send(mouseMotion(neu));
    EXPECT_EQ(file->highlighted, 0);
    send(mouseMotion(neu.x, file->y + file->height + 100)); // below the menu, still routed to it
    EXPECT_EQ(file->highlighted, -1);
}

TEST_F(MenuTest, theHighlightAndTheMnemonicUnderlineAreDrawn)
{
    bar->openMenu(0);
    // Set directly, without a mouse event, so that just the drawing is tested.
    file->highlighted = 1;
    const int h = file->itemHeight();
    const int top = 25 + h;
    drawWindow();
    EXPECT_COLOUR(readPixel(100, top + h / 2), (SDL_Color{0, 0, 150, 255}));
    // The highlighted row has a lighter line along its top and bottom pixel rows, around the dark
    // blue.
    EXPECT_COLOUR(readPixel(100, top), (SDL_Color{160, 160, 200, 255}));
    EXPECT_COLOUR(readPixel(100, top + h - 1), (SDL_Color{160, 160, 200, 255}));
    EXPECT_COLOUR(readPixel(100, 25 + h / 2), white);
    EXPECT_COLOUR(readPixel(100, 25 + 4 * h - 1), (SDL_Color{0, 0, 0, 255})); // bottom line

    // The underline of "l" in "Zuletzt verwendet": black, two pixels above the text's bottom.
    const SDL_Point text = textSize(defaultFont, "Zuletzt verwendet");
    // The text is centred in the row, so its top is at (h - text.y) / 2; adding the text's height
    // and going back 2 gives the line.
    const int underlineY = top + (h - text.y) / 2 + text.y - 2;
    // The underline begins after "Zu", and the text itself starts 8 pixels in from the left.
    const int before = textSize(defaultFont, "Zu").x;
    EXPECT_COLOUR(readPixel(8 + before, underlineY), (SDL_Color{0, 0, 0, 255}));
    // One pixel further down the highlight shows again, so the line is a single pixel thick.
    EXPECT_COLOUR(readPixel(8 + before, underlineY + 1), (SDL_Color{0, 0, 150, 255}));
    // Entries of the menu bar: the open title is highlighted with white text.
    EXPECT_COLOUR(readPixel(2, 12), (SDL_Color{0, 0, 150, 255}));
    EXPECT_COLOUR(readPixel(bar->entries[1].xOffset + 2, 12), white);
}

// In a scheme that shows mnemonics only while Alt is held: the bar's underline comes with
// Alt and goes with it, stays while a menu opened with Alt or F10 is open, and goes when
// the menus close. The classic scheme underlines always.
TEST_F(MenuTest, mnemonicsShowWhileAltIsHeldWhereTheSchemeSaysSo)
{
    // Under the "D" of "Datei", two pixels above the text's bottom.
    const int underlineY = (bar->height - TTF_FontHeight(defaultFont)) / 2 + TTF_FontHeight(defaultFont) - 2;
    const SDL_Point underline{12 + 1, underlineY};
    EXPECT_TRUE(root()->mnemonicsShown());
    EXPECT_COLOUR(pixelAt(underline), (SDL_Color{0, 0, 0, 255}));

    engine->setScheme(GuiScheme::light());
    const SDL_Color ink = GuiScheme::light().colour(SchemeRole::text);
    const SDL_Color barFill = GuiScheme::light().colour(SchemeRole::menuBar);
    EXPECT_FALSE(root()->mnemonicsShown());
    EXPECT_COLOUR(pixelAt(underline), barFill);
    key(SDLK_LALT, KMOD_LALT);
    EXPECT_TRUE(root()->mnemonicsShown());
    EXPECT_COLOUR(pixelAt(underline), ink);
    deliver(keyUp(SDLK_LALT));
    EXPECT_FALSE(root()->mnemonicsShown());
    EXPECT_COLOUR(pixelAt(underline), barFill);

    // Alt+D as an application opens its menu: first the menu, then the window sees the key.
    bar->openMenu(0);
    key(SDLK_d, KMOD_LALT);
    deliver(keyUp(SDLK_LALT));
    EXPECT_TRUE(root()->mnemonicsShown()) << "while the menu opened with Alt is open";
    key(SDLK_ESCAPE);
    EXPECT_FALSE(root()->mnemonicsShown());

    // A menu opened with the pointer shows none.
    click(centreOf(rectOfName(root(), "file")));
    EXPECT_FALSE(root()->mnemonicsShown());
    key(SDLK_ESCAPE);

    engine->keyboardNavigation = true;
    key(SDLK_F10);
    ASSERT_EQ(bar->openIndex, 0);
    EXPECT_TRUE(root()->mnemonicsShown()) << "in menus opened with F10";
    EXPECT_COLOUR(pixelAt(underline), GuiScheme::light().colour(SchemeRole::highlightMark));
    key(SDLK_F10);
    EXPECT_FALSE(root()->mnemonicsShown());
}
