// A person's session recorded and played back: the demo driven with real X input
// (xdotool) through menus, a message box, typing in an input dialog, double clicks in
// the file dialog, a combo box's list, a slider drag, a tree's box and row, a property,
// a spin arrow, a tab, a link and a sash drag, while the recorder writes the script;
// then the script played on a fresh demo, whose event log and the values the log does
// not show must come out the same. Runs under Xvfb; every step waits for what it caused.
#include "core/gui_menu.h"
#include "core/gui_window.h"
#include "demo/demo.h"
#include "demo/demo_state.h"
#include "demo_player/demo_player.h"
#include "demo_player/move_target.h"
#include "demo_player/script_recorder.h"
#include "demo_player/x11_window_id.h"
#include "dialogs/gui_file_dialog.h"
#include "engine/app_window.h"
#include "lists/gui_combo_box.h"
#include "lists/gui_list_ctrl.h"
#include "support/quiet_player.h"
#include "support/temp_tree.h"
#include "text/gui_text_ctrl.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Long enough for a loaded machine; a step that takes longer has failed.
constexpr Uint32 stepLimitMillis = 20000;
constexpr Uint32 replayLimitMillis = 120000;

std::unique_ptr<Demo> startDemo()
{
    eventHistory.clear();
    clickCount = 0;
    gaugeValue = 0;
    auto demo = std::make_unique<Demo>();
    buildDemoMainWindow(*demo);
    demo->startLoop();
    return demo;
}

std::vector<std::string> eventLogLines() { return {eventHistory.begin(), eventHistory.end()}; }

// What the session changes that the event log does not show.
std::vector<std::string> unloggedValues()
{
    std::vector<std::string> values;
    for (const char* name : {"spin", "notebook", "splitter"}) {
        std::string value;
        if (GuiObject* object = mainWindow ? mainWindow->root->findByName(name) : nullptr)
            object->getValue(value);
        values.push_back(std::string(name) + " = " + value);
    }
    return values;
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool logEndsWith(const std::string& line) { return !eventHistory.empty() && eventHistory.back() == line; }

AppWindow* windowTitled(const std::string& title)
{
    for (AppWindow* window : windowList)
        if (window->title == title)
            return window;
    return nullptr;
}

// What the last value check found, for the message when a wait is in vain.
std::string lastSeen;

std::string valueOf(AppWindow* window, const char* name)
{
    std::string value;
    if (GuiObject* object = window ? window->root->findByName(name) : nullptr)
        object->getValue(value);
    lastSeen = std::string(name) + " = \"" + value + "\"";
    return value;
}

// The person at the desk: real input through the X server while the demo's loop turns.
class Person {
public:
    explicit Person(std::function<bool()> turn) : turn(std::move(turn)) {}

    // Runs xdotool and turns the loop until it has ended and what it caused is there.
    bool does(std::vector<std::string> args, const std::string& awaited, const std::function<bool()>& done)
    {
        const pid_t child = start(std::move(args));
        if (child <= 0)
            return false;
        bool ended = false;
        return waitFor(awaited, [&] {
            int status = 0;
            if (!ended && waitpid(child, &status, WNOHANG) == child)
                ended = true;
            return ended && done();
        });
    }

    // Runs xdotool for input that ends the demo, and turns the loop until it has ended.
    bool ends(std::vector<std::string> args)
    {
        const pid_t child = start(std::move(args));
        if (child <= 0)
            return false;
        const Uint32 begin = SDL_GetTicks();
        while (turn()) {
            if (SDL_TICKS_PASSED(SDL_GetTicks(), begin + stepLimitMillis)) {
                ADD_FAILURE() << "the demo did not end";
                return false;
            }
        }
        int status = 0;
        waitpid(child, &status, 0);
        return true;
    }

    bool waitFor(const std::string& awaited, const std::function<bool()>& done)
    {
        const Uint32 begin = SDL_GetTicks();
        while (!done()) {
            if (SDL_TICKS_PASSED(SDL_GetTicks(), begin + stepLimitMillis)) {
                ADD_FAILURE() << "waited in vain for " << awaited << "; last seen: " << lastSeen
                              << "; log: " << (eventHistory.empty() ? "" : eventHistory.back());
                return false;
            }
            if (!turn()) {
                ADD_FAILURE() << "the demo ended while waiting for " << awaited;
                return false;
            }
        }
        return true;
    }

    // Moves the real pointer to the window point and waits until the window has seen it.
    bool pointAt(AppWindow* window, SDL_Point p, const std::string& what)
    {
        SDL_Point pos{0, 0};
        SDL_GetWindowPosition(window->sdlWindow.get(), &pos.x, &pos.y);
        GuiWindow* root = window->root.get();
        return does({"mousemove", std::to_string(pos.x + p.x), std::to_string(pos.y + p.y)}, "the pointer on " + what,
                    [=] { return root->mouseX == p.x && root->mouseY == p.y; });
    }

    bool clickAt(AppWindow* window, SDL_Point p, const std::string& what, const std::function<bool()>& done)
    {
        return pointAt(window, p, what) && does({"click", "1"}, "the click on " + what, done);
    }

    bool doubleClickAt(AppWindow* window, SDL_Point p, const std::string& what, const std::function<bool()>& done)
    {
        return pointAt(window, p, what) &&
               does({"click", "--repeat", "2", "--delay", "80", "1"}, "the double click on " + what, done);
    }

    // Keys go to the X window that has the input focus; without a window manager a
    // closed dialog leaves it nowhere.
    bool focus(AppWindow* window)
    {
        unsigned long id = 0;
        if (!x11WindowId(window->sdlWindow.get(), id)) {
            ADD_FAILURE() << "no X11 window";
            return false;
        }
        return does({"windowfocus", "--sync", std::to_string(id)}, "the focus on " + window->title,
                    [=] { return SDL_GetKeyboardFocus() == window->sdlWindow.get(); });
    }

private:
    pid_t start(std::vector<std::string> args)
    {
        args.insert(args.begin(), "xdotool");
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        if (posix_spawnp(&child, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) {
            ADD_FAILURE() << "xdotool could not be started";
            return 0;
        }
        return child;
    }

    std::function<bool()> turn;
};

// A point a quarter into a named control or sub-item: a person rarely hits the centre.
SDL_Point pointIn(AppWindow* window, const char* name)
{
    MoveTarget target;
    EXPECT_TRUE(findMoveTarget(window->root.get(), name, target)) << name;
    return {target.rect.x + target.rect.w / 4, target.rect.y + target.rect.h / 4};
}

// A point on the given row of a list.
SDL_Point rowPoint(GuiListCtrl* list, int row)
{
    const int x = list->x + list->width / 3;
    for (int y = list->y; y < list->y + list->height; ++y)
        if (list->rowAt(x, y) == row && list->rowAt(x, y + 4) == row)
            return {x, y + 2};
    ADD_FAILURE() << "no row " << row;
    return {x, list->y};
}

class RecordReplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(chdir(TAMSEL_RUN_DIR), 0);
        home.folder("Bilder");
        home.folder("Ordner");
        home.file("Ordner/innen.txt");
        home.file("notizen.txt", "Notizen\n");
        setenv("HOME", home.path().c_str(), 1);
    }

    // The session; false when a step failed (its failure is reported).
    bool session(Person& person, AppWindow* main)
    {
        GuiWindow* root = main->root.get();
        const std::string folder = home.path("Ordner");
        auto menuOpen = [=](int index) { return [=] { return mainMenuBar->openIndex == index; }; };
        return person.pointAt(main, pointIn(main, "list"), "the list") &&
               // Menus: a submenu opened by hovering, a menu reached across the bar.
               person.clickAt(main, pointIn(main, "file"), "Datei", menuOpen(0)) &&
               person.pointAt(main, pointIn(main, "file_recent"), "Zuletzt verwendet") &&
               person.waitFor("the submenu", [=] { return root->popups.size() == 2; }) &&
               person.clickAt(main, pointIn(main, "recent2"), "Didel 2", [] { return logEndsWith("Menü: Didel 2"); }) &&
               person.clickAt(main, pointIn(main, "edit"), "Bearbeiten", menuOpen(1)) &&
               person.pointAt(main, pointIn(main, "help"), "Hilfe") && person.waitFor("Hilfe open", menuOpen(3)) &&
               person.clickAt(main, pointIn(main, "help_redo"), "Wiederholen",
                              [] { return logEndsWith("Menü: Wiederholen"); }) &&
               // A message box.
               person.clickAt(main, pointIn(main, "dialogs"), "Dialoge", menuOpen(2)) &&
               person.clickAt(main, pointIn(main, "dlg_msg_yes_no"), "Frage", [] { return windowTitled("Frage"); }) &&
               person.clickAt(windowTitled("Frage"), pointIn(windowTitled("Frage"), "yes"), "Ja",
                              [] { return logEndsWith("Dialog: Ja") && !windowTitled("Frage"); }) &&
               // Typing: the text replaced, quotes and a backslash, a key that types nothing.
               person.clickAt(main, pointIn(main, "dialogs"), "Dialoge", menuOpen(2)) &&
               person.clickAt(main, pointIn(main, "dlg_input"), "Eingabe", [] { return windowTitled("Eingabe"); }) &&
               person.focus(windowTitled("Eingabe")) && person.does({"key", "ctrl+a"}, "ctrl+a", [] { return true; }) &&
               person.does({"type", "--delay", "100", "Sag \"ja\" \\o/"}, "the typed text",
                           [] { return valueOf(windowTitled("Eingabe"), "input") == "Sag \"ja\" \\o/"; }) &&
               person.does({"key", "BackSpace"}, "the text one shorter",
                           [] { return valueOf(windowTitled("Eingabe"), "input") == "Sag \"ja\" \\o"; }) &&
               person.does({"key", "Return"}, "the input accepted",
                           [] { return logEndsWith("GuiInputDialog: Sag \"ja\" \\o") && !windowTitled("Eingabe"); }) &&
               // The file dialog: into a folder and a file chosen, by double clicks.
               person.focus(main) &&
               person.does({"key", "F7"}, "the open dialog", [] { return windowTitled("Datei öffnen"); }) &&
               person.doubleClickAt(windowTitled("Datei öffnen"), rowPoint(fileList(), 2), "[Ordner]",
                                    [=] { return valueOf(windowTitled("Datei öffnen"), "path") == folder; }) &&
               person.doubleClickAt(windowTitled("Datei öffnen"), rowPoint(fileList(), 1), "innen.txt",
                                    [=] {
                                        return logEndsWith("GuiOpenFileDialog: " + folder + "/innen.txt") &&
                                               !windowTitled("Datei öffnen");
                                    }) &&
               // A combo box's list.
               person.clickAt(main, pointIn(main, "combo"), "the combo box", [=] { return !root->popups.empty(); }) &&
               person.clickAt(main, rowPoint(comboList(), 3), "Eintrag 3",
                              [] { return logEndsWith("combo = Eintrag 3"); }) &&
               // A drag to points.
               person.pointAt(main, {40, 390}, "the slider") &&
               person.does({"mousedown", "1"}, "the press on the slider", [=] { return root->pressedChild; }) &&
               person.pointAt(main, {100, 392}, "the slider further on") &&
               person.pointAt(main, {150, 395}, "the slider's end") &&
               person.does({"mouseup", "1"}, "the slider released", [=] { return !root->pressedChild; }) &&
               // Rows and parts of controls: a tree's box and row, a property's cell, a spin
               // arrow, a tab, a link, and a sash dragged by a distance.
               person.clickAt(main, pointIn(main, "tree.expander:Bilder"), "the box of Bilder",
                              [] { return logEndsWith("Bilder: eingeklappt"); }) &&
               person.clickAt(main, pointIn(main, "tree.Dokumente/Archiv"), "Archiv",
                              [] { return logEndsWith("tree = Dokumente/Archiv"); }) &&
               person.pointAt(main, pointIn(main, "properties.Show Position"), "Show Position") &&
               person.does({"click", "3"}, "Show Position toggled",
                           [] { return logEndsWith("properties.Show Position = false"); }) &&
               person.clickAt(main, pointIn(main, "spin.up"), "the spin box's up arrow",
                              [=] { return valueOf(main, "spin") == "43"; }) &&
               person.clickAt(main, pointIn(main, "tab_split"), "the tab Splitter",
                              [=] { return valueOf(main, "notebook") == "tab_split"; }) &&
               person.clickAt(main, pointIn(main, "html.link:Link"), "the link",
                              [] { return logEndsWith("Link: https://www.example.org/tamsel"); }) &&
               dragBy(person, main, "splitter.sash", 40, [=] { return valueOf(main, "splitter") == "350"; }) &&
               // The end, through the menu.
               person.clickAt(main, pointIn(main, "file"), "Datei", menuOpen(0)) &&
               person.pointAt(main, pointIn(main, "file_quit"), "Beenden") && person.ends({"click", "1"});
    }

    // A press a quarter into the named thing, moved on by dx in two steps and released.
    static bool dragBy(Person& person, AppWindow* window, const char* name, int dx, const std::function<bool()>& done)
    {
        const SDL_Point from = pointIn(window, name);
        GuiWindow* root = window->root.get();
        return person.pointAt(window, from, name) &&
               person.does({"mousedown", "1"}, std::string("the press on ") + name,
                           [=] { return root->pressedChild; }) &&
               person.pointAt(window, {from.x + dx / 2, from.y}, std::string(name) + " halfway") &&
               person.pointAt(window, {from.x + dx, from.y}, std::string(name) + " at its end") &&
               person.does({"mouseup", "1"}, std::string(name) + " released",
                           [=] { return !root->pressedChild && done(); });
    }

    static GuiListCtrl* fileList()
    {
        AppWindow* window = windowTitled("Datei öffnen");
        auto* dialog = window ? dynamic_cast<GuiFileDialog*>(window->root.get()) : nullptr;
        return dialog ? dialog->fileList : nullptr;
    }
    static GuiListCtrl* comboList()
    {
        auto* combo = dynamic_cast<GuiComboBox*>(mainWindow->root->findByName("combo"));
        return combo ? combo->dropDown() : nullptr;
    }

    TempTree home;
    TempTree scratch;
    std::unique_ptr<Demo> demo;
};

TEST_F(RecordReplayTest, aRecordedSessionPlaysBackToTheSameEventLog)
{
    const std::string recording = scratch.path("sitzung.script");
    std::vector<std::string> recordedLog;
    std::vector<std::string> recordedValues;
    {
        std::ofstream file(recording, std::ios::binary);
        demo = startDemo();
        ScriptRecorder recorder(*demo, file);
        Person person([&] { return recorder.turn(); });
        const bool done = session(person, mainWindow);
        recordedLog = eventLogLines();
        recordedValues = unloggedValues();
        demo.reset();
        ASSERT_TRUE(done);
        ASSERT_TRUE(recorder.good());
    }
    // The session did what it set out to do; the slider's value depends on its width.
    const std::vector<std::string> expected{"Menü: Didel 2",
                                            "Menü: Wiederholen",
                                            "Menü: Meldung: Frage, Ja/Nein",
                                            "Dialog: Ja",
                                            "Menü: Eingabe...",
                                            "GuiInputDialog: Sag \"ja\" \\o",
                                            "GuiOpenFileDialog: " + home.path("Ordner/innen.txt"),
                                            "combo = Eintrag 3",
                                            "slider = ",
                                            "Bilder: eingeklappt",
                                            "tree = Dokumente/Archiv",
                                            "properties.Show Position = false",
                                            "Link: https://www.example.org/tamsel",
                                            "Menü: Beenden"};
    ASSERT_EQ(recordedLog.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(recordedLog[i].starts_with(expected[i])) << recordedLog[i];
    EXPECT_EQ(recordedValues, (std::vector<std::string>{"spin = 43", "notebook = tab_split", "splitter = 350"}));
    // Rows and parts are aimed at by name, the sash dragged by the distance; the slider,
    // where the press's point counts, by points.
    const std::string script = fileText(recording);
    for (const char* line :
         {"move_to files.[Ordner]\ndouble_click\n", "move_to files.innen.txt\ndouble_click\n",
          "move_to \"combo.Eintrag 3\"\nclick\n", "move_to tree.expander:Bilder\nclick\n",
          "move_to tree.Dokumente/Archiv\nclick\n", "move_to \"properties.Show Position\"\nclick right\n",
          "move_to spin.up\nclick\n", "move_to tab_split\nclick\n", "move_to html.link:Link\nclick\n",
          "move_to splitter.sash\nmouse_down\nmove_by 20 0 0\nmove_by 20 0 0\nmouse_up\n", "move 40 390\nmouse_down\n"})
        EXPECT_NE(script.find(line), std::string::npos) << line << "\nin the recording:\n" << script;

    demo = startDemo();
    DemoPlayer player(demo.get());
    quietPlayer(player);
    player.speedFactor = 4;
    ASSERT_TRUE(player.loadScriptFile(recording)) << player.errorText;
    demo->scriptPlayer = &player;
    const Uint32 start = SDL_GetTicks();
    while (demo->loopTurn())
        ASSERT_FALSE(SDL_TICKS_PASSED(SDL_GetTicks(), start + replayLimitMillis)) << "the replay did not end";
    EXPECT_EQ(player.errorText, "");
    EXPECT_EQ(eventLogLines(), recordedLog) << "recording:\n" << script;
    EXPECT_EQ(unloggedValues(), recordedValues);
    demo.reset();
}

} // namespace
