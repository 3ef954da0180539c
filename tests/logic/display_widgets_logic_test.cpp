// Path shortening, status bar field layout and the cairo panel's canvas and pacing:
// the arithmetic of the display widgets, without a window.
#include "controls/gui_cairo_panel.h"
#include "controls/gui_label.h"
#include "controls/gui_status_bar.h"
#include "support/text_measures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string ellipsis = "\xE2\x80\xA6";

bool startsAtCharacter(const std::string& text)
{
    return text.empty() || (static_cast<unsigned char>(text[0]) & 0xC0) != 0x80;
}

} // namespace

struct ShortenCase {
    const char* text;
    int width;
    const char* expected;
};

class ShortenPath : public ::testing::TestWithParam<ShortenCase> {};

TEST_P(ShortenPath, keepsTheLongestTailThatFits)
{
    const ShortenCase& c = GetParam();
    EXPECT_EQ(shortenPath(c.text, c.width, measureCharacters), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortenPath,
                         ::testing::Values(
                             // fits exactly: the text itself
                             ShortenCase{"/home/user/file.txt", 190, "/home/user/file.txt"},
                             // one pixel short: the tail "ome/user/file.txt" fits and is moved to the next '/'
                             ShortenCase{"/home/user/file.txt", 189, "\xE2\x80\xA6/user/file.txt"},
                             ShortenCase{"/home/user/file.txt", 100, "\xE2\x80\xA6/file.txt"},
                             ShortenCase{"/home/user/file.txt", 90,
                                         "\xE2\x80\xA6"
                                         "file.txt"},
                             // the tail after the last separator does not fit: the cut stays where it fits
                             ShortenCase{"/home/user/file.txt", 50, "\xE2\x80\xA6.txt"},
                             // backslashes separate as well
                             ShortenCase{"C:\\Users\\Name\\file.txt", 150, "\xE2\x80\xA6\\Name\\file.txt"},
                             ShortenCase{"C:\\Users\\Name\\file.txt", 140, "\xE2\x80\xA6\\file.txt"},
                             // no separator after the cut
                             ShortenCase{"abcdefghij", 50, "\xE2\x80\xA6ghij"},
                             // a separator that is the last byte is not a place to start
                             ShortenCase{"abc/defgh/", 60,
                                         "\xE2\x80\xA6"
                                         "efgh/"},
                             // narrower than the ellipsis itself, or than the ellipsis and one character
                             ShortenCase{"/home/user/file.txt", 5, "\xE2\x80\xA6"},
                             ShortenCase{"/home/user/file.txt", 19, "\xE2\x80\xA6"},
                             ShortenCase{"/home/user/file.txt", -1, "\xE2\x80\xA6"}, ShortenCase{"", 0, ""},
                             ShortenCase{"x", 0, "\xE2\x80\xA6"}));

TEST(ShortenPathUtf8, neverCutsAMultiByteCharacter)
{
    // "ä" is two bytes: with 5 pixels a byte the widths step at every byte.
    const std::string text = "/\xC3\xA4\xC3\xA4/\xC3\xA4\xC3\xA4\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";
    for (int width = 0; width <= 5 * static_cast<int>(text.size()) + 5; ++width) {
        std::vector<std::string> measured;
        const std::string shown = shortenPath(text, width, [&](const std::string& t, int& w) {
            measured.push_back(t);
            return measureBytes(t, w);
        });
        for (const std::string& candidate : measured) {
            if (candidate == text)
                continue;
            ASSERT_EQ(candidate.rfind(ellipsis, 0), 0u) << candidate;
            EXPECT_TRUE(startsAtCharacter(candidate.substr(ellipsis.size()))) << "width " << width;
        }
        if (shown == text)
            continue;
        ASSERT_EQ(shown.rfind(ellipsis, 0), 0u);
        const std::string tail = shown.substr(ellipsis.size());
        EXPECT_TRUE(startsAtCharacter(tail)) << "width " << width;
        EXPECT_EQ(text.compare(text.size() - tail.size(), tail.size(), tail), 0) << "not a tail: " << shown;
    }
}

TEST(ShortenPathUtf8, cutInsideACharacterMovesToTheNextOne)
{
    // 8 bytes of "ää ää"; 30 pixels leave room for 3 bytes after the 3-byte ellipsis,
    // which would start inside the third "ä".
    EXPECT_EQ(shortenPath("\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4", 30, measureBytes), ellipsis + "\xC3\xA4");
}

TEST(ShortenPath, aFailedMeasurementIsNeverTakenAsFitting)
{
    const auto failing = [](const std::string&, int& w) {
        w = 0;
        return false;
    };
    EXPECT_EQ(shortenPath("/a/b/c", 1000, failing), ellipsis);
}

TEST(ShortenEnd, keepsTheLongestHeadThatFits)
{
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    // 10 pixels a character; the ellipsis takes one.
    for (const Case& c : {Case{"Datei fehlt", 110, "Datei fehlt"}, Case{"Datei fehlt", 100, "Datei feh\xE2\x80\xA6"},
                          Case{"Datei fehlt", 20, "D\xE2\x80\xA6"}, Case{"Datei fehlt", 19, "\xE2\x80\xA6"},
                          Case{"", 0, ""}, Case{"\xC3\xA4\xC3\xB6\xC3\xBC", 25, "\xC3\xA4\xE2\x80\xA6"}})
        EXPECT_EQ(shortenEnd(c.text, c.width, measureCharacters), c.expected) << c.text << " at " << c.width;
    // 5 pixels a byte: 20 pixels hold one byte and the ellipsis, which would end inside "ä".
    EXPECT_EQ(shortenEnd("\xC3\xA4\xC3\xA4\xC3\xA4", 20, measureBytes), "\xE2\x80\xA6");
}

// A path at PATH_MAX is shortened with a handful of measures, not one per byte.
TEST(ShortenPath, aPathOfThousandsOfBytesTakesAFewMeasures)
{
    std::string path;
    while (path.size() < 4000)
        path += "/" + std::string(199, 'v');
    int measures = 0;
    const std::string shown = shortenPath(path, 2000, [&](const std::string& t, int& w) {
        ++measures;
        return measureBytes(t, w);
    });
    // 400 bytes fit, the ellipsis takes 3: the tail of 397 begins inside a component.
    EXPECT_EQ(shown, ellipsis + path.substr(path.size() - 200));
    EXPECT_LE(measures, 16);
}

// ---------------------------------------------------------------------------
// Status bar fields

struct FieldLayoutCase {
    int barWidth;
    std::vector<int> requested;
    std::vector<int> offsets;
    std::vector<int> widths;
};

class StatusBarLayout : public ::testing::TestWithParam<FieldLayoutCase> {};

TEST_P(StatusBarLayout, fixedFieldsFirstFlexibleOnesShareTheRest)
{
    const FieldLayoutCase& c = GetParam();
    GuiStatusBar bar(nullptr, -1, SDL_Color{240, 240, 240, 255}, nullptr);
    bar.width = c.barWidth;
    bar.setFields(c.requested);
    ASSERT_EQ(bar.fields.size(), c.requested.size());
    for (std::size_t i = 0; i < bar.fields.size(); ++i) {
        EXPECT_EQ(bar.fields[i].xOffset, c.offsets[i]) << "field " << i;
        EXPECT_EQ(bar.fields[i].actualWidth, c.widths[i]) << "field " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StatusBarLayout,
                         ::testing::Values(
                             // the demo's bar in a 1000-pixel window
                             FieldLayoutCase{1000, {-1, 200}, {0, 800}, {800, 200}},
                             // the remainder goes to the last flexible field
                             FieldLayoutCase{100, {-1, -1, -1}, {0, 33, 66}, {33, 33, 34}},
                             FieldLayoutCase{101, {-1, 50, -1}, {0, 25, 75}, {25, 50, 26}},
                             // fixed widths beyond the bar: flexible fields get nothing, fixed ones keep theirs
                             FieldLayoutCase{500, {300, -1, 400}, {0, 300, 300}, {300, 0, 400}},
                             // only fixed fields: the bar's width does not matter
                             FieldLayoutCase{1000, {100, 200}, {0, 100}, {100, 200}},
                             // any negative request is flexible
                             FieldLayoutCase{90, {-5, 0, -1}, {0, 45, 45}, {45, 0, 45}},
                             FieldLayoutCase{100, {}, {}, {}}));

TEST(StatusBar, startsWithOneFlexibleFieldAndTakesItsParentsWidth)
{
    struct Parent : GuiObject {
        using GuiObject::GuiObject;
        void handleEvent(GuiEvent&) override {}
    } parent(nullptr, -1, 0, 0, 640, 480, SDL_Color{});
    GuiStatusBar bar(&parent, -1, SDL_Color{240, 240, 240, 255}, nullptr);
    EXPECT_EQ(bar.width, 100);
    EXPECT_EQ(bar.height, 22);
    ASSERT_EQ(bar.fields.size(), 1u);
    EXPECT_EQ(bar.fields[0].requestedWidth, -1);
    bar.relayout();
    EXPECT_EQ(bar.width, 640);
    EXPECT_EQ(bar.fields[0].actualWidth, 640);
}

TEST(StatusBar, setFieldCountAppendsFlexibleFieldsAndRemovesFromTheEnd)
{
    GuiStatusBar bar(nullptr, -1, SDL_Color{240, 240, 240, 255}, nullptr);
    bar.width = 300;
    bar.setFields({100, -1});
    bar.setFieldText("erstes", 0);
    bar.setFieldCount(4);
    ASSERT_EQ(bar.fields.size(), 4u);
    EXPECT_EQ(bar.fieldText(0), "erstes");
    EXPECT_EQ(bar.fields[3].requestedWidth, -1);
    EXPECT_EQ(bar.fields[1].actualWidth, 66);
    EXPECT_EQ(bar.fields[3].actualWidth, 68);
    bar.setFieldCount(1);
    ASSERT_EQ(bar.fields.size(), 1u);
    EXPECT_EQ(bar.fieldText(0), "erstes");
    EXPECT_EQ(bar.fields[0].actualWidth, 100);
    bar.setFieldCount(-2);
    EXPECT_TRUE(bar.fields.empty());
}

TEST(StatusBar, fieldTextOutOfRangeChangesNothing)
{
    GuiStatusBar bar(nullptr, -1, SDL_Color{240, 240, 240, 255}, nullptr);
    bar.setFields({-1, 200});
    bar.setFieldText("Bereit", 0);
    bar.dirty = false;
    for (int index : {2, 3, -1, 1000}) {
        bar.setFieldText("daneben", index);
        EXPECT_EQ(bar.fieldText(index), "") << index;
    }
    EXPECT_FALSE(bar.dirty);
    EXPECT_EQ(bar.fieldText(0), "Bereit");
    EXPECT_EQ(bar.fieldText(1), "");
    bar.setFieldText("rurivever Demo", 1);
    EXPECT_TRUE(bar.dirty);
    EXPECT_EQ(bar.fieldText(1), "rurivever Demo");
}

TEST(StatusBar, scriptsReadAFieldByItsIndexButTheBarHasNoValue)
{
    GuiStatusBar bar(nullptr, -1, SDL_Color{240, 240, 240, 255}, nullptr);
    bar.setFields({-1, 200});
    bar.setFieldText("Bereit", 0);
    bar.setFieldText("rurivever Demo", 1);
    std::string value = "unberührt";
    EXPECT_FALSE(bar.getValue(value));
    const struct {
        const char* item;
        bool found;
        const char* value;
    } cases[] = {
        {"0", true, "Bereit"}, {"1", true, "rurivever Demo"}, {"2", false, ""}, {"-1", false, ""}, {"", false, ""},
        {"1x", false, ""},     {"99999999999", false, ""}};
    for (const auto& c : cases) {
        value = "unberührt";
        EXPECT_EQ(bar.getItemValue(c.item, value), c.found) << c.item;
        EXPECT_EQ(value, c.found ? c.value : "unberührt") << c.item;
    }
}

// ---------------------------------------------------------------------------
// Cairo panel canvas and pacing (no renderer: no texture)

TEST(CairoPanel, canvasIsATransparentArgbBufferOfTheGivenSize)
{
    GuiCairoPanel panel(nullptr, -1, 0, 0, 10, 5, SDL_Color{255, 255, 255, 255}, nullptr);
    EXPECT_EQ(panel.cairoTexture, nullptr);
    ASSERT_NE(panel.pixelBuffer, nullptr);
    EXPECT_EQ(panel.rowStride, 40);
    EXPECT_EQ(cairo_image_surface_get_width(panel.cairoSurface.get()), 10);
    EXPECT_EQ(cairo_image_surface_get_height(panel.cairoSurface.get()), 5);
    EXPECT_EQ(cairo_image_surface_get_data(panel.cairoSurface.get()), panel.pixelBuffer.get());
    for (int i = 0; i < panel.rowStride * 5; ++i)
        ASSERT_EQ(panel.pixelBuffer[i], 0) << i;

    cairo_set_source_rgb(panel.cairoContext.get(), 1, 0, 0);
    cairo_paint(panel.cairoContext.get());
    cairo_surface_flush(panel.cairoSurface.get());
    std::uint32_t first = 0;
    std::memcpy(&first, panel.pixelBuffer.get(), 4);
    EXPECT_EQ(first, 0xFFFF0000u); // ARGB, as SDL_PIXELFORMAT_ARGB8888 reads it
}

TEST(CairoPanel, setSizeReplacesTheCanvas)
{
    GuiCairoPanel panel(nullptr, -1, 0, 0, 10, 5, SDL_Color{255, 255, 255, 255}, nullptr);
    cairo_set_line_width(panel.cairoContext.get(), 7);
    panel.contentDirty = false;
    panel.setSize(nullptr, 33, 7);
    EXPECT_EQ(panel.width, 33);
    EXPECT_EQ(panel.height, 7);
    EXPECT_EQ(panel.rowStride, 132);
    EXPECT_EQ(cairo_get_line_width(panel.cairoContext.get()), 2.0); // a fresh context
    EXPECT_EQ(cairo_image_surface_get_width(panel.cairoSurface.get()), 33);
    EXPECT_TRUE(panel.contentDirty);
}

TEST(CairoPanel, emptySizesGiveACanvasThatIgnoresDrawing)
{
    GuiCairoPanel panel(nullptr, -1, 0, 0, 10, 5, SDL_Color{255, 255, 255, 255}, nullptr);
    for (auto [w, h] : {std::pair{0, 5}, std::pair{10, 0}, std::pair{-4, -4}}) {
        panel.setSize(nullptr, w, h);
        EXPECT_EQ(panel.pixelBuffer, nullptr);
        ASSERT_NE(panel.cairoContext, nullptr);
        cairo_set_source_rgb(panel.cairoContext.get(), 1, 0, 0);
        cairo_paint(panel.cairoContext.get());
        EXPECT_EQ(cairo_image_surface_get_width(panel.cairoSurface.get()), 0);
        EXPECT_FALSE(panel.uploadIfDue(1000));
    }
}

struct FrameRateCase {
    int framesPerSecond;
    Uint32 interval;
};

TEST(CairoPanel, frameRateGivesTheIntervalInWholeMilliseconds)
{
    GuiCairoPanel panel(nullptr, -1, 0, 0, 10, 5, SDL_Color{}, nullptr);
    for (const FrameRateCase& c : {FrameRateCase{0, 0}, FrameRateCase{-5, 0}, FrameRateCase{30, 33},
                                   FrameRateCase{60, 16}, FrameRateCase{1000, 1}, FrameRateCase{1001, 0}}) {
        panel.setFrameRate(c.framesPerSecond);
        EXPECT_EQ(panel.frameInterval, c.interval) << c.framesPerSecond;
    }
}

TEST(CairoPanel, frameIsDueOnceTheIntervalHasPassedAlsoAcrossTheTickWrap)
{
    GuiCairoPanel panel(nullptr, -1, 0, 0, 10, 5, SDL_Color{}, nullptr);
    panel.lastUpload = 1000;
    EXPECT_TRUE(panel.isFrameDue(1000)); // interval 0: always
    panel.setFrameRate(30);
    EXPECT_FALSE(panel.isFrameDue(1032));
    EXPECT_TRUE(panel.isFrameDue(1033));
    panel.lastUpload = 0xFFFFFFF0u;
    EXPECT_FALSE(panel.isFrameDue(0x10));
    EXPECT_TRUE(panel.isFrameDue(0x11));
}
