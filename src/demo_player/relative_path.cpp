/*
 * Joins relative paths to a base directory purely as text, so the target need not exist, and picks
 * the start directory from GUI_DEMO_START_DIR or else the working directory.
 */
#include "demo_player/relative_path.h"

#include <cstdlib>
#include <filesystem>

std::string resolvePath(const std::string& path, const std::string& base)
{
    const std::filesystem::path p(path);
    if (path.empty() || base.empty() || p.is_absolute())
        return path;
    return (std::filesystem::path(base) / p).lexically_normal().string();
}

std::string startDirectory()
{
    std::error_code ignored;
    const std::string here = std::filesystem::current_path(ignored).string();
    const char* given = std::getenv("GUI_DEMO_START_DIR");
    return given && *given ? resolvePath(given, here) : here;
}
