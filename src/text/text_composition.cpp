// GuiTextCtrl: the input method's composition, shown at the caret until it is committed,
// and the caret's area handed on for the input method's candidate window.
#include "core/gui_window.h"
#include "core/utf8_decode.h"
#include "engine/vez_iravav.h"
#include "text/gui_text_ctrl.h"

#include <algorithm>

void GuiTextCtrl::handleComposition(const char* input, int start, int length)
{
    // Masked and read-only fields take no composition, as they take no typing.
    if (readOnly || password || !focused)
        return;
    const std::string next = input ? input : "";
    if (next.empty()) {
        endComposition(false); // the input method has dropped it itself
        return;
    }
    composition = next;
    const int characters = static_cast<int>(utf8CharCount(composition));
    compositionCursor = std::clamp(start, 0, characters);
    compositionSelected = std::clamp(length, 0, characters - compositionCursor);
    layoutShown();
    ensureCaretVisible();
    lastInputTime = now();
    caretVisible = true;
    markDirty();
}

void GuiTextCtrl::endComposition(bool tellInputMethod)
{
    if (!composing())
        return;
    composition.clear();
    compositionCursor = compositionSelected = 0;
    layoutGlyphs(fontFace, text);
    ensureCaretVisible();
    markDirty();
    if (tellInputMethod)
        SDL_ClearComposition();
}

std::string GuiTextCtrl::shownText() const
{
    if (!composing())
        return text;
    std::string shown = text;
    shown.insert(static_cast<std::size_t>(byteOffsetOf(caretIndex)), composition);
    return shown;
}

void GuiTextCtrl::layoutShown() { layoutGlyphs(fontFace, shownText()); }

int GuiTextCtrl::shownIndex(int index) const
{
    if (!composing() || index < caretIndex)
        return index;
    return index + static_cast<int>(utf8CharCount(composition));
}

int GuiTextCtrl::shownCaret() const { return composing() ? caretIndex + compositionCursor : caretIndex; }

bool GuiTextCtrl::caretShown() const { return focusShown && (composing() || !hasSelection()); }

SDL_Rect GuiTextCtrl::caretArea() const
{
    const FontMetrics fm = metrics();
    const SDL_Point caret = caretPoint();
    return {caret.x - scrollX, caret.y - fm.ascender - lineLift - scrollY, caretWidth, fm.lineHeight};
}

void GuiTextCtrl::followCaretWithInputMethod()
{
    if (!focused || !window || !window->engine || window->engine->activeEditor != static_cast<IEditable*>(this))
        return;
    VezIravav* engine = window->engine;
    const SDL_Rect area = caretArea();
    // Another field (of a dialog, say) may have placed it since.
    if (SDL_RectEquals(&area, &shownCaretArea) && SDL_RectEquals(&engine->textInputRect, &handedInputRect))
        return;
    engine->showTextInputAt(window->appWindow, area);
    shownCaretArea = area;
    handedInputRect = engine->textInputRect;
}
