// Where the engine looks for its default font: the working directory first, then beside
// the executable, then the installed data folder; with none there it says where it looked.
// Once started, the engine needs the file no more.
#include "controls/gui_label.h"
#include "engine/default_font.h"
#include "html/gui_html_box.h"
#include "support/engine_fixture.h"
#include "support/frame_compare.h"
#include "support/temp_tree.h"
#include "text/gui_text_ctrl.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr SDL_Color white{255, 255, 255, 255};

std::string executableFolder()
{
    char* base = SDL_GetBasePath();
    const std::string folder = base ? base : "";
    SDL_free(base);
    return folder;
}

// Runs in an empty working directory of its own and goes back afterwards.
class DefaultFontTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = fs::current_path();
        fs::current_path(folder.root);
    }
    void TearDown() override { fs::current_path(previous); }

    fs::path previous;
    TempTree folder;
};

TEST_F(DefaultFontTest, theWorkingDirectoryComesFirstThenTheExecutablesFolderThenTheInstalledData)
{
    const std::vector<std::string> places = defaultFontCandidates();
    const fs::path exe = executableFolder();
    ASSERT_FALSE(exe.empty());
    ASSERT_GE(places.size(), 3u);
    EXPECT_EQ(places[0], "data/fonts/Vera.ttf");
    EXPECT_EQ(places[1], (exe / "data/fonts/Vera.ttf").lexically_normal().string());
    EXPECT_EQ(places[2], (exe / TAMSEL_DATA_FROM_BINDIR / "data/fonts/Vera.ttf").lexically_normal().string());
    EXPECT_EQ(places.back(), TAMSEL_DATA_DIR "/data/fonts/Vera.ttf");
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(std::count(places.begin(), places.end(), places[i]), 1) << places[i];

    // A font in the working directory is the one taken.
    fs::create_directories("data/fonts");
    fs::copy_file(fs::path(TAMSEL_RUN_DIR) / "data/fonts/Vera.ttf", "data/fonts/Vera.ttf");
    EXPECT_EQ(defaultFontPath(), "data/fonts/Vera.ttf");
}

TEST_F(DefaultFontTest, withoutAFontTheEngineRunsWithoutAndNamesThePlacesItTried)
{
    const std::vector<std::string> places = defaultFontCandidates();
    for (const std::string& place : places)
        if (fs::exists(place))
            GTEST_SKIP() << "this machine has a default font at " << place;
    ::testing::internal::CaptureStderr();
    {
        TestEngine engine;
        EXPECT_EQ(defaultFont, nullptr);
        EXPECT_EQ(defaultFace, nullptr);
    }
    const std::string errors = ::testing::internal::GetCapturedStderr();
    std::string tried = "Gesucht in: ";
    for (std::size_t i = 0; i < places.size(); ++i)
        tried += (i ? ", " : "") + places[i];
    EXPECT_EQ(errors, "Schriftart konnte nicht geladen werden: Couldn't open data/fonts/Vera.ttf\n" + tried + "\n");
}

// Text of every kind, laid out and drawn by an engine started on the font in the working
// directory; with cutShort the file is emptied once the engine has started, before any
// text is drawn.
std::vector<std::uint32_t> drawText(bool cutShort)
{
    TestEngine engine;
    AppWindow* window = engine.createWindow("Schrift", 0, 0, 480, 360, SDL_WINDOW_SHOWN, testWindowColour);
    if (!window) {
        ADD_FAILURE() << SDL_GetError();
        return {};
    }
    engine.startLoop();
    if (cutShort)
        fs::resize_file("data/fonts/Vera.ttf", 0);
    GuiWindow* root = window->root.get();
    auto* text = root->addChild(new GuiTextCtrl(nullptr, 1, 10, 10, 300, 24, white, defaultFace, 0));
    text->setValue("AVAWAY Größe ändern 0123");
    root->addChild(new GuiLabel(nullptr, 2, 10, 44, 300, 20, testWindowColour, "Beschriftung: äöü ß", defaultFont,
                                GUI_LABEL_LEFT));
    auto* html = root->addChild(new GuiHtmlBox(nullptr, 3, 10, 70, 460, 280, white, window->renderer.get()));
    html->setHtml("<h1>Titel</h1><h2>Abschnitt</h2><h3>Unterabschnitt</h3>"
                  "<p>Normal, <b>fett</b>, <i>kursiv</i> und <b><i>beides</i></b>.</p>");
    root->draw(window->renderer.get());
    return readWindowPixels(window);
}

TEST_F(DefaultFontTest, aFontFileCutShortAfterStartUpChangesNothingShown)
{
    fs::create_directories("data/fonts");
    fs::copy_file(fs::path(TAMSEL_RUN_DIR) / "data/fonts/Vera.ttf", "data/fonts/Vera.ttf");
    const std::vector<std::uint32_t> intact = drawText(false);
    ASSERT_FALSE(intact.empty());
    ASSERT_NE(std::count(intact.begin(), intact.end(), 0xFF000000u), 0) << "black text was drawn";
    const std::vector<std::uint32_t> cut = drawText(true);
    ASSERT_EQ(fs::file_size("data/fonts/Vera.ttf"), 0u);
    EXPECT_TRUE(cut == intact) << "the pictures differ";
}

} // namespace
