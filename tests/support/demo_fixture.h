#pragma once
// The demo tests' fixture: the demo's engine and main window as WinMain builds them,
// input fed through the engine's injected events one loop turn each, and the event log
// read back line by line.
#include "core/gui_window.h"
#include "demo/demo.h"
#include "demo/demo_state.h"
#include "engine/app_window.h"
#include "support/points.h"
#include "support/sdl_events.h"
#include "text/gui_text_ctrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

class DemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(chdir(TAMSEL_RUN_DIR), 0);
        // These three are globals that outlive a demo, so each test starts them afresh.
        eventHistory.clear();
        clickCount = 0;
        gaugeValue = 0;
        demo = makeDemo();
        demo->framesPerSecond = 1000;
        main = buildDemoMainWindow(*demo);
        ASSERT_NE(main, nullptr);
        demo->startLoop();
        SDL_PumpEvents();
        // Drops what SDL queued while the window was built, so it doesn't mix with the injected
        // events.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { demo.reset(); }
    virtual std::unique_ptr<Demo> makeDemo() { return std::make_unique<Demo>(); }

    GuiWindow* root() const { return main->root.get(); }
    Uint32 idOf(AppWindow* to) const { return (to ? to : main)->id; }
    void send(const SDL_Event& e)
    {
        demo->injectedEvents.push_back(e);
        demo->loopTurn();
    }
    void key(SDL_Keycode k, Uint16 mod = KMOD_NONE, AppWindow* to = nullptr) { send(keyDown(k, mod, idOf(to))); }
    void text(const char* t, AppWindow* to = nullptr) { send(textInput(t, idOf(to))); }
    void clickAt(SDL_Point at, AppWindow* to = nullptr)
    {
        send(mouseMotion(at, idOf(to)));
        send(mouseButton(SDL_MOUSEBUTTONDOWN, at, SDL_BUTTON_LEFT, idOf(to)));
        send(mouseButton(SDL_MOUSEBUTTONUP, at, SDL_BUTTON_LEFT, idOf(to)));
    }
    // The centre of a named control or sub-item (menu title or entry, tab) of a window.
    SDL_Point centreOf(const char* name, AppWindow* in = nullptr) const
    {
        const SDL_Rect r = rectOfName((in ? in : main)->root.get(), name);
        EXPECT_GT(r.w, 0) << name;
        return ::centreOf(r);
    }
    void click(const char* name, AppWindow* in = nullptr) { clickAt(centreOf(name, in), in); }
    static SDL_Point centreOf(const GuiObject* o) { return ::centreOf(o); }
    static SDL_Point centreOf(const SDL_Rect& r) { return ::centreOf(r); }
    void chooseMenu(const char* menu, const char* entry)
    {
        click(menu);
        click(entry);
    }
    std::vector<std::string> logLines() const
    {
        std::string all;
        eventLog->getValue(all);
        std::vector<std::string> lines;
        std::istringstream in(all);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::string lastLine() const
    {
        const std::vector<std::string> lines = logLines();
        return lines.empty() ? "" : lines.back();
    }
    AppWindow* dialogWindow() const
    {
        for (AppWindow* w : windowList)
            if (w != main)
                return w;
        return nullptr;
    }

    std::unique_ptr<Demo> demo;
    AppWindow* main = nullptr;
};
