#pragma once
// DemoPlayer: plays a demo script inside the running application through the same
// channels a user has. Attached to the engine through its scriptPlayer field.
#include <SDL.h>

#include <cstdint>

class AppWindow;
class VezIravav;
struct GuiEvent;

class DemoPlayer {
public:
    enum State { Waiting = 0, Playing = 1, Finished = 2, Failed = 3, Interrupted = 4 };

    explicit DemoPlayer(VezIravav* engine);
    ~DemoPlayer();

    void frameStep(Uint32 ticks);
    bool filterInput(const SDL_Event& event);
    void observeEvent(const GuiEvent& event);
    void drawOverlay(AppWindow* window, SDL_Renderer* renderer);
    void closeCaptionFont();
    bool isPlaying() const { return playerState == Playing; }

    VezIravav* engine;
    int playerState = Waiting;
};
