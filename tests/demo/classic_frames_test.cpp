// The classic look stays what it was: states of the main window and every dialog are
// drawn whole, kept still (no animation, the caret shown steadily), and the pixels of
// each are compared with the hashes in classic_frames.txt, which the tree before any
// other look existed made. scripts/classic_frames.sh makes that file again from a given
// commit, and with --pictures writes every state as a PNG for a look at a difference.
//
// TAMSEL_CLASSIC_FRAMES_WRITE=FILE appends this build's hashes to FILE instead of
// comparing; TAMSEL_CLASSIC_PICTURES=DIR also writes each state's picture there.
#include "support/demo_fixture.h"
#include "support/frame_compare.h"
#include "support/renderer_case.h"
#include "support/still_demo.h"

#include "core/gui_window.h"
#include "engine/app_window.h"
#include "layout/gui_notebook.h"
#include "lists/gui_list_ctrl.h"
#include "lists/gui_tree_list_ctrl.h"
#include "text/gui_search_ctrl.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// FNV-1a over the pixels.
std::uint64_t pixelHash(const std::vector<std::uint32_t>& pixels)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (std::uint32_t pixel : pixels)
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (pixel >> shift) & 0xFF;
            hash *= 1099511628211ull;
        }
    return hash;
}

std::string hexOf(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

const char* environment(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::filesystem::path referenceFile() { return std::filesystem::path(__FILE__).parent_path() / "classic_frames.txt"; }

// "RENDERER STATE" to "WIDTHxHEIGHT HASH", from the reference file.
std::map<std::string, std::string> readReferences()
{
    std::map<std::string, std::string> references;
    std::ifstream in(referenceFile());
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string renderer, state, size, hash;
        if (fields >> renderer >> state >> size >> hash)
            references[renderer + " " + state] = size + " " + hash;
    }
    return references;
}

// The file dialogs start in HOME: a folder at a fixed place with the same few entries
// everywhere, since the dialog shows its path. Made when missing and left for the next run,
// so that runs side by side never take it from each other.
constexpr const char* fixedHome = "/tmp/tamsel-classic-frames";

void makeFixedHome()
{
    namespace fs = std::filesystem;
    for (const char* folder : {"Bilder", "Dokumente", "Musik"})
        fs::create_directories(fs::path(fixedHome) / folder);
    for (const char* file : {"notizen.txt", "bericht.pdf", "urlaub.png"})
        if (!fs::exists(fs::path(fixedHome) / file))
            std::ofstream(fs::path(fixedHome) / file) << "Notizen\n";
}

class ClassicFrames : public DemoTest, public ::testing::WithParamInterface<RendererCase> {
protected:
    void SetUp() override
    {
        std::string whyNot;
        if (!chooseRenderer(GetParam(), whyNot))
            GTEST_SKIP() << whyNot;
        makeFixedHome();
        const char* home = std::getenv("HOME");
        savedHome = home ? home : "";
        setenv("HOME", fixedHome, 1);
        DemoTest::SetUp();
        references = readReferences();
    }
    void TearDown() override
    {
        DemoTest::TearDown();
        if (!savedHome.empty())
            setenv("HOME", savedHome.c_str(), 1);
        SDL_ResetHints();
    }
    std::unique_ptr<Demo> makeDemo() override { return std::make_unique<StillDemo>(); }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            demo->loopTurn();
    }

    // The active text field shows its caret and the others none, whatever the clock says
    // (a field shows its focus only after a moment, and then blinks).
    void steadyCarets(GuiObject* object)
    {
        if (auto* field = dynamic_cast<GuiTextCtrl*>(object)) {
            field->focusShown = demo->activeEditor == static_cast<IEditable*>(field);
            field->focusPendingSince = 0;
            field->caretVisible = true;
            field->lastInputTime = SDL_GetTicks();
        }
        if (auto* search = dynamic_cast<GuiSearchCtrl*>(object))
            steadyCarets(search->editor.get());
        object->forEachShownChild([this](GuiObject* child) { steadyCarets(child); });
    }

    // Draws the window whole and compares (or writes) its pixels under the state's name.
    // A tooltip shows only where the state asks for one: on a slow machine the pointer
    // may rest long enough for one anywhere.
    void expectState(const std::string& state, AppWindow* window = nullptr, bool tooltip = false)
    {
        window = window ? window : main;
        ASSERT_NE(window, nullptr) << state;
        GuiWindow* root = window->root.get();
        steadyCarets(root);
        if (tooltip)
            root->updateTooltip(SDL_GetTicks() + 1000);
        else
            root->tooltipVisible = false;
        root->setCachePolicy(GetParam().cachedAsOnAGpu ? GuiWindow::CachePolicy::Always : GuiWindow::CachePolicy::Never);
        root->setRedrawPolicy(GuiWindow::RedrawPolicy::Full);
        root->draw(window->renderer.get());
        root->setRedrawPolicy(GuiWindow::RedrawPolicy::Damaged);
        const std::vector<std::uint32_t> pixels = readWindowPixels(window);
        const std::string key = std::string(GetParam().name) + " " + state;
        const std::string measured = std::to_string(window->logicalWidth) + "x" +
                                     std::to_string(window->logicalHeight) + " " + hexOf(pixelHash(pixels));
        if (const char* dir = environment("TAMSEL_CLASSIC_PICTURES"))
            writePicture(window, pixels, std::filesystem::path(dir) / (std::string(GetParam().name) + "_" + state));
        if (const char* out = environment("TAMSEL_CLASSIC_FRAMES_WRITE")) {
            std::ofstream(out, std::ios::app) << key << " " << measured << "\n";
            return;
        }
        const auto reference = references.find(key);
        ASSERT_NE(reference, references.end()) << key << " has no reference in " << referenceFile();
        if (reference->second != measured) {
            const std::filesystem::path actual =
                std::filesystem::path(TAMSEL_RUN_DIR) / ("classic_" + std::string(GetParam().name) + "_" + state);
            writePicture(window, pixels, actual);
            ADD_FAILURE() << key << ": " << measured << ", drawn before: " << reference->second << "; this one is "
                          << actual.string() << ".png (scripts/classic_frames.sh --pictures DIR draws the old one)";
        }
    }

    static void writePicture(AppWindow* window, std::vector<std::uint32_t> pixels, const std::filesystem::path& path)
    {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), window->logicalWidth, window->logicalHeight, 32,
                                               window->logicalWidth * 4, SDL_PIXELFORMAT_ARGB8888);
        if (!surface)
            return;
        IMG_SavePNG(surface, (path.string() + ".png").c_str());
        SDL_FreeSurface(surface);
    }

    // A dialog of the demo's "Dialoge" menu (or a function key), drawn and closed again.
    void expectDialog(const std::string& state, int command, SDL_Keycode opener = SDLK_UNKNOWN)
    {
        if (opener != SDLK_UNKNOWN)
            key(opener);
        else
            demo->dispatchMenuCommand(main, command);
        frames(2);
        AppWindow* dialog = dialogWindow();
        ASSERT_NE(dialog, nullptr) << state;
        frames(2);
        expectState(state, dialog);
        key(SDLK_ESCAPE, KMOD_NONE, dialog);
        frames(3);
        ASSERT_EQ(dialogWindow(), nullptr) << state << " stayed open";
    }

    std::string savedHome;
    std::map<std::string, std::string> references;
};

TEST_P(ClassicFrames, mainWindowAsItStartsMenusAndDropDown)
{
    frames(2);
    expectState("start");
    click("file");
    send(mouseMotion(centreOf("file_recent"), idOf(nullptr)));
    frames(2);
    send(mouseMotion(centreOf("recent2"), idOf(nullptr)));
    frames(1);
    expectState("menu_recent");
    key(SDLK_ESCAPE);
    click("dialogs");
    send(mouseMotion(centreOf("dlg_color"), idOf(nullptr)));
    frames(1);
    expectState("menu_dialogs");
    key(SDLK_ESCAPE);
    click("combo");
    auto* combo = root()->findByName("combo");
    ASSERT_NE(combo, nullptr);
    send(mouseMotion(pointIn(combo, combo->width / 2, combo->height + 30), idOf(nullptr)));
    frames(1);
    expectState("combo_open");
    key(SDLK_ESCAPE);
    frames(1);
}

TEST_P(ClassicFrames, notebookPagesSelectionsPressesAndTooltip)
{
    for (const char* tab : {"tab_advanced", "tab_info", "tab_input", "tab_sizer", "tab_split"}) {
        click(tab);
        frames(1);
        expectState(tab);
    }
    click("tab_general");
    click("checkbox1");
    click("radio2");
    click("button2");
    auto* list = dynamic_cast<GuiListCtrl*>(root()->findByName("list"));
    auto* tree = dynamic_cast<GuiTreeListCtrl*>(root()->findByName("tree"));
    ASSERT_TRUE(list && tree);
    clickAt(rowPoint(list, 3, 40));
    clickAt(rowPoint(tree, 2, 60));
    click("text");
    key(SDLK_HOME);
    key(SDLK_END, KMOD_LSHIFT);
    frames(1);
    expectState("selections");
    for (const char* name : {"list", "text_multiline", "tree", "properties", "html", "scrolled"}) {
        const SDL_Point over = centreOf(name);
        send(mouseMotion(over, idOf(nullptr)));
        for (int step = 0; step < 3; ++step)
            send(mouseWheel(over, -2, idOf(nullptr)));
    }
    frames(1);
    expectState("scrolled");
    const SDL_Point button = centreOf("button1");
    send(mouseMotion(button, idOf(nullptr)));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, button, SDL_BUTTON_LEFT, idOf(nullptr)));
    frames(1);
    expectState("pressed");
    send(mouseButton(SDL_MOUSEBUTTONUP, button, SDL_BUTTON_LEFT, idOf(nullptr)));
    send(mouseMotion(centreOf("counter_value"), idOf(nullptr)));
    frames(1);
    expectState("tooltip", nullptr, true);
}

TEST_P(ClassicFrames, propertyEditorAndHtmlSelection)
{
    const SDL_Rect grid = rectOfName(root(), "properties");
    ASSERT_GT(grid.w, 0);
    clickAt({grid.x + grid.w * 3 / 4, grid.y + 30});
    frames(1);
    expectState("property_editor");
    key(SDLK_ESCAPE);
    const SDL_Rect html = rectOfName(root(), "html");
    ASSERT_GT(html.w, 0);
    const SDL_Point from{html.x + 4, html.y + 140};
    send(mouseMotion(from, idOf(nullptr)));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, from, SDL_BUTTON_LEFT, idOf(nullptr)));
    send(mouseMotion({from.x + 300, from.y + 20}, idOf(nullptr)));
    send(mouseButton(SDL_MOUSEBUTTONUP, {from.x + 300, from.y + 20}, SDL_BUTTON_LEFT, idOf(nullptr)));
    frames(1);
    expectState("html_selection");
}

TEST_P(ClassicFrames, keyboardFocusOnEachKindOfControl)
{
    demo->keyboardNavigation = true;
    for (const char* name : {"button1", "checkbox1", "radio1", "image_toggle", "list", "search", "combo", "slider",
                             "spin", "notebook", "splitter", "tree", "properties", "html"}) {
        GuiObject* object = root()->findByName(name);
        ASSERT_NE(object, nullptr) << name;
        root()->focusByKeyboard(object, true);
        frames(1);
        expectState(std::string("focus_") + name);
    }
}

TEST_P(ClassicFrames, everyDialog)
{
    expectDialog("message_box_f4", 0, SDLK_F4);
    const std::pair<const char*, int> dialogs[] = {
        {"open", 8192},       {"open_png", 8193},   {"save", 8194},          {"colour_picker", 8195},
        {"test_dialog", 8196}, {"message_ok", 8197}, {"message_ok_cancel", 8198}, {"message_yes_no", 8199},
        {"message_yes_no_cancel", 8200}, {"message_on_top", 8201}, {"input", 8202}, {"input_multiline", 8203}};
    for (const auto& [state, command] : dialogs)
        ASSERT_NO_FATAL_FAILURE(expectDialog(state, command));
}

INSTANTIATE_TEST_SUITE_P(BothRenderers, ClassicFrames, ::testing::ValuesIn(pictureRenderers),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
