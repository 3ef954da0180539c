/*
 * Gives a run a temporary home directory full of sample entries and points HOME at it. The
 * constructor first clears away the homes of processes that are gone, then makes and fills its own
 * and switches the variable last. remove() puts HOME back and deletes the tree; the destructor
 * calls it as well. An empty root means there is nothing to undo, which makes a second call
 * harmless and covers a home that could not be made.
 */
#include "monkey_home.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Used both to name a home and to recognise one, so the two always match. As an array it gives its
// length through sizeof, which counts the closing NUL.
constexpr char prefix[] = "tamsel-monkey-home-";

// A run that was killed leaves its home behind; the next one takes it away.
void removeOrphans(const fs::path& base)
{
    std::error_code error;
    for (fs::directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0)
            continue;
        // Base 10 is needed because the id is padded with zeros, which base 0 would read as octal.
        const long pid = std::strtol(name.c_str() + sizeof prefix - 1, nullptr, 10);
        // Kept apart from error, which the loop tests: a home that cannot be deleted must not end
        // the search.
        std::error_code ignored;
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone proves it
        // is gone; EPERM means it runs under another user, so its home stays.
        if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            fs::remove_all(it->path(), ignored);
    }
}

} // namespace

MonkeyHome::MonkeyHome()
{
    // Named by the process, digits of one width: the path shows in the dialogs, so a run
    // of the same seed lays them out the same.
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error)
        base = "/tmp";
    removeOrphans(base);
    char name[48];
    std::snprintf(name, sizeof name, "%s%010d", prefix, static_cast<int>(getpid()));
    const fs::path home = base / name;
    fs::remove_all(home, error); // of an earlier process of the same id
    if (!fs::create_directory(home, error)) {
        std::fprintf(stderr, "tamsel-monkey: cannot make %s: %s\n", home.c_str(), error.message().c_str());
        return;
    }
    root = home.string();
    const auto file = [](const fs::path& path, const char* content) { std::ofstream(path) << content; };
    for (const char* folder : {"Bilder", "Dokumente", "Dokumente/Entwürfe", "leerer Ordner"})
        fs::create_directories(home / folder, error);
    file(home / "notiz.txt", "Einkaufen\n");
    file(home / "Übersicht.TXT", "Zeile\n");
    file(home / "Bilder/fobrin.png", "");
    file(home / "Bilder/foto.JPG", "");
    file(home / "Dokumente/brief.txt", "Sehr geehrte Damen und Herren\n");
    file(home / "Dokumente/Entwürfe/entwurf.txt", "");
    // \xFF and \xFE never occur in UTF-8, so this name is not valid text.
    file(home / "name-\xFF\xFE.txt", "");
    file(home / ".versteckt", "");
    for (int i = 1; i <= 40; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Bericht %02d.txt", i);
        file(home / name, "");
    }
    fs::create_symlink(home / "gibt-es-nicht", home / "verwaist", error);
    // Read before setenv replaces it; hadHome tells an unset variable from an empty one, so
    // remove() can restore either.
    if (const char* home = std::getenv("HOME")) {
        previousHome = home;
        hadHome = true;
    }
    setenv("HOME", root.c_str(), 1);
}

MonkeyHome::~MonkeyHome() { remove(); }

void MonkeyHome::remove()
{
    if (root.empty())
        return;
    if (hadHome)
        setenv("HOME", previousHome.c_str(), 1);
    else
        unsetenv("HOME");
    std::error_code error;
    fs::remove_all(root, error);
    root.clear();
}
