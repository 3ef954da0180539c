#pragma once
// Demo: the demo application's engine. It draws every window once per frame and
// routes every event: input to the windows, widget events to the log and to the
// dialogs, menu commands to their actions.
#include "engine/vez_iravav.h"

class Demo : public VezIravav {
public:
    Demo();
    ~Demo() override;

    void onFrame(AppWindow* window) override;
    void onGuiEvent(AppWindow* window, GuiEvent& event) override;
};
