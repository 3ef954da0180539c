#include "layout/gui_notebook.h"

#include "core/draw_text.h"
#include "core/focus_indicator.h"
#include "core/gui_event.h"
#include "core/gui_scheme.h"
#include "core/gui_window.h"
#include "core/key_event.h"
#include "core/palette.h"

#include <algorithm>

namespace {

constexpr int underlineThickness = 3; // the current tab's mark where tabs are underlined

} // namespace

GuiNotebook::GuiNotebook(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                         TTF_Font* font)
    : GuiObject(parent, id, x, y, width, height, colour), font(font), pageColour(colour)
{
}

GuiNotebook::~GuiNotebook() = default;

// ---------------------------------------------------------------------------
// Pages

GuiPanel* GuiNotebook::addPage(const std::string& title, const std::string& name)
{
    // The panel starts below the tabs and is at least 1 high: a notebook height of 200 leaves 174,
    // a height of 20 gives 1.
    auto panel =
        std::make_unique<GuiPanel>(this, -1, x, y + tabHeight, width, std::max(height - tabHeight, 1), pageColour);
    panel->window = window;
    // Taken before the panel is moved into the list. It stays valid when the list grows, since the
    // panel itself does not move in memory.
    GuiPanel* added = panel.get();
    pages.push_back(NotebookPage{title, name, std::move(panel), 0, 0, {}});
    if (currentPage < 0)
        currentPage = 0;
    // Gives the new tab its position and width, which were stored as 0 above.
    relayout();
    markDirty();
    return added;
}

void GuiNotebook::setCurrentPage(int index)
{
    if (index < 0 || index >= static_cast<int>(pages.size()) || index == currentPage)
        return;
    currentPage = index;
    // Keys go straight to the focused object, so a control on the page now hidden would otherwise
    // go on receiving them.
    if (window)
        window->setFocus(this);
    markDirty();
}

GuiPanel* GuiNotebook::currentPanel() const { return pagePanel(currentPage); }

GuiPanel* GuiNotebook::pagePanel(int index) const
{
    // Also covers a notebook without pages, whose current index of -1 gives null.
    if (index < 0 || index >= static_cast<int>(pages.size()))
        return nullptr;
    return pages[static_cast<std::size_t>(index)].panel.get();
}

int GuiNotebook::tabAt(int px, int py) const
{
    if (py < y || py >= y + tabHeight)
        return -1;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int left = x + pages[i].tabX;
        // The right edge is excluded, so neighbouring tabs do not overlap: with widths 60 and 80,
        // offset 59 is the first tab and 60 the second.
        if (px >= left && px < left + pages[i].tabWidth)
            return static_cast<int>(i);
    }
    return -1;
}

// Tabs are laid side by side by a running sum. A title 40 wide makes a tab of 60, and the next tab
// starts at 60.
void GuiNotebook::relayout()
{
    int tabX = 0;
    for (NotebookPage& page : pages) {
        page.tabX = tabX;
        page.tabWidth = textSize(font, page.title).x + tabPadding;
        tabX += page.tabWidth;
        // The panel's children and sizer follow it to the new place.
        page.panel->parent = this;
        // Must come before setBounds, which hands the panel's window on to its children.
        page.panel->window = window;
        page.panel->setBounds(x, y + tabHeight, width, std::max(height - tabHeight, 1));
    }
}

void GuiNotebook::setSize(SDL_Renderer*, int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
    relayout();
}

// ---------------------------------------------------------------------------
// Values and lookup

bool GuiNotebook::getValue(std::string& value)
{
    // Cleared first, so a notebook without pages reports an empty value and still returns true.
    value.clear();
    if (currentPage >= 0) {
        const NotebookPage& page = pages[static_cast<std::size_t>(currentPage)];
        value = page.name.empty() ? page.title : page.name;
    }
    return true;
}

bool GuiNotebook::setValue(const std::string& value)
{
    // Names are searched through all pages before any title, so a page named "Info" wins over an
    // earlier page merely titled "Info". Among duplicates the first one wins.
    auto found = std::find_if(pages.begin(), pages.end(), [&](const NotebookPage& p) { return p.name == value; });
    if (found == pages.end())
        found = std::find_if(pages.begin(), pages.end(), [&](const NotebookPage& p) { return p.title == value; });
    if (found == pages.end())
        return false;
    // Choosing the page that is already current changes nothing but still counts as success.
    setCurrentPage(static_cast<int>(found - pages.begin()));
    return true;
}

// The rectangle comes from the last relayout; when no name matches, r is left untouched.
bool GuiNotebook::itemRect(const std::string& item, SDL_Rect& r)
{
    for (const NotebookPage& page : pages)
        if (page.name == item) {
            r = tabRect(page);
            return true;
        }
    return false;
}

bool GuiNotebook::findItem(const std::string& item, GuiObject*& owner, SDL_Rect& r)
{
    if (GuiObject::findItem(item, owner, r))
        return true;
    // Hidden pages are searched too, so the rectangle found may belong to a control that is not on
    // screen.
    for (const NotebookPage& page : pages)
        if (page.panel->findItem(item, owner, r))
            return true;
    return false;
}

bool GuiNotebook::itemNameAt(int px, int py, std::string& name)
{
    if (const int tab = tabAt(px, py); tab >= 0)
        return nameIfItemAt(pages[static_cast<std::size_t>(tab)].name, px, py, name);
    GuiPanel* panel = currentPanel();
    return panel && panel->itemNameAt(px, py, name);
}

GuiObject* GuiNotebook::findByName(const std::string& wanted)
{
    if (GuiObject* self = GuiObject::findByName(wanted))
        return self;
    // Pages are searched in insertion order, whether shown or not, so scripts can reach controls
    // on a hidden page.
    for (const NotebookPage& page : pages)
        if (GuiObject* found = page.panel->findByName(wanted))
            return found;
    return nullptr;
}

GuiObject* GuiNotebook::activeObject()
{
    GuiPanel* panel = currentPanel();
    return panel ? panel->activeObject() : this;
}

GuiObject* GuiNotebook::hitTest(int px, int py)
{
    // The panel is asked first. A point it does not claim, such as one on the tabs, falls to the
    // notebook if it lies within its bounds.
    if (GuiPanel* panel = currentPanel())
        if (GuiObject* hit = panel->hitTest(px, py))
            return hit;
    return contains(px, py) ? this : nullptr;
}

// The notebook never offers itself; without a page the result is null.
GuiObject* GuiNotebook::findScrollable(int px, int py)
{
    GuiPanel* panel = currentPanel();
    return panel ? panel->findScrollable(px, py) : nullptr;
}

// ---------------------------------------------------------------------------
// Timing and input

void GuiNotebook::tick(Uint32 ticks)
{
    // Controls on hidden pages get no ticks until their page is current.
    if (GuiPanel* panel = currentPanel())
        panel->tick(ticks);
}

void GuiNotebook::handleInput(GuiEvent& event, const SDL_Event& s)
{
    GuiPanel* panel = currentPanel();
    if (!panel)
        return;
    switch (s.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (s.button.button != SDL_BUTTON_LEFT)
            return;
        if (const int tab = tabAt(s.button.x, s.button.y); tab >= 0)
            setCurrentPage(tab);
        else
            deliverToChild(event, panel);
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
        deliverToChild(event, panel);
        break;
    case SDL_KEYDOWN:
        if (keyboardMode())
            switchPageByKey(s.key, true);
        break;
    default:
        break;
    }
}

std::unique_ptr<GuiObject> GuiNotebook::detach(GuiObject* doomed)
{
    std::unique_ptr<GuiObject> released;
    // Goes on after a find, so that the remaining panels also drop the object from their tracking
    // and sizers.
    for (NotebookPage& page : pages)
        if (auto inner = page.panel->detach(doomed))
            released = std::move(inner);
    return released;
}

// The panel's hover tracking changes only through events, so the notebook sends it a motion that
// lies off its children.
void GuiNotebook::onMouseLeave()
{
    if (GuiPanel* panel = currentPanel())
        sendMotionAway(panel);
}

// ---------------------------------------------------------------------------
// Drawing

SDL_Rect GuiNotebook::pageArea() const { return {x, y + tabHeight, width, std::max(height - tabHeight, 0)}; }

void GuiNotebook::drawTab(SDL_Renderer* renderer, NotebookPage& page, bool current)
{
    const GuiScheme& look = scheme();
    const SDL_Rect tab = tabRect(page);
    const int right = tab.x + tab.w - 1;
    const int bottom = tab.y + tab.h - 1;
    fillRect(renderer, tab, look.colour(current ? SchemeRole::field : SchemeRole::inactiveTab));
    if (look.tabs == TabStyle::underlined) {
        if (current)
            fillRect(renderer, {tab.x, bottom - underlineThickness + 1, tab.w, underlineThickness},
                     look.colour(SchemeRole::accent));
    } else {
        const SDL_Color frame = look.colour(SchemeRole::frame);
        drawLine(renderer, tab.x, tab.y, tab.x, bottom, frame);
        drawLine(renderer, tab.x, tab.y, right, tab.y, frame);
        drawLine(renderer, right, tab.y, right, bottom, frame);
        // The current tab stays open towards its page.
        if (!current)
            drawLine(renderer, tab.x, bottom, right, bottom, frame);
    }
    page.titleTexture.update(renderer, font, page.title, look.colour(SchemeRole::text));
    page.titleTexture.draw(renderer, tab.x + (tab.w - page.titleTexture.width()) / 2,
                           tab.y + (tab.h - page.titleTexture.height()) / 2);
}

void GuiNotebook::draw(SDL_Renderer* renderer)
{
    const GuiScheme& look = scheme();
    const SDL_Rect area = pageArea();
    if (area.h > 0) {
        fillRect(renderer, area, look.colour(SchemeRole::field));
        drawRect(renderer, area, look.colour(SchemeRole::frame));
    }
    for (std::size_t i = 0; i < pages.size(); ++i)
        drawTab(renderer, pages[i], static_cast<int>(i) == currentPage);
    if (GuiPanel* panel = currentPanel())
        panel->draw(renderer);
    // Flat tabs leave the page its own border, over the page's fill.
    if (look.tabs == TabStyle::underlined && area.h > 0)
        drawRect(renderer, area, look.colour(SchemeRole::border));
}

void GuiNotebook::forEachShownChild(const std::function<void(GuiObject*)>& visit)
{
    if (GuiPanel* panel = currentPanel())
        visit(panel);
}

// ---------------------------------------------------------------------------
// Keyboard mode

namespace {

constexpr int tabFocusInset = 3; // the indicator's distance from the tab's outline

} // namespace

bool GuiNotebook::switchPageByKey(const SDL_KeyboardEvent& key, bool onTabs)
{
    const int count = static_cast<int>(pages.size());
    const SDL_Keycode sym = key.keysym.sym;
    if (count == 0)
        return false;
    if (withCtrlOnly(key) && !(key.keysym.mod & KMOD_SHIFT) && (sym == SDLK_PAGEUP || sym == SDLK_PAGEDOWN)) {
        setCurrentPage((currentPage + (sym == SDLK_PAGEDOWN ? 1 : count - 1)) % count);
        return true;
    }
    if (!onTabs || !withoutCommandKeys(key) || (sym != SDLK_LEFT && sym != SDLK_RIGHT))
        return false;
    // No wrapping here: at either end the key does nothing.
    setCurrentPage(currentPage + (sym == SDLK_RIGHT ? 1 : -1));
    return true;
}

bool GuiNotebook::takeKeyFromInside(const SDL_KeyboardEvent& key) { return switchPageByKey(key, false); }

void GuiNotebook::drawFocusIndicator(SDL_Renderer* renderer)
{
    if (currentPage < 0 || currentPage >= static_cast<int>(pages.size()))
        return;
    const SDL_Rect tab = tabRect(pages[static_cast<std::size_t>(currentPage)]);
    drawFocusRect(renderer, scheme(), focusRectInside(tab, tabFocusInset), tab);
}
