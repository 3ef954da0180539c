#include "engine/data_places.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

namespace {

std::string executableFolder()
{
    char* base = SDL_GetBasePath();
    const std::string folder = base ? base : "";
    SDL_free(base);
    return folder;
}

} // namespace

std::vector<std::string> dataPlaces(const std::string& local, const std::string& fromExecutable,
                                    const std::string& installed)
{
    std::vector<std::string> places{local};
    const auto add = [&places](const std::filesystem::path& path) {
        const std::string place = path.lexically_normal().string();
        if (std::find(places.begin(), places.end(), place) == places.end())
            places.push_back(place);
    };
    if (const std::filesystem::path folder = executableFolder(); !folder.empty()) {
        add(folder / local);
        add(folder / fromExecutable);
    }
    add(installed);
    return places;
}
