// GuiPropertyGrid: its rows, values by name, the in-place editor and toggling, and
// scrolling.
//
// [SECTION] Rows
// [SECTION] Values by name
// [SECTION] Editing and toggling
// [SECTION] Scrolling and layout
#include "lists/gui_property_grid.h"

#include "core/gui_event.h"
#include "core/gui_window.h"
#include "lists/gui_pg_text_editor.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

constexpr SDL_Color editorColour{240, 240, 240, 255};
constexpr int minRowHeight = 16;
constexpr int minLabelWidth = 40;
constexpr int barMinThumb = 16;
constexpr int rowPadding = 6; // a row's height beyond the font's
constexpr int trackInset = 1; // the bar's track lies this far inside its strip on either side

// The comparison is exact, so "True" and "TRUE" count as false.
bool isTrue(const std::string& text) { return text == "true" || text == "1" || text == "yes"; }

// A kind numbered above GUI_PROPERTY_CHOICE is edited as free text too, just as setItemValue
// stores it without a check.
bool isEditable(int kind)
{
    return kind == GUI_PROPERTY_TEXT || kind == GUI_PROPERTY_INT || kind == GUI_PROPERTY_NUMBER ||
           kind > GUI_PROPERTY_CHOICE;
}

} // namespace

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

// The window owns the editor and may delete it later than the grid, so its pointer back to the
// grid has to be cleared here.
GuiPropertyGrid::~GuiPropertyGrid() { detachEditor(); }

int GuiPropertyGrid::addRow(PropertyRow newRow)
{
    // push_back may move the rows in memory, so pointers obtained from row() do not survive an
    // addition.
    rows.push_back(std::move(newRow));
    relayout();
    return rowCount() - 1;
}

int GuiPropertyGrid::addCategory(const std::string& name)
{
    // Marked read-only, so toggleRow and beginEdit refuse a heading without a test of their own
    // for it.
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
    // Without choices the row keeps the index -1 and an empty value.
    PropertyRow choice{GUI_PROPERTY_CHOICE, name, {}, readOnly, choices, -1};
    if (!choices.empty()) {
        // Clamped just when there are choices, as the upper bound would otherwise be -1. Index 7
        // among three choices becomes 2.
        choice.choiceIndex = std::clamp(index, 0, static_cast<int>(choices.size()) - 1);
        choice.value = choices[static_cast<std::size_t>(choice.choiceIndex)];
    }
    return addRow(std::move(choice));
}

void GuiPropertyGrid::clear()
{
    // Comes before the rows go, so no editor is left open on a row that no longer exists; its text
    // is dropped.
    cancelEditor();
    rows.clear();
    textCache.clear();
    scrollY = 0;
    selected = -1;
    relayout();
}

PropertyRow* GuiPropertyGrid::row(int index)
{
    // Null for an index out of range, which lets callers pass on the -1 of findRow or rowAt
    // unchecked.
    return index >= 0 && index < rowCount() ? &rows[static_cast<std::size_t>(index)] : nullptr;
}

int GuiPropertyGrid::rowAt(int offsetY) const
{
    if (offsetY < 0)
        return -1;
    // Added in long long so that a large scroll offset cannot overflow. With scrollY 50 and rows
    // of 20, offset 15 gives 65 / 20 = row 3; below the last row the result is -1.
    const long long index = (static_cast<long long>(offsetY) + scrollY) / rowHeight;
    return index < rowCount() ? static_cast<int>(index) : -1;
}

long long GuiPropertyGrid::rowTop(int index) const { return y + static_cast<long long>(index) * rowHeight - scrollY; }

SDL_Rect GuiPropertyGrid::rowRect(int index) const
{
    // Far-off indices saturate instead of overflowing.
    return {x, static_cast<int>(std::clamp<long long>(rowTop(index), INT_MIN, INT_MAX)), width, rowHeight};
}

SDL_Rect GuiPropertyGrid::rowsArea() const
{
    return {x + frameWidth, y + frameWidth, width - barWidth - 2 * frameWidth, height - 2 * frameWidth};
}

bool GuiPropertyGrid::itemRect(const std::string& item, SDL_Rect& r)
{
    std::string_view rowName;
    if (!itemOfControl(name, item, rowName))
        return false;
    const int index = findRow(std::string(rowName));
    if (index < 0)
        return false;
    // Rows far off the view saturate; they show nothing of themselves anyway.
    const SDL_Rect cell{x + labelWidth, clampPosition(rowTop(index)), width - barWidth - labelWidth, rowHeight};
    const SDL_Rect area = rowsArea();
    return SDL_IntersectRect(&cell, &area, &r);
}

bool GuiPropertyGrid::itemNameAt(int px, int py, std::string& found)
{
    const int local = px - x;
    if (local < labelWidth || local >= width - barWidth)
        return false;
    const PropertyRow* r = row(rowAt(py - y));
    return r && r->kind != GUI_PROPERTY_CATEGORY && nameIfItemAt(name, r->name, px, py, found);
}

void GuiPropertyGrid::setRowHeight(int h)
{
    rowHeight = std::max(h, minRowHeight);
    contentHeight = clampExtent(static_cast<long long>(rowHeight) * rowCount());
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
    // Headings are skipped, so a category may share its name with a value. Of several rows with
    // one name, just the first can be reached.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind != GUI_PROPERTY_CATEGORY && rows[i].name == name)
            return static_cast<int>(i);
    return -1;
}

std::string GuiPropertyGrid::rawValue(const std::string& name) const
{
    const int index = findRow(name);
    // A missing name and an empty value both give the empty string; getItemValue tells them apart.
    return index < 0 ? std::string() : rows[static_cast<std::size_t>(index)].value;
}

bool GuiPropertyGrid::setRawValue(const std::string& name, const std::string& text)
{
    // Unlike setItemValue, this writes read-only rows as well, checks nothing against the kind and
    // posts no event.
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
        // Scripts see "1" or "0" whichever accepted spelling is stored: "yes" reads as "1".
        value = isTrue(found->value) ? "1" : "0";
    } else if (found->kind == GUI_PROPERTY_INT || found->kind == GUI_PROPERTY_NUMBER) {
        // The editor stores text as typed, so a decimal comma is accepted on reading: "2,5" is
        // parsed as 2.5. Text that is still no number is returned unchanged.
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
    // The new value is prepared in locals, so a refused one leaves both the row and an open editor
    // untouched.
    std::string stored = value;
    int choice = found->choiceIndex;
    double number = 0;
    bool state = false;
    switch (found->kind) {
    case GUI_PROPERTY_INT:
        // Whole numbers pass however they are written: "3.0" is accepted, "3.5" is refused.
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
        // The text has to match a choice exactly; of equal choices the first is taken.
        const auto it = std::find(found->choices.begin(), found->choices.end(), value);
        if (it == found->choices.end())
            return false;
        choice = static_cast<int>(it - found->choices.begin());
        break;
    }
    default:
        break;
    }
    // An editor open on this row would later commit its older text over the new value, so it is
    // dropped. An editor on another row stays.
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
    // The event carries the row index, not the name or the new value.
    if (window)
        window->postEvent(GUI_EVENT_PROPERTYGRID_CHANGED, id, static_cast<std::uint64_t>(rowIndex), this);
}

GuiPGTextEditor* GuiPropertyGrid::detachEditor()
{
    // The grid's side of the link is cleared first, then the editor's, so neither can call back
    // into the other.
    GuiPGTextEditor* old = std::exchange(editor, nullptr);
    editRow = -1;
    if (!old)
        return nullptr;
    // From here on the editor's focusLost and destructor find no grid, so a later focus change
    // cannot commit a second time.
    old->owner = nullptr;
    old->markDirty();
    // Deletion is deferred, which is why commitEditor can still read the text from the returned
    // pointer.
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
    const int left = x + labelWidth + editorInset - window->x;
    // A row beyond the content opens its editor out of view, not wrapped into it.
    const int top = clampPosition(rowTop(rowIndex) + editorInset - window->y);
    auto* opened = new GuiPGTextEditor(nullptr, editorId, left, top, editorWidth(), rowHeight - 2 * editorInset,
                                       editorColour, editorFace, 0, this);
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
    // Read before detachEditor, which resets editRow to -1.
    const int rowIndex = editRow;
    GuiPGTextEditor* old = detachEditor();
    PropertyRow* target = row(rowIndex);
    // Unchanged text posts no event, so opening and leaving an editor goes unnoticed by listeners.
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
        // The second modulo keeps the result non-negative for any stored index: among three
        // choices 2 wraps to 0, -1 goes to 0, and -5 gives -1, then 2.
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

int GuiPropertyGrid::editorWidth() const { return std::max(width - barWidth - labelWidth - 2 * editorInset, 0); }

void GuiPropertyGrid::scrollTo(long long offset)
{
    // maxScroll is never negative, so the range is valid and content shorter than the grid stays
    // at 0.
    scrollY = static_cast<int>(std::clamp<long long>(offset, 0, maxScroll()));
    markDirty();
}

void GuiPropertyGrid::ensureRowVisible(int rowIndex)
{
    if (!row(rowIndex))
        return;
    const long long top = static_cast<long long>(rowIndex) * rowHeight;
    long long offset = scrollY;
    if (top < offset)
        offset = top;
    else if (offset + height < top + rowHeight)
        offset = top + rowHeight - height;
    scrollTo(offset);
}

void GuiPropertyGrid::relayout()
{
    if (font)
        rowHeight = std::max(TTF_FontHeight(font) + rowPadding, rowHeight);
    contentHeight = clampExtent(static_cast<long long>(rowHeight) * rowCount());
    scrollTo(scrollY);
}

void GuiPropertyGrid::placeScrollBar()
{
    scrollBar.visible = height < contentHeight;
    scrollBar.setGeometry(x + width - barWidth + trackInset, y, barWidth - 2 * trackInset, height, contentHeight,
                          height, scrollY, -1);
}
