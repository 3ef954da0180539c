#pragma once
// Random input for the running demo, as people and broken devices give it: pointer
// motion, presses and releases on random points and on the controls of the window's
// tree, drags and double clicks, keys with and without modifiers (letters, function
// keys, Alt mnemonics, Escape, Return, Tab, arrows, page keys), text input in valid and
// invalid UTF-8, the wheel, window resizes, focus and crossing events, and the close
// button of a dialog. Every action is a short list of steps the monkey plays one per
// turn of the main loop. For a demo in keyboard mode it also presses the keys that move
// the focus and work the focused control; without, its choices are drawn as they always
// were, so a seed of the default mode plays the run it always played.
#include "monkey_targets.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

class AppWindow;
class VezIravav;

struct MonkeyStep {
    enum Kind { Inject, Resize };
    Kind kind = Inject;
    SDL_Event event{};   // Inject: the event, its window id set
    Uint32 windowId = 0; // Resize: the window SDL is to resize, and its new size
    int width = 0;
    int height = 0;
};

class MonkeyInput {
public:
    MonkeyInput(std::uint64_t seed, bool keyboardKeys);

    // The steps of the next action for the engine's windows as they are now.
    std::vector<MonkeyStep> nextAction(VezIravav& engine);
    // Called with the id of every window that went, so that late events can name it.
    void windowGone(Uint32 id);
    // Forgets the windows of an engine that went.
    void reset();
    // Milliseconds for the clock to move in the next turn.
    Uint32 nextClockStep();

    // One line about a step, for the trace and the failure report.
    static std::string describe(const MonkeyStep& step);

private:
    AppWindow* pickWindow(VezIravav& engine);
    const MonkeyTargets& targetsOf(AppWindow* window);
    bool aimAtTarget(AppWindow* window, const std::vector<std::string>& names, SDL_Point& point);
    SDL_Point randomPoint(AppWindow* window, bool mayMiss);

    void motion(std::vector<MonkeyStep>& steps, Uint32 windowId, SDL_Point p);
    void button(std::vector<MonkeyStep>& steps, Uint32 windowId, SDL_Point p, Uint8 which, bool press,
                Uint8 clicks = 1);
    void click(std::vector<MonkeyStep>& steps, Uint32 windowId, SDL_Point p);
    void key(std::vector<MonkeyStep>& steps, Uint32 windowId, SDL_Keycode keycode, Uint16 modifiers);
    void randomKey(std::vector<MonkeyStep>& steps, Uint32 windowId);
    void navigationKey(std::vector<MonkeyStep>& steps, Uint32 windowId);
    void text(std::vector<MonkeyStep>& steps, Uint32 windowId, bool valid);
    void wheel(std::vector<MonkeyStep>& steps, AppWindow* window);
    void windowEvent(std::vector<MonkeyStep>& steps, Uint32 windowId, Uint8 event);
    void resize(std::vector<MonkeyStep>& steps, AppWindow* window);

    std::string validText();
    std::string invalidText();
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }

    struct KnownTargets {
        MonkeyTargets targets;
        int age = 0;
        std::string popups; // the popups open when they were found
    };

    std::mt19937_64 random;
    bool keyboardKeys;
    std::map<Uint32, KnownTargets> knownTargets;
    std::vector<Uint32> goneWindows;
    std::map<Uint32, SDL_Point> firstSizes; // a resize goes back to them now and then
    SDL_Point pointer{0, 0};
    Uint32 buttonsHeld = 0;
};
