#include "core/kept_shapes.h"

#include "core/palette.h"
#include "engine/renderer_release.h"
#include "engine/sdl_handles.h"
#include "engine/texture_release_ring.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <unordered_map>

namespace {

enum class ShapeKind { corners, mark };

struct ShapeKey {
    ShapeKind kind;
    int variant; // the mark
    int width, height;
    std::uint32_t first, second, third; // the colours, packed
    auto operator<=>(const ShapeKey&) const = default;
};

using RendererShapes = std::map<ShapeKey, SdlTexturePtr>;

std::unordered_map<SDL_Renderer*, RendererShapes>& shapeCache()
{
    // Never destroyed, so no texture goes after SDL has shut down; windows release their own.
    static auto* cache = new std::unordered_map<SDL_Renderer*, RendererShapes>;
    return *cache;
}

void setSource(cairo_t* cr, SDL_Color c) { cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0); }

// Cairo's pixels carry their colour multiplied by their alpha; SDL blends straight colour.
void unpremultiply(unsigned char* data, int width, int height, int stride)
{
    for (int row = 0; row < height; ++row) {
        auto* pixel = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
        for (int column = 0; column < width; ++column) {
            const std::uint32_t p = pixel[column];
            const std::uint32_t a = p >> 24;
            if (a == 0 || a == 255)
                continue;
            const auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            pixel[column] = a << 24 | straight(p >> 16 & 0xFF) << 16 | straight(p >> 8 & 0xFF) << 8 | straight(p & 0xFF);
        }
    }
}

// The kept texture of the key, painted by paint on a transparent surface of its size the
// first time; none when it cannot be made.
SDL_Texture* keptShape(SDL_Renderer* renderer, const ShapeKey& key, const std::function<void(cairo_t*)>& paint)
{
    RendererShapes& shapes = shapeCache()[renderer];
    if (auto found = shapes.find(key); found != shapes.end())
        return found->second.get();
    addRendererReleaseHook(releaseKeptShapes);
    SdlTexturePtr texture;
    CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, key.width, key.height));
    if (cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS) {
        {
            const CairoContextPtr cr(cairo_create(surface.get()));
            paint(cr.get());
        }
        cairo_surface_flush(surface.get());
        unsigned char* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        unpremultiply(data, key.width, key.height, stride);
        texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, key.width,
                                        key.height));
        if (texture) {
            SDL_UpdateTexture(texture.get(), nullptr, data, stride);
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        }
    }
    return shapes.emplace(key, std::move(texture)).first->second.get();
}

// A circle of the radius in a square of twice the radius: outside, its rim one pixel wide
// in border, inside within. The four corners of a rounded box are its quarters.
SDL_Texture* cornerTile(SDL_Renderer* renderer, int radius, SDL_Color outside, SDL_Color border, SDL_Color inside)
{
    const int side = 2 * radius;
    const ShapeKey key{ShapeKind::corners, 0, side, side, packedColour(outside), packedColour(border),
                       packedColour(inside)};
    return keptShape(renderer, key, [=](cairo_t* cr) {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        setSource(cr, outside);
        cairo_paint(cr);
        cairo_arc(cr, radius, radius, radius, 0, 2 * std::numbers::pi);
        setSource(cr, inside);
        cairo_fill(cr);
        if (border.a == 0)
            return;
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_arc(cr, radius, radius, radius - 0.5, 0, 2 * std::numbers::pi);
        cairo_set_line_width(cr, 1);
        setSource(cr, border);
        cairo_stroke(cr);
    });
}

void copyPart(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Rect from, SDL_Rect to)
{
    SDL_RenderCopy(renderer, texture, &from, &to);
}

// Each mark's three points, as fractions of its square, in the order of ShapeMark.
struct MarkPoint {
    double x, y;
};
constexpr MarkPoint markPoints[][3] = {
    {{0.22, 0.52}, {0.42, 0.72}, {0.78, 0.30}}, // check
    {{0.25, 0.38}, {0.50, 0.63}, {0.75, 0.38}}, // chevronDown
    {{0.25, 0.62}, {0.50, 0.37}, {0.75, 0.62}}, // chevronUp
    {{0.38, 0.25}, {0.63, 0.50}, {0.38, 0.75}}, // chevronRight
};

void markPath(cairo_t* cr, ShapeMark mark, double side)
{
    const MarkPoint* points = markPoints[static_cast<int>(mark)];
    cairo_move_to(cr, points[0].x * side, points[0].y * side);
    for (int i = 1; i < 3; ++i)
        cairo_line_to(cr, points[i].x * side, points[i].y * side);
}

} // namespace

void drawRoundedBox(SDL_Renderer* renderer, const SDL_Rect& box, int radius, SDL_Color fill, SDL_Color border,
                    SDL_Color outside)
{
    if (!renderer || box.w <= 0 || box.h <= 0)
        return;
    const int r = std::clamp(radius, 0, std::min(box.w, box.h) / 2);
    if (r == 0) {
        if (fill.a != 0)
            fillRect(renderer, box, fill);
        if (border.a != 0)
            drawRect(renderer, box, border);
        return;
    }
    const int right = box.x + box.w - 1, bottom = box.y + box.h - 1;
    if (SDL_Texture* tile = cornerTile(renderer, r, outside, border, fill)) {
        copyPart(renderer, tile, {0, 0, r, r}, {box.x, box.y, r, r});
        copyPart(renderer, tile, {r, 0, r, r}, {box.x + box.w - r, box.y, r, r});
        copyPart(renderer, tile, {0, r, r, r}, {box.x, box.y + box.h - r, r, r});
        copyPart(renderer, tile, {r, r, r, r}, {box.x + box.w - r, box.y + box.h - r, r, r});
    }
    // Software renderers paint an empty rectangle as a line of one pixel: only real strips.
    const bool wide = box.w > 2 * r, tall = box.h > 2 * r;
    if (fill.a != 0) {
        if (wide)
            fillRect(renderer, {box.x + r, box.y, box.w - 2 * r, box.h}, fill);
        if (tall) {
            fillRect(renderer, {box.x, box.y + r, r, box.h - 2 * r}, fill);
            fillRect(renderer, {box.x + box.w - r, box.y + r, r, box.h - 2 * r}, fill);
        }
    }
    if (border.a == 0)
        return;
    if (wide) {
        drawLine(renderer, box.x + r, box.y, right - r, box.y, border);
        drawLine(renderer, box.x + r, bottom, right - r, bottom, border);
    }
    if (tall) {
        drawLine(renderer, box.x, box.y + r, box.x, bottom - r, border);
        drawLine(renderer, right, box.y + r, right, bottom - r, border);
    }
}

void drawShapeMark(SDL_Renderer* renderer, const SDL_Rect& area, ShapeMark mark, SDL_Color colour,
                   SDL_Color background)
{
    if (!renderer || area.w <= 0 || area.h <= 0)
        return;
    const ShapeKey key{ShapeKind::mark, static_cast<int>(mark), area.w, area.h, packedColour(colour),
                       packedColour(background), 0};
    SDL_Texture* texture = keptShape(renderer, key, [&](cairo_t* cr) {
        if (background.a != 0) {
            setSource(cr, background);
            cairo_paint(cr);
        }
        const double side = std::min(area.w, area.h);
        cairo_translate(cr, (area.w - side) / 2, (area.h - side) / 2);
        markPath(cr, mark, side);
        cairo_set_line_width(cr, std::max(1.5, side / 8));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setSource(cr, colour);
        cairo_stroke(cr);
    });
    if (texture)
        SDL_RenderCopy(renderer, texture, nullptr, &area);
}

void dropKeptShapes(SDL_Renderer* renderer)
{
    auto& cache = shapeCache();
    const auto found = cache.find(renderer);
    if (found == cache.end())
        return;
    for (auto& [key, texture] : found->second)
        if (texture)
            deferTextureRelease(renderer, texture.release());
    cache.erase(found);
}

void releaseKeptShapes(SDL_Renderer* renderer) { shapeCache().erase(renderer); }

std::size_t keptShapeCount(SDL_Renderer* renderer)
{
    const auto found = shapeCache().find(renderer);
    return found == shapeCache().end() ? 0 : found->second.size();
}
