#include "text/text_undo_history.h"

#include "text/word_chars.h"

#include <utility>

namespace {

// The character at either end is classed by the byte there: a byte from 0x80 up belongs
// to a character of U+0080 and above or stands for U+FFFD, all of them word characters.
bool delimits(char byte)
{
    return static_cast<unsigned char>(byte) < 0x80 && isWordDelimiter(static_cast<char32_t>(byte));
}

// Between left and right (in text order) a new word begins: a step ends there.
bool wordBeginsBetween(const std::string& left, const std::string& right)
{
    return left.empty() || right.empty() || (delimits(left.back()) && !delimits(right.front()));
}

} // namespace

std::size_t TextUndoHistory::sizeOf(const Step& step)
{
    return step.change.removed.size() + step.change.inserted.size();
}

bool TextUndoHistory::joins(const Step& last, TextEditKind kind, const TextChange& change) const
{
    if (!lastOpen || last.kind != kind)
        return false;
    const TextChange& was = last.change;
    switch (kind) {
    case TextEditKind::typing:
        return change.removed.empty() && change.position == was.position + was.inserted.size() &&
               !wordBeginsBetween(was.inserted, change.inserted);
    case TextEditKind::backspace:
        return was.inserted.empty() && change.inserted.empty() &&
               change.position + change.removed.size() == was.position &&
               !wordBeginsBetween(change.removed, was.removed);
    case TextEditKind::forwardDelete:
        return was.inserted.empty() && change.inserted.empty() && change.position == was.position &&
               !wordBeginsBetween(was.removed, change.removed);
    default:
        return false;
    }
}

void TextUndoHistory::join(Step& last, TextChange&& change)
{
    TextChange& was = last.change;
    if (last.kind == TextEditKind::typing) {
        was.inserted += change.inserted;
    } else if (last.kind == TextEditKind::backspace) {
        was.position = change.position;
        was.removed.insert(0, change.removed);
    } else {
        was.removed += change.removed;
    }
    was.after = change.after;
}

void TextUndoHistory::record(TextEditKind kind, TextChange change)
{
    if (change.removed == change.inserted)
        return;
    for (const Step& step : undone)
        heldBytes -= sizeOf(step);
    undone.clear();
    if (!done.empty() && joins(done.back(), kind, change)) {
        heldBytes -= sizeOf(done.back());
        join(done.back(), std::move(change));
    } else {
        done.push_back({kind, std::move(change)});
    }
    heldBytes += sizeOf(done.back());
    lastOpen = true;
    keepToLimits();
}

void TextUndoHistory::keepToLimits()
{
    while (!done.empty() && (done.size() > maxSteps || heldBytes > maxBytes)) {
        heldBytes -= sizeOf(done.front());
        done.pop_front();
    }
    if (done.empty())
        lastOpen = false;
}

bool TextUndoHistory::undo(std::string& text, TextCursor& cursor) { return replay(done, undone, text, cursor, true); }

bool TextUndoHistory::redo(std::string& text, TextCursor& cursor) { return replay(undone, done, text, cursor, false); }

bool TextUndoHistory::replay(std::deque<Step>& from, std::deque<Step>& to, std::string& text, TextCursor& cursor,
                             bool backwards)
{
    if (from.empty())
        return false;
    const TextChange& change = from.back().change;
    const std::string& present = backwards ? change.inserted : change.removed;
    const std::string& replacement = backwards ? change.removed : change.inserted;
    if (change.position > text.size() || text.compare(change.position, present.size(), present) != 0) {
        clear();
        return false;
    }
    text.replace(change.position, present.size(), replacement);
    cursor = backwards ? change.before : change.after;
    to.push_back(std::move(from.back()));
    from.pop_back();
    lastOpen = false;
    return true;
}

void TextUndoHistory::clear()
{
    done.clear();
    undone.clear();
    heldBytes = 0;
    lastOpen = false;
}
