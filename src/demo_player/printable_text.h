#pragma once
// Text from a script or a control on its way to a terminal: no byte of it may act as a
// control sequence there.
#include <string>
#include <string_view>

// Line feeds, tabs and carriage returns are written \n, \t and \r; other control
// characters, DEL, C1 controls and bytes that are no well-formed UTF-8 are written as
// \xNN, byte by byte; everything else stays as it is.
std::string printableText(std::string_view text);
// In double quotes, escaped as printableText and quotes and backslashes the C way.
std::string quotedText(std::string_view text);
// In double quotes as it is: a name or a value inside a message that is made printable
// as a whole.
std::string inQuotes(const std::string& text);
