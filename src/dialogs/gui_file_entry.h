#pragma once
// GuiFileEntry: one entry of a directory as the file dialogs list it.
#include <string>

struct GuiFileEntry {
    std::string name; // the bytes on disk, without the directory
    bool isDirectory;
};
