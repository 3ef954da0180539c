// The demo script parser.
//
// [SECTION] Values: times, numbers, buttons, keys, event codes
// [SECTION] Tokens
// [SECTION] Command table and checks
// [SECTION] Suggestions
// [SECTION] Script
#include "demo_player/demo_script.h"

#include "core/gui_scheme.h"

#include "core/gui_event.h"
#include "core/gui_object.h"
#include "core/utf8_decode.h"
#include "demo_player/nearest_words.h"
#include "engine/translation.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iterator>

// ---------------------------------------------------------------------------
// [SECTION] Values: times, numbers, buttons, keys, event codes

bool parseTime(const std::string& text, double& seconds)
{
    double value = 0;
    // The caller's seconds change only on success, so a value set beforehand survives a refused
    // text.
    if (!parseDouble(text, value) || value < 0)
        return false;
    seconds = value;
    return true;
}

// The digits are checked by hand before strtoll runs, because strtoll skips leading blanks and
// stops at the first odd character: without the loop "12x" would pass as 12.
bool parseWholeNumber(const std::string& text, int& value)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i == text.size())
        return false;
    for (std::size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9')
            return false;
    // strtoll reports overflow through errno but does not clear it, so an old ERANGE would refuse
    // a good number. The comparisons with INT_MIN and INT_MAX catch what fits long long but not
    // int, such as 3000000000.
    errno = 0;
    const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

bool parseMouseButton(const std::vector<std::string>& args, int& button)
{
    if (args.empty() || args[0] == "left")
        button = SDL_BUTTON_LEFT;
    else if (args[0] == "middle")
        button = SDL_BUTTON_MIDDLE;
    else if (args[0] == "right")
        button = SDL_BUTTON_RIGHT;
    else
        return false;
    return true;
}

// Prefixes are cut off at the first '+' one by one, and the rest goes to SDL as the key name. For
// "ctrl++" the first round removes "ctrl+"; the remaining "+" has nothing after it, so the loop
// ends and "+" is the key.
bool parseKeySpec(const std::string& text, SDL_Keycode& key, Uint16& modifiers)
{
    std::string rest = text;
    Uint16 mask = KMOD_NONE;
    for (std::size_t plus = rest.find('+'); plus != std::string::npos && plus + 1 < rest.size();
         plus = rest.find('+')) {
        const std::string prefix = rest.substr(0, plus);
        if (prefix == "ctrl")
            mask |= KMOD_LCTRL;
        else if (prefix == "shift")
            mask |= KMOD_LSHIFT;
        else if (prefix == "alt")
            mask |= KMOD_LALT;
        else
            return false;
        rest.erase(0, plus + 1);
    }
    // SDL reads the name only up to a NUL byte: a name holding one is none SDL knows.
    if (rest.find('\0') != std::string::npos)
        return false;
    const SDL_Keycode found = SDL_GetKeyFromName(rest.c_str());
    if (found == SDLK_UNKNOWN)
        return false;
    key = found;
    modifiers = mask;
    return true;
}

bool parseCommandCode(const std::string& text, int& code)
{
    const std::int32_t named = eventCodeFromName(text);
    if (named >= 0) {
        code = named;
        return true;
    }
    return parseWholeNumber(text, code);
}

// ---------------------------------------------------------------------------
// [SECTION] Tokens

namespace {

// The carriage return counts as a separator so that lines ending in CR LF, which parseScript
// splits at the line feed, leave none in the last token.
bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\r'; }

} // namespace

bool tokenizeLine(const std::string& line, std::vector<std::string>& tokens, std::string& error)
{
    tokens.clear();
    std::size_t i = 0;
    const std::size_t n = line.size();
    for (;;) {
        while (i < n && isSeparator(line[i]))
            ++i;
        if (i >= n)
            return true;
        if (tokens.size() == 1 && tokens[0].starts_with('#'))
            return true;
        std::string token;
        if (line[i] != '"') {
            while (i < n && !isSeparator(line[i]))
                token += line[i++];
            tokens.push_back(std::move(token));
            continue;
        }
        ++i;
        bool closed = false;
        while (i < n) {
            const char c = line[i];
            if (c == '"') {
                closed = true;
                ++i;
                break;
            }
            // \" is a quote; \\ stays two backslashes, so it escapes nothing after it.
            if (c == '\\' && i + 1 < n && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                if (line[i + 1] == '"')
                    token += '"';
                else
                    token += "\\\\";
                i += 2;
                continue;
            }
            token += c;
            ++i;
        }
        if (!closed) {
            error = tr("quotation mark not closed");
            return false;
        }
        tokens.push_back(std::move(token));
    }
}

// ---------------------------------------------------------------------------
// [SECTION] Command table and checks

namespace {

// Returns the error message of a failed check, or "" when the arguments pass.
using ArgumentCheck = std::string (*)(const std::vector<std::string>& args);

std::string noCheck(const std::vector<std::string>&) { return {}; }

std::string checkTime(const std::vector<std::string>& args)
{
    double t = 0;
    return parseTime(args.back(), t) ? std::string() : tr("invalid time");
}

std::string checkMove(const std::vector<std::string>& args)
{
    int coordinate = 0;
    if (!parseWholeNumber(args[0], coordinate) || !parseWholeNumber(args[1], coordinate))
        return tr("invalid coordinate");
    return args.size() == 3 ? checkTime(args) : std::string();
}

std::string checkOptionalTime(const std::vector<std::string>& args)
{
    return args.size() == 2 ? checkTime(args) : std::string();
}

std::string checkSpeed(const std::vector<std::string>& args)
{
    double speed = 0;
    return parseTime(args[0], speed) && speed > 0 ? std::string() : tr("invalid speed");
}

std::string checkButton(const std::vector<std::string>& args)
{
    int button = 0;
    return parseMouseButton(args, button) ? std::string()
                                          : formatMessage(tr("unknown mouse button %s"), args[0].c_str());
}

std::string checkSteps(const std::vector<std::string>& args)
{
    int steps = 0;
    return parseWholeNumber(args[0], steps) ? std::string() : tr("invalid number of steps");
}

std::string checkKey(const std::vector<std::string>& args)
{
    SDL_Keycode key = 0;
    Uint16 modifiers = 0;
    return parseKeySpec(args[0], key, modifiers) ? std::string() : formatMessage(tr("unknown key %s"), args[0].c_str());
}

// One text-input event carries the text with its terminating zero.
constexpr std::size_t longestTextBytes = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;

std::string checkText(const std::vector<std::string>& args)
{
    return args[0].size() > longestTextBytes ? tr("text too long") : std::string();
}

// The cursor of a composition lies within its text.
std::string checkComposition(const std::vector<std::string>& args)
{
    int cursor = 0;
    if (args.size() > 1 && (!parseWholeNumber(args[1], cursor) || cursor < 0 ||
                            static_cast<std::size_t>(cursor) > utf8CharCount(args[0])))
        return tr("invalid cursor position");
    return {};
}

std::string checkWaitCommand(const std::vector<std::string>& args)
{
    if (std::string timeError = checkTime(args); !timeError.empty())
        return timeError;
    int code = 0;
    return parseCommandCode(args[0], code) ? std::string()
                                           : formatMessage(tr("unknown command code %s"), args[0].c_str());
}

// A whole number from 0, for the counts, indexes and tolerances of the checks.
bool nonNegative(const std::string& text, int& value) { return parseWholeNumber(text, value) && value >= 0; }

// A tolerance of 0 to 255 per channel, then a number of pixels that may differ.
std::string checkImage(const std::vector<std::string>& args)
{
    constexpr int largestTolerance = 255;
    int value = 0;
    if (args.size() > 2 && (!nonNegative(args[2], value) || value > largestTolerance))
        return tr("invalid tolerance");
    if (args.size() > 3 && !nonNegative(args[3], value))
        return tr("invalid number of pixels");
    return {};
}

std::string checkCount(const std::vector<std::string>& args)
{
    int count = 0;
    return nonNegative(args[1], count) ? std::string() : tr("invalid count");
}

std::string checkIndex(const std::vector<std::string>& args)
{
    int index = 0;
    return nonNegative(args[1], index) ? std::string() : tr("invalid index");
}

std::string checkScheme(const std::vector<std::string>& args)
{
    return GuiScheme::named(args[0]) ? std::string() : formatMessage(tr("unknown look %s"), args[0].c_str());
}

// One row of the command table. Both argument limits are inclusive, and check runs only after they
// hold, so a check may index args below minArgs without testing the size.
struct CommandEntry {
    const char* keyword;
    std::size_t minArgs;
    std::size_t maxArgs;
    ArgumentCheck check;
};

// Indexed by DemoCommandKind.
constexpr CommandEntry commandTable[] = {
    {"scene", 1, 1, noCheck},
    {"wait", 1, 1, checkTime},
    {"window", 1, 1, noCheck},
    {"move", 2, 3, checkMove},
    {"move_to", 1, 2, checkOptionalTime},
    {"mouse_speed", 1, 1, checkSpeed},
    {"click", 0, 1, checkButton},
    {"mouse_down", 0, 1, checkButton},
    {"mouse_up", 0, 1, checkButton},
    {"wheel", 1, 1, checkSteps},
    {"key", 1, 1, checkKey},
    {"type", 1, 1, checkText},
    {"wait_window", 2, 2, checkTime},
    {"wait_window_closed", 2, 2, checkTime},
    {"wait_command", 2, 3, checkWaitCommand},
    {"set", 2, 2, noCheck},
    {"expect", 2, 2, noCheck},
    {"wait_value", 3, 3, checkTime},
    {"finish", 0, 0, noCheck},
    {"screenshot", 1, 1, noCheck},
    {"list_controls", 0, 0, noCheck},
    // Checks of a control's picture, of the items of a list and of a status bar's fields.
    {"expect_image", 2, 4, checkImage},
    {"expect_count", 2, 2, checkCount},
    {"expect_item", 3, 3, checkIndex},
    {"expect_field", 3, 3, checkIndex},
    {"move_by", 2, 3, checkMove},
    // Pointer commands beyond the first set.
    {"double_click", 0, 1, checkButton},
    // The keyboard focus; an empty name stands for none.
    {"expect_focus", 1, 1, noCheck},
    {"wait_focus", 2, 2, checkTime},
    // An input method's composition; its commit is "type".
    {"compose", 1, 2, checkComposition},
    {"compose_end", 0, 0, noCheck},
    {"scheme", 1, 1, checkScheme},
};
constexpr int commandCount = static_cast<int>(std::size(commandTable));
static_assert(commandCount == DEMO_COMMAND_COUNT, "one row per command kind");

int commandKind(const std::string& keyword)
{
    for (int kind = 0; kind < commandCount; ++kind)
        if (keyword == commandTable[kind].keyword)
            return kind;
    return -1;
}

// Checks one tokenised line; fills the command or returns the error message.
std::string parseCommand(const std::vector<std::string>& tokens, DemoCommand& command)
{
    const std::string& keyword = tokens[0];
    const int kind = commandKind(keyword);
    if (kind < 0)
        return formatMessage(tr("unknown command %s"), keyword.c_str());
    const CommandEntry& entry = commandTable[kind];
    const std::vector<std::string> args(tokens.begin() + 1, tokens.end());
    if (args.size() < entry.minArgs || args.size() > entry.maxArgs)
        return formatMessage(tr("wrong number of arguments for %s"), keyword.c_str());
    if (std::string error = entry.check(args); !error.empty())
        return error;
    command.kind = kind;
    command.args = args;
    return {};
}

} // namespace

const char* demoCommandKeyword(int kind) { return kind >= 0 && kind < commandCount ? commandTable[kind].keyword : ""; }

// Quotes are not put back: set name "a b" comes out as set name a b, so the text does not always
// parse to the same command again.
std::string demoCommandText(const DemoCommand& command)
{
    std::string text = demoCommandKeyword(command.kind);
    for (const std::string& arg : command.args)
        text += " " + arg;
    return text;
}

// ---------------------------------------------------------------------------
// [SECTION] Suggestions

std::vector<std::string> nearestCommands(const std::string& word)
{
    std::vector<std::string> keywords;
    for (const CommandEntry& entry : commandTable)
        keywords.emplace_back(entry.keyword);
    return nearestWords(word, keywords);
}

// ---------------------------------------------------------------------------
// [SECTION] Script

bool parseScript(const std::string& text, std::vector<DemoCommand>& commands, ScriptError& error)
{
    commands.clear();
    error = {};
    std::vector<std::string> tokens;
    std::size_t start = 0;
    // Blank and comment lines still advance lineNumber, as continue runs the increment. A final
    // line feed starts no further line, because start then equals the size.
    for (int lineNumber = 1; start < text.size(); ++lineNumber) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        // Set before the continue below, or a skipped line would be read forever. Without a final
        // line feed start becomes size + 1 and ends the loop.
        start = end + 1;

        std::string message;
        DemoCommand command;
        bool unknownWord = false;
        if (tokenizeLine(line, tokens, message)) {
            if (tokens.empty() || tokens[0].starts_with('#'))
                continue;
            message = parseCommand(tokens, command);
            // A line with an unclosed quote never gets here, so it carries its message but no
            // suggestions.
            unknownWord = commandKind(tokens[0]) < 0;
        }
        if (!message.empty()) {
            // Commands parsed before the failing line are dropped too, so a caller cannot play
            // half a script.
            commands.clear();
            error.line = lineNumber;
            error.message = std::move(message);
            if (unknownWord)
                error.suggestions = nearestCommands(tokens[0]);
            return false;
        }
        command.line = lineNumber;
        commands.push_back(std::move(command));
    }
    return true;
}

bool parseScript(const std::string& text, std::vector<DemoCommand>& commands, std::string& errorText)
{
    ScriptError error;
    const bool parsed = parseScript(text, commands, error);
    errorText = parsed ? std::string() : formatMessage(tr("Line %d: %s"), error.line, error.message.c_str());
    return parsed;
}
