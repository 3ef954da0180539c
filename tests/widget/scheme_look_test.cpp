// What a scheme changes in the drawing and what it leaves: colours given to controls that
// are classic colours of roles follow it, the application's own colours and a swatch's
// colour stay; the geometry stays, and what a scheme draws past a control's bounds (a
// popup's shadow) belongs to what the control says it draws.
#include "controls/gui_button.h"
#include "controls/gui_color_swatch.h"
#include "core/gui_menu.h"
#include "core/gui_scheme.h"
#include "core/palette.h"
#include "core/popup_frame.h"
#include "lists/gui_list_ctrl.h"
#include "support/control_helpers.h"

#include <string>

namespace {

constexpr SDL_Color red{255, 0, 0, 255};
constexpr SDL_Color paleBlue{210, 220, 235, 255};

class SchemeLookTest : public ControlTest {
protected:
    // Inside a button's frame, clear of its label.
    static SDL_Point faceOf(const GuiObject* button) { return {button->x + 6, button->y + button->height / 2}; }
};

TEST_F(SchemeLookTest, anOwnSchemeFromTheClassicOneRecoloursItsRolesAndKeepsTheApplicationsColours)
{
    auto* plain = add<GuiButton>(1, 20, 20, 100, 25, palette::face, std::string("A"), defaultFont, 0);
    auto* own = add<GuiButton>(2, 20, 60, 100, 25, red, std::string("B"), defaultFont, 0);
    auto* swatch = add<GuiColorSwatch>(3, 150, 20, 30, 30, palette::white);
    auto* list = add<GuiListCtrl>(4, 200, 20, 150, 100, palette::white, defaultFont);
    list->addItem(1, "Eins");

    GuiScheme mine = GuiScheme::classic();
    mine.frames = FrameStyle::flat;
    mine.setColour(SchemeRole::face, paleBlue);
    mine.setColour(SchemeRole::field, {250, 245, 230, 255});
    engine->setScheme(mine);
    drawWindow();
    EXPECT_COLOUR(readPixel(faceOf(plain)), paleBlue);
    EXPECT_COLOUR(readPixel(faceOf(own)), red) << "a colour that is no role's stays";
    EXPECT_COLOUR(readPixel(swatch->x + 15, swatch->y + 15), palette::white) << "the swatch shows its colour";
    EXPECT_COLOUR(readPixel(list->x + 100, list->y + 80), (SDL_Color{250, 245, 230, 255}));
    // A flat frame: one pixel in the border's colour, within the bounds.
    EXPECT_COLOUR(readPixel(plain->x, plain->y + 10), mine.colour(SchemeRole::border));
    EXPECT_COLOUR(readPixel(plain->x + plain->width, plain->y + 10), testWindowColour);

    engine->setScheme(GuiScheme::dark());
    drawWindow();
    EXPECT_COLOUR(readPixel(swatch->x + 15, swatch->y + 15), palette::white);
    EXPECT_COLOUR(readPixel(list->x + 100, list->y + 80), GuiScheme::dark().colour(SchemeRole::field));
    EXPECT_COLOUR(readPixel(faceOf(own)), red);
}

TEST_F(SchemeLookTest, geometryStaysAndAShadowIsPartOfWhatAPopupDraws)
{
    auto* button = add<GuiButton>(1, 20, 20, 100, 25, palette::face, std::string("A"), defaultFont, 0);
    auto* menu = new GuiMenu(nullptr, -1, 0, 0, 200, 0, palette::white, "m", defaultFont);
    menu->items.push_back(std::make_unique<GuiMenuItem>(7, "&Eins"));
    menu->items.push_back(std::make_unique<GuiMenuItem>(8, "&Zwei"));
    root()->showPopup(menu);
    menu->x = 150;
    menu->y = 100;
    menu->syncHeight();
    drawWindow();
    const SDL_Rect classicButton = button->rect();
    const SDL_Rect classicMenu = menu->rect();
    const SDL_Rect plainArea = menu->drawnArea();
    EXPECT_TRUE(SDL_RectEquals(&plainArea, &classicMenu)) << "the classic popup draws within its bounds";

    // Light and dark draw a shadow four pixels wide right of and below the menu; high
    // contrast a frame alone.
    const std::pair<const GuiScheme*, int> shadows[] = {
        {&GuiScheme::light(), 4}, {&GuiScheme::dark(), 4}, {&GuiScheme::highContrast(), 0}};
    for (const auto& [scheme, shadow] : shadows) {
        engine->setScheme(*scheme);
        drawWindow();
        const SDL_Rect buttonBounds = button->rect();
        EXPECT_TRUE(SDL_RectEquals(&classicButton, &buttonBounds)) << scheme->name;
        const SDL_Rect bounds = menu->rect();
        EXPECT_TRUE(SDL_RectEquals(&classicMenu, &bounds)) << scheme->name;
        const SDL_Rect area = menu->drawnArea();
        const SDL_Rect expected{bounds.x, bounds.y, bounds.w + shadow, bounds.h + shadow};
        EXPECT_TRUE(SDL_RectEquals(&area, &expected)) << scheme->name;
    }
    // The shadow, right of the menu, darker than the window and gone past its width.
    engine->setScheme(GuiScheme::light());
    drawWindow();
    const SDL_Rect bounds = menu->rect();
    const SDL_Color window = GuiScheme::light().colour(SchemeRole::window);
    EXPECT_LT(readPixel(bounds.x + bounds.w, bounds.y + bounds.h / 2).r, window.r);
    EXPECT_LT(readPixel(bounds.x + bounds.w / 2, bounds.y + bounds.h).r, window.r);
    EXPECT_COLOUR(readPixel(bounds.x + bounds.w + popupShadowWidth, bounds.y + bounds.h / 2), window);
}

} // namespace
