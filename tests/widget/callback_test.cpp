// Callbacks: a control that posts a widget event also calls its onEvent with it, after
// the application saw the event, and a menu entry its onChosen; while a dialog of another
// window is modal, what the modal filter and the modal routing drop reaches no callback.
#include "support/engine_fixture.h"
#include "support/points.h"

#include "controls/gui_button.h"
#include "controls/gui_check_box.h"
#include "controls/gui_color_swatch.h"
#include "controls/gui_image_panel.h"
#include "controls/gui_slider.h"
#include "core/gui_menu.h"
#include "core/palette.h"
#include "lists/gui_combo_box.h"
#include "lists/gui_property_grid.h"
#include "lists/gui_tree_list_ctrl.h"
#include "text/gui_text_ctrl.h"

#include <functional>
#include <memory>

namespace {

// What a callback saw: the code, and how many widget events the application had seen by then.
struct Heard {
    std::int32_t code;
    std::size_t eventsSeenBefore;
};

class CallbackTest : public EngineTest {
protected:
    CallbackTest() : EngineTest(600, 400) {}

    template <typename Control>
    Control* add(Control* control)
    {
        root()->addChild(control);
        control->onEvent = [this](const GuiEvent& event) {
            heard.push_back({event.code, engine->widgetEvents.size()});
        };
        return control;
    }

    // A dialog in a window of its own, modal as the toolkit's dialogs are; its window id.
    Uint32 openModalDialog()
    {
        AppWindow* dialog = engine->createDialogWindow("Dialog", 0, 0, 200, 100, SDL_WINDOW_SHOWN, palette::dialog);
        engine->openModal(dialog->root.get());
        return dialog->id;
    }

    std::vector<Heard> heard;
};

TEST_F(CallbackTest, widgetEventsReachTheSourcesCallbackAfterTheApplicationAndNotWhileModal)
{
    struct Case {
        const char* control;
        std::function<GuiObject*()> make;
        std::function<void(GuiObject*)> act;
        std::int32_t code;
    };
    const Case cases[] = {
        {"push button",
         [&] { return add(new GuiButton(nullptr, 3, 20, 20, 100, 25, palette::face, "Knopf", defaultFont, 0)); },
         [&](GuiObject* o) { click(centreOf(o)); }, GUI_EVENT_BUTTON},
        {"colour swatch", [&] { return add(new GuiColorSwatch(nullptr, 4, 20, 20, 20, 20, palette::white)); },
         [&](GuiObject* o) { click(centreOf(o)); }, GUI_EVENT_BUTTON},
        {"image panel", [&] { return add(new GuiImagePanel(nullptr, 5, 20, 20, 60, 60, palette::white)); },
         [&](GuiObject* o) { click(centreOf(o)); }, GUI_EVENT_IMAGE_PANEL},
        {"slider",
         [&] {
             return add(new GuiSlider(nullptr, 6, 20, 20, 200, 22, palette::white, palette::face, palette::black, 0, 10,
                                      0, false));
         },
         [&](GuiObject* o) { o->setValue("4"); }, GUI_EVENT_SLIDER_CHANGED},
        {"combo box",
         [&] {
             auto* combo =
                 add(new GuiComboBox(nullptr, 7, 20, 20, 160, 24, palette::white, palette::black, defaultFont, 100));
             combo->addItem(1, "Apfel");
             combo->addItem(2, "Birne");
             return combo;
         },
         [&](GuiObject* o) { o->setValue("Birne"); }, GUI_EVENT_COMBOBOX_CHANGED},
        {"tree list, selected",
         [&] {
             auto* tree = add(new GuiTreeListCtrl(nullptr, 8, 20, 20, 300, 200, palette::white, defaultFont));
             tree->addNode(tree->addNode(-1, 1, {"Dokumente"}), 2, {"Brief"});
             return tree;
         },
         [&](GuiObject* o) { static_cast<GuiTreeListCtrl*>(o)->setSelection(0, true); }, GUI_EVENT_TREELIST_SELECTED},
        {"tree list, expanded",
         [&] {
             auto* tree = add(new GuiTreeListCtrl(nullptr, 8, 20, 20, 300, 200, palette::white, defaultFont));
             tree->addNode(tree->addNode(-1, 1, {"Dokumente"}), 2, {"Brief"});
             return tree;
         },
         [&](GuiObject* o) {
             auto* tree = static_cast<GuiTreeListCtrl*>(o);
             tree->setExpanded(0, !tree->isExpanded(0), true);
         },
         GUI_EVENT_TREELIST_EXPANDED},
        {"property grid",
         [&] {
             auto* grid =
                 add(new GuiPropertyGrid(nullptr, 9, 20, 20, 300, 200, palette::white, defaultFont, defaultFace));
             grid->addText("Name", "Rechteck");
             return grid;
         },
         [&](GuiObject* o) { o->setItemValue("Name", "Kreis"); }, GUI_EVENT_PROPERTYGRID_CHANGED},
        // Toggle types and text fields report to their listeners and onChange, no event.
        {"check box",
         [&] {
             auto* box = add(new GuiCheckBox(nullptr, 1, 20, 20, 128, 25, palette::face, "Option", defaultFont, 0));
             box->stateListeners.push_back([&](GuiButton*, bool) {
                 heard.push_back({0, engine->widgetEvents.size()});
             });
             return box;
         },
         [&](GuiObject* o) { click(centreOf(o)); }, 0},
        {"text field",
         [&] {
             auto* field = add(new GuiTextCtrl(nullptr, 2, 20, 20, 200, 24, palette::white, defaultFace, 0));
             field->onChange = [&] { heard.push_back({0, engine->widgetEvents.size()}); };
             return field;
         },
         [&](GuiObject* o) {
             click(centreOf(o));
             deliver(textInput("a"));
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        heard.clear();
        engine->widgetEvents.clear();
        GuiObject* control = c.make();
        const std::size_t posted = c.code ? 1 : 0;
        c.act(control);
        ASSERT_EQ(engine->widgetEvents.size(), posted);
        if (posted) {
            EXPECT_EQ(engine->widgetEvents[0].code, c.code);
        }
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].code, c.code);
        EXPECT_EQ(heard[0].eventsSeenBefore, posted) << "the callback came before the application";

        const Uint32 dialog = openModalDialog();
        c.act(control);
        EXPECT_EQ(engine->widgetEvents.size(), posted);
        EXPECT_EQ(heard.size(), 1u);
        engine->destroyWindow(dialog);
        control->deleteLater();
        root()->flushDeletes();
    }
}

TEST_F(CallbackTest, aChosenMenuEntryCallsItsOwnCallbackAfterTheMenusEvent)
{
    auto* menu = add(new GuiMenu(nullptr, -1, 20, 20, 200, 0, palette::white, "Menü", defaultFont));
    menu->persistent = true; // kept when it closes, as a menu bar's menus are
    std::vector<std::string> calls;
    menu->onEvent = [&](const GuiEvent& event) { calls.push_back("menu " + std::to_string(event.value)); };
    for (int id : {11, 12}) {
        auto item = std::make_unique<GuiMenuItem>(id, "Eintrag " + std::to_string(id));
        item->onChosen = [&calls, id] { calls.push_back("entry " + std::to_string(id)); };
        menu->items.push_back(std::move(item));
    }
    menu->syncHeight();
    root()->showPopup(menu);
    const int row = menu->itemHeight();
    click(menu->x + 10, menu->y + row + row / 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"menu 12", "entry 12"}));
    ASSERT_EQ(engine->widgetEvents.size(), 1u);
    EXPECT_EQ(engine->widgetEvents[0].value, 12);

    // Return on the highlighted entry chooses it too.
    calls.clear();
    root()->showPopup(menu);
    menu->highlighted = 0;
    deliver(keyDown(SDLK_RETURN));
    EXPECT_EQ(calls, (std::vector<std::string>{"menu 11", "entry 11"}));

    // While a dialog of another window is modal the routing drops the key; and should the
    // menu choose all the same, the modal filter drops its event, and the entry's callback with it.
    calls.clear();
    root()->showPopup(menu);
    menu->highlighted = 0;
    openModalDialog();
    deliver(keyDown(SDLK_RETURN));
    EXPECT_TRUE(calls.empty());
    SDL_Event key = forWindow(keyDown(SDLK_RETURN));
    GuiEvent wrapped;
    wrapped.windowId = window->id;
    wrapped.sdlEvent = &key;
    root()->handleEvent(wrapped);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(engine->widgetEvents.size(), 2u);
}

} // namespace
