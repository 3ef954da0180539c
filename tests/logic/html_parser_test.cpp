// The HTML subset parser: one table of inputs and the blocks they give, written one
// block a line:
//   P, H1..H3, UL<n> / OL<n> (list item number n), IMG <source>, TABLE <border>/<padding>
//   then the runs as 'text' with b, i, u, #rrggbbaa (a colour other than opaque black)
//   and >target (a link); a table's rows as [cell|cell], a cell as its runs.
#include "html/html_parser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Joins the runs with one blank, each as its quoted text followed directly by its marks in the
// fixed order b, i, u, colour, link. A bold, underlined run z in opaque red gives 'z'bu#ff0000ff.
// Quotes inside a text are not escaped.
std::string describeRuns(const std::vector<HtmlRun>& runs)
{
    std::string out;
    for (const HtmlRun& run : runs) {
        // Every run adds at least its two quotes, so an empty result means that no run has been
        // written yet. A run with empty text still shows, as ''.
        if (!out.empty())
            out += ' ';
        out += "'" + run.text + "'";
        if (run.style.bold)
            out += 'b';
        if (run.style.italic)
            out += 'i';
        if (run.style.underline)
            out += 'u';
        const SDL_Color c = run.style.colour;
        // Only opaque black goes unmentioned. Black with another alpha is printed too, so a change
        // of transparency alone makes a case fail.
        if (c.r != 0 || c.g != 0 || c.b != 0 || c.a != 255) {
            // Room for '#', four channels of two digits each and the closing zero: 1 + 8 + 1 = 10.
            char hex[10];
            std::snprintf(hex, sizeof hex, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
            out += hex;
        }
        if (!run.link.empty())
            out += ">" + std::string(run.link.target());
    }
    return out;
}

std::string describe(const HtmlBlock& block)
{
    switch (block.kind) {
    case HTML_PARAGRAPH:
        return "P " + describeRuns(block.runs);
    case HTML_HEADING:
        return "H" + std::to_string(block.level) + " " + describeRuns(block.runs);
    case HTML_LIST_ITEM:
        return (block.ordered ? "OL" : "UL") + std::to_string(block.number) + " " + describeRuns(block.runs);
    case HTML_IMAGE:
        return "IMG " + block.source;
    case HTML_TABLE: {
        // Border and padding are printed with their sign, so border=-3 appears as "TABLE -3/2".
        std::string out = "TABLE " + std::to_string(block.border) + "/" + std::to_string(block.cellpadding);
        for (const HtmlRow& row : block.rows) {
            out += " [";
            // The bar goes before every cell but the first. A row without cells and a row with one
            // cell without runs both come out as "[]", so the cases cannot tell these two apart.
            for (std::size_t j = 0; j < row.size(); ++j)
                out += (j ? "|" : "") + describeRuns(row[j]);
            out += "]";
        }
        return out;
    }
    // A kind without a case above shows as its number, which makes the comparison fail with a
    // readable text.
    default:
        return "kind " + std::to_string(block.kind);
    }
}

std::vector<std::string> describeAll(const std::vector<HtmlBlock>& blocks)
{
    std::vector<std::string> out;
    for (const HtmlBlock& block : blocks)
        out.push_back(describe(block));
    return out;
}

} // namespace

// The input is a std::string rather than a char pointer so that a zero byte inside it survives.
// The expected blocks are written in the format describe() produces.
struct ParseCase {
    const char* name;
    std::string html;
    std::vector<std::string> blocks;
};

// googletest finds this overload through the namespace of ParseCase, so the two have to stay in
// the same one. It makes the output show the case name instead of a dump of the object.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class HtmlParse : public ::testing::TestWithParam<ParseCase> {};

// Compares the whole list at once, so a missing, extra or reordered block fails as well. The input
// is added to the message.
TEST_P(HtmlParse, givesTheBlocks)
{
    EXPECT_EQ(describeAll(parseHtml(GetParam().html)), GetParam().blocks) << GetParam().html;
}

// In "<b>x<i>y</b>z</i>w" the closing b brings back the style from before the opening b, which
// drops the italic too, so z is plain and the later closing i changes nothing. In the unclosed
// table, the b between the rows waits and becomes a paragraph after the table. The last case
// passes explicit lengths because its literals contain a zero byte: six input bytes, and ten
// expected with "P ", and the two quotes.
INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlParse,
    ::testing::Values(
        ParseCase{"emptyTextHasNoBlocks", "", {}},
        ParseCase{"entitiesDecodeOnlyInLowerCaseAndByName",
                  "&amp;&lt;&gt;&quot;&apos; &AMP; &#38; &amp",
                  {"P '&<>\"' &AMP; &#38; &amp'"}},
        ParseCase{"entityNeedsItsSemicolonWithinNineCharacters", "&nbsp&lt;x &abcdefgh;", {"P '&nbsp<x &abcdefgh;'"}},
        ParseCase{"nonBreakingSpacesCollapseLikeBlanks", "&nbsp;&nbsp;Wort", {"P ' Wort'"}},
        ParseCase{"whiteSpaceCollapsesButIsNotTrimmed", "\t a \r\n\n b  ", {"P ' a b '"}},
        ParseCase{"lineBreakBetweenParagraphsIsABlockOfItsOwn",
                  "<p>Eins</p>\n<p>Zwei</p>",
                  {"P 'Eins'", "P ' '", "P 'Zwei'"}},
        ParseCase{"emptyBlocksMakeNoBlock", "<p></p><h1></h1><p>x", {"P 'x'"}},
        ParseCase{"textAfterAClosedHeadingIsAnotherHeading", "<h1>Titel</h1>Mehr", {"H1 'Titel'", "H1 'Mehr'"}},
        ParseCase{"headingLevelsAndUnknownLevel",
                  "<h2>a</h2><h3>b</h3><h4>c</h4><p>d",
                  {"H2 'a'", "H3 'b'", "H3 'c'", "P 'd'"}},
        ParseCase{
            "listsNumberTheirItemsFromOne", "<ul><li>a<li>b</ul><ol><li>c</ol>", {"UL1 'a'", "UL2 'b'", "OL1 'c'"}},
        ParseCase{"lineBreakSplitsAListItemKeepingItsNumber", "<ol><li>a<br>b<br/></ol>", {"OL1 'a'", "OL1 'b'"}},
        ParseCase{"closingBoldEndsAnItalicOpenedInside", "<b>x<i>y</b>z</i>w", {"P 'x'b 'y'bi 'z' 'w'"}},
        ParseCase{"closingTagOnlyMatchesItsOwnName", "<b>x</strong>y</b>z", {"P 'x'b 'y'b 'z'"}},
        ParseCase{"styleStaysAcrossBlocks", "<u>a<p>b", {"P 'a'u", "P 'b'u"}},
        ParseCase{"fontColoursOfSixAndEightDigits",
                  "<font color=\"#cc0000\">a</font><font color=cc000080>b</font>"
                  "<font color=red>c</font><font color=\"#c00\">d</font><font color=#gg0000>e</font>",
                  {"P 'a'#cc0000ff 'b'#cc000080 'c' 'd' 'e'"}},
        ParseCase{"linkWithoutTargetIsOnlyBlueAndUnderlined",
                  "<a>x</a><a href=\"https://a.example/?q=1&amp;r\">y <b>z</b></a>",
                  {"P 'x'u#0000eeff 'y 'u#0000eeff>https://a.example/?q=1&amp;r "
                   "'z'bu#0000eeff>https://a.example/?q=1&amp;r"}},
        ParseCase{"attributesQuotedUnquotedBareAndRepeated",
                  "<img src=a.png><IMG ALT SRC = 'b c.png' ><img src=\"d.png\" src=e.png/><img><img src>"
                  "<img src=\"unclosed>",
                  {"IMG a.png", "IMG b c.png", "IMG e.png", "IMG ", "IMG unclosed"}},
        ParseCase{"tagNamesIgnoreCaseAndEmptyNamesAreIgnored", "<B>x</B>< b>y<>z", {"P 'x'b 'y' 'z'"}},
        ParseCase{"unknownTagsAreIgnoredTheirTextKept", "<div class=x>a</div><span>b", {"P 'a' 'b'"}},
        ParseCase{"commentIsSkipped", "a<!-- <b> -->b", {"P 'a' 'b'"}},
        ParseCase{"unclosedCommentEndsTheDocument", "a<!-- b<p>c", {"P 'a'"}},
        ParseCase{"lessThanWithoutGreaterThanIsText", "a <b c", {"P 'a ' '<b c'"}},
        ParseCase{"styleAndScriptAreSkipped",
                  "a<style>p { x: 1 }</style>b<script>if (a<b) x = \"</p>\";</SCRIPT>c",
                  {"P 'a' 'b' 'c'"}},
        ParseCase{"unclosedScriptHidesTheRest", "a<script>b</scrip>c", {"P 'a'"}},
        ParseCase{"tableWithBorderAndPadding",
                  "<table border=1 cellpadding=' 6px'><tr><th>A</th><td><b>B</b> b</td></tr><tr></tr></table>",
                  {"TABLE 1/6 ['A'|'B'b ' b'] []"}},
        ParseCase{"bareTableHasNoBorderAndPaddingTwo", "<table><tr><td>x</td></tr></table>", {"TABLE 0/2 ['x']"}},
        ParseCase{"unfinishedCellsAndRowsAreDiscarded", "<table><tr><td>a<td>b</tr>", {"TABLE 0/2 []"}},
        ParseCase{"unclosedTableEndsWithTheTextAndPendingTextFollowsIt",
                  "a<table><tr><td>x</td></tr>b<tr><td>y",
                  {"P 'a'", "TABLE 0/2 ['x'] ['y']", "P 'b'"}},
        ParseCase{"cellsOutsideARowAndRowsOutsideATableAreText",
                  "<td>a</td><tr>b<table><td>c",
                  {"P 'a' 'b'", "TABLE 0/2", "P 'c'"}},
        ParseCase{"textAfterATableWithAnOpenCellIsKept",
                  "<table><tr><td>x</tr></table><p>nach",
                  {"TABLE 0/2 []", "P 'nach'"}},
        ParseCase{"newTableDiscardsTheRowsCollected",
                  "<table><tr><td>a</td></tr><table border=-3><tr><td>b</td></tr></table>",
                  {"TABLE -3/2 ['b']"}},
        ParseCase{"hugeAttributeNumbersSaturate",
                  "<table border=99999999999 cellpadding=x1></table>",
                  {"TABLE 2147483647/0"}},
        ParseCase{"controlBytesAndInvalidUtf8StayText",
                  std::string("a\0b\x01\xFF\xC3", 6),
                  {std::string("P 'a\0b\x01\xFF\xC3'", 10)}}));

// Deep nesting is no recursion and no quadratic copying: a long link target is shared.
TEST(HtmlParser, thousandsOfNestedListsAndStylesStayFlat)
{
    // The link is never closed, so its target of 100000 bytes applies to every run that follows.
    std::string html = "<a href=\"" + std::string(100000, 'x') + "\">";
    // Nothing is closed here either, so each round nests one level deeper and leaves one item with
    // the text p.
    for (int i = 0; i < 10000; ++i)
        html += "<ul><li><b>p";
    const std::vector<HtmlBlock> blocks = parseHtml(html);
    // An assertion rather than an expectation, because back() and front() below need a list that
    // is not empty.
    ASSERT_EQ(blocks.size(), 10000u);
    EXPECT_EQ(blocks.back().kind, HTML_LIST_ITEM);
    // Each round opens a list of its own, so even the innermost item is number 1.
    EXPECT_EQ(blocks.back().number, 1);
    EXPECT_TRUE(blocks.back().runs.front().style.bold);
    // Compares addresses, not contents: the first and the last block must point at the same bytes.
    // A copy per block would come to 10000 times 100000 bytes, about 1 GB.
    EXPECT_EQ(blocks.front().runs.front().link.target().data(), blocks.back().runs.front().link.target().data());
}
