#include "demo_player/demo_player.h"

// Interim: the player holds no script yet and stays waiting.
DemoPlayer::DemoPlayer(VezIravav* engine) : engine(engine) {}
DemoPlayer::~DemoPlayer() = default;
void DemoPlayer::frameStep(Uint32) {}
bool DemoPlayer::filterInput(const SDL_Event&) { return true; }
void DemoPlayer::observeEvent(const GuiEvent&) {}
void DemoPlayer::drawOverlay(AppWindow*, SDL_Renderer*) {}
void DemoPlayer::closeCaptionFont() {}
