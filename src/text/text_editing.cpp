// GuiTextCtrl: the editing model: the text, the selection, word bounds, and the edits
// with their undo history.
#include "text/gui_text_ctrl.h"

#include "core/utf8_decode.h"
#include "text/word_chars.h"

#include <algorithm>
#include <cstring>

void GuiTextCtrl::setText(const std::string& value)
{
    endComposition(true);
    undoHistory.clear();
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
    endComposition(true);
    undoHistory.clear();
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
    // -1 means no end is set. Two equal ends are the anchor left by a plain press and do not count
    // as a selection.
    return selectionStart >= 0 && selectionEnd >= 0 && selectionStart != selectionEnd;
}

std::string GuiTextCtrl::selectedText()
{
    // Copy and cut both go through here, so in a password field Ctrl+X gets an empty string and
    // deletes nothing.
    if (password)
        return {};
    normalizeSelection();
    if (!hasSelection())
        return {};
    std::string selected = text.substr(static_cast<std::size_t>(selectionByteStart),
                                       static_cast<std::size_t>(selectionByteEnd - selectionByteStart));
    // Ends the copy at the first NUL byte, where the C string handed to the clipboard would end
    // anyway.
    selected.resize(std::strlen(selected.c_str()));
    return selected;
}

bool GuiTextCtrl::deleteSelection()
{
    if (!hasSelection())
        return false;
    eraseSelection(TextEditKind::selectionDeleted);
    // The application's own edit: the user's steps no longer lead to this text.
    undoHistory.clear();
    return true;
}

void GuiTextCtrl::normalizeSelection()
{
    if (selectionStart < 0 && selectionEnd < 0)
        return;
    // A single missing end counts as 0, the start of the text.
    if (selectionStart < 0)
        selectionStart = 0;
    if (selectionEnd < 0)
        selectionEnd = 0;
    if (selectionEnd < selectionStart) {
        std::swap(selectionStart, selectionEnd);
        std::swap(selectionByteStart, selectionByteEnd);
    }
    // Character indexes are the authority and byte offsets are derived from them again, so offsets
    // stored before an edit are not trusted. In "éa" the character range 1 to 2 is bytes 2 to 3.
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
    endComposition(true);
    shownCaretArea = handedInputRect = SDL_Rect{0, 0, 0, 0};
    selectionStart = selectionEnd = selectionByteStart = selectionByteEnd = -1;
    markDirty();
}

std::pair<int, int> GuiTextCtrl::wordBoundsAt(int index) const
{
    if (glyphs.empty() || index < 0)
        return {0, 0};
    const int count = static_cast<int>(glyphs.size());
    const auto isWord = [this](int i) { return !isWordDelimiter(glyphs[static_cast<std::size_t>(i)].codePoint); };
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

void GuiTextCtrl::replaceText(int from, int to, const std::string& inserted, TextEditKind kind)
{
    // The composition stood at the old caret; what the input method still holds it drops.
    endComposition(true);
    const TextCursor before = cursorState();
    const bool replacesSelection = hasSelection();
    const auto start = static_cast<std::size_t>(byteOffsetOf(from));
    std::string removed = text.substr(start, static_cast<std::size_t>(byteOffsetOf(to)) - start);
    const std::size_t tail = text.size() - start - removed.size();
    text.erase(start, removed.size());
    caretIndex = std::min(from, charCount());
    const auto at = static_cast<std::size_t>(byteOffsetOf(caretIndex));
    text.insert(at, inserted);
    // Malformed bytes may merge with their new neighbours; the caret stays inside the text.
    caretIndex = std::min(caretIndex + static_cast<int>(utf8CharCount(inserted)), charCount());
    if (replacesSelection)
        clearSelection();
    if (readOnly || password)
        return;
    // Where the erase joined malformed bytes, the insertion lands past some of the tail:
    // the step then spans those bytes too.
    const std::size_t shifted = at - start;
    removed += text.substr(start, shifted);
    std::string placed = text.substr(start, text.size() - start - (tail - shifted));
    undoHistory.record(kind, {start, std::move(removed), std::move(placed), before, {caretIndex, -1, -1}});
}

void GuiTextCtrl::replaceSelection(const std::string& inserted, TextEditKind kind)
{
    if (!hasSelection())
        replaceText(caretIndex, caretIndex, inserted, kind);
    else
        replaceText(std::min(selectionStart, selectionEnd), std::max(selectionStart, selectionEnd), inserted, kind);
}

void GuiTextCtrl::eraseSelection(TextEditKind kind)
{
    replaceSelection({}, kind);
    layoutGlyphs(fontFace, text);
}

TextCursor GuiTextCtrl::cursorState() const { return {caretIndex, selectionStart, selectionEnd}; }

void GuiTextCtrl::restoreCursor(const TextCursor& cursor)
{
    caretIndex = std::clamp(cursor.caret, 0, charCount());
    selectionStart = cursor.selectionStart;
    selectionEnd = cursor.selectionEnd;
    selectionByteStart = selectionStart < 0 ? -1 : byteOffsetOf(selectionStart);
    selectionByteEnd = selectionEnd < 0 ? -1 : byteOffsetOf(selectionEnd);
    markDirty();
}

void GuiTextCtrl::replayHistory(bool redo)
{
    if (readOnly)
        return;
    TextCursor cursor;
    if (!(redo ? undoHistory.redo(text, cursor) : undoHistory.undo(text, cursor)))
        return;
    restoreCursor(cursor);
    layoutGlyphs(fontFace, text);
    ensureCaretVisible();
    lastInputTime = now();
    caretVisible = true;
}
