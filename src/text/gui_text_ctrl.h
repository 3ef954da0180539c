#pragma once
// GuiTextCtrl: the toolkit's text field, single- or multi-line, optionally read-only,
// password-masked or word-wrapped. It keeps its text as UTF-8, lays it out glyph by
// glyph with FreeType, edits it with keys, mouse and clipboard, undoes and redoes the
// user's edits, scrolls, and calls onChange after every edit that changed the text. An
// input method's composition is shown at the caret, underlined, until it is committed.
//
// The class is split by concern: construction, values, the focus look and the event
// dispatch in gui_text_ctrl.cpp, the editing model in text_editing.cpp, mouse input in
// text_mouse.cpp, keys in text_keys.cpp, the input method's composition in
// text_composition.cpp, layout and scrolling in text_layout.cpp, drawing in
// text_drawing.cpp.
#include "core/gui_object.h"
#include "core/ieditable.h"
#include "layout/gui_scroll_bar.h"
#include "text/text_undo_history.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Style flags of the constructor.
enum : unsigned {
    GUI_TEXT_MULTILINE = 1, // several lines, scroll bars, wheel
    GUI_TEXT_READONLY = 2,  // navigation, selection and copying only
    GUI_TEXT_PASSWORD = 4,  // masked glyphs, no copying; clears multi-line
    GUI_TEXT_WORDWRAP = 8,  // wraps at the field's width; multi-line only
};

// One laid-out character, in window coordinates.
struct GuiGlyph {
    int x;              // left edge of the bitmap: pen position + left bearing
    int baseline;       // baseline y of its line
    int cellWidth;      // max(advance, bitmap width); 40 for a tab; 0 for a line break and the end marker
    unsigned codePoint; // the mask in password mode; 9 tab, 10 line break, 32 end marker
};

struct FontMetrics {
    int ascender = 0;
    int descender = 0; // negative
    int lineHeight = 0;
};

class GuiTextCtrl : public GuiObject, public IEditable {
public:
    GuiTextCtrl(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, FT_Face face,
                unsigned flags);
    // Tells the input method to drop a composition still shown here.
    ~GuiTextCtrl() override;

    bool getValue(std::string& value) override;
    bool setValue(const std::string& value) override;
    // Items are line numbers from 1 and "last", so that scripts can check single lines.
    bool getItemValue(const std::string& item, std::string& value) override;
    bool isScrollable() override { return multiLine; }
    bool isCached() override { return true; }
    const char* className() const override { return "GuiTextCtrl"; }
    bool acceptsFocus() override { return true; }
    void tick(Uint32 now) override;
    void draw(SDL_Renderer* renderer) override;
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    void focusLost(GuiObject* newFocus) override;
    void relayout() override;

    // Editing model (text_editing.cpp).
    void setText(const std::string& value);
    void appendText(const std::string& value);
    std::string selectedText();
    bool deleteSelection();
    void normalizeSelection();
    void clearSelection();
    bool hasSelection() const;
    // The word around a character index: (start, end), end exclusive.
    std::pair<int, int> wordBoundsAt(int index) const;
    struct DebugLines {
        const char* cursor;
        const char* scroll;
    };
    // Two lines in process-wide buffers, overwritten by the next call.
    DebugLines debugInfo() const;

    // Layout and scrolling (text_layout.cpp).
    void layoutGlyphs(FT_Face face, const std::string& source);
    // After text was appended to what is laid out: lays out again only from the start of
    // the paragraph the old text ended in, since a wrap never reaches past a line break.
    void layoutAppended(FT_Face face, std::size_t oldSize);
    int indexAt(int px, int py) const;
    void updateScrollMetrics();
    void ensureCaretVisible();
    void dragAutoScroll(int mx, int my);
    FontMetrics metrics() const;
    int contentWidth() const;
    int contentHeight() const;
    int viewWidth() const { return width - (verticalBar.visible ? scrollBarThickness : 0); }
    int viewHeight() const { return height - (horizontalBar.visible ? scrollBarThickness : 0); }
    int charCount() const;
    int byteOffsetOf(int index) const;

    // Drawing (text_drawing.cpp).
    void drawSelection(SDL_Renderer* renderer);

    // Input method (text_composition.cpp). While the user composes a word, the input
    // method's composition stands at the caret: laid out and drawn with the text (the
    // glyphs from caretIndex on are the composition's, then the rest of the text), but
    // not part of the value, the selection or the undo history until SDL_TEXTINPUT
    // commits it. Keys go to the input method meanwhile; a press on the text, a change
    // of focus, setText and appendText end the composition.
    bool composing() const { return !composition.empty(); }
    // Drops the composition; tellInputMethod: the input method drops it too.
    void endComposition(bool tellInputMethod);
    // The caret as the input method's candidate window is placed beside it: window
    // coordinates, scrolled, one line high.
    SDL_Rect caretArea() const;

    static constexpr int scrollBarThickness = 12;
    static constexpr int caretWidth = 2;
    // From the field's left edge to the pen, and from its top edge to the first line's ascender.
    static constexpr int textInset = 5;
    // Lines are drawn this far above where they are laid out; a line's rows for hits,
    // the selection and scrolling begin at its drawn top.
    static constexpr int lineLift = 3;
    static constexpr int contentBottom = 10;     // blank below the last line in the content height
    static constexpr int underlineDrop = 2;      // a composition's underline below the drawn baseline
    static constexpr int pageOverlap = 40;       // a page (key or track click) keeps this much of the view
    static constexpr int sideStep = 40;          // pixels a sideways wheel step scrolls
    static constexpr Uint32 blinkPause = 1000;   // no blinking this long after input
    static constexpr Uint32 blinkInterval = 500; // the caret's phase while it blinks

    std::vector<GuiGlyph> glyphs;
    int caretIndex = 0;
    int selectionStart = -1;
    int selectionEnd = -1;
    Uint32 lastInputTime = 0;
    Uint32 lastBlinkTime = 0;
    bool caretVisible = true;
    bool focusShown = false;
    Uint32 focusPendingSince = 0;
    int selectionByteStart = -1;
    int selectionByteEnd = -1;
    int lastClickTime = 0;
    int lastClickX = -1;
    int lastClickY = -1;
    bool wordSelected = false;
    int scrollX = 0;
    int scrollY = 0;
    GuiScrollBar verticalBar;
    GuiScrollBar horizontalBar;
    bool barPressed = false;
    bool multiLine = false;
    bool readOnly = false;
    bool password = false;
    bool wordWrap = false;
    // Whether the field draws a border where the scheme frames fields: not as a part of
    // another control, which frames it.
    bool framed = true;
    std::string text;
    std::function<void()> onChange;
    FT_Face fontFace;
    // The user's edits, for Ctrl+Z and Ctrl+Y; cleared by every change the application
    // makes. Read-only and password fields keep none.
    TextUndoHistory undoHistory;
    std::string composition;     // UTF-8; empty: none
    int compositionCursor = 0;   // characters into the composition
    int compositionSelected = 0; // characters from the cursor on that the input method marks

private:
    // Geometry helpers (text_layout.cpp).
    struct ContentSize {
        int width;
        int height;
    };
    ContentSize contentSize() const;
    // The right and lowest edges of glyphs [0, end); kept for the glyphs up to the last
    // line break, which an append does not move.
    struct Extent {
        std::size_t end = 0;
        int right = INT_MIN;
        int lowest = INT_MIN;
    };
    void extendExtent(Extent& extent, std::size_t to) const;
    // Just past the last line-break glyph, looking no further back than floor (floor
    // itself when none lies above it).
    std::size_t endOfLastBreak(std::size_t floor) const;
    void settleExtent();
    void layoutFrom(FT_Face face, const std::string& source, std::size_t fromByte, int baseline);
    void finishLayout();
    Extent settled;
    int floorToLines(int offset) const;
    int maxScrollX(int contentW) const;
    int maxScrollY() const;
    int lowestScrollByKeys() const;
    void clampSingleLineScroll();
    SDL_Point caretPoint() const;
    int glyphSpan(std::size_t index) const;
    int nearestOnLine(int baseline, int px) const;

    // Mouse input (text_mouse.cpp).
    void handleMouseDown(const SDL_MouseButtonEvent& button);
    void handleMouseMotion(const SDL_MouseMotionEvent& motion);
    void handleMouseUp(const SDL_MouseButtonEvent& button);
    void handleWheel(const SDL_MouseWheelEvent& wheel);
    bool pressScrollBar(GuiScrollBar& bar, int px, int py, int& offset, int page);
    // Keys (text_keys.cpp).
    void handleTextInput(const char* input);
    void handleKey(const SDL_Keysym& key);
    void handlePlainKey(SDL_Keycode key, bool shift);
    void handleCtrlKey(SDL_Keycode key, bool shift);
    void handleVerticalKey(SDL_Keycode key, bool shift);
    void moveCaret(int target, bool extend);
    // Editing steps (text_editing.cpp). Every edit of the user goes through replaceText,
    // which records it: characters [from, to) are erased, then inserted goes in where the
    // caret lands, and the caret follows it.
    void replaceText(int from, int to, const std::string& inserted, TextEditKind kind);
    // The selection, or nothing at the caret, gives way to inserted.
    void replaceSelection(const std::string& inserted, TextEditKind kind);
    void eraseSelection(TextEditKind kind);
    TextCursor cursorState() const;
    void restoreCursor(const TextCursor& cursor);
    void replayHistory(bool redo);
    // The current tick (gui_text_ctrl.cpp).
    Uint32 now() const;

    // Input method (text_composition.cpp).
    void handleComposition(const char* input, int start, int length);
    // The text with the composition at the caret, as it is laid out.
    std::string shownText() const;
    void layoutShown();
    // Glyph index of a character index of the text, past the composition where it follows.
    int shownIndex(int index) const;
    int shownCaret() const;
    // The caret is drawn: focus shown, and no selection unless a composition is.
    bool caretShown() const;
    // Hands the caret's area to the engine when it moved while this field takes the text.
    void followCaretWithInputMethod();
    SDL_Rect shownCaretArea{0, 0, 0, 0};  // the area the engine got last from here
    SDL_Rect handedInputRect{0, 0, 0, 0}; // and what the engine handed SDL for it

    // Drawing steps (text_drawing.cpp).
    void drawGlyphs(SDL_Renderer* renderer, const SDL_Rect& view, int firstTop, int lastTop);
    void drawCompositionUnderline(SDL_Renderer* renderer, const SDL_Rect& view);
    void drawCaret(SDL_Renderer* renderer, int firstTop, int lastTop);
    void drawFrame(SDL_Renderer* renderer);
    void advanceBlink();
};
