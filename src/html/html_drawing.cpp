// GuiHtmlBox: rendering the laid-out document into band textures, scrolling, and
// drawing the visible slice, the selection and the bar.
//
// A band is a stretch of at most maxBandHeight document rows, never taller than the
// renderer's largest texture. Only the bands in view are kept: every document shows
// completely, and texture memory follows the view, not the document's length.
#include "core/draw_text.h"
#include "core/field_frame.h"
#include "core/gui_scheme.h"
#include "core/kept_shapes.h"
#include "core/palette.h"
#include "engine/texture_release_ring.h"
#include "html/gui_html_box.h"
#include "html/html_image.h"

#include <algorithm>
#include <string>

namespace {

constexpr int maxBandHeight = 1024;
constexpr int bulletSquare = 6;
constexpr int numberGap = 4; // between an ordered item's number and its text
constexpr int squareOffset = 15;

bool rowsMeet(int top, int height, int otherTop, int otherHeight)
{
    // Both ranges exclude their end, so rows 0 to 9 and a stretch starting at row 10 do not meet.
    return top < otherTop + otherHeight && otherTop < top + height;
}

// Blends the surface onto the band with its top-left corner at (x, y); the blit clips.
void blitAt(SDL_Surface* source, SDL_Surface* band, int x, int y)
{
    SDL_Rect target{x, y, source->w, source->h};
    SDL_BlitSurface(source, nullptr, band, &target);
}

} // namespace

// ---------------------------------------------------------------------------
// Bands

int GuiHtmlBox::bandHeight() const
{
    SDL_RendererInfo info;
    // Without a renderer, or when it reports no height limit, the constant alone decides.
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_height > 0)
        return std::min(maxBandHeight, info.max_texture_height);
    return maxBandHeight;
}

void GuiHtmlBox::releaseBands()
{
    for (const HtmlBand& band : bands)
        if (band.texture)
            deferTextureRelease(renderer, band.texture);
    bands.clear();
}

// Keeps exactly the bands that hold document rows [top, bottom), rendering the missing ones.
void GuiHtmlBox::keepBandsFor(int top, int bottom)
{
    // An empty range leaves the present bands as they are.
    if (!renderer || bottom <= top)
        return;
    const int height = bandHeight();
    const int first = top / height;
    // The last row held is bottom - 1. With height 1024, rows [1000, 1600) need bands 0 and 1,
    // while a bottom of exactly 1024 still ends in band 0.
    const int last = (bottom - 1) / height;
    std::erase_if(bands, [&](const HtmlBand& band) {
        const int index = band.top / height;
        if (index >= first && index <= last)
            return false;
        if (band.texture)
            deferTextureRelease(renderer, band.texture);
        return true;
    });
    for (int index = first; index <= last; ++index) {
        const int bandTop = index * height;
        // Inserting at the lower bound keeps the bands sorted by top, which this search relies on.
        // The iterator is held while renderBand runs, so renderBand must not change bands.
        const auto at = std::lower_bound(bands.begin(), bands.end(), bandTop,
                                         [](const HtmlBand& band, int value) { return band.top < value; });
        // A band whose rendering failed stays in the list with a null texture, so it is not tried
        // again on each draw while it remains in view.
        if (at != bands.end() && at->top == bandTop)
            continue;
        // The document's last band is shorter: with 2500 rows and height 1024, the band at 2048
        // has 452.
        const int rows = std::min(height, contentHeight - bandTop);
        bands.insert(at, {bandTop, rows, renderBand(bandTop, rows)});
    }
}

SDL_Texture* GuiHtmlBox::renderBand(int top, int height)
{
    SDL_RendererInfo info;
    int w = std::max(width, 1);
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0)
        w = std::min(w, info.max_texture_width);
    const SdlSurfacePtr band(SDL_CreateRGBSurfaceWithFormat(0, w, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!band)
        return nullptr;
    const SDL_Color background = renderedScheme.shown(colour);
    SDL_FillRect(band.get(), nullptr, SDL_MapRGBA(band->format, background.r, background.g, background.b, background.a));
    drawFragments(band.get(), top);
    drawBullets(band.get(), top);
    drawImages(band.get(), top);
    const SDL_Color gridColour = renderedScheme.colour(SchemeRole::htmlGrid);
    const Uint32 grid = SDL_MapRGBA(band->format, gridColour.r, gridColour.g, gridColour.b, gridColour.a);
    for (const SDL_Rect& line : gridLines)
        if (rowsMeet(line.y, line.h, top, height)) {
            const SDL_Rect shifted{line.x, line.y - top, line.w, line.h};
            SDL_FillRect(band.get(), &shifted, grid);
        }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, band.get());
    if (texture) {
        ++counters.texturesCreated;
        // On an opaque background every pixel of the band is opaque: copying is blending then.
        SDL_SetTextureBlendMode(texture, background.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    return texture;
}

void GuiHtmlBox::drawFragments(SDL_Surface* band, int top)
{
    for (const HtmlFragment& fragment : fragments) {
        const SDL_Rect& r = fragment.rect;
        if (fragment.text.empty() || !fragment.font || !rowsMeet(r.y, r.h, top, band->h) || r.x >= band->w)
            continue;
        applyStyle(fragment.font, fragment.style);
        // The document's colours that are the classic ones of a role (its black text, the
        // links' blue) follow the scheme; the others are the document's own.
        const SdlSurfacePtr text = renderTextSurface(fragment.font, fragment.text, renderedScheme.shown(fragment.colour));
        ++counters.textRenders;
        if (text)
            blitAt(text.get(), band, r.x, r.y - top);
    }
    resetFontStyles();
}

void GuiHtmlBox::drawBullets(SDL_Surface* band, int top)
{
    TTF_Font* normal = font(0);
    const SDL_Color ink = renderedScheme.colour(SchemeRole::text);
    for (const HtmlBullet& bullet : bullets) {
        const SDL_Rect& r = bullet.rect;
        if (!bullet.ordered) {
            const SDL_Rect square{r.x - squareOffset, r.y + std::max(r.h / 2 - bulletSquare / 2, 0) - top, bulletSquare,
                                  bulletSquare};
            if (rowsMeet(square.y, square.h, 0, band->h))
                SDL_FillRect(band, &square, SDL_MapRGBA(band->format, ink.r, ink.g, ink.b, ink.a));
            continue;
        }
        if (!normal || !rowsMeet(r.y, TTF_FontHeight(normal), top, band->h))
            continue;
        const SdlSurfacePtr number(
            TTF_RenderUTF8_Blended(normal, (std::to_string(bullet.number) + ".").c_str(), ink));
        ++counters.textRenders;
        if (number)
            blitAt(number.get(), band, r.x - numberGap - number->w, r.y - top);
    }
}

// Pictures kept from the layout are copied; the others are decoded for this band only.
void GuiHtmlBox::drawImages(SDL_Surface* band, int top)
{
    for (const HtmlImageBox& image : images) {
        const SDL_Rect& r = image.rect;
        if (!rowsMeet(r.y, r.h, top, band->h))
            continue;
        if (image.picture) {
            blitAt(image.picture.get(), band, r.x, r.y - top);
            continue;
        }
        ++counters.imageDecodes;
        const SdlSurfacePtr decoded = loadHtmlImage(image.source);
        // A failed decode gives a null picture, which scaledPicture passes on as null, so the
        // image's place stays blank.
        if (const SdlSurfacePtr picture = scaledPicture(decoded.get(), r.w, r.h))
            blitAt(picture.get(), band, r.x, r.y - top);
    }
}

void GuiHtmlBox::renderDocument()
{
    releaseBands();
    renderedScheme = scheme();
    renderedWidth = width;
    const int top = std::clamp(scrollY, 0, std::max(contentHeight - height, 0));
    keepBandsFor(top, top + std::min(height, contentHeight - top));
}

// ---------------------------------------------------------------------------
// Scrolling and drawing

void GuiHtmlBox::updateScroll()
{
    // Needs the contentHeight of the current layout, so it runs after layoutDocument. A bar that
    // disappears also ends its drag.
    bar.visible = contentHeight > height;
    scrollY = std::clamp(scrollY, 0, std::max(contentHeight - height, 0));
    if (bar.visible)
        bar.setGeometry(x + width - barWidth, y, barWidth, height, contentHeight, height, scrollY, -1);
    else
        bar.dragging = false;
}

void GuiHtmlBox::draw(SDL_Renderer* target)
{
    if (width != renderedWidth) {
        layoutDocument();
        renderDocument();
        updateScroll();
    } else if (renderedScheme != scheme()) {
        renderDocument();
    }
    const GuiScheme& look = scheme();
    fillRect(target, rect(), look.shown(colour));
    const int visible = std::min(height, contentHeight - scrollY);
    if (visible > 0 && target == renderer) {
        keepBandsFor(scrollY, scrollY + visible);
        for (const HtmlBand& band : bands) {
            const int from = std::max(band.top, scrollY);
            const int to = std::min(band.top + band.height, scrollY + visible);
            int textureWidth = 0;
            if (!band.texture || from >= to || SDL_QueryTexture(band.texture, nullptr, nullptr, &textureWidth, nullptr))
                continue;
            const int w = std::min(width, textureWidth);
            const SDL_Rect source{0, from - band.top, w, to - from};
            const SDL_Rect shown{x, y + from - scrollY, w, to - from};
            SDL_RenderCopy(target, band.texture, &source, &shown);
        }
    }
    drawSelection(target);
    if (bar.visible)
        bar.render(target, look, look.colour(SchemeRole::track), look.colour(SchemeRole::thumb));
    drawFieldFrame(target, look, rect(), transparent, look.colour(SchemeRole::border), backdrop());
}

void GuiHtmlBox::drawSelection(SDL_Renderer* target)
{
    if (!hasSelection())
        return;
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
    const auto [first, last] = std::minmax(selectionAnchor, selectionEnd);
    const int lastFragment = std::min(last.fragment, static_cast<int>(fragments.size()) - 1);
    const SDL_Rect box = rect();
    for (int i = first.fragment; i <= lastFragment; ++i) {
        const HtmlFragment& fragment = fragments[static_cast<std::size_t>(i)];
        const SDL_Rect span{x, y + fragment.rect.y - scrollY, width, fragment.rect.h};
        SDL_Rect shown;
        if (!SDL_IntersectRect(&span, &box, &shown))
            continue;
        const int count = charCount(static_cast<std::size_t>(i));
        const int from = std::min(i == first.fragment ? first.offset : 0, count);
        const int to = std::min(i == last.fragment ? last.offset : count, count);
        if (from >= to)
            continue;
        const std::vector<int>& edges = edgesOf(static_cast<std::size_t>(i));
        const SDL_Rect marked{x + fragment.rect.x + edges[static_cast<std::size_t>(from)], shown.y,
                              edges[static_cast<std::size_t>(to)] - edges[static_cast<std::size_t>(from)], shown.h};
        // The highlight keeps to the box, as the text does.
        if (SDL_IntersectRect(&marked, &box, &shown))
            fillRect(target, shown, scheme().colour(SchemeRole::textHighlight));
    }
}
