#include "core/damage_areas.h"

#include <algorithm>

bool isEmptyArea(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

bool encloses(const SDL_Rect& outer, const SDL_Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

void addArea(std::vector<SDL_Rect>& areas, const SDL_Rect& area, std::size_t most)
{
    if (isEmptyArea(area))
        return;
    for (const SDL_Rect& a : areas)
        if (encloses(a, area))
            return;
    std::erase_if(areas, [&area](const SDL_Rect& a) { return encloses(area, a); });
    areas.push_back(area);
    if (areas.size() <= most)
        return;
    SDL_Rect around = areas.front();
    for (const SDL_Rect& a : areas)
        SDL_UnionRect(&around, &a, &around);
    areas.assign(1, around);
}

void mergeOverlapping(std::vector<SDL_Rect>& areas)
{
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < areas.size() && !merged; ++j)
                if (SDL_HasIntersection(&areas[i], &areas[j])) {
                    SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
    }
}
