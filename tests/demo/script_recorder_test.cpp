// The script recorder on the demo's main window: real SDL events put into SDL's queue
// with their times, taken and routed turn by turn, and the script lines they give; where
// a press is aimed by name or by point, the recording also played back on a fresh demo.
#include "core/gui_menu.h"
#include "demo_player/control_listing.h"
#include "demo_player/demo_player.h"
#include "demo_player/demo_script.h"
#include "demo_player/move_target.h"
#include "demo_player/script_recorder.h"
#include "html/gui_html_box.h"
#include "support/demo_fixture.h"
#include "support/quiet_player.h"

#include <sstream>

namespace {

class RecorderTest : public DemoTest {
public:
    using DemoTest::dialogWindow;
    using DemoTest::main;
    void SetUp() override
    {
        DemoTest::SetUp();
        recorder = std::make_unique<ScriptRecorder>(*demo, out);
    }
    void TearDown() override
    {
        recorder.reset();
        DemoTest::TearDown();
    }

    // The events go into SDL's queue together (a key and the text it types arrive so),
    // each a few milliseconds after the last unless it says when; then turns until the
    // recorder has taken and the engine routed all of them.
    void feed(std::vector<SDL_Event> events)
    {
        for (SDL_Event& e : events) {
            ticks = e.common.timestamp ? e.common.timestamp : ticks + 10;
            e.common.timestamp = ticks;
            ASSERT_EQ(SDL_PeepEvents(&e, 1, SDL_ADDEVENT, 0, 0), 1) << SDL_GetError();
        }
        for (int turns = 0; turns < 100 && (pendingEvents() > 0 || !demo->injectedEvents.empty()); ++turns)
            if (!recorder->turn())
                return; // the input ended the demo
        ASSERT_EQ(pendingEvents(), 0);
    }
    static int pendingEvents()
    {
        SDL_PumpEvents();
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    SDL_Event at(SDL_Event e, Uint32 when)
    {
        e.common.timestamp = when;
        return e;
    }
    SDL_Event down(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint8 clicks = 1, AppWindow* to = nullptr)
    {
        SDL_Event e = mouseButton(SDL_MOUSEBUTTONDOWN, x, y, button, idOf(to));
        e.button.clicks = clicks;
        return e;
    }
    SDL_Event up(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint8 clicks = 1, AppWindow* to = nullptr)
    {
        SDL_Event e = mouseButton(SDL_MOUSEBUTTONUP, x, y, button, idOf(to));
        e.button.clicks = clicks;
        return e;
    }
    SDL_Event motion(int x, int y) { return mouseMotion(x, y, main->id); }
    void clickAt(SDL_Point p, AppWindow* to = nullptr) { feed({down(p.x, p.y, 1, 1, to), up(p.x, p.y, 1, 1, to)}); }
    // A point inside a named control or sub-item of the window, off its centre.
    SDL_Point inside(const char* name, AppWindow* in = nullptr)
    {
        MoveTarget target;
        EXPECT_TRUE(findMoveTarget((in ? in : main)->root.get(), name, target)) << name;
        return {target.rect.x + target.rect.w / 4, target.rect.y + target.rect.h / 4};
    }

    // What a replay must come to as well: the event log, the value of every named control
    // but the animated gauges, and the HTML view's selection.
    std::string state() const
    {
        std::string text;
        eventLog->getValue(text);
        for (const std::string& reference : listedReferences(main)) {
            std::string value;
            if (!reference.starts_with("gauge") && valueOf(reference, value))
                text += "\n" + reference + " = " + value;
        }
        auto* html = dynamic_cast<GuiHtmlBox*>(root()->findByName("html"));
        return text + "\nselected: " + (html ? html->selectionText() : "");
    }
    // A control's value, or a property's for GRID.ROW.
    bool valueOf(const std::string& reference, std::string& value) const
    {
        if (GuiObject* object = root()->findByName(reference))
            return object->getValue(value);
        const std::size_t dot = reference.find('.');
        GuiObject* grid = dot == std::string::npos ? nullptr : root()->findByName(reference.substr(0, dot));
        return grid && grid->getItemValue(reference.substr(dot + 1), value);
    }
    // The recording played on a fresh demo, which keeps running so that its state can be
    // read: that state.
    std::string replayed()
    {
        recorder->finish();
        std::string script = out.str();
        script.erase(script.rfind("finish\n"));
        recorder.reset();
        demo.reset();
        DemoTest::SetUp();
        DemoPlayer player(demo.get());
        quietPlayer(player);
        player.speedFactor = 20;
        EXPECT_TRUE(player.parseScript(script)) << player.errorText;
        demo->scriptPlayer = &player;
        for (int turns = 0; turns < 10000 && player.playerState <= DemoPlayer::Playing; ++turns)
            demo->loopTurn();
        demo->scriptPlayer = nullptr;
        EXPECT_TRUE(player.finished()) << player.errorText << "\n" << script;
        return state();
    }

    // The commands written, without the comments.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> result;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);)
            if (!line.starts_with("#"))
                result.push_back(line);
        return result;
    }
    // What came between the first window line and finish.
    std::vector<std::string> body()
    {
        recorder->finish();
        std::vector<std::string> all = lines();
        EXPECT_GE(all.size(), 1u);
        if (all.empty() || all.back() != "finish")
            return all;
        all.pop_back();
        if (!all.empty() && all.front() == "window VezIravav")
            all.erase(all.begin());
        return all;
    }

    std::ostringstream out;
    std::unique_ptr<ScriptRecorder> recorder;
    Uint32 ticks = 1000;
};

struct RecordCase {
    const char* name;
    void (*input)(RecorderTest& t);
    std::vector<std::string> lines;
};

void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

const RecordCase recordCases[] = {
    // Presses: by name where a press acts alike all over the control or row, else by point
    {"clickOnAButtonByName",
     [](RecorderTest& t) {
         t.clickAt({20, 60});
     },
     {"move_to button1", "click"}},
    {"clickInATextFieldByPoint",
     [](RecorderTest& t) {
         t.clickAt({700, 60});
     },
     {"move 700 60", "click"}},
    {"rightClick",
     [](RecorderTest& t) {
         t.feed({t.down(400, 100, SDL_BUTTON_RIGHT), t.up(400, 100, SDL_BUTTON_RIGHT)});
     },
     {"move_to \"list.Eintrag 2\"", "click right"}},
    {"doubleClickOnARow",
     [](RecorderTest& t) {
         t.feed({t.down(400, 100), t.up(400, 100), t.down(402, 99, 1, 2), t.up(402, 99, 1, 2)});
     },
     {"move_to \"list.Eintrag 2\"", "double_click"}},
    {"doubleClickAPixelOrTwoOff",
     [](RecorderTest& t) {
         t.feed({t.down(700, 60), t.up(700, 60), t.down(702, 59, 1, 2), t.up(702, 59, 1, 2)});
     },
     {"move 700 60", "double_click"}},
    {"secondPressOnAnotherControlIsNoDoubleClick",
     [](RecorderTest& t) {
         t.clickAt(t.inside("file"));
         const SDL_Point entry = t.inside("file_new");
         t.feed({t.down(entry.x, entry.y, 1, 2), t.up(entry.x, entry.y, 1, 2)});
     },
     {"move_to file", "click", "move_to file_new", "click"}},
    {"twoClicksThatAreNoDoubleClick",
     [](RecorderTest& t) {
         t.feed({t.down(700, 60), t.up(700, 60), t.down(700, 60), t.up(700, 60)});
     },
     {"move 700 60", "click", "click"}},
    {"longPressWaitsWhileHeld",
     [](RecorderTest& t) {
         t.feed({t.at(t.down(30, 120), 2000), t.at(t.up(30, 120), 2800)});
     },
     {"move_to counter", "mouse_down", "wait 0.8", "mouse_up"}},
    {"dragMovesStepByStep",
     [](RecorderTest& t) {
         t.feed({t.down(50, 390)});
         t.feed({t.motion(80, 390)});
         t.feed({t.motion(120, 390)});
         t.feed({t.up(120, 390)});
     },
     {"move 50 390", "mouse_down", "move 80 390 0", "move 120 390 0", "mouse_up"}},
    {"dragMotionsTheEngineCollapsesAreOneStep",
     [](RecorderTest& t) {
         t.feed({t.down(50, 390), t.motion(80, 390), t.motion(120, 390), t.up(120, 390)});
     },
     {"move 50 390", "mouse_down", "move 120 390 0", "mouse_up"}},
    {"dragThatRestsWaitsAndEndsWhereReleased",
     [](RecorderTest& t) {
         t.feed({t.at(t.down(50, 390), 2000), t.at(t.up(90, 390), 2600)});
     },
     {"move 50 390", "mouse_down", "wait 0.6", "move 90 390 0", "mouse_up"}},
    {"pressThatEndsTheApplicationIsAClick",
     [](RecorderTest& t) {
         t.clickAt(t.inside("file"));
         const SDL_Point quit = t.inside("file_quit");
         t.feed({t.down(quit.x, quit.y), t.up(quit.x, quit.y)});
     },
     {"move_to file", "click", "move_to file_quit", "click"}},
    {"buttonsTheScriptCannotNameAreLeftOut",
     [](RecorderTest& t) {
         t.feed({t.down(400, 100, SDL_BUTTON_X1), t.up(400, 100, SDL_BUTTON_X1)});
     },
     {}},

    // The wheel turns where the pointer is
    {"wheelAtAPoint",
     [](RecorderTest& t) { t.feed({mouseWheel(700, 120, -3, t.main->id)}); },
     {"move 700 120", "wheel -3"}},
    {"wheelOverARow",
     [](RecorderTest& t) { t.feed({mouseWheel(400, 100, -3, t.main->id)}); },
     {"move_to \"list.Eintrag 2\"", "wheel -3"}},
    {"wheelOverAButton",
     [](RecorderTest& t) { t.feed({mouseWheel(20, 60, 2, t.main->id)}); },
     {"move_to button1", "wheel 2"}},

    // Text and keys
    {"textTypedIntoTheFocusedField",
     [](RecorderTest& t) {
         t.feed({keyDown(SDLK_h, KMOD_NONE, t.main->id), textInput("h", t.main->id)});
         t.feed({keyDown(SDLK_SPACE, KMOD_NONE, t.main->id), textInput(" ", t.main->id)});
         t.feed({textInput("\"ja\"", t.main->id)});
     },
     {R"(type "h \"ja\"")"}},
    {"longTextSplitAtTheLimitOnCharacters",
     [](RecorderTest& t) {
         t.feed({textInput("äöüäöüäöüäöü", t.main->id), textInput("äöüä", t.main->id)});
     },
     {"type \"äöüäöüäöüäöüäöü\"", "type \"ä\""}},
    {"keysWithoutTextOrWithCtrlOrAlt",
     [](RecorderTest& t) {
         t.feed({keyDown(SDLK_LCTRL, KMOD_LCTRL, t.main->id), keyDown(SDLK_a, KMOD_LCTRL, t.main->id)});
         t.feed({keyDown(SDLK_LEFT, KMOD_LSHIFT, t.main->id), keyDown(SDLK_RETURN, KMOD_NONE, t.main->id)});
         t.feed({keyDown(SDLK_x, KMOD_LALT, t.main->id), textInput("x", t.main->id)});
     },
     {"key ctrl+a", "key shift+Left", "key Return", "key alt+x", "type \"x\""}},
    {"textKeyOutsideATextFieldIsAKeyAndText",
     [](RecorderTest& t) {
         t.clickAt({20, 60});
         t.feed({keyDown(SDLK_SPACE, KMOD_NONE, t.main->id), textInput(" ", t.main->id)});
     },
     {"move_to button1", "click", "key Space", "type \" \""}},

    // Menus follow the pointer: a motion that opens or closes a popup is written
    {"hoverThatOpensASubmenu",
     [](RecorderTest& t) {
         t.clickAt(t.inside("file"));
         t.feed({t.motion(t.inside("file_new").x, t.inside("file_new").y)});
         t.feed({t.motion(t.inside("file_recent").x, t.inside("file_recent").y)});
         t.clickAt(t.inside("recent2"));
     },
     {"move_to file", "click", "move_to file_recent", "move_to recent2", "click"}},
    {"hoverOverAnotherMenuTitle",
     [](RecorderTest& t) {
         t.clickAt(t.inside("file"));
         t.feed({t.motion(t.inside("edit").x, t.inside("edit").y)});
         t.feed({keyDown(SDLK_DOWN, KMOD_NONE, t.main->id), keyDown(SDLK_RETURN, KMOD_NONE, t.main->id)});
     },
     {"move_to file", "click", "move_to edit", "key Down", "key Return"}},

    {"keysInAMenuGoOnFromTheEntryThePointerRestsOn",
     [](RecorderTest& t) {
         t.clickAt(t.inside("file"));
         t.feed({t.motion(t.inside("file_new").x, t.inside("file_new").y)});
         t.feed({keyDown(SDLK_RETURN, KMOD_NONE, t.main->id)});
     },
     {"move_to file", "click", "move_to file_new", "key Return"}},
    {"keysInAMenuWithThePointerElsewhereNeedNoMove",
     [](RecorderTest& t) {
         t.clickAt(t.inside("file"));
         t.feed({t.motion(400, 300)});
         t.feed({keyDown(SDLK_DOWN, KMOD_NONE, t.main->id)});
     },
     {"move_to file", "click", "key Down"}},

    // Windows: waited for when they open and close, addressed when input moves there
    {"dialogOpenedUsedAndClosed",
     [](RecorderTest& t) {
         t.feed({keyDown(SDLK_F4, KMOD_NONE, t.main->id)});
         AppWindow* box = t.dialogWindow();
         ASSERT_NE(box, nullptr);
         t.clickAt(t.inside("ok", box), box);
         t.clickAt({700, 60});
     },
     {"key F4", "wait_window Caption 10", "window Caption", "move_to ok", "click", "wait_window_closed Caption 10",
      "window VezIravav", "move 700 60", "click"}},
};

class RecordCases : public RecorderTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordCases, giveTheirLines)
{
    GetParam().input(*this);
    EXPECT_EQ(body(), GetParam().lines) << out.str();
    std::vector<DemoCommand> parsed;
    std::string error;
    EXPECT_TRUE(parseScript(out.str(), parsed, error)) << error << "\n" << out.str();
}

INSTANTIATE_TEST_SUITE_P(Input, RecordCases, ::testing::ValuesIn(recordCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A press on a named thing, a quarter into it unless it says how far from its left edge,
// after clicks on others, as a click or a drag, with text and Return typed after it when
// it says so.
struct AimCase {
    const char* name;
    std::vector<const char*> first; // clicked before, a quarter into each
    const char* target;
    SDL_Point drag{0, 0};        // {0, 0}: a click
    const char* typed = nullptr; // then this text, perhaps none, and Return
    // "@" stands for the press's point, "#" for where the drag ends.
    std::vector<std::string> lines;
    int left = 0; // pixels from the target's left edge; 0: a quarter of its width
};

void PrintTo(const AimCase& c, std::ostream* out) { *out << c.name; }

const AimCase aimCases[] = {
    // A press anywhere on these does what it does at their centre.
    {"listRow", {}, "list.Eintrag 2", {}, nullptr, {"move_to \"list.Eintrag 2\"", "click"}},
    {"dropDownRow",
     {"combo"},
     "combo.Eintrag 3",
     {},
     nullptr,
     {"move_to combo", "click", "move_to \"combo.Eintrag 3\"", "click"}},
    {"treeRow", {}, "tree.Bilder", {}, nullptr, {"move_to tree.Bilder", "click"}},
    {"treeBox", {}, "tree.expander:Dokumente", {}, nullptr, {"move_to tree.expander:Dokumente", "click"}},
    {"spinArrow", {}, "spin.down", {}, nullptr, {"move_to spin.down", "click"}},
    {"propertyThatToggles",
     {},
     "properties.Show Position",
     {},
     "",
     {"move_to \"properties.Show Position\"", "click", "key Return"}},
    {"tab", {}, "tab_advanced", {}, nullptr, {"move_to tab_advanced", "click"}},
    {"link", {}, "html.link:Link", {}, nullptr, {"move_to html.link:Link", "click"}},
    {"dragOffAButtonGoesByPoints",
     {},
     "button1",
     {0, 40},
     nullptr,
     {"move_to button1", "mouse_down", "move # 0", "mouse_up"}},
    // A sash moves by the distance from the press, wherever on it that was.
    {"sashDraggedByDistance",
     {},
     "splitter.sash",
     {40, 0},
     nullptr,
     {"move_to splitter.sash", "mouse_down", "move_by 40 0 0", "mouse_up"}},
    {"sashOfASplitterOnAPage",
     {"tab_split"},
     "splitter_horizontal.sash",
     {0, -20},
     nullptr,
     {"move_to tab_split", "click", "move_to splitter_horizontal.sash", "mouse_down", "move_by 0 -20 0", "mouse_up"}},

    // Where on them the press lands matters.
    {"sliderThumb", {}, "slider.thumb", {}, nullptr, {"move @", "click"}},
    {"sliderThumbDragged", {}, "slider.thumb", {30, 0}, nullptr, {"move @", "mouse_down", "move # 0", "mouse_up"}},
    {"propertyEditedInPlace", // the caret goes between the value's first letters
     {},
     "properties.Name",
     {},
     "X",
     {"move @", "click", "type \"X\"", "key Return"},
     12},
    {"htmlTextPlace", {}, "html.text:Text mit der", {60, 0}, nullptr, {"move @", "mouse_down", "move # 0", "mouse_up"}},
    {"dragFromALink", {}, "html.link:Link", {30, 0}, nullptr, {"move @", "mouse_down", "move # 0", "mouse_up"}},
};

class AimCases : public RecorderTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(AimCases, recordAndPlayBackToTheSameState)
{
    const AimCase& c = GetParam();
    for (const char* name : c.first)
        clickAt(inside(name));
    SDL_Point at = inside(c.target);
    if (c.left > 0) {
        MoveTarget target;
        ASSERT_TRUE(findMoveTarget(root(), c.target, target));
        at.x = target.rect.x + c.left;
    }
    std::string named;
    if (!root()->findByName(c.target)) {
        ASSERT_TRUE(root()->itemNameAt(at.x, at.y, named) && named == c.target) << named;
    }
    const SDL_Point end{at.x + c.drag.x, at.y + c.drag.y};
    if (c.drag.x == 0 && c.drag.y == 0) {
        clickAt(at);
    } else {
        feed({down(at.x, at.y)});
        feed({motion(end.x, end.y)});
        feed({up(end.x, end.y)});
    }
    if (c.typed) {
        if (*c.typed)
            feed({textInput(c.typed, main->id)});
        feed({keyDown(SDLK_RETURN, KMOD_NONE, main->id)});
    }
    const std::string recorded = state();

    std::vector<std::string> lines = c.lines;
    for (std::string& line : lines) {
        if (const std::size_t mark = line.find('@'); mark != std::string::npos)
            line.replace(mark, 1, std::to_string(at.x) + " " + std::to_string(at.y));
        if (const std::size_t mark = line.find('#'); mark != std::string::npos)
            line.replace(mark, 1, std::to_string(end.x) + " " + std::to_string(end.y));
    }
    EXPECT_EQ(body(), lines) << out.str();
    EXPECT_EQ(replayed(), recorded) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Aim, AimCases, ::testing::ValuesIn(aimCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoTest, recordingOpensWithCommentsAndTheWindowAndEndsWithFinishWhenTheLoopEnds)
{
    std::ostringstream out;
    ScriptRecorder recorder(*demo, out);
    recorder.writeComments({"Aufgezeichnet am heute mit tamsel-demo", "Abspielen: so"});
    SDL_Event press = mouseButton(SDL_MOUSEBUTTONDOWN, 700, 60, SDL_BUTTON_LEFT, main->id);
    SDL_Event release = mouseButton(SDL_MOUSEBUTTONUP, 700, 60, SDL_BUTTON_LEFT, main->id);
    SDL_PushEvent(&press);
    SDL_PushEvent(&release);
    ASSERT_TRUE(recorder.turn());
    ASSERT_TRUE(recorder.turn());
    EXPECT_EQ(out.str(), "# Aufgezeichnet am heute mit tamsel-demo\n# Abspielen: so\nwindow VezIravav\nmove 700 60\n")
        << "the click waits: it may become a double click";
    demo->requestQuit();
    for (int i = 0; i < 10 && recorder.turn(); ++i) {}
    EXPECT_EQ(out.str(), "# Aufgezeichnet am heute mit tamsel-demo\n# Abspielen: so\nwindow VezIravav\nmove 700 60\n"
                         "click\nfinish\n");
    EXPECT_EQ(recorder.commandCount(), 4u);
    EXPECT_TRUE(recorder.good());
}

TEST_F(DemoTest, theFullScreenKeyWorksWhileRecording)
{
    std::ostringstream out;
    ScriptRecorder recorder(*demo, out);
    SDL_Event f11 = keyDown(SDLK_F11, KMOD_NONE, main->id);
    SDL_PushEvent(&f11);
    ASSERT_TRUE(recorder.turn());
    EXPECT_TRUE(SDL_GetWindowFlags(main->sdlWindow.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    EXPECT_NE(out.str().find("key F11\n"), std::string::npos);
}

TEST_F(DemoTest, aRecordingThatCannotBeWrittenSaysSoAndWritesNoMore)
{
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    ScriptRecorder recorder(*demo, out);
    recorder.writeComments({"x"});
    EXPECT_FALSE(recorder.good());
    recorder.finish();
    EXPECT_EQ(recorder.commandCount(), 0u);
}

} // namespace
