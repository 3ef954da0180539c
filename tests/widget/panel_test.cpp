#include "core/draw_text.h"
#include "core/palette.h"
#include "engine/texture_release_ring.h"
#include "layout/gui_panel.h"
#include "layout/gui_scrolled_panel.h"
#include "support/engine_fixture.h"
#include "support/points.h"

#include <memory>
#include <vector>

namespace {

constexpr SDL_Color background = testWindowColour;
// Besides filling the panels, this is the colour expected of a scroll bar's track and of the
// corner between two bars.
const SDL_Color panelGrey{230, 230, 230, 255};
constexpr SDL_Color white = palette::white;
const SDL_Color red{255, 0, 0, 255};
const SDL_Color blue{0, 0, 255, 255};
const SDL_Color frameGrey{120, 120, 120, 255};
const SDL_Color thumbGrey{160, 160, 160, 255};

// Copies the fields the tests compare, because a GuiEvent merely points to its SDL event and the
// tests look at the record after delivery.
struct Received {
    Uint32 type;
    int localX, localY;
    bool targeted; // the event named this object as its target
};

// A plain widget that records what reaches it; drawn as a filled rectangle.
struct Probe : GuiObject {
    // Starts without a window, which it gets on joining a tree. The fixed id 7 lets handleEvent()
    // check the id an event carries.
    Probe(int x, int y, int w, int h, SDL_Color c = red) : GuiObject(nullptr, 7, x, y, w, h, c) {}

    void handleEvent(GuiEvent& e) override
    {
        // Both the target pointer and the target id must match, so an event naming the right
        // object under a wrong id counts as untargeted.
        events.push_back({e.sdlEvent->type, e.localX, e.localY, e.target == this && e.targetId == id});
    }
    // Counts the calls and keeps the latest position, which is relative to the probe, not to the
    // window.
    void onMouseEnter(int lx, int ly) override
    {
        ++enters;
        enterX = lx;
        enterY = ly;
    }
    void onMouseLeave() override { ++leaves; }
    bool isScrollable() override { return scrollable; }
    // The whole probe stands for its one item. The check for an empty name keeps a probe without
    // an itemName from matching an empty query.
    bool itemRect(const std::string& item, SDL_Rect& r) override
    {
        if (item.empty() || item != itemName)
            return false;
        r = rect();
        return true;
    }
    void tick(Uint32) override { ++ticks; }

    // Adds each comparison as 0 or 1, which gives the number of recorded events of that type.
    int count(Uint32 type) const
    {
        int n = 0;
        for (const Received& r : events)
            n += r.type == type;
        return n;
    }

    std::vector<Received> events;
    int enters = 0, leaves = 0, ticks = 0;
    int enterX = 0, enterY = 0;
    bool scrollable = false;
    std::string itemName;
};

// Sums over all of the renderer's lists, so the result does not depend on which list a texture is
// waiting in. Tests compare two readings and do not rely on the absolute number.
std::size_t texturesAwaitingRelease(SDL_Renderer* renderer)
{
    std::size_t n = 0;
    for (const auto& list : textureReleaseRings[renderer].lists)
        n += list.size();
    return n;
}

// The darkest red channel in a rectangle of what was drawn last.
int darkestRed(SDL_Renderer* renderer, const SDL_Rect& r)
{
    std::vector<Uint32> pixels(static_cast<std::size_t>(r.w * r.h));
    // The pitch is four bytes a pixel with no padding, matching the vector. In SDL's packed
    // RGBA8888 format red is the highest byte, so shifting right by 24 isolates it: 0xE6E6E6FF
    // gives 230.
    SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA8888, pixels.data(), r.w * 4);
    int darkest = 255;
    for (Uint32 p : pixels)
        darkest = std::min(darkest, static_cast<int>(p >> 24));
    return darkest;
}

} // namespace

// The helpers add their panels directly to the root window, whose origin is (0, 0), so the
// positions passed in are window coordinates as well.
class PanelTest : public EngineTest {
protected:
    GuiPanel* addPanel(int x, int y, int w, int h, SDL_Color c = panelGrey)
    {
        // addChild() returns the base type; the cast holds because the object handed in was
        // created as a GuiPanel on this line.
        return static_cast<GuiPanel*>(root()->addChild(new GuiPanel(nullptr, -1, x, y, w, h, c)));
    }

    // Covers x 20 to 219 and y 40 to 139. Once both 14-pixel bars show, the view shrinks to 186 x
    // 86.
    GuiScrolledPanel* addScrolled()
    {
        auto* panel = new GuiScrolledPanel(nullptr, -1, 20, 40, 200, 100, white);
        root()->addChild(panel);
        return panel;
    }

    // The demo's scrolled panel: ten 254 x 25 rows in a column, flags 15, border 4, gap 4.
    GuiScrolledPanel* addScrolledRows(std::vector<Probe*>& rows)
    {
        auto* panel = new GuiScrolledPanel(nullptr, -1, 20, 40, 280, 150, white);
        root()->addChild(panel);
        auto column = std::make_unique<GuiBoxSizer>(1, 4);
        for (int c = 0; c < 10; ++c) {
            Probe* row = panel->add(new Probe(0, 0, 254, 25));
            row->name = "row" + std::to_string(c);
            // A row joins both the panel and the sizer: the panel makes it a child that is drawn
            // and gets events, the sizer decides its position.
            column->add(row, 0, 15, 4);
            rows.push_back(row);
        }
        // The sizer goes in last, when the rows are known, since setting it lays them out and
        // determines the content size.
        panel->setSizer(std::move(column));
        return panel;
    }
};

// ---------------------------------------------------------------------------
// Children, window links and moves

TEST_F(PanelTest, childrenAddedBeforeTheContainerJoinsGetWindowAndPosition)
{
    auto* outer = new GuiPanel(nullptr, -1, 50, 40, 200, 150, panelGrey);
    auto* inner = new GuiPanel(nullptr, -1, 10, 10, 100, 100, panelGrey);
    Probe* probe = inner->add(new Probe(5, 5, 20, 20));
    outer->add(inner);
    root()->addChild(outer);

    EXPECT_EQ(inner->window, root());
    EXPECT_EQ(probe->window, root());
    EXPECT_EQ(probe->parent, inner);
    EXPECT_EQ(probe->x, 65);
    EXPECT_EQ(probe->y, 55);
    EXPECT_EQ(probe->relX, 5);

    click(centreOf(probe));
    EXPECT_EQ(root()->focusObject, probe);
    EXPECT_TRUE(probe->focused);
}

TEST_F(PanelTest, setBoundsMovesChildrenAndLaysOutTheSizer)
{
    GuiPanel* panel = addPanel(10, 10, 100, 50);
    // This probe is a child but not in the sizer, so it keeps its offset of (5, 5) when the panel
    // moves, while the other one is resized.
    Probe* loose = panel->add(new Probe(5, 5, 10, 10));
    Probe* sized = panel->add(new Probe(0, 0, 20, 20));
    auto row = std::make_unique<GuiBoxSizer>(0, 0);
    row->add(sized, 1, GUI_SIZER_EXPAND, 0);
    panel->setSizer(std::move(row));
    EXPECT_EQ(sized->width, 100);

    // Moving to (40, 30) takes the loose probe to (45, 35). The sizer runs again for the new size
    // and stretches its item to 150 x 60.
    panel->setBounds(40, 30, 150, 60);
    EXPECT_EQ(loose->x, 45);
    EXPECT_EQ(loose->y, 35);
    EXPECT_EQ(sized->x, 40);
    EXPECT_EQ(sized->width, 150);
    EXPECT_EQ(sized->height, 60);
}

TEST_F(PanelTest, nestedPanelPlacedBySizerTakesItsChildrenAlong)
{
    GuiPanel* outer = addPanel(0, 0, 300, 100);
    auto* inner = outer->add(new GuiPanel(nullptr, -1, 0, 0, 80, 40, panelGrey));
    Probe* probe = inner->add(new Probe(10, 5, 20, 20));
    auto row = std::make_unique<GuiBoxSizer>(0, 0);
    // The sizer moves the inner panel from (0, 0) to (30, 30). Its own child is unknown to that
    // sizer, so the panel itself has to carry it along.
    row->add(inner, 0, 15, 30);
    outer->setSizer(std::move(row));

    EXPECT_EQ(inner->x, 30);
    EXPECT_EQ(inner->y, 30);
    EXPECT_EQ(probe->x, inner->x + 10);
    EXPECT_EQ(probe->y, inner->y + 5);
}

TEST_F(PanelTest, scrolledPanelPlacedBySizerKeepsItsBarsAndContent)
{
    GuiPanel* outer = addPanel(0, 0, 300, 200);
    auto* scrolled = outer->add(new GuiScrolledPanel(nullptr, -1, 0, 0, 100, 80, white));
    Probe* probe = scrolled->add(new Probe(5, 5, 20, 20));
    // Content taller than the 80-pixel panel brings up the vertical bar before the sizer moves the
    // panel, so the bar has to move too. It sits 100 - 14 = 86 pixels from the panel's left edge.
    scrolled->setContentSize(100, 300);
    auto row = std::make_unique<GuiBoxSizer>(0, 0);
    row->add(scrolled, 0, GUI_SIZER_LEFT | GUI_SIZER_TOP, 10);
    outer->setSizer(std::move(row));

    EXPECT_EQ(scrolled->x, 10);
    EXPECT_EQ(probe->x, 15);
    EXPECT_EQ(scrolled->verticalBar.track.x, 10 + 86);
    // Compared with the panel's own y, since where the row places the panel vertically is not the
    // point here.
    EXPECT_EQ(scrolled->verticalBar.track.y, scrolled->y);
}

TEST_F(PanelTest, captionMovesTheSizerAreaBelowIt)
{
    auto* panel = new GuiPanel(nullptr, -1, 20, 20, 200, 80, panelGrey, "Panel & Sizer", defaultFont);
    root()->addChild(panel);
    Probe* probe = panel->add(new Probe(0, 0, 10, 10));
    auto row = std::make_unique<GuiBoxSizer>(0, 0);
    row->add(probe, 1, GUI_SIZER_EXPAND, 0);
    panel->setSizer(std::move(row));

    ASSERT_NE(defaultFont, nullptr);
    const int fh = TTF_FontHeight(defaultFont);
    // The caption takes one line of text plus 4 pixels off the top of the sizer's area, and the
    // item's height shrinks by the same amount.
    EXPECT_EQ(probe->y, 20 + fh + 4);
    EXPECT_EQ(probe->height, 80 - fh - 4);

    // The caption is edited in place, so the sizer is run again by hand. With no caption the item
    // moves back to the panel's top edge.
    panel->caption.clear();
    panel->layoutSizer();
    EXPECT_EQ(probe->y, 20);
}

// ---------------------------------------------------------------------------
// Pointer routing

TEST_F(PanelTest, pressDraggedOutsideKeepsGoingToThePressedChild)
{
    GuiPanel* panel = addPanel(50, 50, 200, 100);
    Probe* pressed = panel->add(new Probe(10, 10, 40, 30));
    Probe* crossed = panel->add(new Probe(100, 10, 40, 30));

    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, centreOf(pressed)));
    EXPECT_EQ(panel->pressedChild, pressed);
    EXPECT_EQ(root()->focusObject, pressed);
    deliver(mouseMotion(centreOf(crossed))); // over the sibling
    const SDL_Point outside{390, 290};       // outside the panel and the window's other children
    deliver(mouseMotion(outside));
    deliver(mouseButton(SDL_MOUSEBUTTONUP, outside));

    ASSERT_EQ(pressed->events.size(), 4u);
    EXPECT_EQ(pressed->count(SDL_MOUSEMOTION), 2);
    const Received& release = pressed->events.back();
    EXPECT_EQ(release.type, SDL_MOUSEBUTTONUP);
    EXPECT_EQ(release.localX, outside.x - pressed->x);
    EXPECT_EQ(release.localY, outside.y - pressed->y);
    EXPECT_TRUE(release.targeted);
    EXPECT_TRUE(crossed->events.empty());
    EXPECT_EQ(crossed->enters, 0);
    EXPECT_EQ(panel->pressedChild, nullptr);
}

TEST_F(PanelTest, nestedPressReachesTheInnermostChild)
{
    GuiPanel* outer = addPanel(50, 50, 200, 100);
    auto* inner = outer->add(new GuiPanel(nullptr, -1, 20, 20, 100, 60, panelGrey));
    Probe* probe = inner->add(new Probe(10, 10, 20, 20));

    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, pointIn(probe, 5, 5)));
    EXPECT_EQ(outer->pressedChild, inner);
    EXPECT_EQ(inner->pressedChild, probe);
    EXPECT_EQ(root()->focusObject, probe);
    ASSERT_EQ(probe->events.size(), 1u);
    EXPECT_EQ(probe->events[0].localX, 5);
    EXPECT_EQ(probe->events[0].localY, 5);

    deliver(mouseButton(SDL_MOUSEBUTTONUP, pointIn(probe, 5, 5)));
    EXPECT_EQ(probe->count(SDL_MOUSEBUTTONUP), 1);
    EXPECT_EQ(outer->pressedChild, nullptr);
    EXPECT_EQ(inner->pressedChild, nullptr);
}

TEST_F(PanelTest, pressOnEmptyPanelAreaReachesNoChild)
{
    GuiPanel* panel = addPanel(50, 50, 200, 100);
    Probe* probe = panel->add(new Probe(10, 10, 20, 20));
    click(pointIn(panel, 150, 70));
    EXPECT_TRUE(probe->events.empty());
    EXPECT_EQ(panel->pressedChild, nullptr);
    EXPECT_EQ(root()->focusObject, panel);
}

TEST_F(PanelTest, hoverFollowsThePointerBetweenChildren)
{
    GuiPanel* panel = addPanel(50, 50, 200, 100);
    Probe* a = panel->add(new Probe(10, 10, 40, 30));
    Probe* b = panel->add(new Probe(100, 10, 40, 30));
    a->tooltip = "A";

    deliver(mouseMotion(pointIn(a, 5, 10)));
    EXPECT_EQ(panel->hoveredChild, a);
    EXPECT_EQ(a->enters, 1);
    EXPECT_EQ(a->enterX, 5);
    EXPECT_EQ(a->enterY, 10);
    EXPECT_EQ(panel->activeObject(), a);
    deliver(mouseMotion(pointIn(a, 6, 11)));
    EXPECT_EQ(a->enters, 1);
    EXPECT_EQ(a->count(SDL_MOUSEMOTION), 2);

    deliver(mouseMotion(centreOf(b)));
    EXPECT_EQ(a->leaves, 1);
    EXPECT_EQ(b->enters, 1);
    EXPECT_EQ(panel->hoveredChild, b);

    deliver(mouseMotion(pointIn(panel, 150, 80))); // empty panel area
    EXPECT_EQ(b->leaves, 1);
    EXPECT_EQ(panel->hoveredChild, nullptr);
    EXPECT_EQ(panel->activeObject(), panel);
    EXPECT_EQ(b->count(SDL_MOUSEMOTION), 1);

    deliver(mouseMotion(centreOf(a)));
    deliver(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST, 0));
    EXPECT_EQ(a->leaves, 2);
    EXPECT_EQ(panel->hoveredChild, nullptr);
    EXPECT_EQ(a->count(SDL_WINDOWEVENT), 1);
    EXPECT_EQ(b->count(SDL_WINDOWEVENT), 1);
}

TEST_F(PanelTest, tickReachesEveryChild)
{
    GuiPanel* panel = addPanel(0, 0, 100, 100);
    // The nested panel has to pass the ticks on, so the deep probe must count as many as the flat
    // one.
    auto* inner = panel->add(new GuiPanel(nullptr, -1, 0, 0, 50, 50, panelGrey));
    Probe* deep = inner->add(new Probe(0, 0, 5, 5));
    Probe* flat = panel->add(new Probe(60, 0, 5, 5));
    turn(2);
    EXPECT_EQ(deep->ticks, 2);
    EXPECT_EQ(flat->ticks, 2);
}

TEST_F(PanelTest, wheelGoesToTheScrollableChildUnderThePointer)
{
    GuiPanel* panel = addPanel(50, 50, 200, 100);
    Probe* list = panel->add(new Probe(10, 10, 40, 30));
    list->scrollable = true;
    auto* focused = static_cast<Probe*>(root()->addChild(new Probe(300, 200, 20, 20)));
    root()->setFocus(focused);

    const SDL_Point overList = centreOf(list);
    EXPECT_EQ(panel->findScrollable(overList.x, overList.y), list);
    deliver(mouseWheel(overList, -1));
    EXPECT_EQ(list->count(SDL_MOUSEWHEEL), 1);

    // Over a part of the panel that does not scroll the wheel falls back to the focus.
    const SDL_Point empty = pointIn(panel, 150, 70);
    EXPECT_EQ(panel->findScrollable(empty.x, empty.y), nullptr);
    deliver(mouseWheel(empty, -1));
    EXPECT_EQ(list->count(SDL_MOUSEWHEEL), 1);
    EXPECT_EQ(focused->count(SDL_MOUSEWHEEL), 1);
}

// ---------------------------------------------------------------------------
// Lookup

TEST_F(PanelTest, hitTestAndLookupFindTheDeepestChild)
{
    GuiPanel* outer = addPanel(50, 50, 200, 100);
    auto* inner = outer->add(new GuiPanel(nullptr, -1, 20, 20, 100, 60, panelGrey));
    Probe* probe = inner->add(new Probe(10, 10, 20, 20));
    probe->name = "deep";
    probe->itemName = "entry";
    inner->name = "inner";

    EXPECT_EQ(root()->hitTest(probe->x + 5, probe->y + 5), probe);
    EXPECT_EQ(root()->hitTest(inner->x + 80, inner->y + 50), inner);
    EXPECT_EQ(root()->hitTest(outer->x + 190, outer->y + 90), outer);
    EXPECT_EQ(outer->hitTest(10, 10), nullptr);

    EXPECT_EQ(root()->findByName("deep"), probe);
    EXPECT_EQ(root()->findByName("inner"), inner);
    EXPECT_EQ(outer->findByName(""), nullptr); // the outer panel's name is empty too

    GuiObject* owner = nullptr;
    SDL_Rect r{};
    EXPECT_TRUE(root()->findItem("entry", owner, r));
    EXPECT_EQ(owner, probe);
    EXPECT_EQ(r.x, probe->x);
    EXPECT_FALSE(outer->findItem("missing", owner, r));
}

// ---------------------------------------------------------------------------
// Drawing

TEST_F(PanelTest, childrenAreClippedToThePanel)
{
    GuiPanel* panel = addPanel(50, 50, 100, 100);
    panel->add(new Probe(60, 60, 80, 80)); // reaches 190, 190
    drawWindow();
    EXPECT_COLOUR(readPixel(140, 140), red);
    // The panel's last column is 50 + 100 - 1 = 149. The probe spans x 110 to 189, so the change
    // at 150 comes from clipping and not from the probe's edge.
    EXPECT_COLOUR(readPixel(149, 120), red);
    EXPECT_COLOUR(readPixel(150, 120), background);
    EXPECT_COLOUR(readPixel(170, 170), background);
    EXPECT_COLOUR(readPixel(100, 100), panelGrey);
}

TEST_F(PanelTest, nestedPanelClipsWithinItsParentAndRestoresTheClip)
{
    GuiPanel* outer = addPanel(50, 50, 100, 100);
    // The inner panel overhangs the outer one; its child fills it.
    auto* inner = outer->add(new GuiPanel(nullptr, -1, 80, 0, 40, 40, panelGrey));
    // The inner panel spans x 130 to 169 while the outer one ends at 149, so the blue child fills
    // the inner panel but may show just its left half.
    inner->add(new Probe(0, 0, 40, 40, blue));
    // Drawn after the inner panel: must still be clipped to the outer one.
    outer->add(new Probe(60, 60, 80, 80));
    drawWindow();
    EXPECT_COLOUR(readPixel(140, 60), blue);
    // Inside the inner panel but outside the outer one: the nested clip has to be the overlap of
    // both, not the inner rectangle alone.
    EXPECT_COLOUR(readPixel(160, 60), background);
    EXPECT_COLOUR(readPixel(140, 140), red);
    // The red probe covers this point, so it would show here if the inner panel had left its
    // parent's clip lifted or widened.
    EXPECT_COLOUR(readPixel(170, 170), background);
}

TEST_F(PanelTest, captionDrawsAGroupFrameBrokenByTheCaption)
{
    ASSERT_NE(defaultFont, nullptr);
    root()->addChild(new GuiPanel(nullptr, -1, 20, 20, 200, 80, panelGrey, "Panel & Sizer", defaultFont));
    const int fh = TTF_FontHeight(defaultFont);
    // The frame's top line runs through the middle of the caption's text height, not along the
    // panel's upper edge.
    const int lineY = 20 + fh / 2;
    const int textW = textSize(defaultFont, "Panel & Sizer").x;
    drawWindow();

    EXPECT_COLOUR(readPixel(200, lineY), frameGrey); // top line right of the caption
    EXPECT_COLOUR(readPixel(200, lineY - 2), panelGrey);
    EXPECT_COLOUR(readPixel(20, 70), frameGrey);        // left
    // The frame lies on the panel's outermost pixels: 20 + 200 - 1 = 219 on the right and 20 + 80
    // - 1 = 99 at the bottom.
    EXPECT_COLOUR(readPixel(219, 70), frameGrey);       // right
    EXPECT_COLOUR(readPixel(120, 99), frameGrey);       // bottom
    EXPECT_COLOUR(readPixel(20, lineY - 2), panelGrey); // the sides start at the top line
    EXPECT_COLOUR(readPixel(120, 70), panelGrey);
    EXPECT_COLOUR(readPixel(25, lineY), panelGrey);                 // the gap before the text
    // The text starts at x 26 and the gap reaches two pixels past its end. For a text 100 wide it
    // would cover 26 to 125, the gap would end at 127 and the line would resume at 128.
    EXPECT_COLOUR(readPixel(20 + 4 + textW + 3, lineY), panelGrey); // the gap's last column
    EXPECT_COLOUR(readPixel(20 + 4 + textW + 4, lineY), frameGrey);
    // The panel's red is 230 and the frame line's 120, so a value below 60 can come from neither
    // and must be text.
    EXPECT_LT(darkestRed(renderer(), SDL_Rect{26, 20, textW, fh}), 60); // the text itself
}

TEST_F(PanelTest, captionTextureIsKeptUntilTheCaptionChanges)
{
    auto* panel = new GuiPanel(nullptr, -1, 20, 20, 200, 80, panelGrey, "Gruppe", defaultFont);
    root()->addChild(panel);
    drawWindow();
    // Taken after the first draw has rendered the caption. Redrawing the same text must leave the
    // count alone; changing it gives up exactly one texture, the old caption's.
    const std::size_t before = texturesAwaitingRelease(renderer());
    drawWindow();
    drawWindow();
    EXPECT_EQ(texturesAwaitingRelease(renderer()), before);
    panel->caption = "Andere Gruppe";
    drawWindow();
    EXPECT_EQ(texturesAwaitingRelease(renderer()), before + 1);
}

TEST_F(PanelTest, panelWithoutFontDrawsNoFrame)
{
    root()->addChild(new GuiPanel(nullptr, -1, 20, 20, 200, 80, panelGrey, "Panel & Sizer", nullptr));
    drawWindow();
    // These are spots where the captioned panel with a font shows its frame, so the fill colour
    // here means the frame is missing as a whole.
    EXPECT_COLOUR(readPixel(20, 70), panelGrey);
    EXPECT_COLOUR(readPixel(120, 99), panelGrey);
}

// ---------------------------------------------------------------------------
// Scrolled panel: content, bars, scrolling

TEST_F(PanelTest, scrolledPanelOfTenRowsGetsOnlyAVerticalBar)
{
    std::vector<Probe*> rows;
    GuiScrolledPanel* panel = addScrolledRows(rows);
    // A row needs 254 + 4 + 4 = 262 across. Downwards it is 10 rows of 25 + 4 + 4 = 33 plus 9 gaps
    // of 4, which makes 366.
    EXPECT_EQ(panel->contentWidth, 262);
    EXPECT_EQ(panel->contentHeight, 366);
    EXPECT_TRUE(panel->verticalBar.visible);
    EXPECT_FALSE(panel->horizontalBar.visible); // 262 <= 280 - 14
    // The vertical bar takes 14 of the 280 pixels; the height stays whole because there is no
    // horizontal bar.
    EXPECT_EQ(panel->viewWidth(), 266);
    EXPECT_EQ(panel->viewHeight(), 150);
    // Centred in the 258-pixel slot, 37 pixels a row.
    EXPECT_EQ(rows[0]->x, 26);
    EXPECT_EQ(rows[0]->y, 44);
    EXPECT_EQ(rows[9]->y, 44 + 9 * 37);
    const SDL_Rect track = panel->verticalBar.track;
    EXPECT_EQ(track.x, 20 + 266);
    EXPECT_EQ(track.y, 40);
    EXPECT_EQ(track.w, 14);
    EXPECT_EQ(track.h, 150);
    EXPECT_EQ(panel->verticalBar.thumb.h, 61); // 150 x 150 / 366, rounded

    // The request is cut to the content height less the view height, 366 - 150 = 216, which puts
    // the thumb flush with the end of its track.
    panel->scrollTo(0, 10000);
    EXPECT_EQ(panel->scrollY, 216);
    EXPECT_EQ(rows[0]->y, 44 - 216);
    EXPECT_EQ(panel->verticalBar.thumb.y, 40 + 150 - 61);
}

TEST_F(PanelTest, wheelScrollsFortyPixelsAStepAndClamps)
{
    std::vector<Probe*> rows;
    GuiScrolledPanel* panel = addScrolledRows(rows);
    const SDL_Point over = pointIn(panel, 80, 60);
    EXPECT_EQ(root()->childAt(over.x, over.y), panel);

    deliver(mouseWheel(over, -3));
    EXPECT_EQ(panel->scrollY, 120);
    EXPECT_EQ(rows[0]->y, 44 - 120);
    deliver(mouseWheel(over, -3));
    EXPECT_EQ(panel->scrollY, 216);
    deliver(mouseWheel(over, 1));
    EXPECT_EQ(panel->scrollY, 176);
    deliver(mouseWheel(over, 10));
    EXPECT_EQ(panel->scrollY, 0);
    EXPECT_EQ(rows[0]->y, 44);
    for (Probe* row : rows)
        EXPECT_EQ(row->count(SDL_MOUSEWHEEL), 0);
}

TEST_F(PanelTest, wheelOverAScrollableChildScrollsOnlyTheChild)
{
    GuiScrolledPanel* panel = addScrolled();
    Probe* list = panel->add(new Probe(10, 10, 50, 50));
    list->scrollable = true;
    panel->setContentSize(200, 400);

    deliver(mouseWheel(centreOf(list), -1));
    EXPECT_EQ(list->count(SDL_MOUSEWHEEL), 1);
    EXPECT_EQ(panel->scrollY, 0);
    deliver(mouseWheel(pointIn(panel, 130, 80), -1));
    EXPECT_EQ(panel->scrollY, 40);
    EXPECT_EQ(list->y, 50 - 40);
}

TEST_F(PanelTest, contentAddedRelativeToTheScrolledOrigin)
{
    GuiScrolledPanel* panel = addScrolled();
    // The content size has to be set first, because scrollTo() clamps to it and would otherwise
    // stay at 0.
    panel->setContentSize(200, 400);
    panel->scrollTo(0, 50);
    Probe* late = panel->add(new Probe(0, 100, 10, 10));
    // A child added while scrolled is placed in content coordinates: 100 down the content, shown
    // 50 higher. Scrolling back to the top brings it to 140.
    EXPECT_EQ(late->y, 40 + 100 - 50);
    panel->scrollTo(-5, -5);
    EXPECT_EQ(panel->scrollX, 0);
    EXPECT_EQ(panel->scrollY, 0);
    EXPECT_EQ(late->y, 140);
}

TEST_F(PanelTest, shrinkingTheContentResetsOffsetsAndHidesBars)
{
    GuiScrolledPanel* panel = addScrolled();
    Probe* probe = panel->add(new Probe(0, 0, 10, 10));
    panel->setContentSize(500, 400);
    panel->scrollTo(100, 100);
    EXPECT_EQ(probe->x, 20 - 100);
    // Set by hand to stand for a drag in progress. Hiding the bar must end it, or later motions
    // would still act on a bar that is gone.
    panel->verticalBar.dragging = true;

    // 150 x 80 fits into 200 x 100, so no offset is possible any more and the child returns to the
    // panel's corner.
    panel->setContentSize(150, 80);
    EXPECT_EQ(panel->scrollX, 0);
    EXPECT_EQ(panel->scrollY, 0);
    EXPECT_FALSE(panel->verticalBar.visible);
    EXPECT_FALSE(panel->horizontalBar.visible);
    EXPECT_FALSE(panel->verticalBar.dragging);
    EXPECT_EQ(probe->x, 20);
    EXPECT_EQ(probe->y, 40);
}

namespace {

// A content size for a 200 x 100 panel, the bars it should bring up and the largest offsets it
// should allow.
struct BarCase {
    int contentWidth, contentHeight;
    bool vertical, horizontal;
    int maxX, maxY;
};

class ScrolledPanelBars : public ::testing::TestWithParam<BarCase> {};

} // namespace

TEST_P(ScrolledPanelBars, showTheBarsTheContentNeeds)
{
    const BarCase& c = GetParam();
    // Built without a window or parent: working out bars and offsets needs neither, which is why
    // this suite does not use the engine fixture.
    GuiScrolledPanel panel(nullptr, -1, 0, 0, 200, 100, white);
    panel.setContentSize(c.contentWidth, c.contentHeight);
    EXPECT_EQ(panel.verticalBar.visible, c.vertical);
    EXPECT_EQ(panel.horizontalBar.visible, c.horizontal);
    // Far beyond every case in the table, so the offsets end up at their maximum and can be
    // compared with it.
    panel.scrollTo(100000, 100000);
    EXPECT_EQ(panel.scrollX, c.maxX);
    EXPECT_EQ(panel.scrollY, c.maxY);
}

// One bar can make the other necessary. At 190 x 300 the vertical bar leaves 186 pixels, too few
// for 190, so a horizontal bar follows and the view becomes 186 x 86, with offsets up to 4 and
// 214. The last two cases mark the limit: beside a horizontal bar a height of 86 still fits, while
// 87 needs the second bar too and scrolls by 1.
INSTANTIATE_TEST_SUITE_P(Cases, ScrolledPanelBars,
                         ::testing::Values(BarCase{200, 100, false, false, 0, 0}, // fits exactly
                                           BarCase{-20, -5, false, false, 0, 0},  // negative sizes count as 0
                                           BarCase{180, 300, true, false, 0, 200},
                                           BarCase{190, 300, true, true, 4, 214},  // 190 > 200 - 14
                                           BarCase{400, 100, true, true, 214, 14}, // as tall as the panel, wider: both
                                           BarCase{400, 86, false, true, 200, 0},
                                           BarCase{400, 87, true, true, 214, 1}));

TEST_F(PanelTest, barPressesPageAndDragWithoutFocusingAChild)
{
    std::vector<Probe*> rows;
    GuiScrolledPanel* panel = addScrolledRows(rows);
    // Thumb 61 pixels at the top of the 150-pixel track.
    const SDL_Rect track = panel->verticalBar.track;
    const auto onTrack = [&](int dy) { return SDL_Point{track.x + 4, track.y + dy}; };
    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, onTrack(110)));
    EXPECT_EQ(panel->scrollY, 150);
    deliver(mouseButton(SDL_MOUSEBUTTONUP, onTrack(110)));
    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, onTrack(140)));
    EXPECT_EQ(panel->scrollY, 216);
    deliver(mouseButton(SDL_MOUSEBUTTONUP, onTrack(140)));
    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, onTrack(5))); // above the thumb
    EXPECT_EQ(panel->scrollY, 66);
    deliver(mouseButton(SDL_MOUSEBUTTONUP, onTrack(5)));
    panel->scrollTo(0, 0);

    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, onTrack(10)));
    EXPECT_TRUE(panel->verticalBar.dragging);
    EXPECT_EQ(panel->pressedChild, nullptr);
    EXPECT_EQ(root()->focusObject, panel);
    deliver(mouseMotion(onTrack(10 + 44))); // 44 of the 89 pixels the thumb can travel
    EXPECT_EQ(panel->scrollY, 107);
    deliver(mouseMotion(390, 1000)); // far outside: the drag goes on
    EXPECT_EQ(panel->scrollY, 216);
    deliver(mouseButton(SDL_MOUSEBUTTONUP, 390, 290));
    EXPECT_FALSE(panel->verticalBar.dragging);
    deliver(mouseMotion(onTrack(10)));
    EXPECT_EQ(panel->scrollY, 216);
    for (Probe* row : rows)
        EXPECT_EQ(row->count(SDL_MOUSEBUTTONDOWN), 0);
}

TEST_F(PanelTest, scrolledPanelRoutesOnlyWithinItsView)
{
    GuiScrolledPanel* panel = addScrolled();
    Probe* wide = panel->add(new Probe(0, 0, 300, 120));
    panel->setContentSize(300, 120); // both bars: view 186 x 86

    const SDL_Rect vertical = panel->verticalBar.track;
    const SDL_Rect horizontal = panel->horizontalBar.track;
    const SDL_Point inView = pointIn(panel, 80, 40);
    const SDL_Point onBar{vertical.x + 4, inView.y};
    EXPECT_EQ(panel->childAt(inView.x, inView.y), wide);
    EXPECT_EQ(panel->childAt(onBar.x, onBar.y), nullptr); // on the vertical bar
    EXPECT_EQ(root()->hitTest(onBar.x, onBar.y), panel);
    EXPECT_EQ(root()->hitTest(inView.x, inView.y), wide);

    click(vertical.x + 4, horizontal.y + 9);     // the corner square
    click(horizontal.x + 160, horizontal.y + 9); // the horizontal bar's track, right of its thumb
    EXPECT_TRUE(wide->events.empty());
    EXPECT_EQ(panel->scrollX, 114);

    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, inView));
    EXPECT_EQ(root()->focusObject, wide);
    EXPECT_EQ(panel->pressedChild, wide);
    deliver(mouseButton(SDL_MOUSEBUTTONUP, inView));
    EXPECT_EQ(wide->count(SDL_MOUSEBUTTONUP), 1);
    EXPECT_EQ(panel->pressedChild, nullptr);
}

TEST_F(PanelTest, scrolledPanelClipsToItsViewAndDrawsItsBars)
{
    GuiScrolledPanel* panel = addScrolled();
    panel->add(new Probe(0, 0, 400, 300)); // reaches past the window's right edge
    panel->setContentSize(400, 300);
    // Scrolling by 20 moves the child's top to y 20, above the panel's edge at 40, so the pixel at
    // y 39 tests the clip there.
    panel->scrollTo(0, 20);
    drawWindow();

    EXPECT_COLOUR(readPixel(100, 40), red);
    EXPECT_COLOUR(readPixel(100, 39), background);
    // The view's last column is 20 + 186 - 1 = 205; the vertical bar starts right after it.
    EXPECT_COLOUR(readPixel(205, 60), red);
    EXPECT_COLOUR(readPixel(230, 60), background);
    EXPECT_COLOUR(readPixel(100, 145), background);
    EXPECT_COLOUR(readPixel(210, 130), panelGrey); // the corner square
    const SDL_Rect vThumb = panel->verticalBar.thumb;
    const SDL_Rect vTrack = panel->verticalBar.track;
    // Seven pixels in is the middle of the 14-pixel bar, clear of its edges. With the content
    // scrolled by just 20 the thumb is near the top, so the track's lower end is uncovered.
    EXPECT_COLOUR(readPixel(vThumb.x + 7, vThumb.y + vThumb.h / 2), thumbGrey);
    EXPECT_COLOUR(readPixel(vTrack.x + 7, vTrack.y + vTrack.h - 2), panelGrey);
    const SDL_Rect hThumb = panel->horizontalBar.thumb;
    EXPECT_COLOUR(readPixel(hThumb.x + hThumb.w / 2, hThumb.y + 7), thumbGrey);
}
