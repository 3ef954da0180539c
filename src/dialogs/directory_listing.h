#pragma once
// One directory as the file dialogs list it: its folders, then the files that pass the
// extension filters, each group in byte order of the names. The file system is outside
// input: every call reports through an error code, nothing throws, nothing is changed.
#include "dialogs/gui_file_entry.h"

#include <string>
#include <vector>

// ".." comes first unless the directory is a file-system root. Hidden names (a leading
// dot) and entries whose status cannot be read (broken links, link loops, entries gone
// since the directory was read) are left out; links count as what they point to. False,
// with no entries, when the directory cannot be read.
bool listDirectory(const std::string& directory, const std::vector<std::string>& filters,
                   std::vector<GuiFileEntry>& entries);

// The name's extension (from its last dot on, dot included) equals one of the filters,
// ASCII letters compared without case; without filters every name passes.
bool passesFilters(const std::string& name, const std::vector<std::string>& filters);

bool isFileSystemRoot(const std::string& directory);
