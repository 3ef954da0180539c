// GuiTextCtrl: the editing model: the text, the selection and word bounds.
#include "text/gui_text_ctrl.h"

#include "text/utf8_decode.h"
#include "text/word_chars.h"

#include <algorithm>
#include <cstring>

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
