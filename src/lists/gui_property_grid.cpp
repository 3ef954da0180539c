// GuiPropertyGrid.
//
// [SECTION] Clipped text
// [SECTION] Rows
// [SECTION] Values by name
// [SECTION] Editing and toggling
// [SECTION] Scrolling and layout
// [SECTION] Input
// [SECTION] Drawing
#include "lists/gui_property_grid.h"

#include "core/clip_scope.h"
#include "core/gui_event.h"
#include "core/gui_window.h"
#include "core/palette.h"
#include "lists/gui_pg_text_editor.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

constexpr SDL_Color frameColour = palette::fieldBorder;
constexpr SDL_Color categoryFill{210, 210, 210, 255};
constexpr SDL_Color selectedFill{190, 220, 255, 255};
constexpr SDL_Color rowLine{200, 200, 200, 255};
constexpr SDL_Color cellText{20, 20, 20, 255};
constexpr SDL_Color stripFill{230, 230, 230, 255};
constexpr SDL_Color stripFrame{140, 140, 140, 255};
constexpr SDL_Color editorColour{240, 240, 240, 255};
constexpr std::uint32_t barTrack = packedColour(palette::barTrack);
constexpr std::uint32_t barThumb = 0xFFB4B4B4;
constexpr int minRowHeight = 16;
constexpr int minLabelWidth = 40;
constexpr int barMinThumb = 16;
const std::string ellipsis = "...";

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool isTrue(const std::string& text) { return text == "true" || text == "1" || text == "yes"; }

bool isEditable(int kind)
{
    return kind == GUI_PROPERTY_TEXT || kind == GUI_PROPERTY_INT || kind == GUI_PROPERTY_NUMBER ||
           kind > GUI_PROPERTY_CHOICE;
}

} // namespace

// ---------------------------------------------------------------------------
// [SECTION] Clipped text

std::string clipText(const std::string& text, int maxWidth, const TextMeasure& measure)
{
    if (text.empty() || maxWidth <= 0)
        return {};
    int width = 0;
    if (measure(text, width) && width <= maxWidth)
        return text;
    int ellipsisWidth = 0;
    if (!measure(ellipsis, ellipsisWidth))
        ellipsisWidth = 0;
    if (ellipsisWidth >= maxWidth)
        return {};
    // Byte offsets of the prefixes of 0, 1, 2, ... whole characters.
    std::vector<std::size_t> ends{0};
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!isContinuationByte(text[i]))
            ends.push_back(i);
    ends.push_back(text.size());
    int low = 0, high = static_cast<int>(ends.size()) - 1, best = 0;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const std::string candidate = text.substr(0, ends[static_cast<std::size_t>(middle)]) + ellipsis;
        if (measure(candidate, width) && width <= maxWidth) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return text.substr(0, ends[static_cast<std::size_t>(best)]) + ellipsis;
}

void drawClippedText(SDL_Renderer* renderer, ClippedTextCell& cell, TTF_Font* font, const std::string& text,
                     SDL_Color colour, int x, int y, int maxWidth)
{
    if (!font || text.empty() || maxWidth <= 0)
        return;
    if (cell.font != font || cell.maxWidth != maxWidth || cell.source != text) {
        cell.shown = clipText(text, maxWidth, [font](const std::string& candidate, int& width) {
            return TTF_SizeUTF8(font, candidate.c_str(), &width, nullptr) == 0;
        });
        cell.source = text;
        cell.font = font;
        cell.maxWidth = maxWidth;
    }
    if (cell.texture.update(renderer, font, cell.shown, colour))
        cell.texture.draw(renderer, x, y);
}

// ---------------------------------------------------------------------------
// [SECTION] Rows

GuiPropertyGrid::GuiPropertyGrid(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color background,
                                 TTF_Font* font, FT_Face editorFace)
    : GuiObject(parent, id, x, y, width, height, background),
      font(font),
      editorFace(editorFace),
      backgroundColour(background)
{
    scrollBar.orientation = GUI_SCROLLBAR_VERTICAL;
    scrollBar.minThumb = barMinThumb;
}

GuiPropertyGrid::~GuiPropertyGrid() { detachEditor(); }

int GuiPropertyGrid::addRow(PropertyRow newRow)
{
    rows.push_back(std::move(newRow));
    relayout();
    return rowCount() - 1;
}

int GuiPropertyGrid::addCategory(const std::string& name)
{
    return addRow({GUI_PROPERTY_CATEGORY, name, {}, true, {}, -1});
}

int GuiPropertyGrid::addText(const std::string& name, const std::string& value, bool readOnly)
{
    return addRow({GUI_PROPERTY_TEXT, name, value, readOnly, {}, -1});
}

int GuiPropertyGrid::addInt(const std::string& name, int value, bool readOnly)
{
    return addRow({GUI_PROPERTY_INT, name, std::to_string(value), readOnly, {}, -1});
}

int GuiPropertyGrid::addNumber(const std::string& name, double value, bool readOnly)
{
    return addRow({GUI_PROPERTY_NUMBER, name, formatFixed(value, 6), readOnly, {}, -1});
}

int GuiPropertyGrid::addBool(const std::string& name, bool value, bool readOnly)
{
    return addRow({GUI_PROPERTY_BOOL, name, value ? "true" : "false", readOnly, {}, -1});
}

int GuiPropertyGrid::addChoice(const std::string& name, const std::vector<std::string>& choices, int index,
                               bool readOnly)
{
    PropertyRow choice{GUI_PROPERTY_CHOICE, name, {}, readOnly, choices, -1};
    if (!choices.empty()) {
        choice.choiceIndex = std::clamp(index, 0, static_cast<int>(choices.size()) - 1);
        choice.value = choices[static_cast<std::size_t>(choice.choiceIndex)];
    }
    return addRow(std::move(choice));
}

void GuiPropertyGrid::clear()
{
    cancelEditor();
    rows.clear();
    textCache.clear();
    scrollY = 0;
    selected = -1;
    relayout();
}

PropertyRow* GuiPropertyGrid::row(int index)
{
    return index >= 0 && index < rowCount() ? &rows[static_cast<std::size_t>(index)] : nullptr;
}

int GuiPropertyGrid::rowAt(int offsetY) const
{
    if (offsetY < 0)
        return -1;
    const long long index = (static_cast<long long>(offsetY) + scrollY) / rowHeight;
    return index < rowCount() ? static_cast<int>(index) : -1;
}

SDL_Rect GuiPropertyGrid::rowRect(int index) const
{
    // Far-off indices saturate instead of overflowing.
    const long long top = y + static_cast<long long>(index) * rowHeight - scrollY;
    return {x, static_cast<int>(std::clamp<long long>(top, INT_MIN, INT_MAX)), width, rowHeight};
}

void GuiPropertyGrid::setRowHeight(int h)
{
    rowHeight = std::max(h, minRowHeight);
    contentHeight = rowHeight * rowCount();
    scrollTo(scrollY);
}

void GuiPropertyGrid::setLabelWidth(int w)
{
    labelWidth = std::max(w, minLabelWidth);
    markDirty();
}

// ---------------------------------------------------------------------------
// [SECTION] Values by name

int GuiPropertyGrid::findRow(const std::string& name) const
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind != GUI_PROPERTY_CATEGORY && rows[i].name == name)
            return static_cast<int>(i);
    return -1;
}

std::string GuiPropertyGrid::rawValue(const std::string& name) const
{
    const int index = findRow(name);
    return index < 0 ? std::string() : rows[static_cast<std::size_t>(index)].value;
}

bool GuiPropertyGrid::setRawValue(const std::string& name, const std::string& text)
{
    PropertyRow* found = row(findRow(name));
    if (!found)
        return false;
    found->value = text;
    markDirty();
    return true;
}

bool GuiPropertyGrid::getItemValue(const std::string& name, std::string& value)
{
    const PropertyRow* found = row(findRow(name));
    if (!found)
        return false;
    value = found->value;
    if (found->kind == GUI_PROPERTY_BOOL) {
        value = isTrue(found->value) ? "1" : "0";
    } else if (found->kind == GUI_PROPERTY_INT || found->kind == GUI_PROPERTY_NUMBER) {
        std::string dotted = found->value;
        std::replace(dotted.begin(), dotted.end(), ',', '.');
        double number = 0;
        if (parseDouble(dotted, number))
            value = formatDouble(number);
    }
    return true;
}

bool GuiPropertyGrid::setItemValue(const std::string& name, const std::string& value)
{
    const int index = findRow(name);
    PropertyRow* found = row(index);
    if (!found || found->readOnly)
        return false;
    std::string stored = value;
    int choice = found->choiceIndex;
    double number = 0;
    bool state = false;
    switch (found->kind) {
    case GUI_PROPERTY_INT:
        if (!parseDouble(value, number) || std::trunc(number) != number)
            return false;
        stored = formatDouble(number);
        break;
    case GUI_PROPERTY_NUMBER:
        if (!parseDouble(value, number))
            return false;
        stored = formatDouble(number);
        break;
    case GUI_PROPERTY_BOOL:
        if (!parseBool(value, state))
            return false;
        stored = state ? "true" : "false";
        break;
    case GUI_PROPERTY_CHOICE: {
        const auto it = std::find(found->choices.begin(), found->choices.end(), value);
        if (it == found->choices.end())
            return false;
        choice = static_cast<int>(it - found->choices.begin());
        break;
    }
    default:
        break;
    }
    if (editor && editRow == index)
        cancelEditor();
    found->value = std::move(stored);
    found->choiceIndex = choice;
    postChanged(index);
    return true;
}

// ---------------------------------------------------------------------------
// [SECTION] Editing and toggling

void GuiPropertyGrid::postChanged(int rowIndex)
{
    markDirty();
    if (window)
        window->postEvent(GUI_EVENT_PROPERTYGRID_CHANGED, id, static_cast<std::uint64_t>(rowIndex), this);
}

GuiPGTextEditor* GuiPropertyGrid::detachEditor()
{
    GuiPGTextEditor* old = std::exchange(editor, nullptr);
    editRow = -1;
    if (!old)
        return nullptr;
    old->owner = nullptr;
    old->markDirty();
    old->deleteLater();
    return old;
}

void GuiPropertyGrid::beginEdit(int rowIndex, const GuiEvent* press)
{
    const PropertyRow* target = row(rowIndex);
    if (!window || !editorFace || !target || target->readOnly || !isEditable(target->kind))
        return;
    detachEditor();
    // Ids stay within int, wrapping for grids with very large ids.
    const int editorId = static_cast<int>(static_cast<std::int64_t>(id) * 1000 + 900 + rowIndex);
    const int left = x + labelWidth + 2 - window->x;
    const int top = y + rowIndex * rowHeight - scrollY + 2 - window->y;
    const int editorWidth = std::max(width - barWidth - labelWidth - 4, 0);
    auto* opened = new GuiPGTextEditor(nullptr, editorId, left, top, editorWidth, rowHeight - 4, editorColour,
                                       editorFace, 0, this);
    opened->setText(target->value);
    window->addChild(opened);
    editor = opened;
    editRow = rowIndex;
    window->setFocus(opened);
    if (!press || !press->sdlEvent)
        return;
    window->pressedChild = opened;
    GuiEvent forEditor = *press;
    forEditor.target = opened;
    forEditor.targetId = opened->id;
    forEditor.localX = press->sdlEvent->button.x - opened->x;
    forEditor.localY = press->sdlEvent->button.y - opened->y;
    opened->handleEvent(forEditor);
}

void GuiPropertyGrid::commitEditor()
{
    const int rowIndex = editRow;
    GuiPGTextEditor* old = detachEditor();
    PropertyRow* target = row(rowIndex);
    if (!old || !target || target->readOnly || old->text == target->value)
        return;
    target->value = old->text;
    postChanged(rowIndex);
}

void GuiPropertyGrid::cancelEditor() { detachEditor(); }

void GuiPropertyGrid::toggleRow(int rowIndex)
{
    PropertyRow* target = row(rowIndex);
    if (!target || target->readOnly)
        return;
    if (target->kind == GUI_PROPERTY_BOOL) {
        target->value = isTrue(target->value) ? "false" : "true";
    } else if (target->kind == GUI_PROPERTY_CHOICE && !target->choices.empty()) {
        const int count = static_cast<int>(target->choices.size());
        target->choiceIndex = ((target->choiceIndex + 1) % count + count) % count;
        target->value = target->choices[static_cast<std::size_t>(target->choiceIndex)];
    } else {
        return;
    }
    postChanged(rowIndex);
}

// ---------------------------------------------------------------------------
// [SECTION] Scrolling and layout

int GuiPropertyGrid::maxScroll() const { return std::max(contentHeight - height, 0); }

void GuiPropertyGrid::scrollTo(long long offset)
{
    scrollY = static_cast<int>(std::clamp<long long>(offset, 0, maxScroll()));
    markDirty();
}

void GuiPropertyGrid::ensureRowVisible(int rowIndex)
{
    if (!row(rowIndex))
        return;
    const int top = rowIndex * rowHeight;
    int offset = scrollY;
    if (top < offset)
        offset = top;
    else if (offset + height < top + rowHeight)
        offset = top + rowHeight - height;
    scrollTo(offset);
}

void GuiPropertyGrid::relayout()
{
    if (font)
        rowHeight = std::max(TTF_FontHeight(font) + 6, rowHeight);
    contentHeight = rowHeight * rowCount();
    scrollTo(scrollY);
}

void GuiPropertyGrid::placeScrollBar()
{
    scrollBar.visible = height < contentHeight;
    scrollBar.setGeometry(x + width - barWidth + 1, y, barWidth - 2, height, contentHeight, height, scrollY, -1);
}

// ---------------------------------------------------------------------------
// [SECTION] Input

void GuiPropertyGrid::select(int rowIndex)
{
    selected = rowIndex;
    ensureRowVisible(rowIndex);
}

void GuiPropertyGrid::handleKey(SDL_Keycode key)
{
    const int last = rowCount() - 1;
    const int current = std::min(selected, last);
    const int page = std::max(height / rowHeight, 1);
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: {
        const PropertyRow* target = row(selected);
        if (!target || target->kind == GUI_PROPERTY_CATEGORY || target->readOnly)
            return;
        if (target->kind == GUI_PROPERTY_BOOL || target->kind == GUI_PROPERTY_CHOICE)
            toggleRow(selected);
        else
            beginEdit(selected, nullptr);
        return;
    }
    case SDLK_UP:
        if (current == 0)
            return;
        select(current < 0 ? 0 : current - 1);
        return;
    case SDLK_DOWN:
        select(current < 0 ? 0 : std::min(current + 1, last));
        return;
    case SDLK_PAGEUP:
        if (current >= 0 && current - page < 0)
            return;
        select(current < 0 ? 0 : current - page);
        return;
    case SDLK_PAGEDOWN:
        select(current < 0 ? 0 : std::min(current + page, last));
        return;
    case SDLK_HOME:
        select(0);
        return;
    case SDLK_END:
        select(last);
        return;
    default:
        return;
    }
}

void GuiPropertyGrid::pressRow(const GuiEvent& event, const SDL_MouseButtonEvent& button)
{
    const int rowIndex = rowAt(event.localY);
    PropertyRow* target = row(rowIndex);
    const bool onValue = event.localX >= labelWidth;
    if (button.button == SDL_BUTTON_RIGHT) {
        if (!target)
            return;
        selected = rowIndex;
        markDirty();
        if (onValue)
            toggleRow(rowIndex);
        return;
    }
    if (button.button != SDL_BUTTON_LEFT)
        return;
    if (!target) {
        cancelEditor();
        selected = -1;
        markDirty();
        return;
    }
    selected = rowIndex;
    markDirty();
    if (target->kind == GUI_PROPERTY_CATEGORY || !onValue) {
        cancelEditor();
        return;
    }
    if (target->readOnly)
        return;
    if (target->kind == GUI_PROPERTY_BOOL || target->kind == GUI_PROPERTY_CHOICE)
        cancelEditor();
    else
        beginEdit(rowIndex, &event);
}

void GuiPropertyGrid::pressScrollBar(int px, int py)
{
    placeScrollBar();
    if (!scrollBar.visible)
        return;
    if (scrollBar.thumbContains(px, py))
        scrollBar.beginDrag(py);
    else
        scrollTo(scrollBar.pageClick(py, scrollY, height));
}

void GuiPropertyGrid::handlePress(const GuiEvent& event, const SDL_MouseButtonEvent& button)
{
    if (event.localX < width - barWidth)
        pressRow(event, button);
    else
        pressScrollBar(button.x, button.y);
}

void GuiPropertyGrid::handleWheel(const SDL_MouseWheelEvent& wheel)
{
    if (wheel.y == 0)
        return;
    scrollTo(scrollY - static_cast<long long>(wheel.y) * rowHeight);
    const bool wasEditing = editor != nullptr;
    commitEditor();
    if (wasEditing && window)
        window->setFocus(this);
}

void GuiPropertyGrid::handleInput(GuiEvent& event, const SDL_Event& s)
{
    if (event.kind != GUI_EVENT_INPUT)
        return;
    switch (s.type) {
    case SDL_KEYDOWN:
        if (!editor && !rows.empty())
            handleKey(s.key.keysym.sym);
        break;
    case SDL_MOUSEBUTTONDOWN:
        handlePress(event, s.button);
        break;
    case SDL_MOUSEMOTION:
        if (!scrollBar.dragging)
            break;
        placeScrollBar();
        if (scrollBar.visible)
            scrollTo(scrollBar.dragTo(s.motion.y, contentHeight, height, -1));
        else
            scrollBar.dragging = false;
        break;
    case SDL_MOUSEBUTTONUP:
        // Any button: a drag begun with another button must not outlive its release.
        scrollBar.dragging = false;
        break;
    case SDL_MOUSEWHEEL:
        handleWheel(s.wheel);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// [SECTION] Drawing

void GuiPropertyGrid::drawRows(SDL_Renderer* renderer)
{
    const ClipScope clip(renderer, {x + 1, y + 1, width - barWidth - 2, height - 2});
    if (clip.empty || rows.empty())
        return;
    const int first = std::max(scrollY / rowHeight, 0);
    const int last = std::min((scrollY + height) / rowHeight, rowCount() - 1);
    const int fontHeight = font ? TTF_FontHeight(font) : 0;
    const int rowWidth = width - barWidth;
    const int valueWidth = std::max(width - barWidth - labelWidth - 4, 0) - 5;
    textCache.beginPass();
    for (int i = first; i <= last; ++i) {
        const PropertyRow& r = rows[static_cast<std::size_t>(i)];
        const int top = y + i * rowHeight - scrollY;
        const SDL_Color fill = r.kind == GUI_PROPERTY_CATEGORY ? categoryFill
                               : i == selected                 ? selectedFill
                                                               : palette::white;
        fillRect(renderer, {x, top, rowWidth, rowHeight}, fill);
        drawLine(renderer, x, top + rowHeight - 1, x + rowWidth - 1, top + rowHeight - 1, rowLine);
        const auto index = static_cast<std::size_t>(i);
        drawClippedText(renderer, textCache.cell(index, 0), font, r.name, cellText, x + 6,
                        top + (rowHeight - fontHeight) / 2, labelWidth - 16);
        drawClippedText(renderer, textCache.cell(index, 1), font, r.value, cellText, x + labelWidth + 7, top + 4,
                        valueWidth);
    }
    textCache.endPass();
}

void GuiPropertyGrid::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    // Nothing of the grid reaches beyond its bounds, whatever the column width.
    const ClipScope bounds(renderer, rect());
    if (bounds.empty)
        return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    fillRect(renderer, rect(), backgroundColour);
    drawRect(renderer, rect(), frameColour);
    drawRows(renderer);
    drawLine(renderer, x + labelWidth, y, x + labelWidth, y + height, palette::frame);
    placeScrollBar();
    if (!scrollBar.visible)
        return;
    const SDL_Rect strip{x + width - barWidth, y, barWidth, height};
    fillRect(renderer, strip, stripFill);
    scrollBar.render(renderer, barTrack, barThumb);
    drawRect(renderer, strip, stripFrame);
}
