// Deferred deletion: an object deleted after an event is first let go by everything that
// holds it (window, containers, sizers, press, hover and focus tracking, popups, the
// tooltip, the engine's editors); what comes next never reaches it.
#include "support/engine_fixture.h"
#include "support/points.h"
#include "support/probe_widget.h"

#include "core/gui_menu.h"
#include "layout/gui_notebook.h"
#include "layout/gui_panel.h"
#include "layout/gui_scrolled_panel.h"
#include "layout/gui_splitter_window.h"
#include "text/gui_search_ctrl.h"

#include <algorithm>
#include <functional>

namespace {

constexpr SDL_Color background{200, 200, 200, 255};
constexpr SDL_Color red{255, 0, 0, 255};
// Differs from the window's background and from the victim's red, so the pixel at the end tells
// whether the victim is gone and whether its holder is still there.
constexpr SDL_Color panelGrey{230, 230, 230, 255};
// Most cases put the victim's corner at (40, 60), where it covers x 40 to 99 and y 60 to 89. In a
// panel at (20, 40) that means adding it at (20, 20), and one panel deeper at (10, 10).
constexpr SDL_Point at{50, 70}; // where every case's victim lies

// A probe that reports its destruction and may delete itself when pressed.
class Victim : public EditableProbe {
public:
    // The counter is only pointed to and is written in the destructor, so it has to outlive the
    // object; the tests pass the fixture's own member.
    Victim(int x, int y, int* destroyed, bool selfDeleting = false)
        : EditableProbe(5, x, y, 60, 30, red), destroyed(destroyed), selfDeleting(selfDeleting)
    {
        // The name lets expectForgotten() search for a victim without its address, and the tooltip
        // is what the hover case needs to have something to show.
        name = "victim";
        tooltip = "Hinweis";
    }
    ~Victim() override { ++*destroyed; }
    void handleEvent(GuiEvent& event) override
    {
        // The base handles the event first, and deleteLater() only schedules, so the object is
        // still whole when the callers up the chain go on with the same event.
        EditableProbe::handleEvent(event);
        if (selfDeleting && event.sdlEvent && event.sdlEvent->type == SDL_MOUSEBUTTONDOWN)
            deleteLater();
    }

    int* destroyed;
    bool selfDeleting;
};

// Counts the destruction of any object.
template <typename Base>
class Counted : public Base {
public:
    // The counter comes first so that everything after it can be passed on to the base's
    // constructor unchanged.
    template <typename... Args>
    explicit Counted(int* destroyed, Args&&... args) : Base(std::forward<Args>(args)...), destroyed(destroyed)
    {
    }
    ~Counted() override { ++*destroyed; }
    int* destroyed;
};

// Searches nested sizers too. An entry stands for an object or for an inner sizer, so the inner
// one is tested for null before going down.
bool sizerHolds(const GuiSizer& sizer, const GuiObject* object)
{
    for (const GuiSizerItem& item : sizer.items)
        if (item.object == object || (item.sizer && sizerHolds(*item.sizer, object)))
            return true;
    return false;
}

class DeferredDeleteTest : public EngineTest {
public:
    // For the table's set-up functions.
    using EngineTest::click;
    using EngineTest::deliver;
    using EngineTest::engine;
    using EngineTest::root;

    GuiPanel* panel() { return root()->addChild(new GuiPanel(nullptr, -1, 20, 40, 200, 150, panelGrey)); }
    GuiScrolledPanel* scrolled()
    {
        auto* p = root()->addChild(new GuiScrolledPanel(nullptr, -1, 20, 40, 200, 150, panelGrey));
        p->setContentSize(200, 400);
        return p;
    }
    Victim* victim(int x, int y) { return new Victim(x, y, &destroyed); }
    void hover() { deliver(mouseMotion(at)); }
    // Pointer on the victim's place, pressed and not yet released.
    void press()
    {
        hover();
        deliver(mouseButton(SDL_MOUSEBUTTONDOWN, at));
    }

    int destroyed = 0;

protected:
    // No holder in the window or the engine names the object any more (addresses only:
    // the object is gone).
    void expectForgotten(const GuiObject* gone)
    {
        GuiWindow* w = root();
        // The object is already freed, so its address may be compared but nothing read through it.
        // That holds for every use of gone in this function.
        for (const GuiObject* ref :
             {w->focusObject, w->pressedChild, w->hoveredChild, w->tooltipObject, w->activePopup})
            EXPECT_NE(ref, gone);
        EXPECT_EQ(std::count(w->popups.begin(), w->popups.end(), gone), 0);
        const std::vector<GuiObject*> top = childrenOf(w);
        EXPECT_EQ(std::count(top.begin(), top.end(), gone), 0);
        // IEditable is a different base from GuiObject, so the two pointers to one control can
        // differ in value. The cast brings the editor to the type of gone before comparing.
        for (const IEditable* editor : {engine->activeEditor, engine->savedEditor})
            EXPECT_TRUE(editor == nullptr || dynamic_cast<const GuiObject*>(editor) != gone);
        // A std::function, captured by reference, because the lambda has to call itself.
        std::function<void(GuiObject*)> walk = [&](GuiObject* object) {
            // The pages and, below, the panes are held in fields of their own and not reached
            // through children, so they need a walk of their own. An empty pane is harmless, as a
            // dynamic_cast of null gives null and the walk returns.
            if (auto* notebook = dynamic_cast<GuiNotebook*>(object))
                for (const NotebookPage& page : notebook->pages)
                    walk(page.panel.get());
            if (auto* splitter = dynamic_cast<GuiSplitterWindow*>(object))
                for (GuiObject* pane : {splitter->firstPane.get(), splitter->secondPane.get()})
                    walk(pane);
            auto* container = dynamic_cast<GuiContainer*>(object);
            if (!container)
                return;
            EXPECT_NE(container->pressedChild, gone);
            EXPECT_NE(container->hoveredChild, gone);
            EXPECT_FALSE(container->sizer && sizerHolds(*container->sizer, gone));
            for (const auto& child : container->children) {
                EXPECT_NE(child.get(), gone);
                walk(child.get());
            }
        };
        for (GuiObject* child : top)
            walk(child);
        // Finds what the address checks cannot: when a container was deleted, gone is the
        // container, and this shows that the victim inside it went too.
        EXPECT_EQ(w->findByName("victim"), nullptr);
    }

    // Everything that could still reach a forgotten object: drawing both ways, input at
    // its place and next to it, the tooltip's timing, focus loss, resizing and relayout.
    void exercise(const GuiObject* gone)
    {
        for (auto policy : {GuiWindow::CachePolicy::Never, GuiWindow::CachePolicy::Always}) {
            root()->setCachePolicy(policy);
            drawWindow();
        }
        root()->setCachePolicy(GuiWindow::CachePolicy::ByRenderer);
        deliver(mouseMotion(at.x + 1, at.y + 1));
        deliver(mouseButton(SDL_MOUSEBUTTONUP, at));
        deliver(mouseMotion(at));
        root()->tick(10000);
        root()->tick(20000);
        drawWindow();
        deliver(mouseButton(SDL_MOUSEBUTTONDOWN, at));
        deliver(mouseButton(SDL_MOUSEBUTTONUP, at));
        deliver(mouseWheel(at, 1));
        deliver(keyDown(SDLK_a));
        deliver(textInput("a"));
        deliver(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST, window->id));
        root()->setSize(renderer(), windowWidth, windowHeight);
        std::function<void(GuiObject*)> resize = [&](GuiObject* object) {
            object->setSize(renderer(), object->width, object->height);
            if (auto* container = dynamic_cast<GuiContainer*>(object))
                for (const auto& child : container->children)
                    resize(child.get());
        };
        for (GuiObject* child : childrenOf(root()))
            resize(child);
        EXPECT_NE(root()->hitTest(at.x, at.y), gone);
    }
};

// One way an object is held, set up with the victim in that role.
struct HolderCase {
    // Also the last part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Builds the holder, puts the victim into its role and returns the object to delete.
    GuiObject* (*arrange)(DeferredDeleteTest&);
    // Counts only objects that report their end, Victim and Counted. Plain panels around them do
    // not add to it.
    int deaths;        // objects destroyed with it
    SDL_Color beneath; // what the victim's place shows once it is gone
    // An optional step between expectForgotten() and exercise(), for a case that has to undo part
    // of its set-up first.
    void (*afterwards)(DeferredDeleteTest&) = nullptr;
};

// Found by GoogleTest through the namespace of HolderCase, so it must stay in the same one.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const HolderCase& c, std::ostream* out) { *out << c.name; }

class DeferredDeleteHolders : public DeferredDeleteTest, public ::testing::WithParamInterface<HolderCase> {};

GuiObject* topLevel(DeferredDeleteTest& t)
{
    Victim* v = t.root()->addChild(t.victim(40, 60));
    t.press();
    // EXPECT and not ASSERT here and in the other set-up functions: a fatal assertion returns
    // without a value, which a function returning a pointer does not allow.
    EXPECT_EQ(t.root()->pressedChild, v);
    EXPECT_EQ(t.root()->focusObject, v);
    return v;
}

// Shared by the cases whose holder has its corner near (20, 40). It checks that the holder and the
// window both point to the victim; without that, the later checks would pass with nothing to let
// go of.
GuiObject* pressedIn(DeferredDeleteTest& t, GuiContainer* holder)
{
    Victim* v = holder->add(t.victim(20, 20));
    t.press();
    EXPECT_EQ(holder->pressedChild, v);
    EXPECT_EQ(holder->hoveredChild, v);
    EXPECT_EQ(t.root()->focusObject, v);
    return v;
}

GuiObject* inPanel(DeferredDeleteTest& t) { return pressedIn(t, t.panel()); }
GuiObject* inScrolledPanel(DeferredDeleteTest& t) { return pressedIn(t, t.scrolled()); }

GuiObject* onANotebookPage(DeferredDeleteTest& t)
{
    // Placed higher than the other holders because the page begins below the tabs. The victim
    // covers y 70 only if the page's top lies between 21 and 50: at 50 it starts at 70, at 21 it
    // ends at 70.
    auto* notebook = t.root()->addChild(new GuiNotebook(nullptr, -1, 20, 14, 250, 180, panelGrey, defaultFont));
    return pressedIn(t, notebook->addPage("Seite", "seite"));
}

GuiObject* inASplitterPane(DeferredDeleteTest& t)
{
    auto* splitter = t.root()->addChild(new GuiSplitterWindow(nullptr, -1, 20, 40, 300, 150, panelGrey, false));
    return pressedIn(t, splitter->firstPane.get());
}

GuiObject* inPanelInScrolledPanel(DeferredDeleteTest& t)
{
    // Each container remembers only its direct child: the outer one the inner panel, the inner one
    // the victim. Only the inner one's pointers must go, as the inner panel lives on.
    GuiScrolledPanel* outer = t.scrolled();
    auto* inner = outer->add(new GuiPanel(nullptr, -1, 10, 10, 150, 100, panelGrey));
    Victim* v = inner->add(t.victim(10, 10));
    t.press();
    EXPECT_EQ(outer->pressedChild, inner);
    EXPECT_EQ(inner->pressedChild, v);
    return v;
}

GuiObject* inSizer(DeferredDeleteTest& t)
{
    GuiPanel* panel = t.panel();
    Victim* v = panel->add(t.victim(0, 0));
    // Stays in the sizer after the victim has gone, so a later layout still has an entry to place.
    // Having no top border, it can move up to y 40 to 69 and still leaves y 70 to the panel.
    Probe* sibling = panel->add(new Probe(6, 0, 0, 60, 30));
    auto column = std::make_unique<GuiBoxSizer>(1, 0);
    // The position given to the victim is replaced by the layout: the border of 10 puts its corner
    // at (30, 50), and with a height of 30 it reaches y 79 and so still covers the point.
    column->add(v, 0, GUI_SIZER_LEFT | GUI_SIZER_TOP | GUI_SIZER_EXPAND, 10);
    column->add(sibling, 0, GUI_SIZER_LEFT | GUI_SIZER_EXPAND, 10);
    panel->setSizer(std::move(column));
    EXPECT_TRUE(v->contains(at.x, at.y));
    return v;
}

GuiObject* inNestedSizer(DeferredDeleteTest& t)
{
    GuiScrolledPanel* panel = t.scrolled();
    Victim* v = panel->add(t.victim(0, 0));
    auto row = std::make_unique<GuiBoxSizer>(0, 0);
    row->add(v, 0, GUI_SIZER_LEFT | GUI_SIZER_TOP | GUI_SIZER_EXPAND, 10);
    // The victim's entry sits in the inner sizer, so letting go of it means searching deeper than
    // the panel's own sizer.
    auto column = std::make_unique<GuiBoxSizer>(1, 0);
    column->add(std::move(row), 1, GUI_SIZER_EXPAND, 0);
    panel->setSizer(std::move(column));
    t.press();
    EXPECT_EQ(panel->pressedChild, v);
    return v;
}

GuiObject* showingItsTooltip(DeferredDeleteTest& t)
{
    Victim* v = t.panel()->add(t.victim(20, 20));
    t.hover();
    // The first tick after the motion does not have to show anything; the second, 1000 later,
    // must.
    t.root()->tick(1000);
    t.root()->tick(2000);
    EXPECT_TRUE(t.root()->tooltipVisible);
    EXPECT_EQ(t.root()->tooltipObject, v);
    return v;
}

GuiObject* theActiveAndSavedEditor(DeferredDeleteTest& t)
{
    Victim* v = t.panel()->add(t.victim(20, 20));
    t.click(at);
    EXPECT_EQ(t.engine->activeEditor, static_cast<IEditable*>(v));
    AppWindow* box = t.engine->createDialogWindow("Dialog", 0, 0, 100, 80, SDL_WINDOW_SHOWN, panelGrey);
    EXPECT_NE(box, nullptr);
    t.engine->openModal(box->root.get());
    EXPECT_EQ(t.engine->savedEditor, static_cast<IEditable*>(v));
    return v;
}

// Closing the dialog must not bring the deleted editor back.
void closeTheDialog(DeferredDeleteTest& t)
{
    // Closing is the moment when the saved editor would become active again. It is done before
    // exercise(), which then runs with no modal dialog in the way.
    static_cast<GuiDialog*>(t.engine->modalDialog)->accept();
    EXPECT_EQ(t.engine->modalDialog, nullptr);
    EXPECT_EQ(t.engine->activeEditor, nullptr);
}

// A popup with one more opened above it: both go.
GuiObject* anOpenPopup(DeferredDeleteTest& t)
{
    Victim* v = t.victim(40, 60);
    t.root()->showPopup(v);
    // Counted as well, hence the two deaths in the table: deleting the lower popup must also
    // delete the one opened above it.
    t.root()->showPopup(new Counted<Probe>(&t.destroyed, 6, 80, 70, 50, 50));
    EXPECT_EQ(t.root()->popups.size(), 2u);
    return v;
}

GuiObject* aMenuBarWithItsMenuOpen(DeferredDeleteTest& t)
{
    auto* bar = t.root()->addChild(
        new Counted<GuiMenuBar>(&t.destroyed, nullptr, -1, SDL_Color{192, 192, 192, 255}, "MenuBar", defaultFont));
    // The bar gets the menu as a plain pointer and deletes it at its own end, which is the second
    // death. At that time the menu is also the window's active popup.
    auto* menu = new Counted<GuiMenu>(&t.destroyed, nullptr, -1, 0, 0, 150, 0, SDL_Color{255, 255, 255, 255}, "Datei",
                                      defaultFont);
    menu->items.push_back(std::make_unique<GuiMenuItem>(257, "&Neu"));
    bar->addMenu("&Datei", menu);
    EXPECT_TRUE(bar->openMenu(0));
    EXPECT_EQ(t.root()->activePopup, menu);
    return bar;
}

// The panel goes with the child that is pressed, hovered, focused and the active editor.
GuiObject* thePanelOfThePressedChild(DeferredDeleteTest& t)
{
    // Here the object to delete is not the one the window and the engine point to. They hold the
    // child, so letting go has to cover everything inside the panel.
    auto* panel = t.root()->addChild(new Counted<GuiPanel>(&t.destroyed, nullptr, -1, 20, 40, 200, 150, panelGrey));
    Victim* v = panel->add(t.victim(20, 20));
    t.press();
    EXPECT_EQ(t.root()->focusObject, v);
    EXPECT_EQ(t.engine->activeEditor, static_cast<IEditable*>(v));
    return panel;
}

} // namespace

TEST_P(DeferredDeleteHolders, theHolderLetsGoBeforeTheObjectIsFreed)
{
    const HolderCase& c = GetParam();
    GuiObject* doomed = c.arrange(*this);
    ASSERT_EQ(destroyed, 0);
    doomed->deleteLater();
    root()->flushDeletes();
    EXPECT_EQ(destroyed, c.deaths);
    expectForgotten(doomed);
    if (c.afterwards)
        c.afterwards(*this);
    exercise(doomed);
    EXPECT_COLOUR(pixelAt(at), c.beneath);
    EXPECT_TRUE(root()->popups.empty());
}

// The number is the expected deaths and the colour what shows at the point afterwards: panelGrey
// where the holder stays, background where the victim lay directly on the window or its panel went
// with it.
INSTANTIATE_TEST_SUITE_P(Holders, DeferredDeleteHolders,
                         ::testing::Values(HolderCase{"topLevel", topLevel, 1, background},
                                           HolderCase{"panel", inPanel, 1, panelGrey},
                                           HolderCase{"scrolledPanel", inScrolledPanel, 1, panelGrey},
                                           HolderCase{"notebookPage", onANotebookPage, 1, panelGrey},
                                           HolderCase{"splitterPane", inASplitterPane, 1, panelGrey},
                                           HolderCase{"panelInScrolledPanel", inPanelInScrolledPanel, 1, panelGrey},
                                           HolderCase{"sizer", inSizer, 1, panelGrey},
                                           HolderCase{"nestedSizer", inNestedSizer, 1, panelGrey},
                                           HolderCase{"tooltip", showingItsTooltip, 1, panelGrey},
                                           HolderCase{"editors", theActiveAndSavedEditor, 1, panelGrey, closeTheDialog},
                                           HolderCase{"popup", anOpenPopup, 2, background},
                                           HolderCase{"menuBar", aMenuBarWithItsMenuOpen, 2, background},
                                           HolderCase{"container", thePanelOfThePressedChild, 2, background}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeferredDeleteTest, aControlThatDeletesItselfWhilePressedInAPanelIsGoneAfterTheEvent)
{
    GuiScrolledPanel* outer = scrolled();
    auto* inner = outer->add(new GuiPanel(nullptr, -1, 10, 10, 150, 100, panelGrey));
    auto* v = inner->add(new Victim(10, 10, &destroyed, true));
    send(mouseMotion(at));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, at));
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(inner->children.empty());
    expectForgotten(v);
    send(mouseButton(SDL_MOUSEBUTTONUP, at)); // the release finds nobody pressed
    EXPECT_COLOUR(pixelAt(at), panelGrey);
}

TEST_F(DeferredDeleteTest, aContainerAndItsChildScheduledTogetherAreEachDeletedOnce)
{
    for (const bool childFirst : {true, false}) {
        // The fixture's counter is used twice in this test and has to start from 0 for each order.
        destroyed = 0;
        auto* outer = root()->addChild(new Counted<GuiPanel>(&destroyed, nullptr, -1, 20, 40, 200, 150, panelGrey));
        Victim* v = outer->add(victim(20, 20));
        (childFirst ? static_cast<GuiObject*>(v) : outer)->deleteLater();
        (childFirst ? static_cast<GuiObject*>(outer) : v)->deleteLater();
        // Whichever is handled first, the container takes its child along, so the child's own
        // entry in the list must not lead to a second delete. Two deaths, not three, show that.
        root()->flushDeletes();
        EXPECT_EQ(destroyed, 2) << (childFirst ? "child first" : "container first");
        EXPECT_TRUE(root()->children.empty());
        EXPECT_TRUE(root()->pendingDeletes.empty());
    }
}

// The editor of a search field is a part of it, held by no container: the window lets
// go of it but does not delete what it does not own.
TEST_F(DeferredDeleteTest, aPartOfAControlIsNotTheWindowsToDelete)
{
    auto* search =
        root()->addChild(new GuiSearchCtrl(nullptr, 1, 20, 40, 200, 26, SDL_Color{255, 255, 255, 255}, defaultFace));
    click(pointIn(search, 60, 10));
    GuiTextCtrl* editor = search->editor.get();
    ASSERT_EQ(engine->activeEditor, static_cast<IEditable*>(editor));
    editor->deleteLater();
    root()->flushDeletes();
    EXPECT_EQ(search->editor.get(), editor);
    EXPECT_EQ(engine->activeEditor, nullptr);
    click(pointIn(search, 60, 10));
    deliver(textInput("Apfel"));
    std::string value;
    EXPECT_TRUE(search->getValue(value));
    EXPECT_EQ(value, "Apfel");
}
