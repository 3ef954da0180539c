// GuiTextCtrl: drawing the field, the selection, the glyphs, the composition's
// underline, the caret and the bars.
#include "core/clip_scope.h"
#include "core/field_frame.h"
#include "core/gui_scheme.h"
#include "core/kept_shapes.h"
#include "core/palette.h"
#include "core/utf8_decode.h"
#include "engine/texture_release_ring.h"
#include "text/glyph_cache.h"
#include "text/gui_text_ctrl.h"

#include <algorithm>

namespace {

bool isGrey(SDL_Color c) { return c.r == c.g && c.g == c.b; }

// Glyph bitmaps are kept in grey shades; a text colour that is no grey tints white ones.
Uint8 glyphShade(SDL_Color ink) { return isGrey(ink) ? ink.r : 255; }

void copyGlyph(SDL_Renderer* renderer, const GlyphSprite& sprite, const SDL_Rect& target, SDL_Color ink)
{
    if (isGrey(ink)) {
        SDL_RenderCopy(renderer, sprite.texture, &sprite.source, &target);
        return;
    }
    SDL_SetTextureColorMod(sprite.texture, ink.r, ink.g, ink.b);
    SDL_RenderCopy(renderer, sprite.texture, &sprite.source, &target);
    SDL_SetTextureColorMod(sprite.texture, 255, 255, 255);
}

} // namespace

void GuiTextCtrl::draw(SDL_Renderer* renderer)
{
    advanceBlink();
    // Software renderers paint an empty rectangle as a line of one pixel.
    if (width <= 0 || height <= 0)
        return;
    const GuiScheme& look = scheme();
    fillRect(renderer, rect(), look.colour(SchemeRole::field));
    const SDL_Rect view{x, y, viewWidth(), viewHeight()};
    {
        // Inside a panel that clips its children the field keeps to that clip as well.
        const ClipScope clip(renderer, view);
        const int lineHeight = metrics().lineHeight;
        if (!clip.empty && lineHeight >= 1) {
            const int firstLine = textInset - lineLift; // the first line's drawn top below the field's
            const int firstTop = y + firstLine + std::max(0, floorToLines(scrollY - firstLine));
            const int lastTop = y + firstLine + std::max(0, floorToLines(view.h + scrollY - lineHeight - firstLine));
            if (firstTop < lastTop + lineHeight) {
                if (focused)
                    drawSelection(renderer);
                drawGlyphs(renderer, view, firstTop, lastTop);
                drawCompositionUnderline(renderer, view);
                drawCaret(renderer, firstTop, lastTop);
            }
        }
    }

    if (multiLine) {
        // A field smaller than its bars (their thickness, the thumb's minimum) cuts them off.
        const ClipScope clip(renderer, rect());
        if (!clip.empty)
            renderScrollBars(renderer, look, verticalBar, horizontalBar, scrollBarThickness);
    }
    drawFrame(renderer);
}

// Schemes that frame fields give the field its border, in the accent while it shows
// the focus; a field inside another control is framed by that control.
void GuiTextCtrl::drawFrame(SDL_Renderer* renderer)
{
    const GuiScheme& look = scheme();
    if (framed)
        drawFieldFrame(renderer, look, rect(), transparent,
                       look.colour(focusShown ? SchemeRole::accent : SchemeRole::border), backdrop());
}

void GuiTextCtrl::drawSelection(SDL_Renderer* renderer)
{
    if (!hasSelection())
        return;
    const FontMetrics fm = metrics();
    const SDL_Rect view{x, y, viewWidth(), viewHeight()};
    const std::size_t from = static_cast<std::size_t>(shownIndex(std::min(selectionStart, selectionEnd)));
    const std::size_t to =
        std::min(static_cast<std::size_t>(shownIndex(std::max(selectionStart, selectionEnd))), glyphs.size());
    for (std::size_t i = from; i < to; ++i) {
        const GuiGlyph& g = glyphs[i];
        const SDL_Rect cell{g.x - scrollX, g.baseline - scrollY - fm.ascender - lineLift, glyphSpan(i), fm.lineHeight};
        // Cells outside the view would be clipped anyway; skipping them keeps a large
        // selection cheap.
        if (SDL_HasIntersection(&cell, &view))
            fillRect(renderer, cell, scheme().colour(SchemeRole::selection));
    }
}

void GuiTextCtrl::drawGlyphs(SDL_Renderer* renderer, const SDL_Rect& view, int firstTop, int lastTop)
{
    const FontMetrics fm = metrics();
    const bool selected = hasSelection();
    const std::size_t selectedFrom =
        selected ? static_cast<std::size_t>(shownIndex(std::min(selectionStart, selectionEnd))) : 0;
    const std::size_t selectedTo =
        selected ? static_cast<std::size_t>(shownIndex(std::max(selectionStart, selectionEnd))) : 0;
    const auto lineTop = [&fm](const GuiGlyph& g) { return g.baseline - fm.ascender - lineLift; };

    // Baselines never decrease along the glyphs, so the visible lines are one run.
    auto it =
        std::partition_point(glyphs.begin(), glyphs.end(), [&](const GuiGlyph& g) { return lineTop(g) < firstTop; });
    GlyphSource fontGlyphs(fontFace);
    const SDL_Color ink = scheme().colour(SchemeRole::text);
    const SDL_Color selectedInk = scheme().colour(SchemeRole::selectionText);
    for (; it != glyphs.end() && lineTop(*it) <= lastTop; ++it) {
        const GuiGlyph& g = *it;
        if (g.codePoint == 9 || g.codePoint == 10)
            continue;
        const std::size_t i = static_cast<std::size_t>(it - glyphs.begin());
        const SDL_Rect cell{g.x - scrollX, lineTop(g) - scrollY, glyphSpan(i), fm.lineHeight};
        if (!SDL_HasIntersection(&cell, &view))
            continue;
        const FoundGlyph glyph = fontGlyphs.find(g.codePoint);
        const GlyphImage& image = glyph.source->image(glyph.index);
        if (!image.loaded || !image.grey || image.width == 0 || image.rows == 0)
            continue;
        const SDL_Rect target{g.x - scrollX, g.baseline - scrollY - image.bitmapTop - lineLift, image.width,
                              image.rows};
        if (!SDL_HasIntersection(&target, &view))
            continue;
        const SDL_Color glyphInk = selected && i >= selectedFrom && i < selectedTo ? selectedInk : ink;
        const GlyphSprite sprite = glyph.source->sprite(renderer, glyph.index, image, glyphShade(glyphInk));
        if (!sprite.texture)
            continue;
        copyGlyph(renderer, sprite, target, glyphInk);
        if (sprite.release)
            deferTextureRelease(renderer, sprite.texture);
    }
}

// The composition is underlined with a thin line, and the part the input method marks
// (the clause it converts) with a thick one, as input methods show them everywhere.
void GuiTextCtrl::drawCompositionUnderline(SDL_Renderer* renderer, const SDL_Rect& view)
{
    if (!composing())
        return;
    const std::size_t from = static_cast<std::size_t>(caretIndex);
    const std::size_t to = std::min(glyphs.size(), from + utf8CharCount(composition));
    const std::size_t markedFrom = from + static_cast<std::size_t>(compositionCursor);
    const std::size_t markedTo = markedFrom + static_cast<std::size_t>(compositionSelected);
    for (std::size_t i = from; i < to; ++i) {
        const GuiGlyph& g = glyphs[i];
        const int thickness = i >= markedFrom && i < markedTo ? 2 : 1;
        const SDL_Rect line{g.x - scrollX, g.baseline - lineLift + underlineDrop - scrollY, glyphSpan(i), thickness};
        if (SDL_HasIntersection(&line, &view))
            fillRect(renderer, line, scheme().colour(SchemeRole::text));
    }
}

void GuiTextCtrl::drawCaret(SDL_Renderer* renderer, int firstTop, int lastTop)
{
    if (!caretShown())
        return;
    const SDL_Rect caret = caretArea();
    // The line tops are unscrolled.
    const int top = caret.y + scrollY;
    if (top < firstTop || top > lastTop)
        return;
    if (caretVisible)
        fillRect(renderer, caret, scheme().colour(SchemeRole::text));
}

// The phase moves on at every drawing, also while the caret is out of sight: tick asks
// for a drawing until it has, so a phase left behind would redraw the field every frame.
void GuiTextCtrl::advanceBlink()
{
    if (!caretShown())
        return;
    const Uint32 ticks = now();
    if (ticks - lastInputTime >= blinkPause) {
        if (ticks - lastBlinkTime >= blinkInterval) {
            lastBlinkTime = ticks;
            caretVisible = !caretVisible;
        }
    } else {
        caretVisible = true;
    }
}
