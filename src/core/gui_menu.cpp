// GuiMenu and its entries.
#include "core/gui_menu.h"

#include "core/gui_event.h"
#include "core/gui_menu_bar.h"
#include "core/gui_scheme.h"
#include "core/gui_window.h"
#include "core/kept_shapes.h"
#include "core/palette.h"
#include "core/popup_frame.h"

#include <algorithm>

namespace {

constexpr int fallbackRowHeight = 25; // without a font, or when its line skip gives none
constexpr int rowPadding = 5;         // a row's height over the font's line skip
constexpr int labelInset = 8;         // an entry's text from the menu's left edge
constexpr int submenuWidth = 240;
constexpr int submenuOverlap = 2; // a submenu covers its parent's right edge by this much
// The arrow of an entry with a submenu: its tip from the menu's right edge, how far its
// arms reach back from the tip, and how far up and down.
constexpr int arrowTipInset = 10;
constexpr int arrowDepth = 5;
constexpr int arrowHalfHeight = 4;
constexpr int highlightInset = 3; // a rounded highlight keeps this far from the menu's sides

} // namespace

GuiMenuItem::GuiMenuItem(int id, std::string text, bool hasSubmenu, std::function<void(GuiMenu*)> onOpen)
    : id(id), text(std::move(text)), hasSubmenu(hasSubmenu), onOpen(std::move(onOpen))
{
}

// ---------------------------------------------------------------------------
// GuiMenu

GuiMenu::GuiMenu(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, std::string caption,
                 TTF_Font* font)
    : GuiObject(parent, id, x, y, width, height, colour), caption(std::move(caption)), font(font), menuColour(colour)
{
}

GuiMenu::~GuiMenu() = default;

int GuiMenu::itemHeight() const
{
    if (!font)
        return fallbackRowHeight;
    const int h = TTF_FontLineSkip(font) + rowPadding;
    return h > 0 ? h : fallbackRowHeight;
}

// The height follows the entries; kept current wherever it is read, not only when drawn.
void GuiMenu::syncHeight() { height = itemHeight() * static_cast<int>(items.size()); }

const GuiMenuItem* GuiMenu::itemById(int commandId) const
{
    for (const auto& item : items)
        if (item && item->id == commandId)
            return item.get();
    return nullptr;
}

// Finds an entry by its name, not its text, and leaves r untouched when there is no match. Null
// entries count towards the position because they take up a row.
bool GuiMenu::itemRect(const std::string& item, SDL_Rect& r)
{
    const int h = itemHeight();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] && items[i]->name == item) {
            r = {x, y + h * static_cast<int>(i), width, h};
            return true;
        }
    }
    return false;
}

bool GuiMenu::itemNameAt(int px, int py, std::string& name)
{
    const int row = px >= x && px < x + width ? rowAt(py) : -1;
    const GuiMenuItem* item = row >= 0 ? items[static_cast<std::size_t>(row)].get() : nullptr;
    return item && nameIfItemAt(item->name, px, py, name);
}

// Refreshes the height first, since entries may have changed since the last drawing. With y at 25
// and three rows of 20, windowY 50 gives d = 25 and row 1, while 85 gives d = 60, just past the
// end, and so -1. The horizontal position is left to the caller.
int GuiMenu::rowAt(int windowY)
{
    syncHeight();
    const int d = windowY - y;
    if (items.empty() || d < 0 || d >= height)
        return -1;
    return std::min(d / itemHeight(), static_cast<int>(items.size()) - 1);
}

void GuiMenu::openSubmenu(int index, bool fromKeyboard)
{
    if (!window || index < 0 || index >= static_cast<int>(items.size()) || !items[index])
        return;
    GuiWindow* w = window;
    w->closePopupsAbove(this);
    auto* submenu = new GuiMenu(w, -1, x + width - submenuOverlap, y + itemHeight() * index, submenuWidth, 0,
                                menuColour, "submenu", font);
    submenu->parentMenu = this;
    if (items[index]->onOpen)
        items[index]->onOpen(submenu);
    if (fromKeyboard && !submenu->items.empty())
        submenu->highlighted = 0;
    submenu->syncHeight();
    w->showPopup(submenu);
}

void GuiMenu::post(const GuiMenuItem& item)
{
    // A copy: the application may change the menu's entries while it sees the event.
    const std::function<void()> chosen = item.onChosen;
    if (window && window->postEvent(GUI_EVENT_MENU, item.id, 0, this) && chosen)
        chosen();
}

void GuiMenu::choose(const GuiMenuItem& item)
{
    GuiWindow* w = window;
    if (!w)
        return;
    post(item);
    w->closeAllPopups(true);
}

// Drops only the highlight; a submenu opened from here is not closed by this.
void GuiMenu::onMouseLeave()
{
    highlighted = -1;
    markDirty();
}

void GuiMenu::handleInput(GuiEvent&, const SDL_Event& s)
{
    switch (s.type) {
    case SDL_MOUSEMOTION: {
        if (items.empty()) {
            highlighted = -1;
            markDirty();
            return;
        }
        const int row = rowAt(s.motion.y);
        if (row < 0) {
            if (window)
                window->closePopupsAbove(this);
            highlighted = -1;
            markDirty();
            return;
        }
        if (row == highlighted)
            return;
        highlighted = row;
        markDirty();
        if (!items[row])
            return;
        if (items[row]->hasSubmenu)
            openSubmenu(row, false);
        else if (window)
            window->closePopupsAbove(this);
        return;
    }
    case SDL_MOUSEBUTTONDOWN: {
        // The window hands a press to the active submenu even when it lands on the parent menu.
        if (s.button.x < x || s.button.x >= x + width)
            return;
        const int row = rowAt(s.button.y);
        if (row < 0 || !items[row] || items[row]->hasSubmenu)
            return;
        choose(*items[row]);
        return;
    }
    case SDL_KEYDOWN:
        handleKey(s.key);
        return;
    default:
        return;
    }
}

void GuiMenu::handleKey(const SDL_KeyboardEvent& key)
{
    if (items.empty())
        return;
    const SDL_Keycode sym = key.keysym.sym;
    const int count = static_cast<int>(items.size());

    if (!(key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) {
        for (int i = 0; i < count; ++i) {
            if (!items[i])
                continue;
            const Mnemonic m = parseMnemonic(items[i]->text);
            if (m.offset < 0 || SDL_tolower(static_cast<unsigned char>(m.text[m.offset])) != SDL_tolower(sym))
                continue;
            if (items[i]->hasSubmenu) {
                openSubmenu(i, false);
                highlighted = i;
            } else {
                choose(*items[i]);
                highlighted = -1;
            }
            markDirty();
            return;
        }
    }

    const bool valid = highlighted >= 0 && highlighted < count && items[highlighted];
    GuiMenuBar* bar = window ? window->findMenuBar() : nullptr;
    switch (sym) {
    case SDLK_RETURN:
    case SDLK_SPACE:
    case SDLK_KP_ENTER:
        if (!valid)
            return;
        if (items[highlighted]->hasSubmenu) {
            openSubmenu(highlighted, true);
            return;
        }
        post(*items[highlighted]);
        [[fallthrough]];
    case SDLK_ESCAPE:
        if (window)
            window->closeAllPopups(true);
        highlighted = -1;
        markDirty();
        return;
    case SDLK_RIGHT:
        if (valid && items[highlighted]->hasSubmenu)
            openSubmenu(highlighted, true);
        else if (!parentMenu && bar)
            bar->openNextMenu();
        return;
    case SDLK_LEFT:
        if (parentMenu) {
            // A deeper submenu may still be open above this one (the pointer moved back
            // here): it goes too, so that this submenu is the one that closes.
            if (window) {
                window->closePopupsAbove(this);
                window->closeTopPopup();
            }
        } else if (bar) {
            bar->openPreviousMenu();
        }
        return;
    case SDLK_DOWN:
    case SDLK_UP: {
        int next;
        if (sym == SDLK_DOWN)
            next = highlighted < 0 ? 0 : (highlighted + 1) % count;
        else
            next = highlighted < 0 ? count - 1 : (highlighted - 1 + count) % count;
        if (next == highlighted)
            return;
        highlighted = next;
        if (window)
            window->closePopupsAbove(this);
        markDirty();
        return;
    }
    default:
        return;
    }
}

void GuiMenu::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    syncHeight();
    const GuiScheme& look = scheme();
    const int h = itemHeight();
    const int count = static_cast<int>(items.size());
    labelTextures.resize(items.size());
    const SDL_Color fill = look.shown(menuColour);
    fillRect(renderer, rect(), fill);
    if (height > 0)
        drawLine(renderer, x, y + height - 1, x + width - 1, y + height - 1, look.colour(SchemeRole::outline));
    if (highlighted >= 0 && highlighted < count)
        drawHighlight(renderer, y + h * highlighted, fill);
    const bool underlined = window && window->mnemonicsShown();
    for (int i = 0; i < count; ++i) {
        if (!items[i])
            continue;
        const int rowY = y + h * i;
        const bool lit = i == highlighted;
        const Mnemonic label = parseMnemonic(items[i]->text);
        const SDL_Color mark = look.colour(lit ? SchemeRole::highlightMark : SchemeRole::text);
        drawMnemonicLabel(renderer, font, labelTextures[i], label,
                          look.colour(lit ? SchemeRole::selectionText : SchemeRole::text),
                          underlined ? mark : transparent, x + labelInset, rowY, h);
        if (items[i]->hasSubmenu)
            drawSubmenuMark(renderer, rowY, mark, lit ? look.colour(SchemeRole::menuHighlight) : fill);
    }
    drawPopupFrame(renderer, look, rect());
}

void GuiMenu::drawHighlight(SDL_Renderer* renderer, int top, SDL_Color fill)
{
    const GuiScheme& look = scheme();
    const int h = itemHeight();
    const SDL_Color lit = look.colour(SchemeRole::menuHighlight);
    if (look.frames == FrameStyle::rounded) {
        drawRoundedBox(renderer, {x + highlightInset, top + 1, width - 2 * highlightInset, h - 2}, look.cornerRadius,
                       lit, transparent, fill);
        return;
    }
    const SDL_Color edge = look.colour(SchemeRole::menuHighlightEdge);
    fillRect(renderer, SDL_Rect{x + 1, top, width - 2, h}, lit);
    drawLine(renderer, x + 1, top, x + width - 2, top, edge);
    drawLine(renderer, x + 1, top + h - 1, x + width - 2, top + h - 1, edge);
}

void GuiMenu::drawSubmenuMark(SDL_Renderer* renderer, int rowY, SDL_Color colour, SDL_Color background)
{
    const int h = itemHeight();
    const int mid = rowY + h / 2;
    const int tip = x + width - arrowTipInset;
    if (scheme().arrows == ArrowStyle::chevron) {
        const int side = 2 * arrowHalfHeight + 4;
        drawShapeMark(renderer, {tip - side + 2, mid - side / 2, side, side}, ShapeMark::chevronRight, colour,
                      background);
        return;
    }
    drawLine(renderer, tip - arrowDepth, mid - arrowHalfHeight, tip, mid, colour);
    drawLine(renderer, tip - arrowDepth, mid + arrowHalfHeight, tip, mid, colour);
}

SDL_Rect GuiMenu::drawnArea() { return popupDrawnArea(scheme(), rect()); }
