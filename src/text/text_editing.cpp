// GuiTextCtrl: construction, the editing model and input.
//
// [SECTION] Construction and values
// [SECTION] Text and selection
// [SECTION] Focus look, caret blink, debug lines
// [SECTION] Event dispatch and change notification
// [SECTION] Mouse
// [SECTION] Text input and keys without Ctrl
// [SECTION] Keys with Ctrl and the clipboard
#include "text/gui_text_ctrl.h"

#include "core/gui_event.h"
#include "core/gui_window.h"
#include "engine/ticks.h"
#include "engine/vez_iravav.h"
#include "text/utf8_decode.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The two lines of debugInfo, shared by every control.
char debugCursorLine[160];
char debugScrollLine[160];

constexpr Uint32 focusSettle = 50; // the focus look follows the focus after this long
constexpr Uint32 doubleClickTime = 399;
constexpr int doubleClickDistance = 3;

bool isDelimiter(unsigned codePoint)
{
    return codePoint < 32 || (codePoint < 64 && std::strchr(" !\"'(),-.:;?", static_cast<int>(codePoint)) != nullptr);
}

} // namespace

// ---------------------------------------------------------------------------
// [SECTION] Construction and values

GuiTextCtrl::GuiTextCtrl(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, FT_Face face,
                         unsigned flags)
    : GuiObject(parent, id, x, y, width, height, colour), fontFace(face)
{
    password = flags & GUI_TEXT_PASSWORD;
    multiLine = (flags & GUI_TEXT_MULTILINE) && !password;
    readOnly = flags & GUI_TEXT_READONLY;
    wordWrap = (flags & GUI_TEXT_WORDWRAP) && multiLine;
    verticalBar.orientation = GUI_SCROLLBAR_VERTICAL;
    verticalBar.minThumb = 20;
    horizontalBar.orientation = GUI_SCROLLBAR_HORIZONTAL;
    horizontalBar.minThumb = 20;
    if (face)
        for (int i = 0; i < face->num_charmaps; ++i)
            printf("Charmap %d: platform_id = %d, encoding_id = %d\n", i, face->charmaps[i]->platform_id,
                   face->charmaps[i]->encoding_id);
    lastInputTime = lastBlinkTime = SDL_GetTicks();
    caretVisible = true;
    layoutGlyphs(fontFace, text);
    markDirty();
    if (multiLine)
        updateScrollMetrics();
}

bool GuiTextCtrl::getValue(std::string& value)
{
    value = text;
    return true;
}

bool GuiTextCtrl::getItemValue(const std::string& item, std::string& value)
{
    // Lines by number from 1, or "last": scripts cannot write a line feed into a value.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    std::size_t index = lines.size();
    if (item != "last") {
        if (item.empty() || item.size() > 9 || item.find_first_not_of("0123456789") != std::string::npos)
            return false;
        index = std::stoul(item);
        if (index < 1 || index > lines.size())
            return false;
    }
    value = lines[index - 1];
    return true;
}

bool GuiTextCtrl::setValue(const std::string& value)
{
    setText(value);
    return true;
}

void GuiTextCtrl::relayout()
{
    layoutGlyphs(fontFace, text);
    markDirty();
    if (multiLine)
        updateScrollMetrics();
}

Uint32 GuiTextCtrl::now() const { return SDL_GetTicks(); }

// ---------------------------------------------------------------------------
// [SECTION] Text and selection

void GuiTextCtrl::setText(const std::string& value)
{
    const bool changed = value != text;
    text = value;
    selectionStart = selectionEnd = selectionByteStart = selectionByteEnd = -1;
    caretIndex = std::clamp(caretIndex, 0, charCount());
    markDirty();
    layoutGlyphs(fontFace, text);
    markDirty();
    if (changed && onChange)
        onChange();
}

void GuiTextCtrl::appendText(const std::string& value)
{
    if (value.empty())
        return;
    const std::size_t oldSize = text.size();
    text += value;
    layoutAppended(fontFace, oldSize);
    // One glyph per character, and the end marker after a final line break.
    const bool endMarker = !password && text.back() == '\n';
    caretIndex = static_cast<int>(glyphs.size()) - (endMarker ? 1 : 0);
    clearSelection();
    ensureCaretVisible();
    if (onChange)
        onChange();
}

bool GuiTextCtrl::hasSelection() const
{
    return selectionStart >= 0 && selectionEnd >= 0 && selectionStart != selectionEnd;
}

std::string GuiTextCtrl::selectedText()
{
    if (password)
        return {};
    normalizeSelection();
    if (!hasSelection())
        return {};
    std::string selected = text.substr(static_cast<std::size_t>(selectionByteStart),
                                       static_cast<std::size_t>(selectionByteEnd - selectionByteStart));
    selected.resize(std::strlen(selected.c_str()));
    return selected;
}

bool GuiTextCtrl::deleteSelection()
{
    if (!hasSelection())
        return false;
    // Ordered ends with fresh byte offsets, whichever way the selection was made.
    normalizeSelection();
    text.erase(static_cast<std::size_t>(selectionByteStart),
               static_cast<std::size_t>(selectionByteEnd - selectionByteStart));
    caretIndex = std::min(selectionStart, charCount());
    layoutGlyphs(fontFace, text);
    clearSelection();
    return true;
}

void GuiTextCtrl::normalizeSelection()
{
    if (selectionStart < 0 && selectionEnd < 0)
        return;
    if (selectionStart < 0)
        selectionStart = 0;
    if (selectionEnd < 0)
        selectionEnd = 0;
    if (selectionEnd < selectionStart) {
        std::swap(selectionStart, selectionEnd);
        std::swap(selectionByteStart, selectionByteEnd);
    }
    selectionByteStart = byteOffsetOf(selectionStart);
    selectionByteEnd = byteOffsetOf(selectionEnd);
    markDirty();
}

void GuiTextCtrl::clearSelection()
{
    selectionStart = selectionEnd = selectionByteStart = selectionByteEnd = -1;
    markDirty();
}

void GuiTextCtrl::focusLost(GuiObject*)
{
    selectionStart = selectionEnd = selectionByteStart = selectionByteEnd = -1;
    markDirty();
}

std::pair<int, int> GuiTextCtrl::wordBoundsAt(int index) const
{
    if (glyphs.empty() || index < 0)
        return {0, 0};
    const int count = static_cast<int>(glyphs.size());
    const auto isWord = [this](int i) { return !isDelimiter(glyphs[static_cast<std::size_t>(i)].codePoint); };
    const int b = std::min(index, count - 1);
    int i = b;
    while (i >= 0 && !isWord(i))
        --i;
    if (i < 0)
        return {b, b};
    int start = i;
    while (start > 0 && isWord(start - 1))
        --start;
    int end = i + 1;
    while (end < count && isWord(end))
        ++end;
    return {start, end};
}

void GuiTextCtrl::insertAtCaret(const std::string& inserted)
{
    text.insert(static_cast<std::size_t>(byteOffsetOf(caretIndex)), inserted);
    // Malformed bytes may merge with their new neighbours; the caret stays inside the text.
    caretIndex = std::min(caretIndex + static_cast<int>(utf8CharCount(inserted)), charCount());
}

void GuiTextCtrl::eraseChars(int from, int to)
{
    const int start = byteOffsetOf(from);
    text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(byteOffsetOf(to) - start));
}

// ---------------------------------------------------------------------------
// [SECTION] Focus look, caret blink, debug lines

void GuiTextCtrl::tick(Uint32 ticks)
{
    if (!window || !window->engine)
        return;
    const VezIravav* engine = window->engine;
    const Uint32 stamp = ticks ? ticks : 1;
    const bool wanted = engine->activeEditor == static_cast<IEditable*>(this) && engine->hasFocus;
    if (wanted == focusShown) {
        focusPendingSince = 0;
    } else {
        if (focusPendingSince == 0)
            focusPendingSince = stamp;
        if (ticks - focusPendingSince >= focusSettle) {
            focusShown = wanted;
            focusPendingSince = 0;
            if (wanted) {
                caretVisible = true;
                lastBlinkTime = stamp;
                lastInputTime = stamp - blinkPause; // blinking starts at once
            }
            markDirty();
        } else {
            tickAgainAt(focusPendingSince + focusSettle);
        }
    }
    if (!focusShown || hasSelection())
        return;
    const bool recentInput = ticks - lastInputTime < blinkPause;
    if (!recentInput) {
        if (ticks - lastBlinkTime >= blinkInterval)
            markDirty();
    } else if (!caretVisible) {
        markDirty();
    }
    // The next blink edge; after input, not before the pause is over.
    const Uint32 edge = lastBlinkTime + blinkInterval;
    tickAgainAt(recentInput ? laterOf(edge, lastInputTime + blinkPause) : edge);
}

GuiTextCtrl::DebugLines GuiTextCtrl::debugInfo() const
{
    snprintf(debugCursorLine, sizeof debugCursorLine, "CursorIndex %ld   SelIndex %d:%d   SelByte %d:%d",
             static_cast<long>(caretIndex), selectionStart, selectionEnd, selectionByteStart, selectionByteEnd);
    if (caretIndex >= 0 && static_cast<std::size_t>(caretIndex) < glyphs.size())
        snprintf(debugScrollLine, sizeof debugScrollLine, "Scroll %d:%d   CP %lu", scrollX, scrollY,
                 static_cast<unsigned long>(glyphs[static_cast<std::size_t>(caretIndex)].codePoint));
    else
        snprintf(debugScrollLine, sizeof debugScrollLine, "Scroll %d:%d   CP invalid", scrollX, scrollY);
    return {debugCursorLine, debugScrollLine};
}

// ---------------------------------------------------------------------------
// [SECTION] Event dispatch and change notification

void GuiTextCtrl::handleInput(GuiEvent&, const SDL_Event& s)
{
    const std::string before = text;
    switch (s.type) {
    case SDL_MOUSEBUTTONDOWN:
        handleMouseDown(s.button);
        break;
    case SDL_MOUSEMOTION:
        handleMouseMotion(s.motion);
        break;
    case SDL_MOUSEBUTTONUP:
        handleMouseUp(s.button);
        break;
    case SDL_MOUSEWHEEL:
        handleWheel(s.wheel);
        break;
    case SDL_TEXTINPUT:
        handleTextInput(s.text.text);
        break;
    case SDL_KEYDOWN:
        handleKey(s.key.keysym);
        break;
    default:
        break;
    }
    // Once per event, after the edit; the callback may delete this control later.
    if (text != before && onChange)
        onChange();
}

// ---------------------------------------------------------------------------
// [SECTION] Mouse

bool GuiTextCtrl::pressScrollBar(GuiScrollBar& bar, int px, int py, int& offset, int page)
{
    const int coord = bar.horizontal() ? px : py;
    if (bar.thumbContains(px, py)) {
        barPressed = true;
        bar.beginDrag(coord);
        return true;
    }
    if (!bar.trackContains(px, py))
        return false;
    barPressed = true;
    offset = bar.pageClick(coord, offset, page);
    markDirty();
    updateScrollMetrics();
    return true;
}

void GuiTextCtrl::handleMouseDown(const SDL_MouseButtonEvent& button)
{
    if (button.button != SDL_BUTTON_LEFT)
        return;
    if (window && window->engine)
        window->engine->activeEditor = this;
    focused = true;
    const int px = button.x;
    const int py = button.y;
    const int lineHeight = metrics().lineHeight;
    if (verticalBar.visible && pressScrollBar(verticalBar, px, py, scrollY, std::max(1, viewHeight() - lineHeight)))
        return;
    if (horizontalBar.visible && pressScrollBar(horizontalBar, px, py, scrollX, std::max(1, viewWidth() - 40)))
        return;
    barPressed = false;

    // The press's own time where the event has one: the gap the user made, not the
    // gap at which the presses were handled.
    const Uint32 pressTime = button.timestamp ? button.timestamp : now();
    const bool doubleClick = pressTime - static_cast<Uint32>(lastClickTime) <= doubleClickTime &&
                             std::abs(px - lastClickX) <= doubleClickDistance &&
                             std::abs(py - lastClickY) <= doubleClickDistance;
    lastClickTime = static_cast<int>(pressTime);
    lastClickX = px;
    lastClickY = py;
    if (doubleClick) {
        const auto [start, end] = wordBoundsAt(indexAt(px, py));
        selectionStart = start;
        selectionEnd = end;
        selectionByteStart = byteOffsetOf(start);
        selectionByteEnd = byteOffsetOf(end);
        caretIndex = end;
        wordSelected = true;
        normalizeSelection();
    } else {
        const int index = indexAt(px, py);
        selectionStart = selectionEnd = caretIndex = index;
        selectionByteStart = selectionByteEnd = byteOffsetOf(index);
        wordSelected = false;
    }
    lastInputTime = now();
    caretVisible = true;
    markDirty();
}

void GuiTextCtrl::handleMouseMotion(const SDL_MouseMotionEvent& motion)
{
    if (verticalBar.dragging) {
        scrollY = floorToLines(verticalBar.dragTo(motion.y, contentHeight(), viewHeight(), maxScrollY()));
        markDirty();
        updateScrollMetrics();
        return;
    }
    if (horizontalBar.dragging) {
        const int content = contentWidth();
        scrollX = horizontalBar.dragTo(motion.x, content, viewWidth(), maxScrollX(content));
        markDirty();
        updateScrollMetrics();
        return;
    }
    // Only a drag that began with a press on the text selects: after a press on a bar,
    // or with no press at all, an end without its anchor would become a selection from
    // the start that nobody sees, and copy and cut would take it.
    if (!focused || barPressed || selectionStart < 0 || !(motion.state & SDL_BUTTON_LMASK))
        return;
    dragAutoScroll(motion.x, motion.y);
    selectionEnd = indexAt(motion.x, motion.y);
    selectionByteEnd = byteOffsetOf(selectionEnd);
    lastInputTime = now();
    caretVisible = true;
    markDirty();
}

void GuiTextCtrl::handleMouseUp(const SDL_MouseButtonEvent& button)
{
    if (button.button == SDL_BUTTON_LEFT) {
        verticalBar.dragging = false;
        horizontalBar.dragging = false;
        if (barPressed) {
            barPressed = false;
            return;
        }
    }
    if (wordSelected) {
        wordSelected = false;
        return;
    }
    selectionEnd = indexAt(button.x, button.y);
    selectionByteEnd = byteOffsetOf(selectionEnd);
    normalizeSelection();
    caretIndex = selectionEnd; // after any drag the caret stands at the right end
    markDirty();
}

void GuiTextCtrl::handleWheel(const SDL_MouseWheelEvent& wheel)
{
    if (!multiLine)
        return;
    const int lineHeight = metrics().lineHeight;
    scrollY -= wheel.y * (lineHeight < 1 ? 16 : lineHeight);
    if (wheel.x != 0)
        scrollX -= 40 * wheel.x;
    else if (SDL_GetModState() & KMOD_SHIFT)
        scrollX -= 40 * wheel.y;
    markDirty();
    updateScrollMetrics();
}

// ---------------------------------------------------------------------------
// [SECTION] Text input and keys without Ctrl

void GuiTextCtrl::handleTextInput(const char* input)
{
    if (readOnly || !focused || (SDL_GetModState() & KMOD_CTRL))
        return;
    deleteSelection();
    insertAtCaret(input);
    layoutGlyphs(fontFace, text);
    ensureCaretVisible();
    clearSelection();
}

void GuiTextCtrl::handleKey(const SDL_Keysym& key)
{
    if (!focused)
        return;
    markDirty();
    if (key.mod & KMOD_CTRL) {
        handleCtrlKey(key.sym);
        return;
    }
    handlePlainKey(key.sym, key.mod & KMOD_SHIFT);
    lastInputTime = now();
    caretVisible = true;
}

// With Shift the selection grows from the old caret; without it, it ends.
void GuiTextCtrl::moveCaret(int target, bool extend)
{
    if (extend) {
        if (!hasSelection()) {
            selectionStart = caretIndex;
            selectionByteStart = byteOffsetOf(caretIndex);
        }
        caretIndex = target;
        selectionEnd = target;
        selectionByteEnd = byteOffsetOf(target);
    } else {
        caretIndex = target;
        clearSelection();
    }
    ensureCaretVisible();
}

void GuiTextCtrl::handlePlainKey(SDL_Keycode key, bool shift)
{
    const int count = charCount();
    switch (key) {
    case SDLK_BACKSPACE:
        if (readOnly || deleteSelection())
            break;
        if (caretIndex > 0) {
            eraseChars(caretIndex - 1, caretIndex);
            --caretIndex;
            layoutGlyphs(fontFace, text);
            ensureCaretVisible();
            clearSelection();
        }
        break;
    case SDLK_TAB:
        if (readOnly)
            break;
        deleteSelection();
        insertAtCaret("\t");
        layoutGlyphs(fontFace, text);
        clearSelection();
        ensureCaretVisible();
        break;
    case SDLK_RETURN:
        if (!multiLine || readOnly)
            break;
        deleteSelection();
        insertAtCaret("\n");
        layoutGlyphs(fontFace, text);
        ensureCaretVisible();
        break;
    case SDLK_DELETE:
        if (readOnly)
            break;
        if (!deleteSelection() && caretIndex < count) {
            eraseChars(caretIndex, caretIndex + 1);
            layoutGlyphs(fontFace, text);
            clearSelection();
        }
        ensureCaretVisible();
        break;
    case SDLK_HOME: {
        const int baseline = caretPoint().y;
        int target = 0;
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            if (std::abs(glyphs[i].baseline - baseline) <= 1) {
                target = static_cast<int>(i);
                break;
            }
        moveCaret(target, shift);
        break;
    }
    case SDLK_END: {
        const int baseline = caretPoint().y;
        int target = count;
        for (std::size_t i = glyphs.size(); i-- > 0;)
            if (std::abs(glyphs[i].baseline - baseline) <= 1) {
                const bool stayBefore = glyphs[i].codePoint == 10 || (wordWrap && i + 1 != glyphs.size());
                target = std::min(static_cast<int>(i) + (stayBefore ? 0 : 1), count);
                break;
            }
        moveCaret(target, shift);
        break;
    }
    case SDLK_LEFT:
        if (caretIndex > 0)
            moveCaret(caretIndex - 1, shift);
        else
            ensureCaretVisible();
        break;
    case SDLK_RIGHT:
        if (caretIndex < count)
            moveCaret(caretIndex + 1, shift);
        else
            ensureCaretVisible();
        break;
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN:
        handleVerticalKey(key, shift);
        break;
    default:
        break;
    }
}

void GuiTextCtrl::handleVerticalKey(SDL_Keycode key, bool shift)
{
    const int lineHeight = metrics().lineHeight;
    const SDL_Point caret = caretPoint();
    if (key == SDLK_UP || key == SDLK_DOWN) {
        const bool down = key == SDLK_DOWN;
        const int target = nearestOnLine(caret.y + (down ? lineHeight : -lineHeight), caret.x);
        if (target >= 0)
            moveCaret(target, shift);
        lastInputTime = now();
        caretVisible = true;
        const int top = caretPoint().y - metrics().ascender - 3;
        if (down && top + lineHeight - scrollY >= y + height - 19)
            scrollY = floorToLines(std::max(0, std::min(scrollY + lineHeight, lowestScrollByKeys())));
        else if (!down && y + 19 >= top - scrollY)
            scrollY = std::max(0, scrollY - lineHeight);
        ensureCaretVisible();
        return;
    }
    const bool down = key == SDLK_PAGEDOWN;
    const int lines = height <= 40 || lineHeight < 1 ? 1 : std::max(1, (height - 40) / lineHeight);
    const int distance = lines * lineHeight;
    int target = nearestOnLine(caret.y + (down ? distance : -distance), caret.x);
    if (target < 0)
        target = down ? charCount() : 0;
    moveCaret(target, shift);
    const int moved = scrollY + (down ? distance : -distance);
    scrollY = floorToLines(std::max(0, std::min(moved, lowestScrollByKeys())));
    ensureCaretVisible();
}

// ---------------------------------------------------------------------------
// [SECTION] Keys with Ctrl and the clipboard

void GuiTextCtrl::handleCtrlKey(SDL_Keycode key)
{
    const int lineHeight = metrics().lineHeight;
    switch (key) {
    case SDLK_a:
        if (!text.empty()) {
            selectionStart = 0;
            selectionByteStart = 0;
            selectionEnd = caretIndex = charCount();
            selectionByteEnd = static_cast<int>(text.size());
        }
        return;
    case SDLK_c: {
        const std::string selected = selectedText();
        if (!selected.empty())
            SDL_SetClipboardText(selected.c_str());
        return;
    }
    case SDLK_x: {
        if (readOnly)
            return;
        const std::string selected = selectedText();
        if (!selected.empty()) {
            SDL_SetClipboardText(selected.c_str());
            deleteSelection();
        }
        return;
    }
    case SDLK_v: {
        if (readOnly)
            return;
        char* clipboard = SDL_GetClipboardText();
        if (clipboard && *clipboard) {
            deleteSelection();
            std::string pasted = clipboard;
            if (!multiLine) {
                std::replace(pasted.begin(), pasted.end(), '\n', ' ');
                std::replace(pasted.begin(), pasted.end(), '\r', ' ');
            }
            insertAtCaret(pasted);
            layoutGlyphs(fontFace, text);
            clearSelection();
        }
        SDL_free(clipboard);
        return;
    }
    case SDLK_HOME:
        ensureCaretVisible();
        break;
    case SDLK_END:
        scrollX = scrollY = 0;
        break;
    case SDLK_RIGHT:
        scrollX += 1;
        break;
    case SDLK_LEFT:
        scrollX = std::max(0, scrollX - 1);
        break;
    case SDLK_DOWN:
        scrollY = floorToLines(std::max(0, std::min(scrollY + lineHeight, lowestScrollByKeys())));
        break;
    case SDLK_UP:
        scrollY = floorToLines(std::max(0, scrollY - lineHeight));
        break;
    default:
        return;
    }
    markDirty();
    if (multiLine)
        updateScrollMetrics();
}
