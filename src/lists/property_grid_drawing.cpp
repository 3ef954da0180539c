// GuiPropertyGrid: drawing the rows, the column line and the scroll bar.
#include "lists/gui_property_grid.h"

#include "core/clip_scope.h"
#include "core/palette.h"
#include "text/gui_text_ctrl.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr SDL_Color frameColour = palette::fieldBorder;
constexpr SDL_Color categoryFill{210, 210, 210, 255};
constexpr SDL_Color selectedFill{190, 220, 255, 255};
constexpr SDL_Color rowLine{200, 200, 200, 255};
constexpr SDL_Color cellText{20, 20, 20, 255};
constexpr SDL_Color stripFill{230, 230, 230, 255};
constexpr SDL_Color stripFrame{140, 140, 140, 255};
constexpr std::uint32_t barTrack = packedColour(palette::barTrack);
constexpr std::uint32_t barThumb = 0xFFB4B4B4;
constexpr int nameInset = 6; // from the row's left edge to the name
constexpr int nameGap = 10;  // the least room between a name and the column line

} // namespace

void GuiPropertyGrid::drawRows(SDL_Renderer* renderer)
{
    const ClipScope clip(renderer, rowsArea());
    if (clip.empty || rows.empty())
        return;
    const int first = std::max(scrollY / rowHeight, 0);
    const int last =
        static_cast<int>(std::min<long long>((static_cast<long long>(scrollY) + height) / rowHeight, rowCount() - 1));
    const int fontHeight = font ? TTF_FontHeight(font) : 0;
    const int rowWidth = width - barWidth;
    // The value stands where the in-place editor shows its text, so that opening the
    // editor does not move it.
    const int valueX = x + labelWidth + editorInset + GuiTextCtrl::textInset;
    const int valueDown = editorInset + GuiTextCtrl::textInset - GuiTextCtrl::lineLift;
    const int valueWidth = editorWidth() - GuiTextCtrl::textInset;
    textCache.beginPass();
    for (int i = first; i <= last; ++i) {
        const PropertyRow& r = rows[static_cast<std::size_t>(i)];
        const long long rowY = rowTop(i);
        const int top = clampPosition(rowY);
        const int bottom = clampPosition(rowY + rowHeight - 1);
        const SDL_Color fill = r.kind == GUI_PROPERTY_CATEGORY ? categoryFill
                               : i == selected                 ? selectedFill
                                                               : palette::white;
        fillRect(renderer, {x, top, rowWidth, rowHeight}, fill);
        drawLine(renderer, x, bottom, x + rowWidth - 1, bottom, rowLine);
        const auto index = static_cast<std::size_t>(i);
        drawClippedText(renderer, textCache.cell(index, 0), font, r.name, cellText, x + nameInset,
                        clampPosition(rowY + (rowHeight - fontHeight) / 2), labelWidth - nameInset - nameGap);
        drawClippedText(renderer, textCache.cell(index, 1), font, r.value, cellText, valueX,
                        clampPosition(rowY + valueDown), valueWidth);
    }
    textCache.endPass();
}

void GuiPropertyGrid::draw(SDL_Renderer* renderer)
{
    if (!renderer)
        return;
    // Nothing of the grid reaches beyond its bounds, whatever the column width.
    const ClipScope bounds(renderer, rect());
    if (bounds.empty)
        return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    fillRect(renderer, rect(), backgroundColour);
    drawRect(renderer, rect(), frameColour);
    drawRows(renderer);
    drawLine(renderer, x + labelWidth, y, x + labelWidth, y + height, palette::frame);
    placeScrollBar();
    if (!scrollBar.visible)
        return;
    const SDL_Rect strip{x + width - barWidth, y, barWidth, height};
    fillRect(renderer, strip, stripFill);
    scrollBar.render(renderer, barTrack, barThumb);
    drawRect(renderer, strip, stripFrame);
}
