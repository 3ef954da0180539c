#pragma once
// The few operating-system entry points the toolkit and the demo are written against,
// provided for systems that have neither WinMain nor drive letters.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct InstanceHandle;
using HINSTANCE = InstanceHandle*;

// The application's entry point; main hands the process over to it.
int WinMain(HINSTANCE instance, HINSTANCE previousInstance, char* commandLine, int showCommand);

// The process arguments as main received them (argv[argc] is null).
int processArgumentCount();
char** processArguments();
void setProcessArguments(int argc, char** argv);

// Bit n set: drive letter 'A' + n exists. Systems without drive letters report none.
std::uint32_t GetLogicalDrives();

// A place a file dialog's drive selector offers: each drive letter's root (C:\ for
// drive C, keyed by the letter's index 2), or on a system without drive letters the
// file-system root "/", keyed -1.
struct FileSystemRoot {
    int key;
    std::string path;
};
std::vector<FileSystemRoot> fileSystemRoots();

// Paths are UTF-8 at the toolkit's interfaces; on POSIX systems the native form is the
// same bytes, so a name that is not valid UTF-8 goes to and from the disk unchanged.
std::filesystem::path nativePath(const std::string& utf8);
std::string utf8Path(const std::filesystem::path& path);

// One name in a directory with the type the directory read tells: Unknown for a link and
// wherever the system does not say.
struct DirectoryItem {
    enum Kind { Directory, Other, Unknown };
    std::string name;
    Kind kind;
};
// The names of a directory but "." and ".."; false when it cannot be read to its end.
// Where there is POSIX readdir no path is built per name, which counts in a folder of
// 100,000 files.
bool readDirectory(const std::string& directory, std::vector<DirectoryItem>& items);
