#include "engine/fixed_output.h"

#include <cstdarg>
#include <cstdio>

namespace {

FixedOutput fixedLines = FixedOutput::StandardOutput;

} // namespace

void setFixedOutput(FixedOutput where) { fixedLines = where; }

FixedOutput fixedOutput() { return fixedLines; }

void printFixedLine(const char* format, ...)
{
    if (fixedLines == FixedOutput::Off)
        return;
    FILE* stream = fixedLines == FixedOutput::StandardError ? stderr : stdout;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stream, format, arguments);
    va_end(arguments);
    std::fputc('\n', stream);
    std::fflush(stream);
}
