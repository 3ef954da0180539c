#include "demo_player/safe_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Temporary names tried beside one target before giving up.
constexpr int maxTemporaryNames = 100;

std::string reason(int error) { return std::strerror(error); }

// Some file systems report a failed write only when the file is closed.
std::string closeChecked(int fd) { return ::close(fd) == 0 ? std::string() : reason(errno); }

// Every byte, short writes and interruptions retried.
std::string writeAllBytes(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return reason(errno);
        if (written == 0)
            return reason(EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::string writeDirectly(const std::filesystem::path& target, std::string_view bytes)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return reason(errno);
    const std::string error = writeAllBytes(fd, bytes);
    const std::string closed = closeChecked(fd);
    return error.empty() ? closed : error;
}

// A new hidden file in the target's directory, so that the rename stays on one file system.
int createBeside(const std::filesystem::path& target, std::string& temporary)
{
    const std::string stem =
        (target.parent_path() / ("." + target.filename().string())).string() + "." + std::to_string(::getpid());
    for (int attempt = 0; attempt < maxTemporaryNames; ++attempt) {
        temporary = stem + "-" + std::to_string(attempt) + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

std::string writeFileSafely(const std::string& path, std::string_view bytes)
{
    std::filesystem::path target(path);
    std::error_code failed;
    // Through a link the file it points to is replaced; the link stays.
    if (std::filesystem::is_symlink(target, failed))
        if (std::filesystem::path resolved = std::filesystem::weakly_canonical(target, failed); !failed)
            target = resolved;
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return writeDirectly(target, bytes);

    std::string temporary;
    const int fd = createBeside(target, temporary);
    if (fd < 0)
        return reason(errno);
    std::string error;
    // A replaced file keeps its permissions.
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0)
        error = reason(errno);
    if (error.empty())
        error = writeAllBytes(fd, bytes);
    if (error.empty() && ::fsync(fd) != 0)
        error = reason(errno);
    const std::string closed = closeChecked(fd);
    if (error.empty())
        error = closed;
    if (error.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = reason(errno);
    if (!error.empty())
        ::unlink(temporary.c_str());
    return error;
}
