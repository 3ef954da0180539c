#pragma once
// The few operating-system entry points the toolkit and the demo are written against,
// provided for systems that have neither WinMain nor drive letters.
#include <cstdint>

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
