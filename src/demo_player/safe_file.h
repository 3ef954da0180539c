#pragma once
// Files the player writes whole (pictures, reports). Such a file is written to a
// temporary file beside it, flushed to the disk and checked, and only then renamed into
// place: a full disk or a failing write is told with the system's reason and leaves no
// partial file behind. A target that exists and is no regular file (a terminal, a pipe,
// /dev/full) is written to directly, with the same checks.
#include <string>
#include <string_view>

// "" on success, else the reason (strerror).
std::string writeFileSafely(const std::string& path, std::string_view bytes);
