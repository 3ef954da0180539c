// GuiTextCtrl: keyboard input: typed text, keys without Ctrl (editing and caret
// movement) and keys with Ctrl (clipboard, undo and scrolling).
//
// [SECTION] Text input and keys without Ctrl
// [SECTION] Keys with Ctrl and the clipboard
#include "text/gui_text_ctrl.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Up and Down scroll a line once the caret's line comes this close to the field's edge.
constexpr int keyScrollMargin = 19;

} // namespace

// ---------------------------------------------------------------------------
// [SECTION] Text input and keys without Ctrl

void GuiTextCtrl::handleTextInput(const char* input)
{
    // The commit of a composition: its text comes here, as typed text does.
    endComposition(false);
    if (readOnly || !focused || (SDL_GetModState() & KMOD_CTRL))
        return;
    replaceSelection(input, TextEditKind::typing);
    layoutGlyphs(fontFace, text);
    ensureCaretVisible();
    clearSelection();
}

void GuiTextCtrl::handleKey(const SDL_Keysym& key)
{
    // Where the system hands on the keys an input method uses while composing, they are
    // its own (Backspace, the arrows, Return), not edits of the text.
    if (!focused || composing())
        return;
    markDirty();
    if (key.mod & KMOD_CTRL) {
        handleCtrlKey(key.sym, key.mod & KMOD_SHIFT);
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
        if (readOnly)
            break;
        if (hasSelection()) {
            eraseSelection(TextEditKind::selectionDeleted);
            break;
        }
        if (caretIndex > 0) {
            replaceText(caretIndex - 1, caretIndex, {}, TextEditKind::backspace);
            layoutGlyphs(fontFace, text);
            ensureCaretVisible();
            clearSelection();
        }
        break;
    case SDLK_TAB:
        if (readOnly)
            break;
        replaceSelection("\t", TextEditKind::typing);
        layoutGlyphs(fontFace, text);
        clearSelection();
        ensureCaretVisible();
        break;
    case SDLK_RETURN:
        if (!multiLine || readOnly)
            break;
        replaceSelection("\n", TextEditKind::lineBreak);
        layoutGlyphs(fontFace, text);
        ensureCaretVisible();
        break;
    case SDLK_DELETE:
        if (readOnly)
            break;
        if (hasSelection()) {
            eraseSelection(TextEditKind::selectionDeleted);
        } else if (caretIndex < count) {
            replaceText(caretIndex, caretIndex + 1, {}, TextEditKind::forwardDelete);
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
        const int top = caretPoint().y - metrics().ascender - lineLift;
        if (down && top + lineHeight - scrollY >= y + height - keyScrollMargin)
            scrollY = floorToLines(std::max(0, std::min(scrollY + lineHeight, lowestScrollByKeys())));
        else if (!down && y + keyScrollMargin >= top - scrollY)
            scrollY = std::max(0, scrollY - lineHeight);
        ensureCaretVisible();
        return;
    }
    const bool down = key == SDLK_PAGEDOWN;
    const int lines = height <= pageOverlap || lineHeight < 1 ? 1 : std::max(1, (height - pageOverlap) / lineHeight);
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

void GuiTextCtrl::handleCtrlKey(SDL_Keycode key, bool shift)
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
            eraseSelection(TextEditKind::cut);
        }
        return;
    }
    case SDLK_v: {
        if (readOnly)
            return;
        char* clipboard = SDL_GetClipboardText();
        if (clipboard && *clipboard) {
            std::string pasted = clipboard;
            if (!multiLine) {
                std::replace(pasted.begin(), pasted.end(), '\n', ' ');
                std::replace(pasted.begin(), pasted.end(), '\r', ' ');
            }
            replaceSelection(pasted, TextEditKind::paste);
            layoutGlyphs(fontFace, text);
            clearSelection();
        }
        SDL_free(clipboard);
        return;
    }
    // Undo and redo are this toolkit's own addition to the field's keys.
    case SDLK_z:
        replayHistory(shift);
        return;
    case SDLK_y:
        replayHistory(true);
        return;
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
