// The demo in keyboard mode: the traversal order of its main window and of every dialog,
// the initial focus each dialog keeps, the focus coming back after a dialog, and a
// session driven by the pointer alone drawing the same pixels in both modes.
#include "core/gui_window.h"
#include "demo/demo.h"
#include "demo/demo_state.h"
#include "engine/app_window.h"
#include "support/demo_fixture.h"
#include "support/frame_compare.h"
#include "text/gui_text_ctrl.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// A stop by its name, or the name of what it belongs to, or its class.
std::string stopName(GuiObject* stop, GuiWindow* root)
{
    for (GuiObject* o = stop; o && o != root; o = o->traversalAnchor())
        if (!o->name.empty())
            return o->name;
    return stop->className();
}

// prefix0, prefix1, ...
std::vector<std::string> numbered(const std::string& prefix, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(prefix + std::to_string(i));
    return names;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class KeyboardDemo : public DemoTest {
public:
    using DemoTest::chooseMenu;
    using DemoTest::key;

protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        demo->keyboardNavigation = true;
    }
    std::vector<std::string> orderOf(AppWindow* window)
    {
        std::vector<std::string> names;
        for (GuiObject* stop : window->root->focusOrder())
            names.push_back(stopName(stop, window->root.get()));
        return names;
    }
    std::string focusOf(AppWindow* window)
    {
        GuiObject* focus = window->root->focusObject;
        return focus ? stopName(focus, window->root.get()) : "";
    }
};

struct WindowCase {
    const char* name;
    std::function<void(KeyboardDemo&)> open; // none: the main window
    const char* initialFocus;
    std::vector<std::string> order;
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

const std::vector<std::string> mainWindowOrder = {
    "button1",        "button2",
    "image_button",   "image_toggle",
    "counter",        "checkbox1",
    "checkbox2",      "radio1",
    "panel_a",        "panel_b",
    "panel_c",        "combo",
    "slider",         "slider_vertical",
    "spin",           "list",
    "search",         "search_results",
    "image",          "row0",
    "row1",           "row2",
    "row3",           "row4",
    "row5",           "row6",
    "row7",           "row8",
    "row9",           "text",
    "text_multiline", "notebook",
    "option_a",       "option_b",
    "left",           "splitter",
    "right",          "log",
    "tree",           "properties",
    "html",
};

const WindowCase windowCases[] = {
    {"mainWindow", nullptr, "text_multiline", mainWindowOrder},
    {"testDialog", [](KeyboardDemo& t) { t.key(SDLK_F3); }, "text", {"ok", "cancel", "text"}},
    {"sampleMessageBox", [](KeyboardDemo& t) { t.key(SDLK_F4); }, "", {"ok"}},
    {"yesNoCancelBox",
     [](KeyboardDemo& t) { t.chooseMenu("dialogs", "dlg_msg_yes_no_cancel"); },
     "",
     {"yes", "no", "cancel"}},
    {"openFileDialog", [](KeyboardDemo& t) { t.key(SDLK_F7); }, "", {"drive", "files", "filename", "ok", "cancel"}},
    {"saveFileDialog", [](KeyboardDemo& t) { t.key(SDLK_F8); }, "", {"drive", "files", "filename", "ok", "cancel"}},
    // The hex field stays unfocused, or the picker would stop writing the colour into it.
    {"colourPicker", [](KeyboardDemo& t) { t.key(SDLK_F9); }, "",
     joined({{"hex", "red", "green", "blue", "alpha"}, numbered("swatch", 16), {"ok", "cancel"}})},
    {"inputDialog", [](KeyboardDemo& t) { t.chooseMenu("dialogs", "dlg_input"); }, "input", {"input", "ok", "cancel"}},
    {"multiLineInputDialog",
     [](KeyboardDemo& t) { t.chooseMenu("dialogs", "dlg_input_multi"); },
     "input",
     {"input", "ok", "cancel"}},
};

class WindowOrder : public KeyboardDemo, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowOrder, stopsInTreeOrderAndTheInitialFocusKept)
{
    const WindowCase& c = GetParam();
    AppWindow* window = main;
    if (c.open) {
        c.open(*this);
        window = dialogWindow();
        ASSERT_NE(window, nullptr);
    }
    EXPECT_EQ(focusOf(window), c.initialFocus);
    EXPECT_FALSE(window->root->focusIndicatorShown()) << "traversal starts with the first Tab";
    EXPECT_EQ(orderOf(window), c.order);
}

INSTANTIATE_TEST_SUITE_P(Demo, WindowOrder, ::testing::ValuesIn(windowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardDemo, theFocusComesBackWhenADialogCloses)
{
    key(SDLK_TAB, KMOD_LCTRL);
    key(SDLK_TAB, KMOD_LCTRL | KMOD_LSHIFT);
    key(SDLK_TAB, KMOD_LCTRL | KMOD_LSHIFT); // from text_multiline back to "text"
    ASSERT_EQ(focusOf(main), "text");
    for (const SDL_Keycode opener : {SDLK_F9, SDLK_F3, SDLK_F4}) {
        key(opener);
        AppWindow* dialog = dialogWindow();
        ASSERT_NE(dialog, nullptr);
        key(SDLK_TAB, KMOD_LCTRL, dialog);
        EXPECT_TRUE(dialog->root->focusIndicatorShown());
        key(SDLK_ESCAPE, KMOD_NONE, dialog);
        demo->loopTurn();
        ASSERT_EQ(dialogWindow(), nullptr);
        EXPECT_EQ(focusOf(main), "text") << "after " << SDL_GetKeyName(opener);
        EXPECT_EQ(demo->activeEditor, dynamic_cast<IEditable*>(root()->findByName("text")));
        EXPECT_TRUE(root()->focusIndicatorShown());
    }
}

// Drawing only, no animation and no ticks: what a frame shows depends on the input alone.
class StillDemo : public Demo {
public:
    void onFrame(AppWindow* window) override
    {
        if (!window->root)
            return;
        window->root->setRedrawPolicy(GuiWindow::RedrawPolicy::Full);
        window->root->draw(window->renderer.get());
        SDL_RenderPresent(window->renderer.get());
    }
};

class PointerOnly : public DemoTest {
protected:
    std::unique_ptr<Demo> makeDemo() override { return std::make_unique<StillDemo>(); }

    // A fingerprint of the main window as drawn last.
    std::uint64_t picture()
    {
        std::uint64_t hash = 1469598103934665603ull;
        for (const std::uint32_t pixel : readWindowPixels(main))
            hash = (hash ^ pixel) * 1099511628211ull;
        return hash;
    }
    void drag(SDL_Point from, SDL_Point to)
    {
        send(mouseMotion(from, idOf(nullptr)));
        send(mouseButton(SDL_MOUSEBUTTONDOWN, from, SDL_BUTTON_LEFT, idOf(nullptr)));
        send(mouseMotion(to, idOf(nullptr)));
        send(mouseButton(SDL_MOUSEBUTTONUP, to, SDL_BUTTON_LEFT, idOf(nullptr)));
    }
    // Clicks and drags over the showcase; the picture after each step.
    std::vector<std::uint64_t> session()
    {
        std::vector<std::uint64_t> pictures;
        const auto shot = [&] { pictures.push_back(picture()); };
        for (const char* name : {"button1", "button2", "checkbox1", "radio2", "panel_b", "list", "search_results",
                                 "row3", "text", "tab_info", "tab_split", "split_bottom", "tab_general", "option_a",
                                 "right", "tree", "properties", "image"}) {
            click(name);
            shot();
        }
        click("combo");
        shot();
        click("combo");
        shot();
        drag(centreOf("slider"), {centreOf("slider").x + 40, centreOf("slider").y});
        shot();
        click("file");
        shot();
        clickAt({1000, 900}); // outside: the menu closes
        shot();
        return pictures;
    }
};

TEST_F(PointerOnly, aPointerSessionDrawsTheSamePixelsInBothModes)
{
    const std::vector<std::uint64_t> byDefault = session();
    TearDown();
    SetUp();
    demo->keyboardNavigation = true;
    const std::vector<std::uint64_t> inKeyboardMode = session();
    ASSERT_EQ(inKeyboardMode.size(), byDefault.size());
    for (std::size_t step = 0; step < byDefault.size(); ++step)
        EXPECT_EQ(inKeyboardMode[step], byDefault[step]) << "step " << step;
    EXPECT_FALSE(root()->focusIndicatorShown());
}

} // namespace
