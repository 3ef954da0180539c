#include "controls/gui_cairo_panel.h"

#include "core/damage_areas.h"
#include "core/gui_window.h"
#include "engine/texture_release_ring.h"
#include "engine/vez_iravav.h"

#include <algorithm>
#include <new>

GuiCairoPanel::GuiCairoPanel(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                             SDL_Renderer* renderer)
    : GuiObject(parent, id, x, y, width, height, colour)
{
    setSize(renderer, width, height);
}

GuiCairoPanel::~GuiCairoPanel()
{
    releaseTexture();
    cairoContext.reset();
    cairoSurface.reset();
}

void GuiCairoPanel::releaseTexture()
{
    if (cairoTexture)
        deferTextureRelease(textureRenderer, cairoTexture);
    cairoTexture = nullptr;
    textureRenderer = nullptr;
}

void GuiCairoPanel::setSize(SDL_Renderer* renderer, int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
    releaseTexture();
    cairoContext.reset();
    cairoSurface.reset();
    pixelBuffer.reset();

    int w = newWidth > 0 ? newWidth : 0;
    int h = newHeight > 0 ? newHeight : 0;
    rowStride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
    if (rowStride > 0 && h > 0)
        pixelBuffer.reset(new (std::nothrow) unsigned char[static_cast<std::size_t>(rowStride) * h]());
    if (!pixelBuffer) {
        // Too small or too large: an empty canvas, so the application's drawing does nothing.
        w = h = rowStride = 0;
    }
    cairoSurface.reset(cairo_image_surface_create_for_data(pixelBuffer.get(), CAIRO_FORMAT_ARGB32, w, h, rowStride));
    cairoContext.reset(cairo_create(cairoSurface.get()));
    if (renderer && pixelBuffer) {
        // Copied without blending, the alpha byte never shows: cairo's ARGB32 rows go in
        // unchanged as RGB888, the window surface's own format, which copies without a
        // conversion of every pixel.
        cairoTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (cairoTexture) {
            textureRenderer = renderer;
            SDL_SetTextureBlendMode(cairoTexture, SDL_BLENDMODE_NONE);
        }
    }
    contentDirty = true;
    changedWhole = true;
    changedAreas.clear();
}

void GuiCairoPanel::setFrameRate(int framesPerSecond)
{
    constexpr int msPerSecond = 1000;
    frameInterval = framesPerSecond <= 0 ? 0 : static_cast<Uint32>(msPerSecond / framesPerSecond);
}

bool GuiCairoPanel::isFrameDue(Uint32 ticks) const
{
    return frameInterval == 0 || static_cast<Uint32>(ticks - lastUpload) >= frameInterval;
}

bool GuiCairoPanel::isFrameDue() const { return isFrameDue(SDL_GetTicks()); }

void GuiCairoPanel::markContentDirty()
{
    contentDirty = true;
    changedWhole = true;
    requestRedraw();
}

void GuiCairoPanel::markContentDirty(const SDL_Rect& area)
{
    // A few areas at most: past them the one around them all serves.
    constexpr std::size_t mostAreas = 8;
    const SDL_Rect canvas{0, 0, cairo_image_surface_get_width(cairoSurface.get()),
                          cairo_image_surface_get_height(cairoSurface.get())};
    SDL_Rect inside;
    if (!SDL_IntersectRect(&area, &canvas, &inside))
        return;
    contentDirty = true;
    requestRedraw();
    if (changedWhole)
        return;
    addArea(changedAreas, inside, mostAreas);
    damageArea(inside);
}

// Unmarked content, of a panel that uploads without marks, may have changed anywhere.
bool GuiCairoPanel::uploadsWhole() const { return changedWhole || (changedAreas.empty() && !uploadOnlyWhenMarked); }

bool GuiCairoPanel::hasContentToUpload() const { return cairoTexture && (!uploadOnlyWhenMarked || contentDirty); }

bool GuiCairoPanel::uploadWanted(Uint32 ticks) const { return hasContentToUpload() && isFrameDue(ticks); }

bool GuiCairoPanel::uploadIfDue(Uint32 ticks)
{
    if (!uploadWanted(ticks))
        return false;
    cairo_surface_flush(cairoSurface.get());
    if (uploadsWhole()) {
        SDL_UpdateTexture(cairoTexture, nullptr, pixelBuffer.get(), rowStride);
    } else {
        constexpr int bytesPerPixel = 4; // ARGB32
        mergeOverlapping(changedAreas);
        for (const SDL_Rect& area : changedAreas)
            SDL_UpdateTexture(cairoTexture, &area,
                              pixelBuffer.get() + static_cast<std::ptrdiff_t>(area.y) * rowStride +
                                  static_cast<std::ptrdiff_t>(area.x) * bytesPerPixel,
                              rowStride);
    }
    changedAreas.clear();
    changedWhole = false;
    contentDirty = false;
    lastUpload = ticks;
    return true;
}

void GuiCairoPanel::tick(Uint32 ticks)
{
    ticked = true;
    tickedAt = ticks;
    if (uploadPending)
        return;
    if (!uploadWanted(ticks)) {
        // Content waiting for its interval to run out.
        if (hasContentToUpload())
            tickAgainAt(lastUpload + frameInterval);
        return;
    }
    uploadPending = true;
    if (uploadsWhole() || !window) {
        markDirty();
        return;
    }
    requestRedraw();
    for (const SDL_Rect& area : changedAreas)
        damageArea(area);
}

void GuiCairoPanel::damageArea(const SDL_Rect& area)
{
    if (window)
        window->damagePart(this, SDL_Rect{x + area.x, y + area.y, area.w, area.h});
}

void GuiCairoPanel::draw(SDL_Renderer* renderer)
{
    if (!renderer || !cairoTexture || renderer != textureRenderer)
        return;
    // Areas marked since the tick were damaged as they were marked.
    if (!ticked) {
        uploadIfDue(SDL_GetTicks());
    } else if (uploadPending || (contentDirty && !uploadsWhole())) {
        uploadPending = false;
        uploadIfDue(tickedAt);
    }
    const SDL_Rect bounds = rect();
    SDL_RenderCopy(renderer, cairoTexture, nullptr, &bounds);
}

void GuiCairoPanel::handleEvent(GuiEvent&) {}

void GuiCairoPanel::windowResized(SDL_Renderer* renderer, int oldWidth, int oldHeight, int newWidth, int newHeight)
{
    // The margins come from the layout the panel was given, not from a panel squeezed to
    // one pixel, so that a window shrunk past the panel and grown again gives it back
    // its place.
    const SDL_Rect bounds = rect();
    if (!SDL_RectEquals(&followedRect, &bounds)) {
        rightMargin = oldWidth - (x + width);
        bottomMargin = oldHeight - (y + height);
    }
    int w = width;
    int h = height;
    if (followWidth)
        w = std::max(1, newWidth - x - rightMargin);
    if (followHeight)
        h = std::max(1, newHeight - y - bottomMargin);
    if (w != width || h != height)
        setSize(renderer, w, h);
    followedRect = rect();
}
