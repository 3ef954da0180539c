#pragma once
// TextUndoHistory: the undo and redo steps of one text field. Each step is one replaced
// run of bytes with the caret and selection before and after it. Typing and runs of
// Backspace or Delete join into one step per word; every other edit is a step of its own.
// At most maxSteps steps and maxBytes bytes of text are kept, the oldest dropped first.
#include <cstddef>
#include <deque>
#include <string>

// Caret and selection as character indices, as the field keeps them (−1: no end).
struct TextCursor {
    int caret = 0;
    int selectionStart = -1;
    int selectionEnd = -1;
    bool operator==(const TextCursor&) const = default;
};

enum class TextEditKind {
    typing,           // typed text, also over a selection
    backspace,        // one character before the caret
    forwardDelete,    // one character at the caret
    lineBreak,        // Return
    paste,            // the clipboard, also over a selection
    cut,              // the selection to the clipboard
    selectionDeleted, // Backspace or Delete with a selection
};

// At byte position, removed gave way to inserted.
struct TextChange {
    std::size_t position = 0;
    std::string removed;
    std::string inserted;
    TextCursor before;
    TextCursor after;
};

class TextUndoHistory {
public:
    static constexpr std::size_t maxSteps = 100;
    static constexpr std::size_t maxBytes = std::size_t{1} << 20;

    // The one way in for edits: joins the change to the last step where it continues it,
    // drops what could be redone, then keeps to the limits.
    void record(TextEditKind kind, TextChange change);
    // Reverts the last step in text and gives the cursor from before it; false when there
    // is none, or when the text no longer holds what the step left (then the history is
    // cleared, since it belongs to another text).
    bool undo(std::string& text, TextCursor& cursor);
    // Applies the last undone step again, likewise.
    bool redo(std::string& text, TextCursor& cursor);
    void clear();

    std::size_t undoSteps() const { return done.size(); }
    std::size_t redoSteps() const { return undone.size(); }
    std::size_t bytes() const { return heldBytes; }

private:
    struct Step {
        TextEditKind kind;
        TextChange change;
    };
    bool joins(const Step& last, TextEditKind kind, const TextChange& change) const;
    static void join(Step& last, TextChange&& change);
    void keepToLimits();
    // Moves the last step of from to to, undoing it (backwards) or doing it again.
    bool replay(std::deque<Step>& from, std::deque<Step>& to, std::string& text, TextCursor& cursor, bool backwards);
    static std::size_t sizeOf(const Step& step);

    std::deque<Step> done;
    std::deque<Step> undone;
    std::size_t heldBytes = 0;
    // Cleared by undo and redo: a step brought back is not typed on.
    bool lastOpen = false;
};
