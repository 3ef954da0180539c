// ControlPeer: the value of the value controls, the text of text fields and of the HTML
// view, and the view's links. An edit is typed into the field as the keyboard types it,
// once the input before it was routed.
#include "access/client_input.h"
#include "access/control_peer.h"
#include "access/html_text.h"
#include "access/peer_registry.h"
#include "access/utf8_offsets.h"
#include "controls/gui_gauge.h"
#include "controls/gui_slider.h"
#include "controls/gui_spin_box.h"
#include "core/gui_object.h"
#include "core/gui_window.h"
#include "html/gui_html_box.h"
#include "text/gui_search_ctrl.h"
#include "text/gui_text_ctrl.h"

#include <algorithm>

namespace {

GuiTextCtrl* fieldOf(GuiObject* object)
{
    if (auto* search = dynamic_cast<GuiSearchCtrl*>(object))
        return search->editor.get();
    return dynamic_cast<GuiTextCtrl*>(object);
}

// A masked field shows a bullet for each character, and so does it read.
std::string shownText(const GuiTextCtrl& field)
{
    if (!field.password)
        return field.text;
    std::string bullets;
    for (int i = utf8Length(field.text); i > 0; --i)
        bullets += "\u2022";
    return bullets;
}

void placeCursor(GuiTextCtrl& field, int caret, int selectionStart, int selectionEnd)
{
    const int count = field.charCount();
    field.caretIndex = std::clamp(caret, 0, count);
    if (selectionStart == selectionEnd) {
        field.selectionStart = field.selectionEnd = field.selectionByteStart = field.selectionByteEnd = -1;
    } else {
        field.selectionStart = std::clamp(selectionStart, 0, count);
        field.selectionEnd = std::clamp(selectionEnd, 0, count);
        field.selectionByteStart = field.byteOffsetOf(field.selectionStart);
        field.selectionByteEnd = field.byteOffsetOf(field.selectionEnd);
    }
    field.ensureCaretVisible();
    field.markDirty();
}

} // namespace

// ---------------------------------------------------------------------------
// Value

bool ControlPeer::range(Range& r)
{
    auto* control = dynamic_cast<GuiValueControl*>(object);
    if (!control)
        return false;
    r.current = control->numericValue();
    r.minimum = control->minValue();
    r.maximum = control->maxValue();
    if (auto* spin = dynamic_cast<GuiSpinBox*>(control))
        r.step = spin->step();
    else
        r.step = dynamic_cast<GuiSlider*>(control) ? 1 : 0;
    return true;
}

bool ControlPeer::setCurrent(double value)
{
    // A gauge shows progress; nobody sets it. The others take the value as their keys
    // set one: a slider posts what a key posts.
    if (!object || dynamic_cast<GuiGauge*>(object) || !dynamic_cast<GuiValueControl*>(object))
        return false;
    return object->setValue(formatDouble(value));
}

// ---------------------------------------------------------------------------
// Text

std::string ControlPeer::text()
{
    if (GuiTextCtrl* field = fieldOf(object))
        return shownText(*field);
    if (auto* html = dynamic_cast<GuiHtmlBox*>(object))
        return htmlText(*html).text;
    return {};
}

int ControlPeer::caret()
{
    GuiTextCtrl* field = fieldOf(object);
    return field ? field->caretIndex : 0;
}

bool ControlPeer::setCaret(int offset)
{
    GuiTextCtrl* field = fieldOf(object);
    if (!field)
        return false;
    placeCursor(*field, offset, 0, 0);
    return true;
}

bool ControlPeer::textSelection(int& start, int& end)
{
    GuiTextCtrl* field = fieldOf(object);
    if (!field || !field->hasSelection() || field->password)
        return false;
    start = std::min(field->selectionStart, field->selectionEnd);
    end = std::max(field->selectionStart, field->selectionEnd);
    return true;
}

bool ControlPeer::setTextSelection(int start, int end)
{
    GuiTextCtrl* field = fieldOf(object);
    if (!field)
        return false;
    placeCursor(*field, end, start, end);
    return true;
}

bool ControlPeer::characterBounds(int offset, SDL_Rect& r)
{
    GuiTextCtrl* field = fieldOf(object);
    if (!field || offset < 0 || offset >= static_cast<int>(field->glyphs.size()))
        return false;
    const GuiGlyph& glyph = field->glyphs[static_cast<std::size_t>(offset)];
    const FontMetrics metrics = field->metrics();
    r = {glyph.x - field->scrollX, glyph.baseline - metrics.ascender - field->scrollY, glyph.cellWidth,
         metrics.lineHeight};
    return true;
}

int ControlPeer::offsetAt(int px, int py)
{
    GuiTextCtrl* field = fieldOf(object);
    return field ? field->indexAt(px, py) : -1;
}

// Every edit: the field gets the focus, the cursor goes where the edit is, and the keys
// do the rest, once the input queued before them was routed.
bool ControlPeer::editLater(std::function<void(GuiTextCtrl&)> edit)
{
    GuiTextCtrl* field = fieldOf(object);
    if (!field || field->readOnly)
        return false;
    owner.input().then([this, life = life(), edit = std::move(edit)] {
        GuiTextCtrl* field = life.expired() ? nullptr : fieldOf(object);
        if (field && field->window)
            edit(*field);
    });
    return true;
}

bool ControlPeer::insertText(int offset, const std::string& inserted)
{
    return editLater([this, offset, inserted](GuiTextCtrl& field) {
        field.window->setFocus(&field);
        placeCursor(field, offset, 0, 0);
        owner.input().type(field.window, inserted);
    });
}

bool ControlPeer::deleteText(int start, int end)
{
    return editLater([this, start, end](GuiTextCtrl& field) {
        const int stop = end < 0 ? field.charCount() : end;
        if (stop <= start)
            return;
        field.window->setFocus(&field);
        placeCursor(field, stop, start, stop);
        owner.input().key(field.window, SDLK_DELETE);
    });
}

bool ControlPeer::setContents(const std::string& contents)
{
    return editLater([this, contents](GuiTextCtrl& field) {
        field.window->setFocus(&field);
        const int count = field.charCount();
        placeCursor(field, count, 0, count);
        if (contents.empty() && count > 0)
            owner.input().key(field.window, SDLK_DELETE);
        else
            owner.input().type(field.window, contents);
    });
}

// ---------------------------------------------------------------------------
// Links

int ControlPeer::linkCount()
{
    auto* html = dynamic_cast<GuiHtmlBox*>(object);
    return html ? html->linkCount() : 0;
}

bool ControlPeer::linkRange(int index, int& start, int& end)
{
    auto* html = dynamic_cast<GuiHtmlBox*>(object);
    if (!html)
        return false;
    const HtmlText text = htmlText(*html);
    if (index < 0 || index >= static_cast<int>(text.links.size()))
        return false;
    start = text.links[static_cast<std::size_t>(index)].start;
    end = text.links[static_cast<std::size_t>(index)].end;
    return true;
}
