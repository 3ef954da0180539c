#pragma once
// ScriptRecorder: writes a demo script while a person uses the application. Before each
// turn of the engine's loop it takes the turn's real input event from SDL's queue, as
// the engine takes it (motion that follows collapsed), notes what it means in script
// commands and hands it on unchanged for the turn to route; after the turn it notes the
// windows that opened or closed. Nothing of the application is held back or switched
// off. Each line is written and flushed once it is settled, so an end without warning
// loses at most the command in hand (a click that may yet become a double click, text
// that may go on, a press not yet released).
#include <SDL.h>

#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class GuiObject;
class GuiWindow;
class VezIravav;
enum class PressAim; // move_target.h

class ScriptRecorder {
public:
    // A press held longer than this is written as mouse_down, wait and mouse_up.
    static constexpr Uint32 longPressMillis = 300;
    // The time-out written into wait_window and wait_window_closed.
    static constexpr int windowWaitSeconds = 10;

    // Writes to out, which must outlive the recorder.
    ScriptRecorder(VezIravav& engine, std::ostream& out);

    // Comment lines at the top of the script, "# " and the text each.
    void writeComments(const std::vector<std::string>& lines);
    // One turn of the engine's loop with the input it routes recorded; once the loop has
    // ended, "finish" is written and the answer is false.
    bool turn();
    // What is in hand and "finish", once; turn calls it when the loop ends.
    void finish();

    // False once a line could not be written; nothing is written after that. The
    // system's error number then, or 0 when it gave none.
    bool good() const { return writable; }
    int writeError() const { return failure; }
    // Commands written so far (comments do not count).
    std::size_t commandCount() const { return commands; }

private:
    // Where the pointer goes before a press: to a name, written as a token (move_to,
    // landing on the centre), or with no name to the point itself (move); and how a press
    // there plays back.
    struct PointerMove {
        std::string name;
        SDL_Point point{0, 0};
        PressAim aim{}; // point
    };
    struct Press {
        int button = 0;
        Uint32 window = 0;
        SDL_Point at{0, 0};
        Uint32 since = 0;
        PointerMove move;
        bool second = false; // of a double click: a click of the button is in hand
    };
    struct Click {
        int button = 0;
    };
    struct Text {
        Uint32 window = 0;
        std::string text;
    };
    // The open popups of a window; a motion that changes them is written.
    struct PopupState {
        std::vector<GuiObject*> popups;
        std::vector<SDL_Rect> rects;
        bool operator==(const PopupState& other) const;
    };
    struct Hover {
        Uint32 window = 0;
        SDL_Point at{0, 0};
        PointerMove move;
        PopupState before;
    };

    void start();
    void takeInput();
    void take(const SDL_Event& event);
    void settle();
    void press(const SDL_MouseButtonEvent& event);
    void release(const SDL_MouseButtonEvent& event);
    void motion(const SDL_MouseMotionEvent& event);
    void wheel(const SDL_MouseWheelEvent& event);
    void key(const SDL_KeyboardEvent& event);
    void text(const SDL_TextInputEvent& event);

    // What is in hand, written: a press as mouse_down, a click, text.
    void settleHand();
    void holdPress();
    void pressWithoutRelease();
    // Before input to the window: the windows that opened since the last input, and the
    // window itself when it is not the script's current one.
    void enterWindow(Uint32 window);
    void movePointer(const PointerMove& move);
    void dragTo(SDL_Point point, Uint32 ticks);
    void waitWhileHeld(Uint32 ticks);
    void line(const std::string& text);
    void command(const std::string& text);

    // The engine's open windows: id and title.
    std::map<Uint32, std::string> windowTitles() const;
    GuiWindow* rootOf(Uint32 window) const;
    PointerMove pointerMoveAt(Uint32 window, SDL_Point point) const;
    PopupState popupState(Uint32 window) const;
    std::string windowToken(Uint32 window) const;

    VezIravav& engine;
    std::ostream& out;
    bool writable = true;
    int failure = 0;
    bool started = false;
    bool finished = false;
    std::size_t commands = 0;

    std::map<Uint32, std::string> openWindows; // id and title, as last seen
    std::vector<Uint32> openedSinceInput;
    Uint32 currentWindow = 0;
    std::optional<SDL_Point> pointer; // where the replaying pointer is, in the current window

    std::optional<Press> pendingPress;
    std::optional<Click> pendingClick;
    std::optional<Text> pendingText;
    int heldButtons = 0;            // written as mouse_down and not yet released: bit n - 1 for button n
    SDL_Point heldAt{0, 0};         // where the person's pointer was last while a button was held
    bool dragByDistance = false;    // the held press is on a handle: its drag is written as move_by
    Uint32 heldEvent = 0;           // when the last thing happened while a button was held
    std::optional<Hover> hover;     // the motion of this turn, while no button is down
    std::optional<Hover> restingAt; // the last such motion: where the person's pointer rests
};
