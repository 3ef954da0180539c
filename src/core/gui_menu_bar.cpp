// GuiMenuBar.
#include "core/gui_menu_bar.h"

#include "core/draw_text.h"
#include "core/gui_event.h"
#include "core/gui_scheme.h"
#include "core/gui_window.h"
#include "core/kept_shapes.h"
#include "core/palette.h"
#include "engine/fixed_output.h"

namespace {

// The bounds until relayout gives the bar its parent's width.
constexpr int initialWidth = 100;
constexpr int barHeight = 25;
constexpr int titleInset = 12; // a title's text from either edge of its cell

} // namespace

GuiMenuBar::GuiMenuBar(GuiObject* parent, int id, SDL_Color colour, std::string caption, TTF_Font* font)
    : GuiObject(parent, id, 0, 0, initialWidth, barHeight, colour), caption(std::move(caption)), font(font)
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
        entry.width = 2 * titleInset + (font ? textSize(font, parseMnemonic(entry.title).text).x : 0);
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

void GuiMenuBar::handleInput(GuiEvent&, const SDL_Event& s)
{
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
        printFixedLine("MENU UP");
        return;
    default:
        return;
    }
}

void GuiMenuBar::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    const GuiScheme& look = scheme();
    const SDL_Color fill = look.colour(SchemeRole::menuBar);
    fillRect(renderer, rect(), fill);
    drawLine(renderer, x, y + height - 1, x + width - 1, y + height - 1, look.colour(SchemeRole::outline));
    titleTextures.resize(entries.size());
    const bool underlined = window && window->mnemonicsShown();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const GuiMenuBarEntry& entry = entries[i];
        const bool open = static_cast<int>(i) == openIndex;
        if (open)
            drawOpenTitle(renderer, {x + entry.xOffset, y, entry.width, height}, fill);
        const Mnemonic label = parseMnemonic(entry.title);
        const SDL_Color mark = look.colour(open ? SchemeRole::highlightMark : SchemeRole::text);
        drawMnemonicLabel(renderer, font, titleTextures[i], label,
                          look.colour(open ? SchemeRole::selectionText : SchemeRole::text),
                          underlined ? mark : transparent, x + entry.xOffset + titleInset, y, height);
    }
}

void GuiMenuBar::drawOpenTitle(SDL_Renderer* renderer, const SDL_Rect& title, SDL_Color fill)
{
    const GuiScheme& look = scheme();
    const SDL_Color lit = look.colour(SchemeRole::menuHighlight);
    if (look.frames == FrameStyle::rounded) {
        drawRoundedBox(renderer, {title.x, title.y + 2, title.w, title.h - 4}, look.cornerRadius, lit, transparent,
                       fill);
        return;
    }
    fillRect(renderer, title, lit);
    drawRect(renderer, title, look.colour(SchemeRole::menuHighlightEdge));
}
