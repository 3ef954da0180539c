// The showcase's HTML page: the blocks it reads as, and the embedded picture.
#include "demo/showcase_html.h"
#include "html/html_image.h"
#include "html/html_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Joins the runs without regard to their style, so that a sentence split by formatting can be
// compared as a whole.
std::string textOf(const std::vector<HtmlRun>& runs)
{
    std::string text;
    for (const HtmlRun& run : runs)
        text += run.text;
    return text;
}

} // namespace

TEST(ShowcaseHtml, readsAsTheSampleBlocks)
{
    const std::vector<HtmlBlock> blocks = parseHtml(showcaseHtml());
    // Three headings, two paragraphs, four list items, a table and two captions, each followed by
    // its picture, make 14. The check must stop the test, because fixed indexes follow.
    ASSERT_EQ(blocks.size(), 14u);
    for (int level = 1; level <= 3; ++level) {
        const HtmlBlock& heading = blocks[static_cast<std::size_t>(level - 1)];
        EXPECT_EQ(heading.kind, HTML_HEADING);
        EXPECT_EQ(heading.level, level);
        EXPECT_EQ(textOf(heading.runs), "Überschrift " + std::to_string(level));
    }
    const HtmlBlock& styled = blocks[3];
    EXPECT_EQ(textOf(styled.runs), "Etwas fetter, kursiver, unterstrichener und roter Text mit einem Link.");
    // Plain and styled pieces alternate, beginning and ending with plain text. The five styled
    // words are therefore at the odd indexes 1 to 9.
    ASSERT_EQ(styled.runs.size(), 11u);
    EXPECT_TRUE(styled.runs[1].style.bold);
    EXPECT_TRUE(styled.runs[3].style.italic);
    EXPECT_TRUE(styled.runs[5].style.underline);
    EXPECT_EQ(styled.runs[7].style.colour.r, 0xcc);
    EXPECT_FALSE(styled.runs[9].link.empty());
    EXPECT_EQ(textOf(blocks[4].runs), "Text mit der Maus markieren, Strg+C kopiert ihn.");
    const char* const items[] = {"Erster Punkt", "Zweiter Punkt", "Schritt eins", "Schritt zwei"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(blocks[5 + i].kind, HTML_LIST_ITEM);
        // Two lists of two items follow each other, the first unordered, the second ordered. The
        // number restarts with each list, giving 1, 2, 1, 2, and is set for unordered items too.
        EXPECT_EQ(blocks[5 + i].ordered, i >= 2);
        EXPECT_EQ(blocks[5 + i].number, static_cast<int>(i % 2 + 1));
        EXPECT_EQ(textOf(blocks[5 + i].runs), items[i]);
    }
    const HtmlBlock& table = blocks[9];
    ASSERT_EQ(table.kind, HTML_TABLE);
    EXPECT_EQ(table.border, 1);
    EXPECT_EQ(table.cellpadding, 6);
    ASSERT_EQ(table.rows.size(), 2u);
    ASSERT_EQ(table.rows[0].size(), 2u);
    EXPECT_EQ(textOf(table.rows[0][1]), "Spalte B");
    EXPECT_EQ(textOf(table.rows[1][0]), "1");
    EXPECT_EQ(textOf(blocks[10].runs), "Bild aus einer Datei:");
    EXPECT_EQ(blocks[11].source, "fobrin_small.png");
    EXPECT_EQ(textOf(blocks[12].runs), "Bild als Base64 im Text:");
    EXPECT_EQ(blocks[13].kind, HTML_IMAGE);
}

TEST(ShowcaseHtml, embeddedPictureIsTheCheckerboard)
{
    const std::vector<HtmlBlock> blocks = parseHtml(showcaseHtml());
    ASSERT_FALSE(blocks.empty());
    ASSERT_EQ(blocks.back().source.rfind("data:image/png;base64,", 0), 0u);
    const SdlSurfacePtr loaded = loadHtmlImage(blocks.back().source);
    ASSERT_TRUE(loaded);
    // The loops below run to a fixed 24, so a smaller picture would be read past its end.
    ASSERT_EQ(loaded->w, 24);
    ASSERT_EQ(loaded->h, 24);
    // RGBA32 puts red, green, blue and alpha in this byte order on every platform, whatever format
    // the loader chose.
    const SdlSurfacePtr picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(picture);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // Rows are pitch bytes apart, which can be more than the width times 4.
            const auto* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
            // Squares are 6 pixels wide. At (7, 0) the sum is 1 + 0, odd and so red; at (7, 6) it
            // is 1 + 1, even and so blue.
            const bool blue = (x / 6 + y / 6) % 2 == 0;
            const std::vector<int> expected =
                blue ? std::vector<int>{60, 110, 220, 255} : std::vector<int>{220, 60, 60, 255};
            // Stops at the first wrong pixel instead of reporting up to 576 of them.
            ASSERT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), expected) << "at " << x << "," << y;
        }
}

TEST(ShowcaseHtml, filePictureIsInTheRunDirectory)
{
    // The picture is named by a relative path, so the directory must be changed before loading.
    // The change lasts for the rest of the process.
    ASSERT_EQ(chdir(TAMSEL_RUN_DIR), 0);
    EXPECT_TRUE(loadHtmlImage("fobrin_small.png"));
}
