#pragma once
// The demo script language: one command per line, tokens split at blanks, tabs and
// carriage returns, double quotes around tokens with blanks, '#' comment lines.
// parseScript turns a whole script into DemoCommands or into one error message.
#include <SDL.h>

#include <string>
#include <vector>

// Command kinds: the index of the keyword in the command table.
enum DemoCommandKind : int {
    DEMO_SCENE = 0,
    DEMO_WAIT = 1,
    DEMO_WINDOW = 2,
    DEMO_MOVE = 3,
    DEMO_MOVE_TO = 4,
    DEMO_MOUSE_SPEED = 5,
    DEMO_CLICK = 6,
    DEMO_MOUSE_DOWN = 7,
    DEMO_MOUSE_UP = 8,
    DEMO_WHEEL = 9,
    DEMO_KEY = 10,
    DEMO_TYPE = 11,
    DEMO_WAIT_WINDOW = 12,
    DEMO_WAIT_WINDOW_CLOSED = 13,
    DEMO_WAIT_COMMAND = 14,
    DEMO_SET = 15,
    DEMO_EXPECT = 16,
    DEMO_WAIT_VALUE = 17,
    DEMO_FINISH = 18,
    DEMO_SCREENSHOT = 19,
    DEMO_LIST_CONTROLS = 20,
};

struct DemoCommand {
    int kind = 0;
    std::vector<std::string> args; // the tokens after the keyword, quotes removed
    int line = 0;                  // from 1
};

// The first error of a script: its line (from 1) and message, and for a word that is
// no command the commands it most likely meant.
struct ScriptError {
    int line = 0;
    std::string message;
    std::vector<std::string> suggestions;
};

// The keyword of a command kind; "" for a kind outside the table.
const char* demoCommandKeyword(int kind);
// The keyword and the arguments as parsed, separated by blanks.
std::string demoCommandText(const DemoCommand& command);

// Parses the whole script text. Success: true, commands filled, error empty.
// Failure: false, commands empty, the error of the first failing line.
bool parseScript(const std::string& text, std::vector<DemoCommand>& commands, ScriptError& error);
// The same with the error as "Zeile N: " and the message.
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
