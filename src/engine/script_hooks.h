#pragma once
// ScriptHooks: the calls the engine and its windows make on an attached script player.
// The toolkit knows only this interface; the player (or any test driver) implements it
// and is attached through VezIravav::scriptPlayer.
#include <SDL.h>

class AppWindow;
struct GuiEvent;

class ScriptHooks {
public:
    virtual ~ScriptHooks() = default;

    // While true, every frame is drawn.
    virtual bool isPlaying() const = 0;
    // Once per main-loop turn, after the turn's event was routed.
    virtual void frameStep(Uint32 ticks) = 0;
    // Every real SDL event before it is routed; false drops it. Injected events bypass it.
    virtual bool filterInput(const SDL_Event& event) = 0;
    // Every widget event, before the application sees it.
    virtual void observeEvent(const GuiEvent& event) = 0;
    // At the end of every window's drawing.
    virtual void drawOverlay(AppWindow* window, SDL_Renderer* renderer) = 0;
    // The engine is going: its windows are gone and SDL_ttf is about to shut down, so the
    // player releases what it holds of them and forgets the engine.
    virtual void engineClosing() = 0;
};
