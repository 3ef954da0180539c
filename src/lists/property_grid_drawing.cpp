// GuiPropertyGrid: drawing the rows, the column line and the scroll bar.
#include "lists/gui_property_grid.h"

#include "core/clip_scope.h"
#include "core/field_frame.h"
#include "core/gui_scheme.h"
#include "core/palette.h"
#include "text/gui_text_ctrl.h"

#include <algorithm>
#include <cstdint>

namespace {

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
    const GuiScheme& look = scheme();
    const SDL_Color cellText = look.colour(SchemeRole::propertyText);
    const SDL_Color rowLine = look.colour(SchemeRole::rowLine);
    textCache.beginPass();
    for (int i = first; i <= last; ++i) {
        const PropertyRow& r = rows[static_cast<std::size_t>(i)];
        const long long rowY = rowTop(i);
        const int top = clampPosition(rowY);
        const int bottom = clampPosition(rowY + rowHeight - 1);
        const SDL_Color fill = look.colour(r.kind == GUI_PROPERTY_CATEGORY ? SchemeRole::category
                                           : i == selected                 ? SchemeRole::propertySelection
                                                                           : SchemeRole::field);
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
    const GuiScheme& look = scheme();
    const SDL_Color border = look.colour(SchemeRole::border);
    fillRect(renderer, rect(), look.shown(backgroundColour));
    if (look.frames == FrameStyle::bevel)
        drawRect(renderer, rect(), border);
    drawRows(renderer);
    drawLine(renderer, x + labelWidth, y, x + labelWidth, y + height, look.colour(SchemeRole::frame));
    placeScrollBar();
    if (scrollBar.visible) {
        const SDL_Rect strip{x + width - barWidth, y, barWidth, height};
        const SDL_Color track = look.colour(SchemeRole::track);
        fillRect(renderer, strip, track);
        scrollBar.render(renderer, look, track, look.colour(SchemeRole::propertyThumb));
        drawRect(renderer, strip, look.colour(SchemeRole::stripFrame));
    }
    if (look.frames != FrameStyle::bevel)
        drawFieldFrame(renderer, look, rect(), border, border, backdrop());
}
