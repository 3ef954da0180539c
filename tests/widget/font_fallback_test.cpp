// Characters the default font lacks, drawn from a fallback font: laid out with the
// fallback's own measures in the text control, labels, lists and the HTML view, with ink
// where they stand; and texts the default font draws whole, exactly as before.
#include "controls/gui_label.h"
#include "core/draw_text.h"
#include "html/gui_html_box.h"
#include "lists/gui_list_ctrl.h"
#include "support/control_helpers.h"
#include "text/gui_text_ctrl.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr SDL_Color white{255, 255, 255, 255};
constexpr SDL_Color black{0, 0, 0, 255};
const std::string kanji = "漢字";
constexpr char32_t kan = 0x6F22;
constexpr char32_t ji = 0x5B57;

struct FontFile {
    std::string path;
    int index;
};

// Every installed font with both characters, as fontconfig lists them: whichever the
// toolkit took, its measures are among theirs.
std::vector<FontFile> fontsWithKanji()
{
    std::vector<FontFile> files;
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, kan);
    FcCharSetAddChar(wanted, ji);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    if (FcFontSet* found = FcFontList(config, pattern, fields)) {
        for (int i = 0; i < found->nfont; ++i) {
            FcChar8* file = nullptr;
            int index = 0;
            FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index);
            if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files.push_back({reinterpret_cast<const char*>(file), index});
        }
        FcFontSetDestroy(found);
    }
    FcObjectSetDestroy(fields);
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return files;
}

struct FtMeasure {
    int advance;
    int left;
    int width;
};

} // namespace

class FontFallbackTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        ASSERT_NE(defaultFont, nullptr);
        ASSERT_NE(defaultFace, nullptr);
        ASSERT_EQ(FT_Get_Char_Index(defaultFace, kan), 0u) << "the default font should lack the character";
        fonts = fontsWithKanji();
        ASSERT_FALSE(fonts.empty()) << "no CJK font installed (scripts/setup.sh installs fonts-wqy-microhei)";
    }

    // FreeType's measures of a character in a font file at the default face's size.
    static FtMeasure ftMeasure(const FontFile& file, char32_t c)
    {
        FT_Face face = nullptr;
        if (FT_New_Face(freetypeLibrary, file.path.c_str(), file.index, &face) != 0)
            return {-1, 0, 0};
        const FtFacePtr owned(face);
        FT_Select_Charmap(face, FT_ENCODING_UNICODE);
        FT_Set_Pixel_Sizes(face, 0, 14);
        if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0)
            return {-1, 0, 0};
        return {static_cast<int>(face->glyph->advance.x >> 6), face->glyph->bitmap_left,
                static_cast<int>(face->glyph->bitmap.width)};
    }
    // SDL_ttf's width of a text in a font file at the default font's 14 points.
    static int ttfWidth(const FontFile& file, const std::string& text)
    {
        const TtfFontPtr font(TTF_OpenFontIndex(file.path.c_str(), 14, file.index));
        int w = -1;
        if (!font || TTF_SizeUTF8(font.get(), text.c_str(), &w, nullptr) != 0)
            return -1;
        return w;
    }
    bool someFontIsThatWide(const std::string& text, int width) const
    {
        return std::any_of(fonts.begin(), fonts.end(), [&](const FontFile& f) { return ttfWidth(f, text) == width; });
    }

    std::vector<FontFile> fonts;
};

TEST_F(FontFallbackTest, textControlLaysOutAndDrawsCjkWithTheFallbacksAdvances)
{
    auto* field = add<GuiTextCtrl>(1, 10, 10, 300, 40, white, defaultFace, 0u);
    field->setText(kanji);
    ASSERT_EQ(field->glyphs.size(), 2u);
    const GuiGlyph first = field->glyphs[0];
    const GuiGlyph second = field->glyphs[1];
    const bool measuredByAFallback = std::any_of(fonts.begin(), fonts.end(), [&](const FontFile& f) {
        const FtMeasure a = ftMeasure(f, kan);
        const FtMeasure b = ftMeasure(f, ji);
        return a.advance > 0 && first.x == 15 + a.left && first.cellWidth == std::max(a.advance, a.width) &&
               second.x == 15 + a.advance + b.left && second.cellWidth == std::max(b.advance, b.width);
    });
    EXPECT_TRUE(measuredByAFallback) << "glyphs at " << first.x << " and " << second.x << ", cells "
                                     << first.cellWidth << " and " << second.cellWidth;

    drawWindow();
    const int lineHeight = static_cast<int>(defaultFace->size->metrics.height >> 6);
    const int lineTop = first.baseline - static_cast<int>(defaultFace->size->metrics.ascender >> 6) - 3;
    for (const GuiGlyph& g : field->glyphs) {
        const SDL_Rect ink = textBounds({g.x, lineTop, g.cellWidth, lineHeight});
        EXPECT_GT(ink.w, g.cellWidth / 2) << "ink across the cell of U+" << std::hex << g.codePoint;
        EXPECT_GT(ink.h, lineHeight / 2) << "and down it";
    }
}

TEST_F(FontFallbackTest, aTextWithinTheDefaultFontRendersExactlyAsTheFontAlone)
{
    const std::string text = "Grüße, Welt! 0123 Äß€";
    const SdlSurfacePtr ours = renderTextSurface(defaultFont, text, black);
    const SdlSurfacePtr plain(TTF_RenderUTF8_Blended(defaultFont, text.c_str(), black));
    ASSERT_TRUE(ours && plain);
    ASSERT_EQ(ours->w, plain->w);
    ASSERT_EQ(ours->h, plain->h);
    ASSERT_EQ(ours->format->format, plain->format->format);
    for (int row = 0; row < plain->h; ++row)
        ASSERT_EQ(std::memcmp(static_cast<const Uint8*>(ours->pixels) + row * ours->pitch,
                              static_cast<const Uint8*>(plain->pixels) + row * plain->pitch,
                              static_cast<std::size_t>(plain->w) * 4),
                  0)
            << "row " << row;
    int w = 0, h = 0;
    TTF_SizeUTF8(defaultFont, text.c_str(), &w, &h);
    EXPECT_EQ(textSize(defaultFont, text).x, w);
    EXPECT_EQ(textSize(defaultFont, text).y, h);
}

TEST_F(FontFallbackTest, aMixedTextKeepsTheDefaultFontsRunAndBaselineAndAddsTheFallbacks)
{
    const SdlSurfacePtr latin(TTF_RenderUTF8_Blended(defaultFont, "Ab", black));
    const SdlSurfacePtr mixed = renderTextSurface(defaultFont, "Ab" + kanji, black);
    ASSERT_TRUE(latin && mixed);
    EXPECT_TRUE(someFontIsThatWide(kanji, mixed->w - latin->w)) << "the run's width is the fallback's";
    EXPECT_EQ(mixed->h, TTF_FontHeight(defaultFont)) << "the default font's line";
    EXPECT_EQ(textSize(defaultFont, "Ab" + kanji).x, mixed->w);

    const SdlSurfacePtr a(SDL_ConvertSurfaceFormat(latin.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const auto alpha = [](SDL_Surface* s, int x, int y) {
        return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] >> 24;
    };
    int differing = 0, inkAfter = 0;
    for (int y = 0; y < mixed->h; ++y) {
        for (int x = 0; x < latin->w - 1; ++x)
            differing += alpha(a.get(), x, y) != alpha(mixed.get(), x, y);
        for (int x = latin->w; x < mixed->w; ++x)
            inkAfter += alpha(mixed.get(), x, y) > 128;
    }
    EXPECT_EQ(differing, 0) << "\"Ab\" is drawn where and as the font alone draws it";
    EXPECT_GT(inkAfter, 40) << "the fallback's glyphs have ink";
}

TEST_F(FontFallbackTest, labelsListsAndTheHtmlViewMeasureAndDrawCjkWithTheFallback)
{
    const int width = textSize(defaultFont, kanji).x;
    ASSERT_TRUE(someFontIsThatWide(kanji, width)) << "measured " << width;

    auto* label = add<GuiLabel>(-1, 10, 10, 120, 24, white, kanji, defaultFont, GUI_LABEL_LEFT);
    auto* list = add<GuiListCtrl>(-1, 10, 50, 120, 60, white, defaultFont);
    list->addItem(-1, kanji);
    auto* html = add<GuiHtmlBox>(-1, 150, 10, 200, 100, white, renderer());
    html->setHtml("<p>" + kanji + "</p>");
    ASSERT_EQ(html->fragments.size(), 1u);
    EXPECT_EQ(html->fragments[0].rect.w, width);
    EXPECT_EQ(list->maxTextWidth, width);
    drawWindow();

    const SDL_Rect drawnAt[] = {label->rect(), {list->x, list->y, list->width, list->rowHeight},
                                {html->x, html->y, html->width - 14, 30}};
    for (const SDL_Rect& area : drawnAt) {
        const SDL_Rect ink = textBounds(area);
        // Two boxes of the default font would be about half as wide.
        EXPECT_GT(ink.w, width - 6) << "in the area at " << area.x << "," << area.y;
        EXPECT_LE(ink.w, width + 1) << "in the area at " << area.x << "," << area.y;
    }
}
