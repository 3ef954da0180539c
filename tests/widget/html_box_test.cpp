// The HTML view in a real window with the real font: block spacing, wrapping, tables,
// pictures, copying, links, the wheel, long documents and the work an idle frame does.
#include "core/draw_text.h"
#include "html/gui_html_box.h"
#include "support/base64_encode.h"
#include "support/control_helpers.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr SDL_Color white{255, 255, 255, 255};
constexpr SDL_Color red{220, 60, 60, 255};

// A file that cannot be opened gives an empty string. Binary mode and the explicit length keep
// null bytes and line ends as they are on disk, which the encoded picture needs.
std::string fileBytes(const std::string& path)
{
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[4096];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
            bytes.append(chunk, n);
        std::fclose(file);
    }
    return bytes;
}

// Paragraphs "Zeile 1" … "Zeile count", each followed by the tail.
std::string numberedLines(int count, const std::string& tail)
{
    std::string html;
    for (int i = 1; i <= count; ++i)
        html += "<p>Zeile " + std::to_string(i) + tail + "</p>";
    return html;
}

// SDL hands over memory that the caller must release with SDL_free, so the text is copied first. A
// null result becomes an empty string.
std::string clipboard()
{
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

} // namespace

class HtmlBoxTest : public ControlTest {
protected:
    HtmlBoxTest() : ControlTest(700, 500) {}

    // Puts the box at (20, 30) in the window. The rectangles of its fragments, links and images
    // count from the document's top left, so tests add b->x and b->y to get window points. The
    // text gets 14 pixels less than w, as the bar's strip is always reserved.
    GuiHtmlBox* box(int w, int h, const std::string& html)
    {
        auto* b = add<GuiHtmlBox>(-1, 20, 30, w, h, white, renderer());
        b->setHtml(html);
        return b;
    }

    // The first fragment whose text, without a leading blank, is the word.
    static const HtmlFragment& fragment(const GuiHtmlBox* b, const std::string& word)
    {
        // A word that follows another on the same line carries the blank between them at its
        // front, while the first word of a line has none. Both forms have to match, as wrapping
        // decides which one occurs.
        const auto it = std::find_if(b->fragments.begin(), b->fragments.end(),
                                     [&](const HtmlFragment& f) { return f.text == word || f.text == " " + word; });
        if (it == b->fragments.end()) {
            ADD_FAILURE() << "no fragment " << word;
            // The function returns a reference, so it cannot use a fatal assertion and needs an
            // object that outlives the call. The static one lets the test go on after the failure
            // is recorded.
            static const HtmlFragment none;
            return none;
        }
        return *it;
    }

    // The first row below the fragment, so a gap of 0 means that two lines touch.
    static int bottom(const HtmlFragment& f) { return f.rect.y + f.rect.h; }

    // Press on a window point, move to another, release there.
    void drag(int x1, int y1, int x2, int y2)
    {
        deliver(mouseButton(SDL_MOUSEBUTTONDOWN, x1, y1));
        deliver(mouseMotion(x2, y2));
        deliver(mouseButton(SDL_MOUSEBUTTONUP, x2, y2));
    }

    // Selects from the start of the first fragment to the end of the last and copies.
    std::string copyAll(GuiHtmlBox* b)
    {
        // The document must have at least one fragment and be unscrolled, since scrollY is not
        // subtracted from the points below.
        const HtmlFragment& first = b->fragments.front();
        const HtmlFragment& last = b->fragments.back();
        // The release lies 3 pixels past the last fragment so that its final letter is included,
        // and 2 pixels down keeps both points inside their lines.
        drag(b->x + first.rect.x, b->y + first.rect.y + 2, b->x + last.rect.x + last.rect.w + 3,
             b->y + last.rect.y + 2);
        deliver(keyDown(SDLK_c, KMOD_LCTRL));
        return clipboard();
    }
};

TEST_F(HtmlBoxTest, emptyDocumentShowsOnlyTheBackground)
{
    GuiHtmlBox* b = box(200, 100, "");
    // An empty document counts as one pixel high and not zero, which is still less than the box
    // and needs no bar.
    EXPECT_EQ(b->contentHeight, 1);
    EXPECT_FALSE(b->bar.visible);
    drawWindow();
    EXPECT_COLOUR(readPixel(20, 30), white);
    // The box covers x 20 to 219 and y 30 to 129, so this is its last pixel. It lies in the 14
    // pixel strip that starts at x 206.
    EXPECT_COLOUR(readPixel(219, 129), white) << "no bar in the reserved strip";
}

TEST_F(HtmlBoxTest, blocksAreSpacedByTheirKind)
{
    const SolidPicture picture(30, 20, red);
    ASSERT_TRUE(picture.written);
    // Each block holds one letter that occurs nowhere else, so fragment() finds exactly that block
    // and the gaps can be read from neighbouring rectangles.
    GuiHtmlBox* b = box(400, 300,
                        "<p>A</p><h1>B</h1><p>C</p><p>D</p><ul><li>E</li><li>F</li></ul><img src=\"" + picture.path +
                            "\"><img src=\"fehlt.png\"><p>G</p><table><tr><td>H</td></tr></table><p>I</p>");
    const HtmlFragment &a = fragment(b, "A"), &heading = fragment(b, "B"), &c = fragment(b, "C"), &d = fragment(b, "D"),
                       &e = fragment(b, "E"), &f = fragment(b, "F"), &g = fragment(b, "G"), &h = fragment(b, "H"),
                       &i = fragment(b, "I");
    EXPECT_EQ(a.rect.y, 0);
    EXPECT_EQ(heading.rect.y, bottom(a) + 6 + 10) << "a heading starts 10 lower than a paragraph would";
    EXPECT_EQ(c.rect.y, bottom(heading) + 6);
    EXPECT_EQ(d.rect.y, bottom(c) + 6);
    EXPECT_EQ(e.rect.y, bottom(d) + 6);
    EXPECT_EQ(f.rect.y, bottom(e) + 2) << "list items";
    EXPECT_EQ(e.rect.x, 24);
    ASSERT_EQ(b->bullets.size(), 2u);
    EXPECT_EQ(b->bullets[0].rect.y, e.rect.y);
    EXPECT_EQ(b->bullets[0].rect.h, e.rect.h);
    ASSERT_EQ(b->images.size(), 1u) << "the missing picture takes no space";
    const SDL_Rect image = b->images[0].rect;
    // The gap after the last list item is that of an item and not of a paragraph, so the picture
    // follows 2 pixels below it.
    EXPECT_EQ(image.y, bottom(f) + 2);
    EXPECT_EQ(image.h, 20);
    EXPECT_EQ(g.rect.y, image.y + image.h + 6) << "pictures";
    const int tableTop = bottom(g) + 6;
    EXPECT_EQ(h.rect.y, tableTop + 2) << "default cell padding";
    // The row is as high as its text plus a padding of 2 above and below, and 8 pixels follow the
    // table.
    EXPECT_EQ(i.rect.y, tableTop + h.rect.h + 2 * 2 + 8) << "tables";
    // The last block's gap counts towards the height, so 6 pixels stay free below the final
    // paragraph.
    EXPECT_EQ(b->contentHeight, bottom(i) + 6);
    EXPECT_GT(heading.rect.h, a.rect.h) << "the heading font";

    drawWindow();
    expectPictureAt({b->x + image.x, b->y + image.y, image.w, image.h}, red, white);
    // The strip covers x 9 to 14 of the document. Item text starts at x 24, so ink found here can
    // only come from the bullet.
    EXPECT_GT(textBounds({b->x + 9, b->y + e.rect.y, 6, e.rect.h}).w, 0) << "the bullet square";
}

TEST_F(HtmlBoxTest, overWideWordStandsAloneOnItsLineAndOverflows)
{
    GuiHtmlBox* b = box(114, 200, "<p>kurz Donaudampfschifffahrtsgesellschaft danach</p>"); // layout width 100
    const HtmlFragment &first = fragment(b, "kurz"), &wide = fragment(b, "Donaudampfschifffahrtsgesellschaft"),
                       &after = fragment(b, "danach");
    EXPECT_EQ(first.rect.y, 0);
    EXPECT_EQ(wide.rect.x, 0);
    EXPECT_EQ(wide.rect.y, bottom(first));
    EXPECT_GT(wide.rect.w, 100);
    // The flag sits on the fragment that begins a line because of a wrap, not on the one before
    // it. Copying relies on it to know where a blank was dropped.
    EXPECT_TRUE(wide.wrapped);
    EXPECT_EQ(after.rect.x, 0);
    EXPECT_EQ(after.rect.y, bottom(wide));
    for (const HtmlFragment& f : b->fragments)
        if (f.rect.x == 0) {
            // Every fragment has text, so front() is valid. The blank at a wrap is dropped, as
            // otherwise the left edge would look ragged.
            EXPECT_NE(f.text.front(), ' ') << "a line never starts with a blank";
        }
    EXPECT_EQ(copyAll(b), "kurz Donaudampfschifffahrtsgesellschaft danach") << "the wraps give their blanks back";
}

TEST_F(HtmlBoxTest, tableColumnsTakeTheirTextPlusPaddingOrHalvesWhenTooWide)
{
    const std::string html =
        "<table border=1 cellpadding=6><tr><td>Spalte</td><td>Zweite Spalte</td></tr><tr><td>1</td></tr></table>";
    const int w1 = textSize(defaultFont, "Spalte").x;
    const int w2 = textSize(defaultFont, "Zweite Spalte").x;

    // Each column needs its text plus 6 pixels of padding on both sides, 24 for the two, and 14 go
    // to the bar's strip. The table therefore fits the layout width exactly. With texts of 40 and
    // 90 the second column starts at 52 and its text at 58.
    GuiHtmlBox* wide = box(w1 + w2 + 24 + 14, 200, html);
    EXPECT_EQ(fragment(wide, "Zweite").rect.x, w1 + 12 + 6);
    // Compares position and width but not the height, which is why the expected vertical rules can
    // give 0 there.
    const auto hasRule = [](const GuiHtmlBox* b, SDL_Rect rule) {
        return std::any_of(b->gridLines.begin(), b->gridLines.end(),
                           [&](const SDL_Rect& r) { return r.x == rule.x && r.y == rule.y && r.w == rule.w; });
    };
    EXPECT_TRUE(hasRule(wide, {w1 + 12, 0, 1, 0})) << "the second column starts at the first's width";
    // The right edge is drawn on the table's last pixel column, not beside it, hence the 1 taken
    // off.
    EXPECT_TRUE(hasRule(wide, {w1 + w2 + 24 - 1, 0, 1, 0})) << "the right edge";
    EXPECT_TRUE(hasRule(wide, {0, 0, w1 + w2 + 24, 1})) << "the top";

    // One pixel less and the natural widths no longer fit, so both columns get half the layout
    // width. With texts of 40 and 90 that is 153 / 2 = 76, and the second text starts at 82.
    GuiHtmlBox* narrow = box(w1 + w2 + 23 + 14, 200, html);
    const int half = (w1 + w2 + 23) / 2;
    EXPECT_EQ(fragment(narrow, "Zweite").rect.x, half + 6);
    EXPECT_TRUE(hasRule(narrow, {half, 0, 1, 0}));
    // The first column's "Spalte" does not wrap, so a wrapped fragment without a leading blank
    // must be the second word of the other cell.
    EXPECT_TRUE(std::any_of(narrow->fragments.begin(), narrow->fragments.end(), [](const HtmlFragment& f) {
        return f.text == "Spalte" && f.wrapped;
    })) << "\"Zweite Spalte\" no longer fits its column";
}

TEST_F(HtmlBoxTest, widePictureIsScaledDownToTheLayoutWidth)
{
    const SolidPicture picture(400, 100, red);
    ASSERT_TRUE(picture.written);
    GuiHtmlBox* b = box(214, 200, "<img src=\"" + picture.path + "\">"); // layout width 200
    // The picture is 400 wide and the layout 200, so both sides are halved and the height of 100
    // becomes 50.
    ASSERT_EQ(b->images.size(), 1u);
    const SDL_Rect r = b->images[0].rect;
    EXPECT_EQ(r.w, 200);
    EXPECT_EQ(r.h, 50);
    drawWindow();
    EXPECT_COLOUR(readPixel(b->x, b->y), red);
    // Column 199 and row 49 are the last ones of the scaled picture. The two checks below look one
    // pixel further each way and must find the background.
    EXPECT_COLOUR(readPixel(b->x + 199, b->y + 49), red);
    EXPECT_COLOUR(readPixel(b->x + 200, b->y + 10), white);
    EXPECT_COLOUR(readPixel(b->x + 10, b->y + 50), white);
}

TEST_F(HtmlBoxTest, copyJoinsWrapsWithBlanksAndBlocksAndCellsWithLineFeeds)
{
    // A known text in the clipboard makes it visible whether the key press has written anything.
    SDL_SetClipboardText("vorher");
    GuiHtmlBox* b =
        box(120, 300, "<p>eins zwei drei vier fünf</p><h2>Kopf</h2><table><tr><td>a b</td><td>c</td></tr></table>");
    // At least one line has to wrap; otherwise the copied text would not show that wraps turn back
    // into blanks.
    ASSERT_GT(std::count_if(b->fragments.begin(), b->fragments.end(), [](const HtmlFragment& f) { return f.wrapped; }),
              0);

    click(b->x + 5, b->y + 5);
    deliver(keyDown(SDLK_c, KMOD_LCTRL));
    EXPECT_FALSE(b->hasSelection());
    EXPECT_EQ(clipboard(), "vorher") << "an empty selection copies nothing";

    // A wrap gives one blank, while the end of a block or a cell gives a line feed. The blank
    // inside "a b" is the text's own.
    EXPECT_EQ(copyAll(b), "eins zwei drei vier fünf\nKopf\na b\nc");
    EXPECT_TRUE(b->hasSelection());

    // From before the last two letters of "zwei" to the start of the heading.
    const HtmlFragment& zwei = fragment(b, "zwei");
    // fragment() returns a reference into b->fragments, so the difference of the pointers is the
    // fragment's index. A new layout would invalidate the reference.
    const std::vector<int>& edges = b->edgesOf(static_cast<std::size_t>(&zwei - b->fragments.data()));
    // There is one edge more than there are letters. "zwei" has the edges 0 to 4, so the third
    // from the end is edge 2, just before "ei", and counting from the end also works with a
    // leading blank.
    drag(b->x + zwei.rect.x + edges[edges.size() - 3], b->y + zwei.rect.y + 2, b->x,
         b->y + fragment(b, "Kopf").rect.y + 5);
    const std::string part = b->selectionText();
    EXPECT_EQ(part.substr(0, 3), "ei ");
    // The drag ends at the left edge of the heading, so the line feed before it belongs to the
    // selection but no letter of "Kopf" does.
    EXPECT_EQ(part.back(), '\n');

    // Only the width is changed. Drawing has to notice this and lay the document out again by
    // itself.
    b->width = 200;
    drawWindow();
    EXPECT_FALSE(b->hasSelection()) << "a new layout drops the selection";
}

TEST_F(HtmlBoxTest, linkIsClickedOnlyWhenReleasedWithinThreePixels)
{
    GuiHtmlBox* b = box(400, 200, "<p>Ein <a href=\"https://example.org/x?a=1&amp;b\">Verweis</a> hier</p>");
    std::vector<std::string> clicked;
    b->onLinkClicked = [&](const std::string& target) { clicked.push_back(target); };
    ASSERT_EQ(b->links.size(), 1u);
    const SDL_Rect link = b->links[0].rect;
    const int px = b->x + link.x + link.w / 2;
    const int py = b->y + link.y + link.h / 2;

    struct Release {
        int dx, dy;
        bool clicks;
    };
    // The distance is measured as a straight line and 3 itself still counts: (2, 2) gives 4 + 4 =
    // 8, not above 9, while (2, 3) gives 13 and (3, 1) gives 10. Checking each axis alone would
    // accept both of those.
    for (const Release r : {Release{0, 0, true}, Release{2, 2, true}, Release{-3, 0, true}, Release{0, 3, true},
                            Release{2, 3, false}, Release{3, 1, false}, Release{40, 0, false}}) {
        clicked.clear();
        drag(px, py, px + r.dx, py + r.dy);
        EXPECT_EQ(clicked.size(), r.clicks ? 1u : 0u) << r.dx << "," << r.dy;
        // The size check above is not fatal, so the vector may still be empty here and must not be
        // indexed then.
        if (r.clicks && !clicked.empty()) {
            // The entity stays undecoded: the handler receives the text of the attribute, not
            // "a=1&b".
            EXPECT_EQ(clicked[0], "https://example.org/x?a=1&amp;b") << "the target as written";
        }
    }
    EXPECT_TRUE(b->hasSelection()) << "the long drag selected text";

    std::string target;
    // linkAt() takes window points. Two pixels into the box lies the word "Ein", on the same line
    // as the link but before it.
    EXPECT_FALSE(b->linkAt(b->x + 2, py, target));
    EXPECT_FALSE(b->linkAt(b->x - 50, py, target)) << "outside the box";
    clicked.clear();
    drag(b->x + 2, py, b->x + 2, py);
    EXPECT_TRUE(clicked.empty()) << "a click beside the link";
}

TEST_F(HtmlBoxTest, wheelScrollsFortyPixelsAStepAndStopsAtTheEnd)
{
    GuiHtmlBox* b = box(300, 100, numberedLines(30, ""));
    ASSERT_TRUE(b->bar.visible);
    send(mouseWheel(b->x + 10, b->y + 10, -1));
    EXPECT_EQ(b->scrollY, 40);
    // Ninety steps would move 3600 pixels, so the position has to stop where the last 100 pixels
    // of the document fill the box.
    for (int i = 0; i < 3; ++i)
        send(mouseWheel(b->x + 10, b->y + 10, -30));
    EXPECT_EQ(b->scrollY, b->contentHeight - 100);
    send(mouseWheel(b->x + 10, b->y + 10, 500));
    EXPECT_EQ(b->scrollY, 0);
}

TEST_F(HtmlBoxTest, barPagesByTheHeightLessTwentyAndDragsToTheEnd)
{
    GuiHtmlBox* b = box(300, 120, numberedLines(60, ""));
    ASSERT_TRUE(b->bar.visible);
    EXPECT_EQ(b->bar.track.x, b->x + 300 - 14);
    const int barX = b->bar.track.x + 7;
    // The box is 120 high, so this press is 2 pixels above the lower end of the track and below
    // the thumb. A page is 120 - 20 = 100 pixels, which leaves some lines in view from the page
    // before.
    click(barX, b->y + 118);
    EXPECT_EQ(b->scrollY, 100) << "a page below the thumb";
    EXPECT_FALSE(b->hasSelection());
    // Read after the click, because paging has moved the thumb and the drag must start on it.
    const SDL_Rect thumb = b->bar.thumb;
    // The pointer ends far below the box. The position must stop at the end, and the release out
    // there must still end the drag.
    drag(barX, thumb.y + 2, barX, b->y + 400);
    EXPECT_EQ(b->scrollY, b->contentHeight - 120);
    EXPECT_FALSE(b->bar.dragging);
}

// Every document shows whole, whatever the renderer's largest texture; only the bands in
// view are kept.
TEST_F(HtmlBoxTest, documentTallerThanTheTextureLimitShowsItsLastLine)
{
    GuiHtmlBox* b = box(300, 200, numberedLines(1000, " mit etwas Text"));
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(renderer(), &info), 0);
    // Makes sure that one texture could not hold the document. A renderer that reports 0 as its
    // limit is covered by the fixed 16384.
    ASSERT_GT(b->contentHeight, std::max(16384, info.max_texture_height));

    // Asks for as many steps as the document has pixels, so the end is reached whatever the font's
    // line height is.
    send(mouseWheel(b->x + 10, b->y + 10, -b->contentHeight));
    ASSERT_EQ(b->scrollY, b->contentHeight - 200);
    drawWindow();
    const HtmlFragment& last = b->fragments.back();
    EXPECT_EQ(last.text, " Text");
    // The fragment's rectangle counts from the document's top, so scrollY has to be taken off to
    // find it in the window.
    const SDL_Rect shown{b->x, b->y + last.rect.y - b->scrollY, 250, last.rect.h};
    EXPECT_GT(textBounds(shown).w, 0) << "the last line is drawn";
    // A view 200 pixels high can cross the border between two bands, so two may be needed at once.
    // Those scrolled out of sight must have been dropped.
    EXPECT_LE(b->bands.size(), 2u);
    int keptRows = 0;
    for (const HtmlBand& band : b->bands) {
        EXPECT_LE(band.height, b->bandHeight());
        EXPECT_NE(band.texture, nullptr);
        keptRows += band.height;
    }
    EXPECT_LT(keptRows, b->contentHeight / 4) << "texture memory follows the view, not the document";
    // SDL reports 0 when the renderer names no limit, and then there is nothing to compare with.
    if (info.max_texture_height > 0) {
        EXPECT_LE(b->bandHeight(), info.max_texture_height);
    }
}

// Pictures are decoded once per source and layout, not again for drawing or scrolling.
TEST_F(HtmlBoxTest, picturesAreDecodedOncePerLayout)
{
    const SolidPicture tall(30, 300, red);
    const SolidPicture small(8, 8, red);
    ASSERT_TRUE(tall.written && small.written);
    const std::string file = "<img src=\"" + tall.path + "\">";
    GuiHtmlBox* b =
        box(300, 150, file + "<img src=\"data:image/png;base64," + encodeBase64(fileBytes(small.path)) + "\">" + file);
    ASSERT_EQ(b->images.size(), 3u);
    // The counter follows the sources and not the pictures shown: three images come from one file
    // and one data URI.
    EXPECT_EQ(b->counters.imageDecodes, 2u) << "the file named twice is decoded once";
    drawWindow();
    // Twenty steps ask for 800 pixels, more than there are. With gaps of 6 the document is 300 + 6
    // + 8 + 6 + 300 + 6 = 626 high, so scrolling stops at 476 and the second copy begins at 320 -
    // 476 = -156.
    for (int step = 0; step < 20; ++step)
        send(mouseWheel(b->x + 10, b->y + 10, -1));
    drawWindow();
    EXPECT_EQ(b->counters.imageDecodes, 2u);
    ASSERT_LT(b->images[2].rect.y - b->scrollY, 0) << "the second copy fills the top of the view";
    EXPECT_COLOUR(readPixel(b->x + 29, b->y + 5), red);
    EXPECT_COLOUR(readPixel(b->x + 30, b->y + 5), white);

    b->width = 250;
    b->relayout();
    // Decoded pictures are not kept from one layout to the next, so the two sources are decoded
    // again and 2 becomes 4.
    EXPECT_EQ(b->counters.imageDecodes, 4u);
}

TEST_F(HtmlBoxTest, idleRedrawOnlyCopiesTheDocument)
{
    const SolidPicture picture(40, 40, red);
    GuiHtmlBox* b = box(400, 200,
                        "<h1>Titel</h1><p>Etwas <b>fetter</b> Text</p><ol><li>eins</li></ol><img src=\"" +
                            picture.path + "\"><table border=1><tr><td>x</td></tr></table>");
    // The first draw may render text and create textures. The counters are copied only after it,
    // so the loop below measures repeated frames alone.
    drawWindow();
    const HtmlBoxCounters before = b->counters;
    const std::size_t released = pendingTextureReleases(renderer());
    for (int i = 0; i < 3; ++i)
        drawWindow();
    EXPECT_EQ(b->counters.layouts, before.layouts);
    EXPECT_EQ(b->counters.textRenders, before.textRenders);
    EXPECT_EQ(b->counters.texturesCreated, before.texturesCreated);
    EXPECT_EQ(b->counters.imageDecodes, before.imageDecodes);
    // A redraw that replaced a texture would queue the old one for release, so this count has to
    // stay the same as well.
    EXPECT_EQ(pendingTextureReleases(renderer()), released);
    // Unchanged counters would also result from drawing nothing, so the heading's ink is checked
    // too.
    EXPECT_GT(textBounds({b->x, b->y, 200, 40}).w, 0) << "the heading is shown";
}
