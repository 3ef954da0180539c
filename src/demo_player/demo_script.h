#pragma once
// The demo script language: one command per line, tokens split at blanks, tabs and
// carriage returns, double quotes around tokens with blanks, '#' comment lines.
// parseScript turns a whole script into DemoCommands or into one error message.
#include "demo_player/demo_command.h"
#include "demo_player/script_error.h"

#include <SDL.h>

#include <string>
#include <vector>

// The keyword of a command kind; "" for a kind outside the table.
const char* demoCommandKeyword(int kind);
// The keyword and the arguments as parsed, separated by blanks.
std::string demoCommandText(const DemoCommand& command);

// Parses the whole script text. Success: true, commands filled, error empty.
// Failure: false, commands empty, the error of the first failing line.
bool parseScript(const std::string& text, std::vector<DemoCommand>& commands, ScriptError& error);
// The same with the error as "Line N: " (in the toolkit's language) and the message.
bool parseScript(const std::string& text, std::vector<DemoCommand>& commands, std::string& errorText);

// Command keywords a mistyped word was probably meant as: those one slip away (two for
// longer words; a swap of neighbours is one slip, case is ignored), or else those the
// word begins. Empty when none is near.
std::vector<std::string> nearestCommands(const std::string& word);

// Splits one line into tokens; false with the message when a quote is not closed.
// Stops after a first token that starts with '#' (a comment needs no valid quoting).
bool tokenizeLine(const std::string& line, std::vector<std::string>& tokens, std::string& error);

// Seconds: a non-negative decimal number in the classic locale, leading blanks allowed.
bool parseTime(const std::string& text, double& seconds);
// No argument or "left": 1, "middle": 2, "right": 3.
bool parseMouseButton(const std::vector<std::string>& args, int& button);
// "ctrl+", "shift+" and "alt+" prefixes before an SDL key name ("ctrl++" is Ctrl and '+').
bool parseKeySpec(const std::string& text, SDL_Keycode& key, Uint16& modifiers);
// A whole decimal integer with an optional sign, within the range of int.
bool parseWholeNumber(const std::string& text, int& value);
// The code "wait_command" waits for: an event name ("button", "menu", ...) or a number.
bool parseCommandCode(const std::string& text, int& code);
