// The showcase: the fruit search, the button groups, the frame's animation of gauges,
// image panel and cairo drawing, the reports of the lists and the HTML view, the quiet
// layout check, and what an idle frame renders.
#include "controls/gui_button.h"
#include "controls/gui_cairo_panel.h"
#include "controls/gui_gauge.h"
#include "controls/gui_image_panel.h"
#include "controls/gui_status_bar.h"
#include "html/gui_html_box.h"
#include "lists/gui_combo_box.h"
#include "lists/gui_list_ctrl.h"
#include "lists/gui_property_grid.h"
#include "lists/gui_tree_list_ctrl.h"
#include "support/demo_fixture.h"
#include "support/render_counts.h"
#include "text/gui_search_ctrl.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <set>

namespace {

// Drives the complete demo with clicks, typed text and loop turns, then reads the outcome back
// from the controls, the status bar and the log. Controls are reached by name from the root, so
// renaming one in the demo breaks the tests that use it. The fixture's helpers look up a control
// with its type, read its value as text, type a search and run a counted number of turns. Tests of
// motion count turns or shift the start tick instead of sleeping, and the last one compares render
// counters taken before and after a run of frames.
class ShowcaseTest : public DemoTest {
protected:
    // The cast gives null for an unknown name and also for a control of another type; in both
    // cases the failure message names the control.
    template <typename T>
    T* control(const char* name)
    {
        auto* found = dynamic_cast<T*>(root()->findByName(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The rows come in list order, so comparing the result checks the order as well as the
    // contents.
    std::vector<std::string> results()
    {
        auto* list = control<GuiListCtrl>("search_results");
        std::vector<std::string> texts;
        for (int i = 0; i < list->itemCount(); ++i)
            texts.push_back(list->itemAt(i)->text);
        return texts;
    }

    std::string value(const char* name)
    {
        std::string v;
        EXPECT_TRUE(root()->findByName(name)->getValue(v)) << name;
        return v;
    }

    // Types into the search field as a person does: a click into it, then the text.
    void search(const char* typed)
    {
        click("search");
        text(typed);
    }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            demo->loopTurn();
    }
};

} // namespace

struct SearchCase {
    const char* name;
    const char* typed;
    std::vector<std::string> found;
};

// ShowcaseTest already brings the gtest base class, so just the parameter interface is added;
// TestWithParam would bring that base in a second time.
class ShowcaseSearch : public ShowcaseTest, public ::testing::WithParamInterface<SearchCase> {};

// ASCII letters match in either case; the status bar shows the text as typed.
TEST_P(ShowcaseSearch, listsTheFruitsContainingTheText)
{
    const SearchCase& c = GetParam();
    search(c.typed);
    EXPECT_EQ(results(), c.found);
    EXPECT_EQ(statusBar->fieldText(0), std::string("Suche: ") + c.typed);
}

// Matches are expected in the order of the list, not of the alphabet: Ananas comes after Orange.
INSTANTIATE_TEST_SUITE_P(
    Fruits, ShowcaseSearch,
    ::testing::Values(SearchCase{"lowerCase", "an", {"Banane", "Mango", "Orange", "Ananas", "Granatapfel"}},
                      SearchCase{"upperCase", "AN", {"Banane", "Mango", "Orange", "Ananas", "Granatapfel"}},
                      SearchCase{"mixedCase", "mELONE", {"Honigmelone", "Wassermelone"}},
                      SearchCase{"noMatch", "kiwis", {}},
                      // Only ASCII letters fold: the Ä stays and finds no "Apfel".
                      SearchCase{"nonAsciiUpperCase", "ÄPFEL", {}}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

TEST_F(ShowcaseTest, theSearchKeepsTheSelectedFruitWhileItMatches)
{
    EXPECT_EQ(results().size(), 20u);
    ASSERT_TRUE(control<GuiListCtrl>("search_results")->setValue("Kiwi"));
    // "Kiwi" contains the "i", so its row survives the filter and stays selected.
    search("i");
    EXPECT_EQ(value("search_results"), "Kiwi");
    // Typed without another click, this extends the text to "ir". Kiwi does not contain that, so
    // the selection disappears with its row.
    text("r");
    EXPECT_EQ(results(), (std::vector<std::string>{"Birne", "Kirsche", "Pfirsich"}));
    EXPECT_EQ(value("search_results"), "");
    // The first backspace leaves "i", the second the empty text.
    key(SDLK_BACKSPACE);
    key(SDLK_BACKSPACE);
    EXPECT_EQ(results().size(), 20u); // the empty text lists all again
    EXPECT_EQ(statusBar->fieldText(0), "Suche: ");
}

TEST_F(ShowcaseTest, groupsClearTheOtherMemberAndOnlyTheClickedOneLogs)
{
    click("radio1");
    click("radio2");
    EXPECT_EQ(value("radio1"), "0");
    EXPECT_EQ(value("radio2"), "1");
    // A second click on the set member clears it, so a group may end up with no member set.
    click("radio2");
    EXPECT_EQ(value("radio2"), "0");
    click("button2");
    click("image_toggle");
    EXPECT_EQ(value("button2"), "0");
    click("checkbox1");
    click("checkbox2");
    EXPECT_EQ(value("checkbox1"), "1"); // the check boxes belong to no group
    // Setting radio2 cleared radio1, and image_toggle cleared button2, yet neither "radio1: aus"
    // nor "button2: aus" appears. The one "aus" line comes from the direct second click on radio2.
    EXPECT_EQ(logLines(), (std::vector<std::string>{"radio1: an", "radio2: an", "radio2: aus", "button2: an",
                                                    "image_toggle: an", "checkbox1: an", "checkbox2: an"}));
}

TEST_F(ShowcaseTest, theListsHoldTheirSampleItems)
{
    auto* list = control<GuiListCtrl>("list");
    EXPECT_EQ(list->itemCount(), 10001);
    // Numbered entries fill the rows 0 to 9999, and the extra last entry sits at index 10000,
    // which makes 10001.
    EXPECT_EQ(list->itemAt(9999)->text, "Eintrag 9999");
    EXPECT_EQ(list->itemAt(10000)->text, "Eintrag LAST");
    auto* combo = control<GuiComboBox>("combo");
    EXPECT_EQ(combo->itemCount(), 1001);
    EXPECT_EQ(combo->itemAt(1000)->text, "Eintrag LAST");
    EXPECT_EQ(value("combo"), "Eintrag 0");
    EXPECT_TRUE(logLines().empty()); // selected without an event
}

TEST_F(ShowcaseTest, everyFrameAdvancesBothGaugesOneStepAndTheyWrapAfter100)
{
    // The first turn still leaves 0 and the second gives 1, so the value is one less than the
    // number of turns. After 1 + 1 + 99 = 101 turns it is 100, and turn 102 starts again at 0.
    frames(1);
    EXPECT_EQ(value("gauge"), "0");
    frames(1);
    EXPECT_EQ(value("gauge"), "1");
    EXPECT_EQ(value("gauge_vertical"), "1");
    frames(99);
    EXPECT_EQ(value("gauge"), "100");
    frames(1);
    EXPECT_EQ(value("gauge"), "0");
    EXPECT_EQ(value("gauge_vertical"), "0");

    key(SDLK_F3); // a second window: the hook runs twice a frame
    ASSERT_EQ(windowList.size(), 2u);
    // The value is read after the window has opened, so turns spent on opening it do not matter.
    // The sum below holds up to a start of 98, as the gauge wraps after 100.
    const int before = std::stoi(value("gauge"));
    frames(1);
    EXPECT_EQ(std::stoi(value("gauge")), before + 2);
}

// The frame reads the tick itself, so the check allows every tick the frame could have read.
TEST_F(ShowcaseTest, theImagePanelSwingsAroundX375By65Pixels)
{
    auto* image = control<GuiImagePanel>("image");
    // These phases are the two ends of the swing: the sine is 1 at the first, giving x = 375 - 65
    // = 310, and -1 at the second, giving 440. The curve is flat there, so a few milliseconds
    // hardly move the picture.
    for (double phase : {std::numbers::pi / 2, 3 * std::numbers::pi / 2}) {
        const Uint32 before = SDL_GetTicks();
        // Moving the start back puts the frame at the wanted phase without waiting: a quarter turn
        // is 1.5708 * 300, rounded to 471 ms.
        loopStartTicks = before - static_cast<Uint32>(std::lround(phase * 300));
        frames(1);
        std::set<int> possible;
        // The clock is read again in the condition, after the frame has run, so the range reaches
        // at least the tick the frame used.
        for (Uint32 tick = before; tick <= SDL_GetTicks(); ++tick)
            possible.insert(375 + static_cast<int>(std::lround(-65 * std::sin((tick - loopStartTicks) / 300.0))));
        EXPECT_TRUE(possible.count(image->x)) << "x " << image->x << " at phase " << phase;
    }
    EXPECT_EQ(image->y, 467);
}

TEST_F(ShowcaseTest, theCairoPanelShowsSquareStatusLinesCircleAndLine)
{
    loopStartTicks = SDL_GetTicks(); // t near 0: the circle around (300, 200)
    frames(1);
    auto* cairo = control<GuiCairoPanel>("cairo");
    EXPECT_FALSE(cairo->followWidth);
    EXPECT_TRUE(cairo->followHeight);
    // Rows are found through the stride, which may be larger than four bytes per pixel times the
    // width. Copying the pixel as one 32-bit number and shifting it gives the same channels on
    // either byte order.
    auto pixel = [cairo](int px, int py) {
        Uint32 argb;
        std::memcpy(&argb, cairo->pixelBuffer.get() + py * cairo->rowStride + px * 4, 4);
        return SDL_Color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                         static_cast<Uint8>(argb >> 24)};
    };
    auto near = [](SDL_Color c, int r, int g, int b) {
        return std::abs(c.r - r) < 4 && std::abs(c.g - g) < 4 && std::abs(c.b - b) < 4 && c.a == 255;
    };
    EXPECT_TRUE(near(pixel(25, 25), 255, 0, 0)) << "the square";
    EXPECT_TRUE(near(pixel(600, 100), 255, 255, 255)) << "the white ground";
    EXPECT_TRUE(near(pixel(300, 230), 127, 255, 127)) << "half-transparent green over white";
    bool blueLine = false;
    // Smoothed edges and the small time since the start can shift the line a little, so one
    // clearly blue pixel among eleven columns is enough. White fails the test on its red channel.
    for (int px = 296; px <= 306; ++px)
        blueLine = blueLine || (pixel(px, 100).b > 200 && pixel(px, 100).r < 100);
    EXPECT_TRUE(blueLine) << "the line to (300, 30)";
    int dark = 0;
    // Counting dark pixels in this 250 by 40 area shows that text is there without depending on
    // the exact glyph shapes.
    for (int py = 195; py < 235; ++py)
        for (int px = 0; px < 250; ++px)
            dark += pixel(px, py).r < 100;
    EXPECT_GT(dark, 200) << "the two status lines";
}

TEST_F(ShowcaseTest, treePropertyAndLinkReportsReachTheLog)
{
    auto* tree = control<GuiTreeListCtrl>("tree");
    tree->setExpanded(4, false, true); // "Archiv"
    tree->setExpanded(4, true, true);
    tree->setSelection(5, true);
    auto* grid = control<GuiPropertyGrid>("properties");
    ASSERT_TRUE(grid->setItemValue("Name", "Neu"));
    ASSERT_TRUE(grid->setItemValue("Show Position", "0"));
    auto* html = control<GuiHtmlBox>("html");
    ASSERT_EQ(html->links.size(), 1u);
    const SDL_Rect link = html->links[0].rect;
    clickAt(::centreOf(SDL_Rect{html->x + link.x, html->y + link.y - html->scrollY, link.w, link.h}));
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"Archiv: eingeklappt", "Archiv: aufgeklappt",
                                        "tree = Dokumente/Archiv/alt.docx", "properties.Name = Neu",
                                        "properties.Show Position = false", "Link: https://www.example.org/tamsel"}));
}

TEST_F(ShowcaseTest, theLayoutCheckIsSilentWithThisLayout)
{
    demo.reset();
    // The log callback is a plain function pointer and cannot capture, so the lines go to a static
    // vector. It is cleared because it would keep its lines if the test is repeated.
    static std::vector<std::string> logged;
    logged.clear();
    SDL_LogOutputFunction previous = nullptr;
    void* previousData = nullptr;
    SDL_LogGetOutputFunction(&previous, &previousData);
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char* message) { logged.emplace_back(message); },
                             nullptr);
    demo = std::make_unique<Demo>();
    main = buildDemoMainWindow(*demo);
    // The old output function is restored before the assertion, which may leave the test early.
    SDL_LogSetOutputFunction(previous, previousData);
    ASSERT_NE(main, nullptr);
    for (const std::string& line : logged)
        EXPECT_EQ(line.find("Demo-Layout"), std::string::npos) << line;
}

// Outside the gauges' changed percentages nothing is rendered, made or destroyed again,
// on the direct path and on the cached one.
TEST_F(ShowcaseTest, idleFramesRenderOnlyTheGaugesChangedText)
{
    for (auto policy : {GuiWindow::CachePolicy::Never, GuiWindow::CachePolicy::Always}) {
        root()->setCachePolicy(policy);
        // These turns absorb the work caused by the policy change, so the counters start from a
        // settled state.
        frames(10);
        const RenderCounts before = renderCounts();
        frames(20);
        const RenderCounts spent = renderCounts() - before;
        // Two gauges over 20 frames make 40 new texts; each one creates a texture and replaces the
        // former one.
        EXPECT_EQ(spent.ttfRenders, 40u);
        EXPECT_EQ(spent.glyphRenders, 0u);
        EXPECT_EQ(spent.texturesCreated, 40u);
        EXPECT_EQ(spent.texturesDestroyed, 40u);
    }
}
