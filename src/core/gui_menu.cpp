// GuiMenu, GuiMenuBar and parseMnemonic.
#include "core/gui_menu.h"

#include "core/draw_text.h"
#include "core/gui_event.h"
#include "core/gui_window.h"
#include "core/palette.h"

#include <algorithm>
#include <cstdio>

namespace {

using palette::black;
using palette::white;

constexpr SDL_Color highlightFill{0, 0, 150, 255};
constexpr SDL_Color highlightEdge{160, 160, 200, 255};

int utf8Length(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

// Draws a label's display text, centred in a row of the given height, with its
// mnemonic underlined in black. The texture is kept between drawings.
void drawLabel(SDL_Renderer* r, TTF_Font* font, TextTexture& texture, const Mnemonic& label, SDL_Color colour, int x,
               int rowTop, int rowHeight)
{
    if (!texture.update(r, font, label.text, colour))
        return;
    const int y = rowTop + (rowHeight - texture.height()) / 2;
    texture.draw(r, x, y);
    if (label.offset < 0)
        return;
    const int before = textSize(font, label.text.substr(0, label.offset)).x;
    const int glyph = textSize(font, label.text.substr(label.offset, label.length)).x;
    const int underlineY = y + texture.height() - 2;
    drawLine(r, x + before, underlineY, x + before + glyph - 1, underlineY, black);
}

} // namespace

Mnemonic parseMnemonic(const std::string& label)
{
    Mnemonic result;
    std::size_t i = 0;
    while (i < label.size()) {
        const unsigned char c = static_cast<unsigned char>(label[i]);
        if (c == '&') {
            if (i + 1 < label.size() && label[i + 1] == '&') {
                result.text += '&';
                i += 2;
                continue;
            }
            ++i; // a single '&' marks the next character
            if (i >= label.size())
                break;
            const std::size_t n =
                std::min<std::size_t>(utf8Length(static_cast<unsigned char>(label[i])), label.size() - i);
            result.offset = static_cast<int>(result.text.size());
            result.length = static_cast<int>(n);
            result.text.append(label, i, n);
            i += n;
            continue;
        }
        const std::size_t n = std::min<std::size_t>(utf8Length(c), label.size() - i);
        result.text.append(label, i, n);
        i += n;
    }
    return result;
}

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
        return 25;
    const int h = TTF_FontLineSkip(font) + 5;
    return h > 0 ? h : 25;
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
    auto* submenu = new GuiMenu(w, -1, x + width - 2, y + itemHeight() * index, 240, 0, menuColour, "submenu", font);
    submenu->parentMenu = this;
    if (items[index]->onOpen)
        items[index]->onOpen(submenu);
    if (fromKeyboard && !submenu->items.empty())
        submenu->highlighted = 0;
    submenu->syncHeight();
    w->showPopup(submenu);
}

void GuiMenu::choose(const GuiMenuItem& item)
{
    GuiWindow* w = window;
    if (!w)
        return;
    w->postEvent(GUI_EVENT_MENU, item.id, 0, this);
    w->closeAllPopups(true);
}

void GuiMenu::onMouseLeave()
{
    highlighted = -1;
    markDirty();
}

void GuiMenu::handleEvent(GuiEvent& event)
{
    if (!event.sdlEvent)
        return;
    const SDL_Event& s = *event.sdlEvent;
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
        if (window)
            window->postEvent(GUI_EVENT_MENU, items[highlighted]->id, 0, this);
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
    const int h = itemHeight();
    const int count = static_cast<int>(items.size());
    labelTextures.resize(items.size());
    fillRect(renderer, rect(), menuColour);
    if (height > 0)
        drawLine(renderer, x, y + height - 1, x + width - 1, y + height - 1, black);
    if (highlighted >= 0 && highlighted < count) {
        const int top = y + h * highlighted;
        fillRect(renderer, SDL_Rect{x + 1, top, width - 2, h}, highlightFill);
        drawLine(renderer, x + 1, top, x + width - 2, top, highlightEdge);
        drawLine(renderer, x + 1, top + h - 1, x + width - 2, top + h - 1, highlightEdge);
    }
    for (int i = 0; i < count; ++i) {
        if (!items[i])
            continue;
        const int rowY = y + h * i;
        const Mnemonic label = parseMnemonic(items[i]->text);
        drawLabel(renderer, font, labelTextures[i], label, i == highlighted ? white : black, x + 8, rowY, h);
        if (items[i]->hasSubmenu) {
            const int mid = rowY + h / 2;
            drawLine(renderer, x + width - 15, mid - 4, x + width - 10, mid, black);
            drawLine(renderer, x + width - 15, mid + 4, x + width - 10, mid, black);
        }
    }
}

// ---------------------------------------------------------------------------
// GuiMenuBar

GuiMenuBar::GuiMenuBar(GuiObject* parent, int id, SDL_Color colour, std::string caption, TTF_Font* font)
    : GuiObject(parent, id, 0, 0, 100, 25, colour), caption(std::move(caption)), font(font)
{
}

GuiMenuBar::~GuiMenuBar() = default;

void GuiMenuBar::addMenu(const std::string& title, GuiMenu* menu)
{
    entries.push_back({title, std::unique_ptr<GuiMenu>(menu), 0, 0});
    relayout();
}

std::unique_ptr<GuiObject> GuiMenuBar::detach(GuiObject* doomed)
{
    if (openIndex >= 0 && window && isPartOf(doomed))
        window->closeAllPopups(true);
    for (GuiMenuBarEntry& entry : entries) {
        if (!entry.menu)
            continue;
        if (entry.menu.get() == doomed)
            return std::move(entry.menu);
        if (auto inner = entry.menu->detach(doomed))
            return inner;
    }
    return nullptr;
}

void GuiMenuBar::relayout()
{
    if (parent)
        width = parent->width;
    int offset = 0;
    for (GuiMenuBarEntry& entry : entries) {
        entry.width = 24 + (font ? textSize(font, parseMnemonic(entry.title).text).x : 0);
        entry.xOffset = offset;
        offset += entry.width;
    }
    markDirty();
}

void GuiMenuBar::windowResized(SDL_Renderer*, int, int, int, int) { relayout(); }

bool GuiMenuBar::openMenu(int index)
{
    auto* w = dynamic_cast<GuiWindow*>(parent);
    if (index < 0 || index >= static_cast<int>(entries.size()) || !w || !entries[index].menu)
        return false;
    GuiMenu* menu = entries[index].menu.get();
    SDL_StopTextInput();
    menu->persistent = true;
    // A persistent menu opens fresh: a highlight left from its last opening would keep
    // hovering that entry from opening its submenu again.
    menu->highlighted = -1;
    menu->parent = w;
    menu->x = x + entries[index].xOffset;
    menu->y = y + height;
    w->closeAllPopups(false);
    openIndex = index;
    markDirty();
    w->showPopup(menu);
    menu->syncHeight();
    return true;
}

void GuiMenuBar::openMenuByTitle(const std::string& title)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].title == title) {
            openMenu(static_cast<int>(i));
            return;
        }
    }
}

void GuiMenuBar::openNextMenu()
{
    const int count = static_cast<int>(entries.size());
    if (count == 0)
        return;
    openMenu(openIndex < 0 ? 0 : (openIndex + 1) % count);
}

void GuiMenuBar::openPreviousMenu()
{
    const int count = static_cast<int>(entries.size());
    if (count == 0)
        return;
    openMenu(openIndex < 0 ? count - 1 : (openIndex - 1 + count) % count);
}

int GuiMenuBar::titleAt(int px, int py) const
{
    if (py < y || py >= y + height)
        return -1;
    const int local = px - x;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (local >= entries[i].xOffset && local < entries[i].xOffset + entries[i].width)
            return static_cast<int>(i);
    return -1;
}

bool GuiMenuBar::itemRect(const std::string& item, SDL_Rect& r)
{
    for (const GuiMenuBarEntry& entry : entries) {
        if (entry.menu && entry.menu->name == item) {
            r = {x + entry.xOffset, y, entry.width, height};
            return true;
        }
    }
    return false;
}

bool GuiMenuBar::itemNameAt(int px, int py, std::string& name)
{
    const int title = titleAt(px, py);
    const GuiMenu* menu = title >= 0 ? entries[static_cast<std::size_t>(title)].menu.get() : nullptr;
    return menu && nameIfItemAt(menu->name, px, py, name);
}

void GuiMenuBar::handleEvent(GuiEvent& event)
{
    if (!event.sdlEvent)
        return;
    const SDL_Event& s = *event.sdlEvent;
    switch (s.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (dynamic_cast<GuiWindow*>(parent))
            if (const int title = titleAt(s.button.x, s.button.y); title >= 0)
                openMenu(title);
        return;
    case SDL_MOUSEMOTION:
        if (openIndex >= 0)
            if (const int title = titleAt(s.motion.x, s.motion.y); title >= 0 && title != openIndex)
                openMenu(title);
        return;
    case SDL_MOUSEBUTTONUP:
        puts("MENU UP");
        return;
    default:
        return;
    }
}

void GuiMenuBar::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    fillRect(renderer, rect(), white);
    drawLine(renderer, x, y + height - 1, x + width - 1, y + height - 1, black);
    titleTextures.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const GuiMenuBarEntry& entry = entries[i];
        const bool open = static_cast<int>(i) == openIndex;
        if (open) {
            const SDL_Rect title{x + entry.xOffset, y, entry.width, height};
            fillRect(renderer, title, highlightFill);
            drawRect(renderer, title, highlightEdge);
        }
        const Mnemonic label = parseMnemonic(entry.title);
        drawLabel(renderer, font, titleTextures[i], label, open ? white : black, x + entry.xOffset + 12, y, height);
    }
}
