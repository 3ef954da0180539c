// GuiWindow: what each frame draws again, and the drawing itself.
//
// [SECTION] Damage
// [SECTION] Drawing and resizing
#include "core/gui_window.h"

#include "core/damage_areas.h"
#include "core/gui_scheme.h"
#include "core/palette.h"
#include "engine/app_window.h"
#include "engine/renderer_kind.h"
#include "engine/script_hooks.h"
#include "engine/texture_release_ring.h"
#include "engine/vez_iravav.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int cacheHoldoffFrames = 15; // drawn without caching after a resize
// More separate damaged areas than this are drawn as the one area around them all.
constexpr std::size_t maxDamagedAreas = 16;

// What the object draws, as the window draws it: its bounds and what it draws past them,
// within the window.
SDL_Rect areaShownBy(GuiObject* object, int windowWidth, int windowHeight)
{
    SDL_Rect area = object->boundsAndDrawnArea();
    const SDL_Rect whole{0, 0, windowWidth, windowHeight};
    if (!SDL_IntersectRect(&area, &whole, &area))
        return {0, 0, 0, 0};
    return area;
}

// A render target of the window's size, kept while the size stays; fresh when it was
// made anew, so that its pixels are undefined.
SDL_Texture* keepTarget(SDL_Renderer* renderer, SDL_Texture*& texture, int width, int height, bool& fresh)
{
    int tw = 0, th = 0;
    if (texture && (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw != width || th != height)) {
        deferTextureRelease(renderer, texture);
        texture = nullptr;
    }
    if (!texture) {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (texture)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        fresh = true;
    }
    return texture;
}

} // namespace

// ---------------------------------------------------------------------------
// [SECTION] Damage

void GuiWindow::setRedrawPolicy(RedrawPolicy policy) { redrawPolicy = policy; }

void GuiWindow::addDamage(const SDL_Rect& area)
{
    SDL_Rect clipped;
    const SDL_Rect whole{0, 0, width, height};
    if (damagedAll || isEmptyArea(area) || !SDL_IntersectRect(&area, &whole, &clipped))
        return;
    addArea(damaged, clipped, maxDamagedAreas);
}

void GuiWindow::damageAll()
{
    damagedAll = true;
    damaged.clear();
    requestRedraw();
}

bool GuiWindow::shownInLastFrame(const GuiObject* object) const
{
    // A part of a control (a search field's editor) is never followed by itself; the
    // nearest followed object above it tells whether it is shown.
    const GuiObject* followed = object;
    while (followed && followed->shownFrame == 0 && followed != this)
        followed = followed->parent;
    return followed && followed != this && followed->shownFrame == shownGeneration;
}

void GuiWindow::damageObject(GuiObject* object)
{
    if (!shownInLastFrame(object))
        return;
    if (object->shownFrame == shownGeneration)
        addDamage(object->shownArea);
    addDamage(areaShownBy(object, width, height));
}

void GuiWindow::damagePart(GuiObject* object, const SDL_Rect& area)
{
    SDL_Rect part;
    const SDL_Rect shown = areaShownBy(object, width, height);
    if (shownInLastFrame(object) && SDL_IntersectRect(&area, &shown, &part))
        addDamage(part);
}

void GuiWindow::forgetShown(GuiObject* object)
{
    if (tearingDown || object->shownFrame != shownGeneration)
        return;
    addDamage(object->shownArea);
    std::erase(shownObjects, object);
}

bool GuiWindow::frameDue(SDL_Renderer* renderer)
{
    surveyShown();
    damageTooltip(renderer);
    return damagedAll || !damaged.empty() || presentDue || redrawPolicy == RedrawPolicy::Full ||
           (engine && engine->scriptPlayer);
}

void GuiWindow::surveyShown()
{
    ++shownGeneration;
    if (shownGeneration == 0) // 0 stands for never shown
        shownGeneration = 1;
    surveyed.clear();
    drawnWhole.clear();
    visitLayers([this](GuiObject* child) {
        surveyObject(child);
        return false;
    });
    for (GuiObject* object : shownObjects)
        if (object->shownFrame != shownGeneration) // hidden or no longer drawn
            addDamage(object->shownArea);
    std::swap(shownObjects, surveyed);
}

void GuiWindow::surveyObject(GuiObject* object)
{
    const SDL_Rect area = areaShownBy(object, width, height);
    const bool shownBefore = object->shownFrame == shownGeneration - 1 && object->shownFrame != 0;
    if (!shownBefore || !SDL_RectEquals(&area, &object->shownArea)) {
        if (shownBefore)
            addDamage(object->shownArea);
        addDamage(area);
    }
    object->shownArea = area;
    object->shownFrame = shownGeneration;
    surveyed.push_back(object);
    if (!object->drawsAlikeClipped())
        drawnWhole.push_back(object);
    object->forEachShownChild([this](GuiObject* child) { surveyObject(child); });
}

void GuiWindow::growOverWholeObjects(std::vector<SDL_Rect>& areas) const
{
    for (bool grown = true; grown;) {
        grown = false;
        mergeOverlapping(areas);
        for (SDL_Rect& area : areas)
            for (const GuiObject* object : drawnWhole)
                if (SDL_HasIntersection(&area, &object->shownArea) && !encloses(area, object->shownArea)) {
                    SDL_UnionRect(&area, &object->shownArea, &area);
                    grown = true;
                }
    }
}

// ---------------------------------------------------------------------------
// [SECTION] Drawing and resizing

void GuiWindow::setCachePolicy(CachePolicy policy) { cachePolicy = policy; }

bool GuiWindow::cachingThisFrame(SDL_Renderer* renderer)
{
    if (!cacheCheckDone) {
        softwareRenderer = isSoftwareRenderer(renderer);
        // A rasterizer on the CPU pays more for the passes through the textures than
        // they save.
        cacheAllowed = !softwareRenderer && !isOpenGlOnCpu(renderer);
        cacheCheckDone = true;
    }
    const bool allowed = cachePolicy == CachePolicy::Always || (cachePolicy == CachePolicy::ByRenderer && cacheAllowed);
    if (!allowed || cacheHoldoff > 0) {
        if (cacheHoldoff > 0)
            --cacheHoldoff;
        return false;
    }
    bool fresh = false;
    return keepTarget(renderer, scratchTexture, width, height, fresh) != nullptr;
}

// The texture holds what the child draws, past its bounds too (a button's outline), as
// far as the window reaches.
void GuiWindow::drawChildCached(SDL_Renderer* renderer, GuiObject* child)
{
    const SDL_Rect r = child->rect();
    SDL_Rect area = child->boundsAndDrawnArea();
    const SDL_Rect whole{0, 0, width, height};
    SDL_IntersectRect(&area, &whole, &area);

    int tw = 0, th = 0;
    SDL_Texture*& cached = child->cachedTexture;
    if (cached && (SDL_QueryTexture(cached, nullptr, nullptr, &tw, &th) != 0 || tw != area.w || th != area.h)) {
        deferTextureRelease(renderer, cached);
        cached = nullptr;
    }
    if (!cached) {
        cached = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
        child->dirty = true;
        if (!cached) {
            child->draw(renderer);
            return;
        }
        SDL_SetTextureBlendMode(cached, SDL_BLENDMODE_BLEND);
    }
    if (r.x < 0 || r.y < 0 || r.x + r.w > width || r.y + r.h > height) {
        child->draw(renderer);
        return;
    }
    if (child->dirty) {
        // A change of target drops the clip; the frame's own comes back with its target.
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        const bool clipped = SDL_RenderIsClipEnabled(renderer);
        SDL_SetRenderTarget(renderer, scratchTexture);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer, &area);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        child->draw(renderer);
        SDL_SetRenderTarget(renderer, cached);
        const SDL_Rect texture{0, 0, area.w, area.h};
        SDL_RenderCopy(renderer, scratchTexture, &area, &texture);
        SDL_SetRenderTarget(renderer, drawTarget);
        SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
        child->dirty = false;
    }
    SDL_RenderCopy(renderer, cached, nullptr, &area);
}

SDL_Texture* GuiWindow::frameTarget(SDL_Renderer* renderer, bool& fresh)
{
    fresh = false;
    if (softwareRenderer)
        return nullptr;
    return keepTarget(renderer, frameTexture, width, height, fresh);
}

void GuiWindow::drawLayers(SDL_Renderer* renderer, const SDL_Rect& area, bool caching)
{
    SDL_RenderSetClipRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    setDrawColour(renderer, scheme().shown(colour));
    SDL_RenderFillRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    visitLayers([&](GuiObject* child) {
        if (!SDL_HasIntersection(&child->shownArea, &area))
            return false;
        if (caching && child->isCached())
            drawChildCached(renderer, child);
        else
            child->draw(renderer);
        drawFocusIndicatorOf(renderer, child);
        return false;
    });
    drawAboveChildren(renderer);
    drawTooltip(renderer);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void GuiWindow::draw(SDL_Renderer* renderer)
{
    const bool caching = cachingThisFrame(renderer);
    // Cached and direct drawing may differ by a level in blended edges: a frame is
    // drawn all one way or all the other.
    const bool switchedPath = caching != lastDrawCached;
    lastDrawCached = caching;
    surveyShown();
    damageTooltip(renderer);

    bool fresh = false;
    drawTarget = frameTarget(renderer, fresh);
    if (drawTarget)
        SDL_SetRenderTarget(renderer, drawTarget);
    // The player's overlay is drawn over every frame, into the window's own pixels.
    const bool full = redrawPolicy == RedrawPolicy::Full || damagedAll || fresh || switchedPath ||
                      (softwareRenderer && engine && engine->scriptPlayer);
    // Damage found while drawing belongs to the next frame.
    std::vector<SDL_Rect> areas;
    if (full)
        areas.push_back({0, 0, width, height});
    else
        areas.swap(damaged);
    damaged.clear();
    damagedAll = false;
    presentDue = false;
    growOverWholeObjects(areas);
    for (const SDL_Rect& area : areas)
        drawLayers(renderer, area, caching);
    unpresented.insert(unpresented.end(), areas.begin(), areas.end());
    // An application that presents by itself never empties the list.
    unpresentedWhole = unpresentedWhole || full || unpresented.size() > maxDamagedAreas;
    if (unpresentedWhole)
        unpresented.clear();

    if (drawTarget) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, drawTarget, nullptr, nullptr);
        drawTarget = nullptr;
    }
    if (engine && engine->scriptPlayer)
        engine->scriptPlayer->drawOverlay(appWindow, renderer);
}

void GuiWindow::present(SDL_Renderer* renderer)
{
    SDL_Window* window = appWindow ? appWindow->sdlWindow.get() : nullptr;
    if (!softwareRenderer || !window) {
        SDL_RenderPresent(renderer);
    } else {
        SDL_RenderFlush(renderer);
        // Areas are in window coordinates, which are the surface's only at its own size.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        if (unpresentedWhole || w != width || h != height)
            SDL_UpdateWindowSurface(window);
        else if (!unpresented.empty())
            SDL_UpdateWindowSurfaceRects(window, unpresented.data(), static_cast<int>(unpresented.size()));
    }
    unpresented.clear();
    unpresentedWhole = false;
}

void GuiWindow::setSize(SDL_Renderer* renderer, int newWidth, int newHeight)
{
    const int oldWidth = width;
    const int oldHeight = height;
    width = newWidth;
    height = newHeight;
    for (const auto& child : children)
        child->windowResized(renderer, oldWidth, oldHeight, newWidth, newHeight);
    cacheHoldoff = cacheHoldoffFrames;
    damageAll();
}
