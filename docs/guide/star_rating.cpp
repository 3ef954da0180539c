#include "star_rating.h"

#include <tamsel/core/gui_event.h>
#include <tamsel/core/gui_window.h>
#include <tamsel/core/palette.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

constexpr int ring = 2;         // the ring's distance from the star's square
constexpr Uint32 lightMs = 300; // how long a new rating lights up
constexpr SDL_Color gold{230, 170, 0, 255};
constexpr SDL_Color light{255, 225, 110, 255};
constexpr SDL_Color empty{150, 150, 150, 255};

// A five-pointed star filling the square: ten points round the centre, joined to it in
// triangles.
void fillStar(SDL_Renderer* renderer, const SDL_Rect& square, SDL_Color colour)
{
    const float cx = square.x + square.w / 2.0f, cy = square.y + square.h / 2.0f;
    const float outer = square.w / 2.0f, inner = outer * 0.4f;
    SDL_Vertex points[11];
    points[0] = {{cx, cy}, colour, {0, 0}};
    int indices[30];
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const float radius = i % 2 == 0 ? outer : inner;
        points[i + 1] = {{cx + radius * static_cast<float>(std::cos(angle)),
                          cy + radius * static_cast<float>(std::sin(angle))},
                         colour,
                         {0, 0}};
        indices[3 * i] = 0;
        indices[3 * i + 1] = i + 1;
        indices[3 * i + 2] = (i + 1) % 10 + 1;
    }
    SDL_RenderGeometry(renderer, nullptr, points, 11, indices, 30);
}

} // namespace

StarRating::StarRating(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour)
    : GuiObject(parent, id, x, y, width, height, colour)
{
}

bool StarRating::getValue(std::string& value)
{
    value = std::to_string(rating);
    return true;
}

bool StarRating::setValue(const std::string& value)
{
    int number = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < 0 || number > stars)
        return false;
    setRating(number);
    return true;
}

bool StarRating::itemRect(const std::string& item, SDL_Rect& rect)
{
    std::string_view part;
    if (!itemOfControl(name, item, part) || part.size() != 1 || part[0] < '1' || part[0] > '0' + stars)
        return false;
    rect = starRect(part[0] - '0');
    return true;
}

// The light goes out by itself: an application that draws on demand sleeps until the
// time asked for here, and draws the change then.
void StarRating::tick(Uint32 ticks)
{
    if (!lit)
        return;
    if (static_cast<Sint32>(ticks - litUntil) >= 0) {
        lit = false;
        markDirty();
    } else {
        tickAgainAt(litUntil);
    }
}

// In window coordinates, also when the window draws into the control's texture.
void StarRating::draw(SDL_Renderer* renderer)
{
    for (int star = 1; star <= stars; ++star) {
        const SDL_Rect square = starRect(star);
        if (star == hovered)
            drawRect(renderer, {square.x - ring, square.y - ring, square.w + 2 * ring, square.h + 2 * ring},
                     palette::menuHighlight);
        fillStar(renderer, square, star > rating ? empty : lit ? light : gold);
    }
}

void StarRating::handleInput(GuiEvent&, const SDL_Event& input)
{
    if (input.type == SDL_MOUSEMOTION)
        setHovered(starAt(input.motion.x, input.motion.y));
    else if (input.type == SDL_MOUSEBUTTONDOWN && input.button.button == SDL_BUTTON_LEFT)
        if (const int star = starAt(input.button.x, input.button.y))
            setRating(star);
}

void StarRating::onMouseLeave() { setHovered(0); }

SDL_Rect StarRating::drawnArea() { return {x - ring, y - ring, width + 2 * ring + 1, height + 2 * ring + 1}; }

SDL_Rect StarRating::starRect(int star) const
{
    const int side = std::min(height, width / stars);
    const int gap = stars > 1 ? (width - stars * side) / (stars - 1) : 0;
    return {x + (star - 1) * (side + gap), y + (height - side) / 2, side, side};
}

int StarRating::starAt(int px, int py) const
{
    for (int star = 1; star <= stars; ++star) {
        const SDL_Rect square = starRect(star);
        const SDL_Point point{px, py};
        if (SDL_PointInRect(&point, &square))
            return star;
    }
    return 0;
}

void StarRating::setRating(int value)
{
    if (value == rating)
        return;
    rating = value;
    lit = true;
    litUntil = SDL_GetTicks() + lightMs;
    tickAgainAt(litUntil);
    markDirty();
    // The window hands it to a script player, the application and then onEvent.
    if (window)
        window->postEvent(changedEvent, id, static_cast<std::uint64_t>(rating), this);
}

void StarRating::setHovered(int star)
{
    if (star == hovered)
        return;
    hovered = star;
    markDirty();
}
