#pragma once
// DemoCommand: one line of a demo script as the parser leaves it, for the player to
// play. Its kind is the index of its keyword in the parser's command table.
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
    // Checks of a control's picture, of the items of a list and of a status bar's fields.
    DEMO_EXPECT_IMAGE = 21,
    DEMO_EXPECT_COUNT = 22,
    DEMO_EXPECT_ITEM = 23,
    DEMO_EXPECT_FIELD = 24,
    // The pointer moved on from where it is.
    DEMO_MOVE_BY = 25,
    // Pointer commands beyond the first set.
    DEMO_DOUBLE_CLICK = 26,
    // The keyboard focus.
    DEMO_EXPECT_FOCUS = 27,
    DEMO_WAIT_FOCUS = 28,
    // An input method's composition in the text control that takes typed text.
    DEMO_COMPOSE = 29,
    DEMO_COMPOSE_END = 30,
    // The look, chosen while the script plays.
    DEMO_SCHEME = 31,
    DEMO_COMMAND_COUNT, // not a command: the number of kinds, the rows of every table by kind
};

struct DemoCommand {
    int kind = 0;
    std::vector<std::string> args; // the tokens after the keyword, quotes removed
    int line = 0;                  // from 1
};
