// The application layer: a window's sizer laid out before the first frame and on every
// resize, the status bar at the bottom from the start, controls and menus with their
// callbacks, the dialogs in one call closing their windows, and an application that
// prints nothing on standard output.
#include "support/points.h"
#include "support/sdl_events.h"
#include "support/temp_tree.h"

#include "app/gui_app.h"
#include "controls/gui_button.h"
#include "controls/gui_cairo_panel.h"
#include "controls/gui_check_box.h"
#include "controls/gui_status_bar.h"
#include "core/gui_dialog.h"
#include "core/gui_event.h"
#include "core/gui_menu_bar.h"
#include "dialogs/gui_color_picker_dialog.h"
#include "dialogs/gui_file_dialog.h"
#include "dialogs/gui_input_dialog.h"
#include "dialogs/gui_message_box.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"
#include "layout/gui_panel.h"
#include "lists/gui_combo_box.h"
#include "lists/gui_list_ctrl.h"
#include "text/gui_text_ctrl.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int statusBarHeight = 22;
constexpr int menuBarHeight = 25;

class GuiAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(chdir(TAMSEL_RUN_DIR), 0);
        app = std::make_unique<GuiApp>(1, arguments);
        engine().framesPerSecond = 1000;
    }
    void TearDown() override { app.reset(); }

    VezIravav& engine() const { return app->engine(); }
    // The loop's set-up, with the events window creation left behind dropped.
    void start()
    {
        engine().startLoop();
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void turn(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            engine().loopTurn();
    }
    static Uint32 idOf(const GuiWindow& window) { return window.appWindow->id; }
    // Through the engine's injected events, one turn each.
    void send(const SDL_Event& event)
    {
        engine().injectedEvents.push_back(event);
        turn();
    }
    void clickAt(const GuiWindow& in, SDL_Point at)
    {
        send(mouseMotion(at, idOf(in)));
        send(mouseButton(SDL_MOUSEBUTTONDOWN, at, SDL_BUTTON_LEFT, idOf(in)));
        send(mouseButton(SDL_MOUSEBUTTONUP, at, SDL_BUTTON_LEFT, idOf(in)));
    }
    void clickItem(GuiFrame& frame, const std::string& item)
    {
        GuiObject* owner = nullptr;
        SDL_Rect rect{};
        ASSERT_TRUE(frame.findItem(item, owner, rect)) << item;
        clickAt(frame, centreOf(rect));
    }

    char program[16] = "gui-app-test";
    char* arguments[2] = {program, nullptr};
    std::unique_ptr<GuiApp> app;
};

TEST_F(GuiAppTest, theWindowsSizerLaysOutBeforeTheFirstFrameAndOnEveryResize)
{
    GuiFrame& frame = app->createWindow("Fenster", 400, 300);
    frame.addMenus({{"&Datei", "file", {{"&Beenden", "file_quit", {}}}}});
    GuiStatusBar* status = frame.statusBar("Bereit");
    GuiTextCtrl* field = frame.textField("field");
    GuiButton* button = frame.button("button", "Los");
    GuiListCtrl* list = frame.list("list", {"eins", "zwei"});
    GuiLabel* label = frame.label("label", "Pfad");
    GuiBoxSizer& row = frame.placeRow();
    frame.place(row, field, 1);
    frame.place(row, button);
    frame.place(list, 1);
    frame.place(label);
    // Left out of the sizer, a control keeps the place it was given.
    GuiButton* loose =
        frame.own("loose", new GuiButton(nullptr, -1, 300, 100, 50, 25, {192, 192, 192, 255}, "Frei", defaultFont, 0));
    EXPECT_EQ(status->y, 300 - statusBarHeight) << "at the bottom before any frame";
    start();
    turn();

    const int s = frame.spacing;
    const auto checkLayout = [&](int width, int height) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        EXPECT_EQ(status->y, height - statusBarHeight);
        EXPECT_EQ(status->width, width);
        EXPECT_EQ(field->x, s);
        EXPECT_EQ(field->y, menuBarHeight + s);
        EXPECT_EQ(field->x + field->width + s, button->x) << "the row's gap";
        EXPECT_EQ(button->x + button->width, width - s);
        EXPECT_EQ(list->x, s);
        EXPECT_EQ(list->width, width - 2 * s);
        EXPECT_EQ(list->y, field->y + button->height + 2 * s);
        EXPECT_EQ(label->y + label->height + s, status->y) << "the list takes the rest";
        EXPECT_EQ(loose->x, 300);
        EXPECT_EQ(loose->y, 100);
    };
    checkLayout(400, 300);
    const int listHeight = list->height;

    SDL_SetWindowSize(frame.appWindow->sdlWindow.get(), 600, 420);
    turn();
    checkLayout(600, 420);
    EXPECT_EQ(list->height, listHeight + 120);

    // Smaller again: what the sizer stretched shrinks back.
    SDL_SetWindowSize(frame.appWindow->sdlWindow.get(), 400, 300);
    turn();
    checkLayout(400, 300);
    EXPECT_EQ(list->height, listHeight);
}

// A script's first command comes before the window's first tick: what it aims at must be
// where the first frame will show it, and a removed control's neighbour where it moves.
TEST_F(GuiAppTest, placingAndRemovingLayOutAtOnceSoThatNothingAimsAtAnOldPlace)
{
    GuiFrame& frame = app->createWindow("Fenster", 400, 300);
    frame.addMenus({{"&Datei", "file", {{"&Neu", "file_new", {}}}}});
    GuiBoxSizer& row = frame.placeRow();
    GuiButton* first = frame.place(row, frame.button("first", "Eins"));
    GuiButton* second = frame.place(row, frame.button("second", "Zwei"));
    const int s = frame.spacing;
    EXPECT_EQ(first->y, menuBarHeight + s);
    EXPECT_EQ(second->x, first->x + first->width + s);

    first->deleteLater();
    frame.flushDeletes();
    EXPECT_EQ(second->x, s) << "moved into the gap before any tick";
}

TEST_F(GuiAppTest, gridsAndStretchesOfTheWindowsSizerKeepTheirPlaces)
{
    GuiFrame& frame = app->createWindow("Fenster", 400, 300);
    GuiGridSizer& form = frame.placeGrid(2);
    GuiLabel* nameLabel = frame.place(form, frame.label("name_label", "Name"));
    GuiTextCtrl* name = frame.place(form, frame.textField("name"));
    GuiLabel* placeLabel = frame.place(form, frame.label("place_label", "Wohnort, lang"));
    GuiTextCtrl* place = frame.place(form, frame.textField("place"));
    GuiBoxSizer& buttons = frame.placeRow();
    frame.placeStretch(buttons);
    GuiButton* ok = frame.place(buttons, frame.button("ok", "OK"));
    GuiButton* cancel = frame.place(buttons, frame.button("cancel", "Abbrechen"));
    start();

    const int s = frame.spacing;
    for (const int width : {400, 640}) {
        SCOPED_TRACE(width);
        SDL_SetWindowSize(frame.appWindow->sdlWindow.get(), width, 300);
        turn();
        EXPECT_EQ(name->x, place->x) << "one column of fields";
        EXPECT_EQ(nameLabel->x, placeLabel->x);
        EXPECT_EQ(place->y, name->y + name->height + s) << "the second row below the first";
        EXPECT_EQ(name->x + name->width, width - s);
        EXPECT_EQ(cancel->x + cancel->width, width - s) << "the buttons keep to the right";
        EXPECT_EQ(ok->x + ok->width + s, cancel->x);
    }
}

TEST_F(GuiAppTest, aPanelPlacedInTheWindowsSizerLaysOutItsInsideForTheSizeItGets)
{
    GuiFrame& frame = app->createWindow("Fenster", 400, 300);
    auto* box = frame.own("box", new GuiPanel(nullptr, -1, 0, 0, 100, 80, {200, 200, 200, 255}, "Optionen", defaultFont));
    auto* inside = box->addChild(new GuiTextCtrl(nullptr, -1, 0, 0, 50, 24, {255, 255, 255, 255}, defaultFace, 0));
    auto column = std::make_unique<GuiBoxSizer>(1, 0);
    column->add(inside, 0, GUI_SIZER_EXPAND | GUI_SIZER_LEFT | GUI_SIZER_RIGHT, 8);
    box->setSizer(std::move(column));
    frame.place(box, 1);
    auto* canvas = frame.place(frame.own("canvas", new GuiCairoPanel(nullptr, -1, 0, 0, 60, 40, {255, 255, 255, 255},
                                                                       frame.appWindow->renderer.get())));
    start();

    for (const int width : {400, 560, 300}) {
        SCOPED_TRACE(width);
        SDL_SetWindowSize(frame.appWindow->sdlWindow.get(), width, 300);
        turn();
        EXPECT_EQ(box->width, width - 2 * frame.spacing);
        EXPECT_EQ(inside->x, box->x + 8);
        EXPECT_EQ(inside->width, box->width - 16) << "the panel's own sizer follows the panel";
        EXPECT_GT(inside->y, box->y) << "below the caption";
        EXPECT_EQ(cairo_image_surface_get_width(canvas->cairoSurface.get()), canvas->width)
            << "the canvas has the panel's size";
    }
}

TEST_F(GuiAppTest, aTimerIsCalledFromTheLoopUntilItReturnsFalse)
{
    GuiFrame& frame = app->createWindow("Fenster", 300, 200);
    int everyTurn = 0;
    int later = 0;
    app->every(0, [&everyTurn] { return ++everyTurn < 3; });
    app->every(60000, [&later] { return ++later > 0; });
    start();
    turn(5);
    EXPECT_EQ(everyTurn, 3) << "called each turn until it said no more";
    EXPECT_EQ(later, 0);

    // A turn asks to be woken for the next timer that is due, so that an idle loop does
    // not sleep through it.
    engine().wakeUps.clear();
    engine().onFrame(frame.appWindow);
    const Uint32 now = SDL_GetTicks();
    EXPECT_GT(engine().wakeUps.msUntil(now, 120000), 50000u);
    EXPECT_LE(engine().wakeUps.msUntil(now, 120000), 60000u);
}

TEST_F(GuiAppTest, theDefaultFontOpensAtOtherSizesForBothKindsOfControl)
{
    const TtfFontPtr font = app->openFont(28);
    ASSERT_NE(font, nullptr);
    EXPECT_GT(TTF_FontHeight(font.get()), TTF_FontHeight(defaultFont));
    const FtFacePtr face = app->openFace(20);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->size->metrics.y_ppem, 20);
    ASSERT_NE(face->charmap, nullptr);
    EXPECT_EQ(face->charmap->encoding, FT_ENCODING_UNICODE);
    EXPECT_NE(face.get(), defaultFace) << "a face of its own";
}

TEST_F(GuiAppTest, theStatusBarIsDrawnAtTheBottomInTheFirstFrame)
{
    GuiFrame& frame = app->createWindow("Fenster", 400, 300);
    frame.statusBar("Bereit");
    start();
    turn();
    SDL_Renderer* renderer = frame.appWindow->renderer.get();
    frame.draw(renderer);
    const auto pixel = [renderer](int x, int y) {
        Uint32 value = 0;
        const SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA8888, &value, 4);
        return value;
    };
    const Uint32 statusGrey = 0xF0F0F0FF;
    EXPECT_EQ(pixel(200, 300 - 5), statusGrey);
    EXPECT_NE(pixel(200, 5), statusGrey);
}

TEST_F(GuiAppTest, controlsAndMenuEntriesCallWhatTheyWereGiven)
{
    GuiFrame& frame = app->createWindow("Fenster", 500, 300);
    std::vector<std::string> calls;
    const auto call = [&calls](std::string what) { return [&calls, what] { calls.push_back(what); }; };
    frame.addMenus({{"&Datei",
                     "file",
                     {{"&Neu", "file_new", call("neu")},
                      {},
                      {"&Zuletzt", "file_recent", {}, {{"Eins", "recent1", call("eins")}}}}},
                    {"&Hilfe", "help", {{"&Über", "help_about", call("über")}}}});
    GuiButton* button = frame.place(frame.button("go", "Los", call("los")));
    GuiCheckBox* box =
        frame.place(frame.checkBox("check", "Option", [&calls](bool on) { calls.push_back(on ? "an" : "aus"); }));
    GuiComboBox* combo = frame.place(
        frame.comboBox("fruit", {"Apfel", "Birne"}, [&calls](const std::string& chosen) { calls.push_back(chosen); }));
    start();
    turn();

    GuiMenuBar* bar = frame.findMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->entries.size(), 2u);
    GuiMenu* file = bar->entries[0].menu.get();
    EXPECT_EQ(file->name, "file");
    ASSERT_EQ(file->items.size(), 3u);
    EXPECT_EQ(file->items[1], nullptr) << "an entry without a label is an empty row";
    std::vector<int> posted;
    for (const GuiMenuBarEntry& entry : bar->entries)
        entry.menu->onEvent = [&posted](const GuiEvent& event) { posted.push_back(event.value); };

    clickItem(frame, "file");
    clickItem(frame, "file_new");
    clickItem(frame, "file");
    clickItem(frame, "file_recent"); // hovering opens the submenu; the click does nothing
    clickItem(frame, "recent1");
    clickItem(frame, "help");
    clickItem(frame, "help_about");
    EXPECT_EQ(calls, (std::vector<std::string>{"neu", "eins", "über"}));
    ASSERT_EQ(posted.size(), 2u) << "the submenu posts as a menu of its own";
    EXPECT_NE(posted[0], posted[1]);
    EXPECT_EQ(posted[0], file->items[0]->id);

    calls.clear();
    clickAt(frame, centreOf(button));
    clickAt(frame, centreOf(box));
    combo->setValue("Birne");
    EXPECT_EQ(calls, (std::vector<std::string>{"los", "an", "Birne"}));
}

TEST_F(GuiAppTest, eachDialogInOneCallEndsWithItsOutcomeAndItsWindowClosed)
{
    TempTree tree;
    tree.file("notiz.txt", "Milch");
    GuiFrame& frame = app->createWindow("Fenster", 640, 480);
    start();
    turn();

    std::vector<std::string> outcomes;
    const auto path = [&outcomes](std::optional<std::string> chosen) {
        outcomes.push_back(chosen ? "Pfad " + *chosen : "nichts");
    };
    struct Case {
        const char* dialog;
        std::function<void()> open;
        std::function<void(GuiDialog*)> fill;
        SDL_Keycode key;
        std::string outcome;
    };
    const Case cases[] = {
        {"open, a file named", [&] { app->showOpenFileDialog(path); },
         [&](GuiDialog* d) { static_cast<GuiFileDialog*>(d)->nameField->setText(tree.path("notiz.txt")); }, SDLK_RETURN,
         "Pfad " + tree.path("notiz.txt")},
        {"open, cancelled", [&] { app->showOpenFileDialog(path, {.directory = tree.path()}); }, [](GuiDialog*) {},
         SDLK_ESCAPE, "nichts"},
        {"save, a new name", [&] { app->showSaveFileDialog(path, {.directory = tree.path(), .name = "neu.txt"}); },
         [](GuiDialog*) {}, SDLK_RETURN, "Pfad " + tree.path("neu.txt")},
        {"colour",
         [&] {
             app->showColourPicker(
                 [&](std::optional<SDL_Color> c) { outcomes.push_back(c ? formatHexColour(*c) : "nichts"); },
                 {40, 90, 220, 255});
         },
         [](GuiDialog*) {}, SDLK_RETURN, "#285ADCFF"},
        {"message box",
         [&] {
             app->showMessageBox("Weiter?", "Frage", GUI_MB_YES | GUI_MB_NO,
                                 [&](int result) { outcomes.push_back("Ergebnis " + std::to_string(result)); });
         },
         [](GuiDialog*) {}, SDLK_ESCAPE, "Ergebnis 4"},
        {"input",
         [&] {
             app->showInputDialog("Name:", "Eingabe", "Rechteck", [&](std::optional<std::string> t) {
                 outcomes.push_back(t ? "Text " + *t : "nichts");
             });
         },
         [](GuiDialog* d) { static_cast<GuiInputDialog*>(d)->textField->setText("Kreis"); }, SDLK_RETURN, "Text Kreis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        outcomes.clear();
        c.open();
        auto* dialog = dynamic_cast<GuiDialog*>(engine().modalDialog);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(engine().windows.size(), 2u);
        c.fill(dialog);
        send(keyDown(c.key, KMOD_NONE, idOf(*dialog)));
        turn();
        EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome});
        EXPECT_EQ(engine().modalDialog, nullptr);
        EXPECT_EQ(engine().windows.size(), 1u) << "the dialog's window closed";
        EXPECT_TRUE(engine().windows.count(frame.appWindow->id));
    }
}

TEST_F(GuiAppTest, anApplicationPrintsNothingOnStandardOutputUnlessItAsks)
{
    ::testing::internal::CaptureStdout();
    GuiFrame& frame = app->createWindow("Fenster", 400, 300);
    frame.addMenus({{"&Datei", "file", {{"&Neu", "file_new", {}}}}});
    frame.place(frame.textField("field"));
    GuiButton* button = frame.place(frame.button("go", "Los"));
    start();
    turn(5);
    clickAt(frame, centreOf(button));
    GuiMenuBar* bar = frame.findMenuBar();
    clickAt(frame, {bar->x + bar->width - 10, bar->y + bar->height / 2}); // beside the titles
    clickItem(frame, "file");
    turn(5);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    ::testing::internal::CaptureStdout();
    app->showFixedLines(true);
    clickAt(frame, centreOf(button));
    clickAt(frame, {bar->x + bar->width - 10, bar->y + bar->height / 2});
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "BUTTON DOWN\nMENU UP\n");

    app->showFixedLines(false);
    app.reset();
    EXPECT_EQ(fixedOutput(), FixedOutput::StandardOutput) << "as it was before the application";
}

TEST_F(GuiAppTest, aScriptOnTheCommandLineDrivesTheApplicationAndGivesTheExitCode)
{
    TempTree tree;
    const struct {
        const char* script;
        int exitCode;
        int clicks;
    } cases[] = {{"window Fenster\nmove_to go\nclick\nfinish\n", 0, 1},
                 {"window Fenster\nexpect go 1\nfinish\n", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        tree.file("drehbuch.script", c.script);
        std::string path = tree.path("drehbuch.script");
        char script[] = "--script", speed[] = "--speed", factor[] = "20", limit[] = "--timeout", seconds[] = "30";
        char* withScript[] = {program, script, path.data(), speed, factor, limit, seconds, nullptr};
        app.reset();
        app = std::make_unique<GuiApp>(7, withScript);
        engine().framesPerSecond = 1000;
        int clicks = 0;
        GuiFrame& frame = app->createWindow("Fenster", 300, 200);
        frame.place(frame.button("go", "Los", [&clicks] { ++clicks; }));
        EXPECT_EQ(app->run(), c.exitCode);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(GuiAppTest, theInputFilterSeesInputFirstAndMayKeepItFromTheControls)
{
    GuiFrame& frame = app->createWindow("Fenster", 400, 300);
    GuiTextCtrl* field = frame.place(frame.textField("field"));
    frame.setFocus(field);
    std::vector<SDL_Keycode> keys;
    app->setInputFilter([&keys](AppWindow*, const SDL_Event& event) {
        if (event.type != SDL_KEYDOWN)
            return false;
        keys.push_back(event.key.keysym.sym);
        return event.key.keysym.sym == SDLK_F5;
    });
    start();
    turn();
    send(keyDown(SDLK_F5, KMOD_NONE, idOf(frame)));
    send(keyDown(SDLK_x, KMOD_NONE, idOf(frame)));
    send(textInput("x", idOf(frame)));
    EXPECT_EQ(keys, (std::vector<SDL_Keycode>{SDLK_F5, SDLK_x}));
    std::string text;
    field->getValue(text);
    EXPECT_EQ(text, "x");
}

TEST_F(GuiAppTest, keyboardModeIsOnSoTabWalksTheControlsAndSpacePresses)
{
    GuiFrame& frame = app->createWindow("Fenster", 400, 300);
    GuiTextCtrl* field = frame.place(frame.textField("field"));
    int pressed = 0;
    GuiButton* button = frame.place(frame.button("ok", "OK", [&pressed] { ++pressed; }));
    frame.setFocus(field);
    start();
    turn();
    // A text field keeps Tab for its tab character; Ctrl+Tab leaves it.
    send(keyDown(SDLK_TAB, KMOD_LCTRL, idOf(frame)));
    EXPECT_EQ(frame.focusObject, button);
    send(keyDown(SDLK_SPACE, KMOD_NONE, idOf(frame)));
    send(keyUp(SDLK_SPACE, KMOD_NONE, idOf(frame)));
    EXPECT_EQ(pressed, 1);
}

} // namespace
