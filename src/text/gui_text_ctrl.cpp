// GuiTextCtrl: construction, values, the focus look and caret blink, and the event
// dispatch with its change notification.
//
// [SECTION] Construction and values
// [SECTION] Focus look, caret blink, debug lines
// [SECTION] Event dispatch and change notification
#include "text/gui_text_ctrl.h"

#include "core/gui_event.h"
#include "core/gui_window.h"
#include "engine/fixed_output.h"
#include "engine/ticks.h"
#include "engine/vez_iravav.h"

#include <cstdio>

namespace {

// The two lines of debugInfo, shared by every control.
char debugCursorLine[160];
char debugScrollLine[160];

constexpr Uint32 focusSettle = 50; // the focus look follows the focus after this long
constexpr int barMinThumb = 20;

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
    verticalBar.minThumb = barMinThumb;
    horizontalBar.orientation = GUI_SCROLLBAR_HORIZONTAL;
    horizontalBar.minThumb = barMinThumb;
    if (face)
        for (int i = 0; i < face->num_charmaps; ++i)
            printFixedLine("Charmap %d: platform_id = %d, encoding_id = %d", i, face->charmaps[i]->platform_id,
                           face->charmaps[i]->encoding_id);
    lastInputTime = lastBlinkTime = SDL_GetTicks();
    caretVisible = true;
    layoutGlyphs(fontFace, text);
    markDirty();
    if (multiLine)
        updateScrollMetrics();
}

GuiTextCtrl::~GuiTextCtrl()
{
    if (composing())
        SDL_ClearComposition();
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
    layoutShown();
    markDirty();
    if (multiLine)
        updateScrollMetrics();
}

Uint32 GuiTextCtrl::now() const { return SDL_GetTicks(); }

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
    // Scrolling, a resize or the application's own edits move the caret as well.
    followCaretWithInputMethod();
    if (!caretShown())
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
    case SDL_TEXTEDITING:
        handleComposition(s.edit.text, s.edit.start, s.edit.length);
        break;
    case SDL_TEXTEDITING_EXT:
        handleComposition(s.editExt.text, s.editExt.start, s.editExt.length);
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
    followCaretWithInputMethod();
    // Once per event, after the edit; the callback may delete this control later.
    if (text != before && onChange)
        onChange();
}
