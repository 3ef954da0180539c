// The keys keyboard mode gives the controls, as one table: the control with the focus,
// the keys, its state before and after and the widget events posted. The same keys in
// the default mode change nothing and post nothing.
#include "controls/gui_button.h"
#include "controls/gui_button_group.h"
#include "controls/gui_color_swatch.h"
#include "controls/gui_image_panel.h"
#include "controls/gui_slider.h"
#include "controls/gui_spin_box.h"
#include "core/gui_event.h"
#include "core/palette.h"
#include "layout/gui_notebook.h"
#include "layout/gui_splitter_window.h"
#include "lists/gui_list_ctrl.h"
#include "lists/gui_tree_list_ctrl.h"
#include "support/control_helpers.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr SDL_Color grey = palette::face;
constexpr SDL_Color white = palette::white;

struct Press {
    SDL_Keycode key;
    Uint16 mod = KMOD_NONE;
    bool release = false; // a key-up, else a key-down
};

// What a case builds lives as long as the case runs.
struct CaseWorld {
    GuiWindow* root = nullptr;
    std::vector<std::unique_ptr<GuiButtonGroup>> groups;
    GuiObject* observed = nullptr; // whose state is read, when not the focus
};

struct KeyCase {
    const char* name;
    // Builds the controls and returns the one that gets the focus.
    std::function<GuiObject*(CaseWorld&)> build;
    std::vector<Press> keys;
    std::string before;
    std::string after;
    std::int32_t code = 0; // the widget event the keys post, 0 for none
    std::size_t count = 0; // how many of them
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

// The state the table compares: the value, or for a push button whether it is held.
std::string stateOf(GuiObject* object)
{
    if (auto* button = dynamic_cast<GuiButton*>(object); button && !button->isToggle())
        return button->pressed ? "gedrückt" : "oben";
    std::string value;
    return object->getValue(value) ? value : "-";
}

template <typename T>
T* put(CaseWorld& world, T* object)
{
    return world.root->addChild(object);
}

GuiButton* button(CaseWorld& w, int flags = 0)
{
    return put(w, new GuiButton(nullptr, 7, 10, 10, 100, 25, grey, "Knopf", defaultFont, flags));
}

GuiSlider* slider(CaseWorld& w, bool vertical)
{
    return put(w, new GuiSlider(nullptr, 8, 10, 10, vertical ? 24 : 180, vertical ? 150 : 24, grey, white, white, 0,
                                100, 25, vertical));
}

GuiSpinBox* spinBox(CaseWorld& w)
{
    return put(w, new GuiSpinBox(nullptr, 9, 10, 10, 60, 24, white, palette::black, palette::black, defaultFont, 0, 100,
                                 42, 1));
}

// Without a font, rows are 20 pixels high: five rows a page.
GuiListCtrl* list(CaseWorld& w, int selected)
{
    auto* l = put(w, new GuiListCtrl(nullptr, 10, 10, 10, 200, 100, white, nullptr));
    for (int i = 0; i < 12; ++i)
        l->addItem(-1, "Zeile " + std::to_string(i));
    l->setSelection(selected);
    return l;
}

// Ordner (1) with a.txt (11) and Unterordner (12, with b.txt 121), then c.txt (2).
GuiTreeListCtrl* tree(CaseWorld& w, const std::string& selectedPath, bool collapseFolder = false)
{
    auto* t = put(w, new GuiTreeListCtrl(nullptr, 11, 10, 10, 300, 200, white, nullptr));
    t->addColumn("Name", 200);
    const int folder = t->addNode(-1, 1, {"Ordner"});
    t->addNode(folder, 11, {"a.txt"});
    const int inner = t->addNode(folder, 12, {"Unterordner"});
    t->addNode(inner, 121, {"b.txt"});
    t->addNode(-1, 2, {"c.txt"});
    if (collapseFolder)
        t->setExpanded(folder, false, false);
    for (int i = 0; i < t->nodeCount(); ++i)
        if (t->nodePath(i) == selectedPath)
            t->setSelection(i, false);
    return t;
}

GuiNotebook* notebook(CaseWorld& w, int page)
{
    auto* book = put(w, new GuiNotebook(nullptr, -1, 10, 10, 300, 150, white, defaultFont));
    for (const char* name : {"eins", "zwei", "drei"})
        book->addPage(name, name);
    book->pagePanel(0)->addChild(new GuiButton(nullptr, 0, 10, 10, 80, 25, grey, "Innen", defaultFont, 0));
    book->setCurrentPage(page);
    return book;
}

GuiSplitterWindow* splitter(CaseWorld& w, bool horizontal, int sash)
{
    auto* s = put(w, new GuiSplitterWindow(nullptr, -1, 10, 10, 300, 200, palette::sash, horizontal));
    s->setSashPosition(sash);
    return s;
}

// Two radio buttons of one group, the first selected; the second is observed.
GuiObject* radioPair(CaseWorld& w)
{
    auto* first = put(w, new GuiRadioButton(nullptr, 1, 10, 10, 100, 20, grey, "Eins", defaultFont, 0));
    auto* second = put(w, new GuiRadioButton(nullptr, 2, 10, 40, 100, 20, grey, "Zwei", defaultFont, 0));
    auto& group = w.groups.emplace_back(std::make_unique<GuiButtonGroup>());
    group->add(first);
    group->add(second);
    first->setValue("1");
    w.observed = second;
    return first;
}

const Press space{SDLK_SPACE};
const Press spaceUp{SDLK_SPACE, KMOD_NONE, true};
const Press enter{SDLK_RETURN};

const KeyCase keyCases[] = {
    {"pushButtonSpaceHeld", [](CaseWorld& w) { return button(w); }, {space}, "oben", "gedrückt"},
    {"pushButtonSpaceReleasedClicks",
     [](CaseWorld& w) { return button(w); },
     {space, spaceUp},
     "oben",
     "oben",
     GUI_EVENT_BUTTON,
     1},
    {"pushButtonReturnClicks", [](CaseWorld& w) { return button(w); }, {enter}, "oben", "oben", GUI_EVENT_BUTTON, 1},
    {"pushButtonSpaceWithCtrlDoesNothing",
     [](CaseWorld& w) { return button(w); },
     {{SDLK_SPACE, KMOD_LCTRL}, {SDLK_SPACE, KMOD_LCTRL, true}},
     "oben",
     "oben"},
    {"toggleButtonSpace", [](CaseWorld& w) { return button(w, GUI_BUTTON_TOGGLE); }, {space, spaceUp}, "0", "1"},
    {"checkBoxSpace",
     [](CaseWorld& w) { return put(w, new GuiCheckBox(nullptr, 1, 10, 10, 128, 25, grey, "Box", defaultFont, 0)); },
     {space, spaceUp},
     "0",
     "1"},
    {"checkBoxIgnoresReturn",
     [](CaseWorld& w) { return put(w, new GuiCheckBox(nullptr, 1, 10, 10, 128, 25, grey, "Box", defaultFont, 0)); },
     {enter},
     "0",
     "0"},
    {"radioDownSelectsTheNextOfItsGroup", radioPair, {{SDLK_DOWN}}, "0", "1"},
    {"radioUpWrapsToTheLast", radioPair, {{SDLK_UP}}, "0", "1"},
    {"sliderRight",
     [](CaseWorld& w) { return slider(w, false); },
     {{SDLK_RIGHT}},
     "25",
     "26",
     GUI_EVENT_SLIDER_CHANGED,
     1},
    {"sliderLeftTwice",
     [](CaseWorld& w) { return slider(w, false); },
     {{SDLK_LEFT}, {SDLK_LEFT}},
     "25",
     "23",
     GUI_EVENT_SLIDER_CHANGED,
     2},
    {"sliderPageUpATenth",
     [](CaseWorld& w) { return slider(w, false); },
     {{SDLK_PAGEUP}},
     "25",
     "35",
     GUI_EVENT_SLIDER_CHANGED,
     1},
    {"sliderHomeAndEnd",
     [](CaseWorld& w) { return slider(w, false); },
     {{SDLK_HOME}, {SDLK_END}},
     "25",
     "100",
     GUI_EVENT_SLIDER_CHANGED,
     2},
    {"sliderStopsAtItsEnd",
     [](CaseWorld& w) { return slider(w, false); },
     {{SDLK_HOME}, {SDLK_PAGEDOWN}},
     "25",
     "0",
     GUI_EVENT_SLIDER_CHANGED,
     2},
    {"verticalSliderUpTowardsItsTopMinimum",
     [](CaseWorld& w) { return slider(w, true); },
     {{SDLK_UP}},
     "25",
     "24",
     GUI_EVENT_SLIDER_CHANGED,
     1},
    {"verticalSliderPageDown",
     [](CaseWorld& w) { return slider(w, true); },
     {{SDLK_PAGEDOWN}},
     "25",
     "35",
     GUI_EVENT_SLIDER_CHANGED,
     1},
    {"spinBoxUp", spinBox, {{SDLK_UP}}, "42", "43"},
    {"spinBoxDown", spinBox, {{SDLK_DOWN}}, "42", "41"},
    {"spinBoxPageUpTenSteps", spinBox, {{SDLK_PAGEUP}}, "42", "52"},
    {"spinBoxPageDownTenSteps", spinBox, {{SDLK_PAGEDOWN}, {SDLK_PAGEDOWN}}, "42", "22"},
    {"listDownWithoutSelectionTakesTheFirst", [](CaseWorld& w) { return list(w, -1); }, {{SDLK_DOWN}}, "", "Zeile 0"},
    {"listDownAndUp",
     [](CaseWorld& w) { return list(w, 3); },
     {{SDLK_DOWN}, {SDLK_DOWN}, {SDLK_UP}},
     "Zeile 3",
     "Zeile 4"},
    {"listUpStaysOnTheFirst", [](CaseWorld& w) { return list(w, 0); }, {{SDLK_UP}}, "Zeile 0", "Zeile 0"},
    {"listEnd", [](CaseWorld& w) { return list(w, 3); }, {{SDLK_END}}, "Zeile 3", "Zeile 11"},
    {"listHome", [](CaseWorld& w) { return list(w, 7); }, {{SDLK_HOME}}, "Zeile 7", "Zeile 0"},
    {"listPageDownAViewOfRows", [](CaseWorld& w) { return list(w, 1); }, {{SDLK_PAGEDOWN}}, "Zeile 1", "Zeile 6"},
    {"listPageDownStopsAtTheLast", [](CaseWorld& w) { return list(w, 9); }, {{SDLK_PAGEDOWN}}, "Zeile 9", "Zeile 11"},
    {"listPageUp", [](CaseWorld& w) { return list(w, 8); }, {{SDLK_PAGEUP}}, "Zeile 8", "Zeile 3"},
    {"listKeysWithCtrlDoNothing",
     [](CaseWorld& w) { return list(w, 3); },
     {{SDLK_DOWN, KMOD_LCTRL}},
     "Zeile 3",
     "Zeile 3"},
    {"treeDownWithoutSelection",
     [](CaseWorld& w) { return tree(w, ""); },
     {{SDLK_DOWN}},
     "",
     "Ordner",
     GUI_EVENT_TREELIST_SELECTED,
     1},
    {"treeDownThroughVisibleRows",
     [](CaseWorld& w) { return tree(w, "Ordner/a.txt"); },
     {{SDLK_DOWN}, {SDLK_DOWN}},
     "Ordner/a.txt",
     "Ordner/Unterordner/b.txt",
     GUI_EVENT_TREELIST_SELECTED,
     2},
    {"treeDownSkipsACollapsedFolder",
     [](CaseWorld& w) { return tree(w, "Ordner", true); },
     {{SDLK_DOWN}},
     "Ordner",
     "c.txt",
     GUI_EVENT_TREELIST_SELECTED,
     1},
    {"treeUpAtTheTopPostsNothing", [](CaseWorld& w) { return tree(w, "Ordner"); }, {{SDLK_UP}}, "Ordner", "Ordner"},
    {"treeRightExpandsACollapsedNode",
     [](CaseWorld& w) { return tree(w, "Ordner", true); },
     {{SDLK_RIGHT}},
     "Ordner",
     "Ordner",
     GUI_EVENT_TREELIST_EXPANDED,
     1},
    {"treeRightOnAnExpandedNodeGoesToItsFirstChild",
     [](CaseWorld& w) { return tree(w, "Ordner"); },
     {{SDLK_RIGHT}},
     "Ordner",
     "Ordner/a.txt",
     GUI_EVENT_TREELIST_SELECTED,
     1},
    {"treeRightOnALeafDoesNothing", [](CaseWorld& w) { return tree(w, "c.txt"); }, {{SDLK_RIGHT}}, "c.txt", "c.txt"},
    {"treeLeftCollapsesAnExpandedNode",
     [](CaseWorld& w) { return tree(w, "Ordner/Unterordner"); },
     {{SDLK_LEFT}},
     "Ordner/Unterordner",
     "Ordner/Unterordner",
     GUI_EVENT_TREELIST_EXPANDED,
     1},
    {"treeLeftOnALeafGoesToItsParent",
     [](CaseWorld& w) { return tree(w, "Ordner/Unterordner/b.txt"); },
     {{SDLK_LEFT}},
     "Ordner/Unterordner/b.txt",
     "Ordner/Unterordner",
     GUI_EVENT_TREELIST_SELECTED,
     1},
    {"treeReturnAndSpaceSelectAgain",
     [](CaseWorld& w) { return tree(w, "c.txt"); },
     {enter, space},
     "c.txt",
     "c.txt",
     GUI_EVENT_TREELIST_SELECTED,
     2},
    {"notebookRightOnTheTabs", [](CaseWorld& w) { return notebook(w, 0); }, {{SDLK_RIGHT}}, "eins", "zwei"},
    {"notebookLeftStopsAtTheFirst", [](CaseWorld& w) { return notebook(w, 0); }, {{SDLK_LEFT}}, "eins", "eins"},
    {"notebookCtrlPageUpWraps",
     [](CaseWorld& w) { return notebook(w, 0); },
     {{SDLK_PAGEUP, KMOD_LCTRL}},
     "eins",
     "drei"},
    {"notebookCtrlPageDownFromAControlOnThePage",
     [](CaseWorld& w) {
         GuiNotebook* book = notebook(w, 0);
         w.observed = book;
         return book->pagePanel(0)->children.front().get();
     },
     {{SDLK_PAGEDOWN, KMOD_RCTRL}},
     "eins",
     "zwei"},
    {"splitterRight", [](CaseWorld& w) { return splitter(w, false, 150); }, {{SDLK_RIGHT}}, "150", "160"},
    {"splitterLeftTwice",
     [](CaseWorld& w) { return splitter(w, false, 150); },
     {{SDLK_LEFT}, {SDLK_LEFT}},
     "150",
     "130"},
    {"splitterKeepsItsLimit", [](CaseWorld& w) { return splitter(w, false, 270); }, {{SDLK_RIGHT}}, "270", "274"},
    {"splitterSideBySideIgnoresDown",
     [](CaseWorld& w) { return splitter(w, false, 150); },
     {{SDLK_DOWN}},
     "150",
     "150"},
    {"splitterAboveEachOtherDown", [](CaseWorld& w) { return splitter(w, true, 100); }, {{SDLK_DOWN}}, "100", "110"},
    {"swatchSpaceClicks",
     [](CaseWorld& w) { return put(w, new GuiColorSwatch(nullptr, 3, 10, 10, 20, 20, palette::black)); },
     {space},
     "-",
     "-",
     GUI_EVENT_BUTTON,
     1},
    {"swatchReturnClicks",
     [](CaseWorld& w) { return put(w, new GuiColorSwatch(nullptr, 3, 10, 10, 20, 20, palette::black)); },
     {enter},
     "-",
     "-",
     GUI_EVENT_BUTTON,
     1},
    {"imagePanelSpacePresses",
     [](CaseWorld& w) { return put(w, new GuiImagePanel(nullptr, 4, 10, 10, 50, 50, white)); },
     {space},
     "-",
     "-",
     GUI_EVENT_IMAGE_PANEL,
     1},
};

class KeyTable : public ControlTest, public ::testing::WithParamInterface<std::tuple<KeyCase, bool>> {};

TEST_P(KeyTable, keysActInKeyboardModeOnly)
{
    const auto& [c, keyboard] = GetParam();
    engine->keyboardNavigation = keyboard;
    CaseWorld world;
    world.root = root();
    GuiObject* focus = c.build(world);
    GuiObject* observed = world.observed ? world.observed : focus;
    root()->setFocus(focus);
    ASSERT_EQ(stateOf(observed), c.before);
    engine->widgetEvents.clear();

    for (const Press& p : c.keys)
        deliver(p.release ? keyUp(p.key, p.mod) : keyDown(p.key, p.mod));

    if (!keyboard) {
        EXPECT_EQ(stateOf(observed), c.before) << "default mode";
        EXPECT_EQ(events(), 0u) << "default mode";
        return;
    }
    EXPECT_EQ(stateOf(observed), c.after);
    std::size_t posted = 0;
    for (const RecordedEvent& e : engine->widgetEvents) {
        EXPECT_EQ(e.code, c.code);
        posted += e.code == c.code ? 1 : 0;
    }
    EXPECT_EQ(posted, c.count);
}

INSTANTIATE_TEST_SUITE_P(Controls, KeyTable, ::testing::Combine(::testing::ValuesIn(keyCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_keyboard" : "_default");
                         });

} // namespace
