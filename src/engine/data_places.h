#pragma once
// Where the toolkit looks for a file or folder of its data (the default font, the message
// catalogs), so that an application finds it from whatever folder it is started: the
// working directory, the executable's folder, then the installed folder, seen from the
// executable and as the build installs it.
#include <string>
#include <vector>

// local: the path below the working directory and the executable's folder
// ("data/fonts/Vera.ttf"); fromExecutable: the installed place relative to the
// executable's folder; installed: the installed place as configured. In that order, no
// place named twice.
std::vector<std::string> dataPlaces(const std::string& local, const std::string& fromExecutable,
                                    const std::string& installed);
