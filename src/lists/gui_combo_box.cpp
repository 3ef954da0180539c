#include "lists/gui_combo_box.h"

#include "core/draw_text.h"
#include "core/field_frame.h"
#include "core/gui_scheme.h"
#include "core/kept_shapes.h"
#include "core/gui_event.h"
#include "core/gui_window.h"
#include "core/palette.h"
#include "lists/combo_arrow.h"

#include <algorithm>

namespace {

constexpr int arrowDarkening = 15;
constexpr int textInset = 3;
constexpr int minArrowArea = 5; // a narrower arrow area or a lower field shows no arrow
constexpr int arrowMargin = 4;  // the arrow shrinks to keep this much of its area free, both sides together

// Shades the strip behind the arrow from the field's own colour, leaving alpha alone.
SDL_Color darkened(SDL_Color c)
{
    // The subtraction runs in int, so max sees the negative value before the cast back: 200 gives
    // 185, and 10 gives -5 and then 0 instead of wrapping to 251.
    const auto down = [](Uint8 v) { return static_cast<Uint8>(std::max(v - arrowDarkening, 0)); };
    return {down(c.r), down(c.g), down(c.b), c.a};
}

} // namespace

GuiComboBox::GuiComboBox(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color background,
                         SDL_Color text, TTF_Font* font, int dropHeight)
    : GuiObject(parent, id, x, y, width, height, background),
      font(font),
      backgroundColour(background),
      textColour(text),
      dropHeight(dropHeight),
      items(font)
{
}

GuiComboBox::~GuiComboBox()
{
    if (!dropDownList)
        return;
    // Cut loose first: the list's destructor writes to owner->dropDownList, and the window may run
    // it when this combo box is already gone.
    dropDownList->owner = nullptr;
    if (window && window->isOpenPopup(dropDownList)) {
        // Closing whatever lies above makes the list the top popup, so closeTopPopup hits the list
        // and nothing else.
        window->closePopupsAbove(dropDownList);
        window->closeTopPopup();
    }
}

int GuiComboBox::addItem(int key, const std::string& text)
{
    const int index = items.add(key, text, font);
    // This holds whenever nothing is selected, not just for an empty box: after setSelection(-1,
    // false) on three items, adding a fourth selects row 0, not the new row.
    if (selected < 0)
        selected = 0;
    markDirty();
    return index;
}

void GuiComboBox::clear()
{
    items.clear(font);
    selected = -1;
    markDirty();
}

void GuiComboBox::setSelection(int index, bool notify)
{
    // itemAt gives null for an index out of range, so selected ends as a valid index or -1. The
    // event carries the item's key, not its index.
    const GuiListItem* item = itemAt(index);
    selected = item ? index : -1;
    markDirty();
    if (item && notify && window)
        window->postEvent(GUI_EVENT_COMBOBOX_CHANGED, id, static_cast<std::uint64_t>(item->key), this);
}

void GuiComboBox::selectByKey(int key, bool notify)
{
    // An unknown key leaves the selection as it is, whereas setSelection with a bad index clears
    // it.
    if (const int index = items.findKey(key); index >= 0)
        setSelection(index, notify);
}

int GuiComboBox::selectedKey() const
{
    // -1 stands for no selection, so an item whose key is -1 cannot be told apart from none.
    const GuiListItem* item = itemAt(selected);
    return item ? item->key : -1;
}

std::string GuiComboBox::selectedText() const { return items.textAt(selected); }

bool GuiComboBox::getValue(std::string& value)
{
    value = selectedText();
    return true;
}

// The empty text selects nothing silently: an index out of range posts nothing.
bool GuiComboBox::setValue(const std::string& value)
{
    int index = -1;
    // Text that matches no item is refused and the selection stays.
    if (!items.indexOfValue(value, index))
        return false;
    setSelection(index, true);
    return true;
}

// ---------------------------------------------------------------------------
// Opening and closing

void GuiComboBox::openDropDown()
{
    // Without a window there is nobody to hold the popup, and an empty list is not worth opening.
    if (dropDownList || !window || items.empty())
        return;
    // The list hangs directly below the field: a field at y 100 with height 24 puts its top at
    // 124.
    auto* list = new GuiComboBoxDropDown(parent, id, x, y + height, width, dropHeight, backgroundColour, font);
    list->owner = this;
    // setItems takes a copy and resets the list's selection to -1, so the current choice has to be
    // passed on after it.
    list->setItems(items);
    list->setSelection(selected);
    window->addChild(list);
    window->showPopup(list);
    list->focused = true;
    dropDownList = list;
    isOpen = true;
    markDirty();
}

void GuiComboBox::closeDropDown()
{
    // A list the window is already closing is no longer an open popup; then just the members below
    // are reset.
    if (dropDownList && window && window->isOpenPopup(dropDownList)) {
        window->closePopupsAbove(dropDownList);
        window->closeTopPopup();
    }
    dropDownList = nullptr;
    isOpen = false;
    markDirty();
}

void GuiComboBox::selectAndClose(int index)
{
    // The choice is stored before closing, and the list is not used afterwards because the window
    // may destroy it.
    setSelection(index, true);
    closeDropDown();
}

void GuiComboBox::focusLost(GuiObject*) { closeDropDown(); }

void GuiComboBox::tick(Uint32)
{
    // The list's destructor clears dropDownList but leaves isOpen; this brings the flag back in
    // step.
    if (isOpen && !dropDownList)
        isOpen = false;
}

// ---------------------------------------------------------------------------
// Input

void GuiComboBox::handleInput(GuiEvent&, const SDL_Event& s)
{
    if (s.type == SDL_KEYDOWN) {
        if (!focused || dropDownList)
            return;
        switch (s.key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_SPACE:
        case SDLK_DOWN:
            openDropDown();
            break;
        case SDLK_UP:
            if (selected > 0)
                setSelection(selected - 1, true);
            break;
        default:
            break;
        }
        return;
    }
    if (s.type != SDL_MOUSEBUTTONDOWN || s.button.button != SDL_BUTTON_LEFT)
        return;
    if (!contains(s.button.x, s.button.y)) {
        focused = false;
        return;
    }
    focused = true;
    if (isOpen)
        closeDropDown();
    else
        openDropDown();
}

// ---------------------------------------------------------------------------
// Drawing

void GuiComboBox::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    const GuiScheme& look = scheme();
    const SDL_Color background = look.shown(backgroundColour);
    const SDL_Color border = look.shown(borderColour, SchemeRole::border);
    fillRect(renderer, rect(), background);
    if (look.frames == FrameStyle::bevel)
        drawRect(renderer, rect(), border);
    drawSelectedText(renderer);
    const int arrowX = x + width - arrowWidth;
    const SDL_Color arrowFill = darkened(background);
    fillRect(renderer, {arrowX, y, arrowWidth, height}, arrowFill);
    drawLine(renderer, arrowX, y, arrowX, y + height - 1, border);
    drawArrow(renderer, arrowX, arrowFill);
    if (look.frames != FrameStyle::bevel)
        drawFieldFrame(renderer, look, rect(), border, border, backdrop());
}

// Cut on the right where it would reach the arrow, never scaled.
void GuiComboBox::drawSelectedText(SDL_Renderer* renderer)
{
    const GuiListItem* item = itemAt(selected);
    const SDL_Color ink = scheme().shown(textColour, SchemeRole::text);
    SDL_Texture* texture = font && item ? shownText.update(renderer, font, item->text, ink) : nullptr;
    const int shownWidth = std::min(shownText.width(), width - arrowWidth - 2 * textInset);
    if (!texture || shownWidth <= 0)
        return;
    const SDL_Rect source{0, 0, shownWidth, shownText.height()};
    const SDL_Rect target{x + textInset, y + (height - shownText.height()) / 2, shownWidth, shownText.height()};
    SDL_RenderCopy(renderer, texture, &source, &target);
}

// The classic triangle tinted in the text's colour, or a chevron.
void GuiComboBox::drawArrow(SDL_Renderer* renderer, int arrowX, SDL_Color background)
{
    if (arrowWidth < minArrowArea || height < minArrowArea)
        return;
    const GuiScheme& look = scheme();
    const SDL_Color ink = look.shown(textColour, SchemeRole::text);
    if (look.arrows == ArrowStyle::chevron) {
        const int side = std::min(arrowWidth, height) - arrowMargin;
        drawShapeMark(renderer, {arrowX + (arrowWidth - side) / 2, y + (height - side) / 2, side, side},
                      ShapeMark::chevronDown, ink, background);
        return;
    }
    const ComboArrow& arrow = comboArrow(renderer);
    if (!arrow.texture || arrow.width <= 0 || arrow.height <= 0)
        return;
    const double scale = std::min({static_cast<double>(height - arrowMargin) / arrow.height,
                                   static_cast<double>(arrowWidth - arrowMargin) / arrow.width, 1.0});
    const int w = static_cast<int>(arrow.width * scale + 0.5);
    const int h = static_cast<int>(arrow.height * scale + 0.5);
    const SDL_Rect target{arrowX + arrowWidth / 2 - w / 2, y + height / 2 - h / 2, w, h};
    SDL_SetTextureColorMod(arrow.texture.get(), ink.r, ink.g, ink.b);
    SDL_RenderCopy(renderer, arrow.texture.get(), nullptr, &target);
}
