// The display widgets in a real window: labels (alignment, path shortening with a real
// font, kept textures), the status bar (fields, separators, clipping, resizing), image
// and cairo panels, and colour swatches.
#include "controls/gui_cairo_panel.h"
#include "controls/gui_color_swatch.h"
#include "controls/gui_image_panel.h"
#include "controls/gui_label.h"
#include "controls/gui_status_bar.h"
#include "core/draw_text.h"
#include "core/palette.h"
#include "engine/sdl_handles.h"
#include "support/control_helpers.h"
#include "support/points.h"
#include "support/probe_widget.h"

#include <SDL_image.h>
#include <unistd.h>

#include <utf8cpp/utf8.h>

#include <cstdio>
#include <string>

namespace {

constexpr SDL_Color black = palette::black;
constexpr SDL_Color background = testWindowColour;
constexpr SDL_Color barColour{240, 240, 240, 255};
constexpr SDL_Color separator = palette::separator;
constexpr SDL_Color red{255, 0, 0, 255};
constexpr SDL_Color white = palette::white;
const std::string ellipsis = "\xE2\x80\xA6";

// Measures with defaultFont, the font label() also uses, so expected positions and widths are
// computed from the font instead of being fixed numbers.
int textWidth(const std::string& text) { return textSize(defaultFont, text).x; }

bool endsWith(const std::string& text, const std::string& tail)
{
    // The size check has to come first: the sizes are unsigned, so a tail longer than the text
    // would wrap the subtraction to a huge offset and compare would throw.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

// Base for the label, image panel and swatch tests, and for the status bar and cairo fixtures,
// which add their own widget in SetUp.
class DisplayWidgetsTest : public ControlTest {
protected:
    GuiLabel* label(int x, int y, int w, int h, const std::string& text, int flags)
    {
        return add<GuiLabel>(-1, x, y, w, h, SDL_Color{0, 180, 0, 255}, text, defaultFont, flags);
    }

    // An image panel at (50, 50) showing a solid red picture.
    GuiImagePanel* pictureInPanel(const SolidPicture& picture, int width, int height)
    {
        // EXPECT is used here because ASSERT needs a function returning void. A failed load is
        // therefore recorded, and the caller still gets the panel.
        EXPECT_TRUE(picture.written);
        auto* panel = add<GuiImagePanel>(-1, 50, 50, width, height, white);
        EXPECT_TRUE(panel->loadImage(renderer(), picture.path));
        return panel;
    }
};

// ---------------------------------------------------------------------------
// GuiLabel

TEST_F(DisplayWidgetsTest, labelIsCentredOrLeftAlignedAndCentredVertically)
{
    const std::string text = "Ein einfaches Label";
    const int tw = textWidth(text);
    label(20, 20, 300, 40, text, 0);
    label(20, 100, 300, 40, text, GUI_LABEL_LEFT);
    drawWindow();
    const SDL_Rect centred = textBounds({20, 20, 300, 40});
    const SDL_Rect left = textBounds({20, 100, 300, 40});
    ASSERT_GT(centred.w, 0);
    ASSERT_GT(left.w, 0);
    // The spare width is split evenly: a text 120 wide would start at 20 + (300 - 120) / 2 = 110.
    // The tolerance allows for the gap between a glyph's origin and its first inked pixel.
    EXPECT_NEAR(centred.x, 20 + (300 - tw) / 2, 2);
    EXPECT_NEAR(left.x, 20, 2);
    EXPECT_NEAR(centred.y + centred.h / 2.0, 40, 3);
    // Both labels have the same text and height, so the ink must lie equally far below each
    // label's own top, whatever the horizontal alignment.
    EXPECT_EQ(left.y - 100, centred.y - 20);
    // No background: between the glyphs the window shows.
    EXPECT_COLOUR(readPixel(22, 22), background);
}

TEST_F(DisplayWidgetsTest, labelValueIsItsText)
{
    GuiLabel* l = label(20, 20, 300, 25, "Noch ein Label", 0);
    std::string value;
    ASSERT_TRUE(l->getValue(value));
    EXPECT_EQ(value, "Noch ein Label");
    ASSERT_TRUE(l->setValue("Grenzwert:"));
    EXPECT_EQ(l->text, "Grenzwert:");
    EXPECT_EQ(l->displayText(), "Grenzwert:");
}

TEST_F(DisplayWidgetsTest, labelTextureIsKeptUntilTextOrWidthChanges)
{
    const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    GuiLabel* l = label(20, 20, 1000, 25, path, GUI_LABEL_ELIDE_PATH);
    drawWindow();
    // Counted after the first drawing, when the label has its texture. From here each increase
    // stands for one texture given up.
    const std::size_t before = pendingTextureReleases(renderer());
    drawWindow();
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before);
    l->setValue("/tmp");
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before + 1);
    // The width is assigned directly, with no setter to announce it, so the label has to notice
    // the change itself when it is next drawn.
    l->width = 30; // "/tmp" no longer fits
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before + 2);
    // Drawing again at the same narrow width must not build another texture: the shortened text is
    // kept just like the full one.
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before + 2);
}

TEST_F(DisplayWidgetsTest, pathLabelShortensAgainForANewWidthOrText)
{
    const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The width is exactly the text's own, the largest text that still counts as fitting.
    GuiLabel* l = label(20, 20, textWidth(path), 25, path, GUI_LABEL_LEFT | GUI_LABEL_ELIDE_PATH);
    EXPECT_EQ(l->displayText(), path) << "fits exactly";

    l->width = 150;
    // Kept as a copy, because it is compared again after the label has been widened and narrowed
    // once more.
    const std::string narrow = l->displayText();
    // rfind with position 0 can match only at the start, so this is a starts-with test: the
    // ellipsis, then a whole path component beginning at its slash.
    ASSERT_EQ(narrow.rfind(ellipsis + "/", 0), 0u) << narrow;
    // ellipsis.size() counts bytes, three for this one character, so substr leaves exactly the
    // part taken from the path.
    EXPECT_TRUE(endsWith(path, narrow.substr(ellipsis.size())));
    EXPECT_LE(textWidth(narrow), 150);
    // The label records the width it shortened for. That is how a later call can tell that the
    // width has changed.
    EXPECT_EQ(l->elideWidth, 150);

    l->width = 1000;
    EXPECT_EQ(l->displayText(), path);
    l->width = 150;
    EXPECT_EQ(l->displayText(), narrow);

    const std::string other = "/home/benutzer/Dokumente/Berichte/2024/Zusammenfassung.txt";
    l->setValue(other);
    const std::string shown = l->displayText();
    // Unlike above, no slash is required after the ellipsis, so a cut inside the long file name
    // passes too.
    ASSERT_EQ(shown.rfind(ellipsis, 0), 0u) << shown;
    EXPECT_TRUE(endsWith(other, shown.substr(ellipsis.size()))) << shown;

    // One pixel too narrow even for the ellipsis. The label still returns the ellipsis, not an
    // empty text, so the result can be wider than the label.
    l->width = textWidth(ellipsis) - 1;
    EXPECT_EQ(l->displayText(), ellipsis);
}

TEST_F(DisplayWidgetsTest, pathLabelWithoutTheFlagOrFontShowsTheWholeText)
{
    const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    GuiLabel* plain = label(20, 20, 50, 25, path, GUI_LABEL_LEFT);
    // The flag is set but the font is null. With nothing to measure by, the path must come back
    // unshortened.
    auto* fontless = add<GuiLabel>(-1, 20, 60, 50, 25, black, path, nullptr, GUI_LABEL_ELIDE_PATH);
    EXPECT_EQ(plain->displayText(), path);
    EXPECT_EQ(fontless->displayText(), path);
    drawWindow(); // nothing to draw without a font, and no crash
}

TEST_F(DisplayWidgetsTest, pathShorteningWithARealFontKeepsCharactersWhole)
{
    // Mixes one-, two- and three-byte UTF-8 characters, so a cut made by bytes would soon split
    // one. When editing, keep hex digits from directly following an escape, since \x takes in as
    // many as it finds.
    const std::string path = "/tmp/\xC3\x84rger/\xC3\xB6\xC3\xBC\xC3\x9F\xE2\x82\xAC/\xC3\xA4\xC3\xA4\xC3\xA4.txt";
    GuiLabel* l = label(20, 20, 10, 25, path, GUI_LABEL_ELIDE_PATH);
    // Runs from no room at all to one pixel more than the whole path needs, so each possible cut
    // is met at some width.
    for (int w = 0; w <= textWidth(path) + 1; ++w) {
        l->width = w;
        const std::string& shown = l->displayText();
        EXPECT_TRUE(utf8::is_valid(shown.begin(), shown.end())) << "width " << w;
        if (shown != path && shown != ellipsis) {
            EXPECT_TRUE(endsWith(path, shown.substr(ellipsis.size()))) << "width " << w;
        }
        // The lone ellipsis is exempt because it is also the answer when nothing fits. Whatever
        // else is shown, the whole path included, must fit the width.
        if (shown != ellipsis) {
            EXPECT_LE(textWidth(shown), w) << "width " << w;
        }
    }
    drawWindow();
}

// ---------------------------------------------------------------------------
// GuiStatusBar

class StatusBarTest : public DisplayWidgetsTest {
protected:
    void SetUp() override
    {
        DisplayWidgetsTest::SetUp();
        bar = add<GuiStatusBar>(-1, barColour, defaultFont);
        // Puts the bar's last row on the window's last row. The y position depends on the bar's
        // height, so it is set after the bar exists.
        bar->y = windowHeight - bar->height;
        // The -1 field takes what the fixed ones leave: 400 - 200 = 200 pixels here, so field 0
        // covers columns 0 to 199 and field 1 starts at 200.
        bar->setFields({-1, 200});
    }

    GuiStatusBar* bar = nullptr;
};

TEST_F(StatusBarTest, takesTheWindowsWidthAndFollowsItsSize)
{
    EXPECT_EQ(bar->width, 400);
    EXPECT_EQ(bar->fields[0].actualWidth, 200);
    // The bar stays at the bottom, 350 - 22 = 328, and only the -1 field grows: 500 - 200 = 300.
    // The fixed field keeps its 200 and moves to offset 300.
    root()->setSize(renderer(), 500, 350);
    EXPECT_EQ(bar->y, 350 - 22);
    EXPECT_EQ(bar->width, 500);
    EXPECT_EQ(bar->fields[0].actualWidth, 300);
    EXPECT_EQ(bar->fields[1].xOffset, 300);
    EXPECT_EQ(bar->fields[1].actualWidth, 200);
}

TEST_F(StatusBarTest, drawsTopLineAndSeparatorsButNoneAfterTheLastField)
{
    // bottom is one past the bar's last row, so bottom - 1 is the last row that belongs to it.
    const int top = bar->y, bottom = bar->y + bar->height;
    drawWindow();
    EXPECT_COLOUR(readPixel(0, top), black);
    EXPECT_COLOUR(readPixel(399, top), black);
    EXPECT_COLOUR(readPixel(50, top + 1), barColour);
    EXPECT_COLOUR(readPixel(50, bottom - 1), barColour);
    // The separator closes field 0 from y + 3 to y + H - 3.
    for (int py = top + 3; py <= bottom - 3; ++py)
        EXPECT_COLOUR(readPixel(199, py), separator) << "y " << py;
    EXPECT_COLOUR(readPixel(199, top + 2), barColour);
    EXPECT_COLOUR(readPixel(199, bottom - 2), barColour);
    // Column 200 is field 1's first, so the separator is a single pixel wide and lies inside field
    // 0.
    EXPECT_COLOUR(readPixel(200, top + 10), barColour);
    EXPECT_COLOUR(readPixel(399, top + 10), barColour) << "no separator after the last field";
    EXPECT_COLOUR(readPixel(50, top - 1), background);
}

TEST_F(StatusBarTest, fieldTextIsClippedToItsField)
{
    // Long enough to overflow the 200 pixel field, so that only clipping can stop it at the
    // separator.
    bar->setFieldText("Bereit Bereit Bereit Bereit Bereit Bereit Bereit Bereit Bereit", 0);
    auto* swatch = add<GuiColorSwatch>(1, 300, 20, 30, 30, red); // drawn after the bar
    (void)swatch;
    drawWindow();
    const int top = bar->y;
    // The box starts below the black top line and ends before the separator in column 199; either
    // could otherwise be counted as text.
    const SDL_Rect text = textBounds({0, top + 1, 199, bar->height - 1});
    ASSERT_GT(text.w, 0);
    // Field text starts about 6 pixels inside its field. The second field's test expects the same
    // indent, at 200 + 6 = 206.
    EXPECT_NEAR(text.x, 6, 2);
    EXPECT_GE(text.x + text.w, 190) << "the text runs up to the field's end";
    EXPECT_EQ(textBounds({200, top + 1, 200, bar->height - 1}).w, 0) << "text leaked into field 1";
    // The clip is off again for whatever is drawn next.
    EXPECT_COLOUR(readPixel(315, 35), red);
}

TEST_F(StatusBarTest, aClipSetAroundTheBarIsBackAfterIt)
{
    bar->setFieldText("Bereit", 0);
    // Cuts through the bar at column 150, while field 0 is 200 wide. A clip left over from the
    // bar's own fields would therefore differ from this one.
    const SDL_Rect outer{0, 0, 150, 300};
    SDL_RenderSetClipRect(renderer(), &outer);
    // Draws the bar directly and not through drawWindow, so the only clip in force beforehand is
    // the one set here.
    bar->draw(renderer());
    SDL_Rect after{};
    SDL_RenderGetClipRect(renderer(), &after);
    EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer()));
    EXPECT_TRUE(SDL_RectEquals(&after, &outer));
    // Takes the test's own clip off again, since it would otherwise stay on the renderer.
    SDL_RenderSetClipRect(renderer(), nullptr);
}

TEST_F(StatusBarTest, bothFieldsShowTheirText)
{
    bar->setFieldText("Bereit", 0);
    bar->setFieldText("rurivever Demo", 1);
    drawWindow();
    const SDL_Rect second = textBounds({200, bar->y + 1, 200, bar->height - 1});
    ASSERT_GT(second.w, 0);
    EXPECT_NEAR(second.x, 206, 2);
    EXPECT_NEAR(second.y + second.h / 2.0, bar->y + bar->height / 2.0, 3);
    const std::size_t before = pendingTextureReleases(renderer());
    // Marking the bar dirty asks for a repaint although no text has changed, so any texture
    // released now would have been rebuilt needlessly.
    bar->markDirty();
    drawWindow();
    EXPECT_EQ(pendingTextureReleases(renderer()), before) << "unchanged texts keep their textures";
}

// ---------------------------------------------------------------------------
// GuiImagePanel

TEST_F(DisplayWidgetsTest, imagePanelFitsItsPictureAndHasNoBackgroundUntilGivenOne)
{
    // In the 150 x 150 panel the factor is the smaller of 150 / 20 = 7.5 and 150 / 10 = 15. The 75
    // rows left over are halved to 37, which puts the picture at 50 + 37 = 87.
    const SolidPicture picture(20, 10, red);
    GuiImagePanel* panel = pictureInPanel(picture, 150, 150);
    // White was passed to the constructor, yet the alpha is 0. The background appears only once
    // colour is assigned on the panel, as further down.
    EXPECT_EQ(panel->colour.a, 0);
    EXPECT_EQ(panel->imagePath, picture.path);

    // Scaled by 7.5: 150 x 75 at (50, 87).
    drawWindow();
    expectPictureAt({50, 87, 150, 75}, red, background);

    panel->colour = white;
    drawWindow();
    EXPECT_COLOUR(readPixel(50, 86), white);
    EXPECT_COLOUR(readPixel(100, 100), red);
}

TEST_F(DisplayWidgetsTest, imagePanelOfZeroWidthDrawsNoPicture)
{
    const SolidPicture picture(4, 4, red);
    pictureInPanel(picture, 0, 100);
    drawWindow();
    // Red has no green in it, so any pixel with g == 0 around the panel's left edge would come
    // from the picture.
    EXPECT_EQ(readRegion(renderer(), {40, 40, 20, 120}).boundsOf([](SDL_Color c) { return c.g == 0; }).w, 0);
}

TEST_F(DisplayWidgetsTest, imagePanelFailedLoadDropsTheOldPicture)
{
    GuiImagePanel* panel = nullptr;
    std::string path;
    {
        const SolidPicture picture(4, 4, red);
        panel = pictureInPanel(picture, 100, 100);
        // The path is copied out because the picture ends with this block. After it the same path
        // no longer loads, which gives the failure tested below.
        path = picture.path;
    }
    EXPECT_FALSE(panel->loadImage(renderer(), path));
    EXPECT_EQ(panel->image, nullptr);
    EXPECT_TRUE(panel->imagePath.empty());
    drawWindow();
    EXPECT_COLOUR(readPixel(100, 100), background);
}

namespace {

// A patterned picture, so that a scaled copy shows which source pixel each lands on,
// written as RGB or RGBA, with one half-transparent pixel or none.
std::string writePatternPicture(const char* name, bool withAlphaChannel, bool oneTranslucentPixel)
{
    // The process id keeps test programs running at the same time from overwriting each other's
    // file, and the name keeps the cases apart.
    const std::string path = ::testing::TempDir() + "tamsel-pattern-" + std::to_string(getpid()) + "-" + name + ".png";
    const SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(
        0, 23, 17, 32, withAlphaChannel ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB888));
    if (!surface)
        return {};
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            const Uint8 alpha = oneTranslucentPixel && x == 5 && y == 7 ? 128 : 255;
            // x reaches 22 and y 16, so 22 * 11 = 242 and 16 * 15 = 240 fit a byte, while x * y
            // reaches 352 and has to be wrapped. SDL_FillRect stores the alpha as it is, without
            // blending; a format with no alpha channel ignores it.
            SDL_FillRect(surface.get(), &pixel,
                         SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 11), static_cast<Uint8>(y * 15),
                                     static_cast<Uint8>((x * y) % 256), alpha));
        }
    // An empty path tells the caller that creating or saving the picture failed.
    return IMG_SavePNG(surface.get(), path.c_str()) == 0 ? path : std::string{};
}

} // namespace

TEST_F(DisplayWidgetsTest, anOpaquePictureIsCopiedWithThePixelsOfBlendingIt)
{
    // The expected mode follows the pixels, not the format: an alpha channel whose pixels are all
    // opaque still gives a plain copy, and one translucent pixel is enough to require blending.
    const struct {
        const char* name;
        bool alphaChannel;
        bool translucentPixel;
        SDL_BlendMode expected;
    } cases[] = {
        {"rgb", false, false, SDL_BLENDMODE_NONE},
        {"rgba-opaque", true, false, SDL_BLENDMODE_NONE},
        {"rgba-translucent", true, true, SDL_BLENDMODE_BLEND},
    };
    for (const auto& c : cases) {
        const std::string path = writePatternPicture(c.name, c.alphaChannel, c.translucentPixel);
        ASSERT_FALSE(path.empty()) << c.name;
        // Scaled up by an odd factor and cut by the window's left edge.
        auto* panel = add<GuiImagePanel>(-1, -7, 40, 161, 117, white);
        ASSERT_TRUE(panel->loadImage(renderer(), path)) << c.name;
        std::remove(path.c_str());
        // Starts as a mode no case expects, so a query that fails cannot pass by accident.
        SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
        SDL_GetTextureBlendMode(panel->image, &mode);
        EXPECT_EQ(mode, c.expected) << c.name;

        drawWindow();
        // The panel's visible part ends at column -7 + 161 - 1 = 153, so this region holds all of
        // it and a little of the window beside it.
        const PixelRegion chosen = readRegion(renderer(), {0, 40, 160, 117});
        // Forces blending on the same texture, which makes the second drawing the reference for
        // the mode the panel chose.
        SDL_SetTextureBlendMode(panel->image, SDL_BLENDMODE_BLEND);
        drawWindow();
        const PixelRegion blended = readRegion(renderer(), {0, 40, 160, 117});
        // Differences are counted and checked once, so a mismatch gives one message per case and
        // not one per pixel.
        std::size_t differing = 0;
        for (std::size_t i = 0; i < chosen.pixels.size(); ++i)
            differing += !SDL_memcmp(&chosen.pixels[i], &blended.pixels[i], sizeof(SDL_Color)) ? 0 : 1;
        EXPECT_EQ(differing, 0u) << c.name;
        // Removes this panel before the next case puts its own in the same place.
        panel->deleteLater();
        root()->flushDeletes();
    }
}

TEST_F(DisplayWidgetsTest, imagePanelPressPostsItsEvent)
{
    auto* panel = add<GuiImagePanel>(12, 50, 50, 100, 100, white);
    click(centreOf(panel));
    ASSERT_EQ(events(), 1u);
    EXPECT_EQ(engine->widgetEvents[0].code, GUI_EVENT_IMAGE_PANEL);
    EXPECT_EQ(engine->widgetEvents[0].value, 12);
    EXPECT_EQ(engine->widgetEvents[0].extra, 0u);
}

// ---------------------------------------------------------------------------
// GuiCairoPanel

class CairoPanelTest : public DisplayWidgetsTest {
protected:
    void SetUp() override
    {
        DisplayWidgetsTest::SetUp();
        panel = add<GuiCairoPanel>(-1, 10, 10, 100, 50, white, renderer());
    }

    // Fills the whole surface but does not mark the content dirty, so each test decides whether to
    // do that. The context is fetched from the panel on each call because a cairo image surface
    // has a fixed size, and a resize needs a new one.
    void paint(double r, double g, double b)
    {
        cairo_set_source_rgb(panel->cairoContext.get(), r, g, b);
        cairo_paint(panel->cairoContext.get());
    }

    SDL_Color shown() { return pixelAt(centreOf(panel)); }

    GuiCairoPanel* panel = nullptr;
};

TEST_F(CairoPanelTest, showsWhatTheApplicationPainted)
{
    ASSERT_NE(panel->cairoTexture, nullptr);
    paint(1, 0, 0);
    cairo_set_source_rgb(panel->cairoContext.get(), 0, 0, 1);
    cairo_rectangle(panel->cairoContext.get(), 0, 0, 10, 10);
    cairo_fill(panel->cairoContext.get());
    panel->markContentDirty();
    drawWindow();
    EXPECT_COLOUR(readPixel(centreOf(panel)), red);
    EXPECT_COLOUR(readPixel(panel->x, panel->y), (SDL_Color{0, 0, 255, 255}));
    EXPECT_COLOUR(readPixel(panel->x + panel->width - 1, panel->y + panel->height - 1), red);
    EXPECT_COLOUR(readPixel(panel->x + panel->width, centreOf(panel).y), background);
    EXPECT_FALSE(panel->contentDirty);
}

TEST_F(CairoPanelTest, uploadsEveryDrawingUnlessOnlyWhenMarked)
{
    paint(1, 0, 0);
    EXPECT_COLOUR(shown(), red);
    paint(0, 1, 0);
    EXPECT_COLOUR(shown(), (SDL_Color{0, 255, 0, 255})) << "no mark needed by default";

    // From here a painting stays invisible until it is marked, so the next check still finds the
    // earlier green.
    panel->uploadOnlyWhenMarked = true;
    paint(0, 0, 1);
    EXPECT_COLOUR(shown(), (SDL_Color{0, 255, 0, 255}));
    panel->markContentDirty();
    EXPECT_COLOUR(shown(), (SDL_Color{0, 0, 255, 255}));
}

TEST_F(CairoPanelTest, frameRateHoldsUploadsBack)
{
    paint(1, 0, 0);
    EXPECT_COLOUR(shown(), red);
    panel->setFrameRate(1);
    // Starts the one-second interval now, so the drawing below falls inside it. The content is
    // marked as well, leaving the frame rate as the only thing that can hold the upload back.
    panel->lastUpload = SDL_GetTicks();
    paint(0, 0, 1);
    panel->markContentDirty();
    EXPECT_COLOUR(shown(), red) << "uploaded within the second";
    // One upload a second means 1000 ms between uploads: 999 is too early, and exactly 1000 is
    // due.
    EXPECT_FALSE(panel->uploadIfDue(panel->lastUpload + 999));
    EXPECT_TRUE(panel->uploadIfDue(panel->lastUpload + 1000));
    EXPECT_COLOUR(shown(), (SDL_Color{0, 0, 255, 255}));
}

// Only the marked area goes to the texture, and only it is drawn again: a probe over it
// is drawn in the next frame, one over the rest of the panel is not.
TEST_F(CairoPanelTest, uploadsAndDamagesOnlyTheAreasMarked)
{
    panel->uploadOnlyWhenMarked = true;
    paint(1, 0, 0);
    panel->markContentDirty();
    drawWindow();
    const SDL_Rect area{30, 20, 20, 10};
    auto* within = root()->addChild(new Probe(1, panel->x + area.x, panel->y + area.y, 4, 4));
    auto* beside = root()->addChild(new Probe(2, panel->x + 70, panel->y + 30, 4, 4));
    drawWindow();
    const int drawnWithin = within->draws;
    const int drawnBeside = beside->draws;

    paint(0, 0, 1); // everywhere, yet marked within the area alone
    panel->markContentDirty(area);
    EXPECT_FALSE(panel->wholeContentDue());
    root()->setRedrawPolicy(GuiWindow::RedrawPolicy::Damaged);
    root()->draw(renderer());
    EXPECT_EQ(within->draws, drawnWithin + 1);
    EXPECT_EQ(beside->draws, drawnBeside) << "drawn again outside the area marked";
    const SDL_Color blue{0, 0, 255, 255};
    EXPECT_COLOUR(readPixel(panel->x + area.x + area.w - 1, panel->y + area.y + area.h - 1), blue);

    drawWindow();
    EXPECT_COLOUR(readPixel(panel->x + area.x + 10, panel->y + area.y + 5), blue);
    EXPECT_COLOUR(readPixel(panel->x + area.x + area.w, panel->y + area.y + 5), red) << "uploaded past the area";
    EXPECT_COLOUR(readPixel(panel->x + area.x + 10, panel->y + area.y - 1), red);
    EXPECT_COLOUR(readPixel(panel->x + 5, panel->y + 45), red);
}

// Marks of areas count for nothing once the whole content is due: a new size.
TEST_F(CairoPanelTest, aNewSizeUploadsTheWholeContentAgain)
{
    panel->uploadOnlyWhenMarked = true;
    paint(1, 0, 0);
    panel->markContentDirty();
    drawWindow();
    EXPECT_FALSE(panel->wholeContentDue());
    panel->setSize(renderer(), 120, 60);
    EXPECT_TRUE(panel->wholeContentDue());
    paint(0, 1, 0);
    panel->markContentDirty(SDL_Rect{0, 0, 5, 5});
    drawWindow();
    EXPECT_COLOUR(readPixel(panel->x + 100, panel->y + 50), (SDL_Color{0, 255, 0, 255}));
    EXPECT_FALSE(panel->wholeContentDue());
}

TEST_F(CairoPanelTest, followsTheWindowsSizeKeepingItsMargins)
{
    // Right margin 290, bottom margin 240 in the 400 x 300 window.
    auto* fixedWidth = add<GuiCairoPanel>(-1, 200, 100, 50, 20, white, renderer());
    // Only its height follows. The bottom margin is 300 - 100 - 20 = 180, so a window 350 high
    // gives 350 - 100 - 180 = 70.
    fixedWidth->followWidth = false;
    root()->setSize(renderer(), 500, 350);
    // The margins stay fixed: 500 - 10 - 290 = 200 wide and 350 - 10 - 240 = 100 high. Texture and
    // cairo surface must both take the new size, since one is uploaded to the other.
    EXPECT_EQ(panel->width, 200);
    EXPECT_EQ(panel->height, 100);
    int tw = 0, th = 0;
    ASSERT_EQ(SDL_QueryTexture(panel->cairoTexture, nullptr, nullptr, &tw, &th), 0);
    EXPECT_EQ(tw, 200);
    EXPECT_EQ(th, 100);
    EXPECT_EQ(cairo_image_surface_get_width(panel->cairoSurface.get()), 200);
    EXPECT_EQ(fixedWidth->width, 50);
    EXPECT_EQ(fixedWidth->height, 70);

    // Shrinking past the margins leaves one pixel; growing again gives the panel its
    // place back rather than taking the margins from the squeezed panel.
    root()->setSize(renderer(), 100, 80);
    // 100 - 10 - 290 would be -200, so the size is held at 1.
    EXPECT_EQ(panel->width, 1);
    EXPECT_EQ(panel->height, 1);
    // Painting and drawing must still work on the one-pixel surface.
    paint(1, 0, 0);
    drawWindow();
    root()->setSize(renderer(), 500, 350);
    EXPECT_EQ(panel->width, 200);
    EXPECT_EQ(panel->height, 100);
    EXPECT_EQ(fixedWidth->height, 70);

    // A size the application gives the panel makes new margins: 190 and 190.
    panel->setSize(renderer(), 300, 150);
    root()->setSize(renderer(), 600, 400);
    // With the new margins, 600 - 10 - 190 = 400 and 400 - 10 - 190 = 200.
    EXPECT_EQ(panel->width, 400);
    EXPECT_EQ(panel->height, 200);
}

TEST_F(CairoPanelTest, panelThatFollowsNothingIsNotRebuilt)
{
    panel->followWidth = panel->followHeight = false;
    SDL_Texture* texture = panel->cairoTexture;
    // Cleared by hand, so that a rebuild during the resize would show in the flag as well as in
    // the texture pointer.
    panel->contentDirty = false;
    root()->setSize(renderer(), 500, 350);
    EXPECT_EQ(panel->cairoTexture, texture);
    EXPECT_FALSE(panel->contentDirty);
    EXPECT_EQ(panel->width, 100);
}

// ---------------------------------------------------------------------------
// GuiColorSwatch

TEST_F(DisplayWidgetsTest, colourSwatchClickPostsAndReleaseOutsideDoesNot)
{
    const SDL_Color swatchColour{30, 60, 220, 255};
    auto* swatch = add<GuiColorSwatch>(4, 50, 50, 20, 20, swatchColour);
    const SDL_Point inside = pointIn(swatch, 5, 5);
    click(inside);
    ASSERT_EQ(events(), 1u);
    EXPECT_EQ(engine->widgetEvents[0].code, GUI_EVENT_BUTTON);
    EXPECT_EQ(engine->widgetEvents[0].value, 4);
    EXPECT_EQ(engine->widgetEvents[0].source, swatch);

    const int side = swatch->width;
    for (SDL_Point outside :
         {pointIn(swatch, side, 5), pointIn(swatch, 5, side), pointIn(swatch, -1, 5), pointIn(swatch, 150, 150)}) {
        deliver(mouseButton(SDL_MOUSEBUTTONDOWN, inside));
        EXPECT_TRUE(swatch->pressed);
        deliver(mouseButton(SDL_MOUSEBUTTONUP, outside));
        EXPECT_FALSE(swatch->pressed);
    }
    // The last pixel inside still counts, a release without a press does not.
    deliver(mouseButton(SDL_MOUSEBUTTONDOWN, inside));
    deliver(mouseButton(SDL_MOUSEBUTTONUP, pointIn(swatch, 0, side - 1)));
    EXPECT_EQ(events(), 2u);
    root()->setFocus(swatch);
    deliver(mouseButton(SDL_MOUSEBUTTONUP, inside));
    EXPECT_EQ(events(), 2u);
}

TEST_F(DisplayWidgetsTest, colourSwatchIsFilledAndOutlined)
{
    const SDL_Color swatchColour{30, 60, 220, 255};
    add<GuiColorSwatch>(4, 50, 50, 20, 20, swatchColour);
    drawWindow();
    EXPECT_COLOUR(readPixel(60, 60), swatchColour);
    EXPECT_COLOUR(readPixel(51, 51), swatchColour);
    // The outline is drawn inside the swatch, on its own first and last rows and columns. It is
    // one pixel wide, as (51, 51) already shows the fill.
    for (SDL_Point edge : {SDL_Point{50, 60}, SDL_Point{69, 60}, SDL_Point{60, 50}, SDL_Point{60, 69}})
        EXPECT_COLOUR(readPixel(edge.x, edge.y), (SDL_Color{80, 80, 80, 255})) << edge.x << ", " << edge.y;
    EXPECT_COLOUR(readPixel(70, 60), background);
}
