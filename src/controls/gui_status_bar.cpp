#include "controls/gui_status_bar.h"

#include "core/clip_scope.h"
#include "core/gui_scheme.h"
#include "core/palette.h"

#include <algorithm>
#include <string>

namespace {

constexpr int separatorInset = 3; // the separator line keeps this far from the top and bottom edges
constexpr int textInset = 6;      // a field's text starts this far from its left edge
constexpr int barHeight = 22;     // its width is the window's
constexpr int initialWidth = 100; // until the window's width is taken

} // namespace

GuiStatusBar::GuiStatusBar(GuiObject* parent, int id, SDL_Color colour, TTF_Font* font)
    : GuiObject(parent, id, 0, 0, initialWidth, barHeight, colour), fields(1), font(font)
{
}

// A negative width makes a field flexible. The old fields go together with their texts, whereas
// setFieldCount keeps those that remain.
void GuiStatusBar::setFields(const std::vector<int>& widths)
{
    fields.clear();
    for (int w : widths) {
        GuiStatusField field;
        field.requestedWidth = w;
        fields.push_back(field);
    }
    relayout();
}

void GuiStatusBar::setFieldCount(int count)
{
    // A negative count would turn into a huge size in the cast, so it is raised to 0 first.
    fields.resize(static_cast<std::size_t>(std::max(0, count)));
    relayout();
}

void GuiStatusBar::setFieldText(const std::string& text, int index)
{
    if (!validIndex(index))
        return;
    fields[index].text = text;
    markDirty();
}

std::string GuiStatusBar::fieldText(int index) const { return validIndex(index) ? fields[index].text : std::string(); }

bool GuiStatusBar::getItemValue(const std::string& item, std::string& value)
{
    constexpr std::size_t maxDigits = 9; // within int
    if (item.empty() || item.size() > maxDigits || item.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int index = std::stoi(item);
    if (!validIndex(index))
        return false;
    value = fields[index].text;
    return true;
}

void GuiStatusBar::handleEvent(GuiEvent&) {}

void GuiStatusBar::relayout()
{
    if (parent)
        width = parent->width;
    int fixed = 0;
    int flexible = 0;
    for (const GuiStatusField& field : fields) {
        if (field.requestedWidth >= 0)
            fixed += field.requestedWidth;
        else
            ++flexible;
    }
    int share = 0, remainder = 0;
    if (flexible > 0) {
        // Flexible fields share what the fixed ones leave, and get 0 when nothing is left. Width
        // 201 with requests 50, -1, -1 leaves 151: share 75, remainder 1.
        const int free = std::max(0, width - fixed);
        share = free / flexible;
        remainder = free % flexible;
    }
    int seen = 0;
    int offset = 0;
    for (GuiStatusField& field : fields) {
        if (field.requestedWidth >= 0) {
            field.actualWidth = field.requestedWidth;
        } else {
            ++seen;
            // The last flexible field takes the remainder, so the example gets widths 50, 75, 76
            // at offsets 0, 50, 125 and ends exactly at 201.
            field.actualWidth = share + (seen == flexible ? remainder : 0);
        }
        field.xOffset = offset;
        offset += field.actualWidth;
    }
    markDirty();
}

void GuiStatusBar::windowResized(SDL_Renderer*, int, int, int, int newHeight)
{
    y = newHeight - height;
    relayout();
}

void GuiStatusBar::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    const GuiScheme& look = scheme();
    fillRect(renderer, rect(), look.shown(colour));
    drawLine(renderer, x, y, x + width - 1, y, look.colour(SchemeRole::outline));

    fieldTextures.resize(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const GuiStatusField& field = fields[i];
        const int fx = x + field.xOffset;
        const int fw = field.actualWidth;
        if (i + 1 < fields.size())
            drawLine(renderer, fx + fw - 1, y + separatorInset, fx + fw - 1, y + height - separatorInset,
                     look.colour(SchemeRole::thumb));
        if (field.text.empty() || !font || fw <= 0)
            continue;
        TextTexture& label = fieldTextures[i];
        if (!label.update(renderer, font, field.text, look.colour(SchemeRole::text)))
            continue;
        const ClipScope clip(renderer, SDL_Rect{fx, y, fw, height});
        if (!clip.empty)
            label.draw(renderer, fx + textInset, y + (height - label.height()) / 2);
    }
}
