#pragma once
// The fixture of the dialog tests: a main window of 800 × 600 whose engine closes a
// dialog's window once the dialog ended, dialogs opened on windows of their own, and
// clicks, keys, redraws and pixels addressed to a dialog's window.
#include "support/control_helpers.h"
#include "support/points.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class DialogTest : public EngineTest {
protected:
    DialogTest() : EngineTest(800, 600) {}
    void SetUp() override
    {
        EngineTest::SetUp();
        engine->closeClosedDialogs = true;
    }
    AppWindow* windowOf(GuiWindow* dialog) const { return dialog->appWindow; }
    template <typename T>
    std::vector<T*> childrenOf(GuiWindow* dialog) const
    {
        std::vector<T*> found;
        for (GuiObject* child : EngineTest::childrenOf(dialog))
            if (auto* t = dynamic_cast<T*>(child))
                found.push_back(t);
        return found;
    }
    // A dialog as the root of a registered window of its own, open and modal, the way
    // applications open the dialogs they build: constructed with (window, -1, 0, 0,
    // width, height, grey) and then the arguments.
    template <typename Dialog, typename... Arguments>
    Dialog* openOnOwnWindow(const std::string& title, int width, int height, Arguments&&... arguments)
    {
        std::unique_ptr<AppWindow> own = newAppWindow(engine.get(), title, 0, 0, width, height, SDL_WINDOW_SHOWN);
        auto* dialog = new Dialog(own.get(), -1, 0, 0, width, height, SDL_Color{200, 200, 200, 255},
                                  std::forward<Arguments>(arguments)...);
        own->root.reset(dialog);
        if (!engine->registerWindow(std::move(own), title, width, height))
            return nullptr;
        engine->openModal(dialog);
        return dialog;
    }
    // The result of the one dialog that closed.
    int closedResult() const
    {
        int result = 0, count = 0;
        for (const RecordedEvent& e : engine->widgetEvents)
            if (e.code == GUI_EVENT_MODAL_CLOSED) {
                result = e.value;
                ++count;
            }
        EXPECT_EQ(count, 1);
        return result;
    }
    bool closed() const
    {
        for (const RecordedEvent& e : engine->widgetEvents)
            if (e.code == GUI_EVENT_MODAL_CLOSED)
                return true;
        return false;
    }
    // A press and a release at a point of the dialog's window; clicks 2 is the second
    // press of a double click.
    void clickAt(GuiWindow* dialog, SDL_Point at, Uint8 clicks = 1)
    {
        const Uint32 id = windowOf(dialog)->id;
        SDL_Event down = mouseButton(SDL_MOUSEBUTTONDOWN, at, SDL_BUTTON_LEFT, id);
        SDL_Event up = mouseButton(SDL_MOUSEBUTTONUP, at, SDL_BUTTON_LEFT, id);
        down.button.clicks = up.button.clicks = clicks;
        send(down);
        send(up);
    }
    void clickIn(GuiWindow* dialog, const char* name)
    {
        GuiObject* target = dialog->findByName(name);
        ASSERT_NE(target, nullptr) << name;
        clickAt(dialog, centreOf(target));
    }
    void press(GuiWindow* dialog, SDL_Keycode key) { send(keyDown(key, KMOD_NONE, windowOf(dialog)->id)); }
    // Textures of text replaced when every child of the drawn dialog is drawn again
    // without a change: 0 when every text kept its texture.
    std::size_t textRendersOfAnIdleRedraw(GuiWindow* dialog)
    {
        SDL_Renderer* r = windowOf(dialog)->renderer.get();
        const auto frame = [dialog, r] {
            dialog->tick(SDL_GetTicks());
            dialog->draw(r);
        };
        frame();
        frame();
        const std::size_t before = pendingTextureReleases(r);
        for (GuiObject* child : EngineTest::childrenOf(dialog))
            child->markDirty();
        frame();
        frame();
        return pendingTextureReleases(r) - before;
    }
    SDL_Color dialogPixel(GuiWindow* dialog, int x, int y)
    {
        SDL_Renderer* r = windowOf(dialog)->renderer.get();
        dialog->draw(r);
        Uint32 value = 0;
        const SDL_Rect rect{x, y, 1, 1};
        SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_RGBA8888, &value, 4);
        return {Uint8(value >> 24), Uint8(value >> 16), Uint8(value >> 8), Uint8(value)};
    }
};
