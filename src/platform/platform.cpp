#include "platform/platform.h"

namespace {

int argumentCount = 0;
char** argumentVector = nullptr;

} // namespace

int processArgumentCount() { return argumentCount; }
char** processArguments() { return argumentVector; }

void setProcessArguments(int argc, char** argv)
{
    argumentCount = argc;
    argumentVector = argv;
}

std::uint32_t GetLogicalDrives() { return 0; }
