// The schemes' colours: every text against what it is drawn on reaches the contrast the
// scheme promises, colours an application gives follow the scheme only where they are the
// classic colour of a role, and an application's own scheme starts from the classic one.
#include "core/gui_scheme.h"
#include "core/palette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using R = SchemeRole;

bool sameColour(SDL_Color a, SDL_Color b) { return packedColour(a) == packedColour(b); }

// A half-transparent colour over an opaque one.
SDL_Color over(SDL_Color top, SDL_Color below)
{
    const auto channel = [&](Uint8 t, Uint8 b) { return static_cast<Uint8>((t * top.a + b * (255 - top.a)) / 255); };
    return {channel(top.r, below.r), channel(top.g, below.g), channel(top.b, below.b), 255};
}

TEST(Contrast, followsTheDefinitionOfRelativeLuminance)
{
    EXPECT_DOUBLE_EQ(relativeLuminance({255, 255, 255, 255}), 1.0);
    EXPECT_DOUBLE_EQ(relativeLuminance({0, 0, 0, 255}), 0.0);
    EXPECT_DOUBLE_EQ(contrastRatio({0, 0, 0, 255}, {255, 255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio({255, 255, 255, 255}, {0, 0, 0, 255}), 21.0);
    // Green weighs most, blue least; a low channel is linear.
    EXPECT_NEAR(relativeLuminance({0, 255, 0, 255}), 0.7152, 1e-9);
    EXPECT_NEAR(relativeLuminance({0, 0, 255, 255}), 0.0722, 1e-9);
    EXPECT_NEAR(relativeLuminance({10, 10, 10, 255}), 10 / 255.0 / 12.92, 1e-12);
    // #777777 on white is the well-known near miss of 4.48:1.
    EXPECT_NEAR(contrastRatio({119, 119, 119, 255}, {255, 255, 255, 255}), 4.48, 0.005);
}

struct TextOn {
    const char* what;
    SchemeRole text;
    SchemeRole background;
    bool highlighted = false; // the background under the HTML view's translucent selection
};

// Every place a scheme draws text, with what lies under it.
const TextOn textPlaces[] = {
    {"labels, dialogs", R::text, R::window},
    {"buttons", R::text, R::face},
    {"pressed buttons", R::text, R::pressedFace},
    {"fields and lists", R::text, R::field},
    {"status bar, light lists", R::text, R::surface},
    {"panels", R::text, R::track},
    {"the tree's header", R::text, R::header},
    {"tabs", R::text, R::inactiveTab},
    {"the menu bar", R::text, R::menuBar},
    {"the gauge beside its bar", R::text, R::window},
    {"the gauge on its bar", R::selectionText, R::accent},
    {"selected text", R::selectionText, R::selection},
    {"selected rows", R::selectionText, R::rowSelection},
    {"highlighted menu entries", R::selectionText, R::menuHighlight},
    {"disabled text in dialogs", R::disabledText, R::window},
    {"disabled text on buttons", R::disabledText, R::face},
    {"disabled text in fields", R::disabledText, R::field},
    {"tooltips", R::tooltipText, R::tooltip},
    {"property names and values", R::propertyText, R::field},
    {"property categories", R::propertyText, R::category},
    {"the selected property", R::propertyText, R::propertySelection},
    {"links", R::link, R::field},
    {"HTML text selected", R::text, R::field, true},
};

struct SchemeCase {
    const char* name;
    const GuiScheme& (*scheme)();
    double least;
};

void PrintTo(const SchemeCase& c, std::ostream* out) { *out << c.name; }

class SchemeContrast : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(SchemeContrast, everyTextReachesTheSchemesRatio)
{
    const GuiScheme& scheme = GetParam().scheme();
    for (const TextOn& place : textPlaces) {
        SDL_Color below = scheme.colour(place.background);
        if (place.highlighted)
            below = over(scheme.colour(R::textHighlight), below);
        EXPECT_GE(contrastRatio(scheme.colour(place.text), below), GetParam().least) << place.what;
    }
}

const SchemeCase modernSchemes[] = {
    {"light", &GuiScheme::light, 4.5},
    {"dark", &GuiScheme::dark, 4.5},
    {"contrast", &GuiScheme::highContrast, 7.0},
};

INSTANTIATE_TEST_SUITE_P(Schemes, SchemeContrast, ::testing::ValuesIn(modernSchemes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SchemeNames, nameTheFourSchemesAndNothingElse)
{
    for (const char* name : {"classic", "light", "dark", "contrast"}) {
        const GuiScheme* scheme = GuiScheme::named(name);
        ASSERT_NE(scheme, nullptr) << name;
        EXPECT_EQ(scheme->name, name);
    }
    EXPECT_EQ(GuiScheme::named("classic"), &GuiScheme::classic());
    EXPECT_EQ(GuiScheme::named("contrast"), &GuiScheme::highContrast());
    for (const char* name : {"", "Dark", "modern", "classic "})
        EXPECT_EQ(GuiScheme::named(name), nullptr) << '"' << name << '"';
    EXPECT_STREQ(GuiScheme::names(), "classic|light|dark|contrast");
}

TEST(SchemeNames, theFourDifferAndADefaultSchemeIsTheClassicOne)
{
    EXPECT_EQ(GuiScheme(), GuiScheme::classic());
    const std::vector<const GuiScheme*> all{&GuiScheme::classic(), &GuiScheme::light(), &GuiScheme::dark(),
                                            &GuiScheme::highContrast()};
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_NE(*all[i], *all[j]) << all[i]->name << " and " << all[j]->name;
}

TEST(GivenColours, theClassicColourOfARoleIsDrawnAsTheSchemesColourOfIt)
{
    const GuiScheme& dark = GuiScheme::dark();
    struct Case {
        SDL_Color given;
        SchemeRole role;
    };
    // The colours controls are given in the tree, and the role each stands for.
    const Case cases[] = {
        {palette::face, R::face},          {palette::white, R::field},     {palette::black, R::text},
        {palette::dialog, R::window},      {{240, 240, 240, 255}, R::surface}, {palette::barTrack, R::track},
        {{80, 180, 80, 255}, R::accent},   {{150, 150, 150, 255}, R::groove}, {palette::fieldBorder, R::border},
        {palette::rowSelection, R::rowSelection},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(sameColour(dark.shown(c.given), dark.colour(c.role))) << static_cast<int>(c.role);
        EXPECT_TRUE(sameColour(GuiScheme::classic().shown(c.given), c.given)) << static_cast<int>(c.role);
    }
}

TEST(GivenColours, anyOtherColourStaysAsGiven)
{
    for (const SDL_Color own : {SDL_Color{255, 0, 0, 255}, SDL_Color{201, 200, 200, 255},
                                SDL_Color{192, 192, 192, 254}, SDL_Color{0, 0, 0, 0}}) {
        const SDL_Color shown = GuiScheme::dark().shown(own);
        EXPECT_TRUE(sameColour(shown, own)) << int(own.r) << "," << int(own.g) << "," << int(own.b) << ","
                                            << int(own.a);
    }
}

TEST(GivenColours, aPreferredRoleWinsOverTheFirstWithTheSameClassicColour)
{
    const GuiScheme& dark = GuiScheme::dark();
    // White is first the field's; as the text on a selection it is the selection's text.
    EXPECT_TRUE(sameColour(dark.shown(palette::white), dark.colour(R::field)));
    EXPECT_TRUE(sameColour(dark.shown(palette::white, R::selectionText), dark.colour(R::selectionText)));
    // Black is first the text's; as an outline it is the outline's.
    EXPECT_TRUE(sameColour(dark.shown(palette::black, R::outline), dark.colour(R::outline)));
    // A colour the preferred role does not have goes by the others.
    EXPECT_TRUE(sameColour(dark.shown(palette::face, R::outline), dark.colour(R::face)));
}

TEST(OwnScheme, startsFromTheClassicOneAndChangesWhatItSets)
{
    GuiScheme mine = GuiScheme::classic();
    const SDL_Color paleBlue{210, 220, 235, 255};
    mine.setColour(R::face, paleBlue);
    mine.frames = FrameStyle::flat;
    mine.name = "mine";
    EXPECT_TRUE(sameColour(mine.colour(R::face), paleBlue));
    EXPECT_TRUE(sameColour(mine.shown(palette::face), paleBlue));
    EXPECT_TRUE(sameColour(mine.colour(R::text), palette::black));
    EXPECT_TRUE(sameColour(GuiScheme::classicColour(R::face), palette::face));
    EXPECT_NE(mine, GuiScheme::classic());
    EXPECT_EQ(GuiScheme::classic().frames, FrameStyle::bevel);
}

} // namespace
