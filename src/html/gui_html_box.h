#pragma once
// GuiHtmlBox: a read-only view of a document in the HTML subset of html_parser.h. It
// lays the document out for its width, renders it into textures of horizontal bands
// (only those in view are kept) and shows the slice at its scroll offset. The wheel and
// a vertical scroll bar scroll it; the mouse selects text, Ctrl+C copies it, and a click
// on a link calls onLinkClicked.
//
// In keyboard mode Tab goes through the links and Return follows the focused one; the
// arrow and page keys, Home and End scroll.
//
// Split by concern: construction and fonts in gui_html_box.cpp, layout in
// html_layout.cpp, rendering and drawing in html_drawing.cpp, hit tests, selection and
// input in html_selection.cpp, the keyboard's focus on links in html_keys.cpp, links and
// places of the text as named items in html_items.cpp.
#include "core/gui_object.h"
#include "core/gui_scheme.h"
#include "engine/sdl_handles.h"
#include "html/html_block.h"
#include "layout/gui_scroll_bar.h"

#include <SDL_ttf.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Font style bits of a fragment; the same values as SDL_ttf's.
enum : int {
    HTML_STYLE_BOLD = 1,
    HTML_STYLE_ITALIC = 2,
    HTML_STYLE_UNDERLINE = 4,
};

// One laid-out word, in document coordinates (x from the box's left edge, y from the
// document's top).
struct HtmlFragment {
    SDL_Rect rect{0, 0, 0, 0};
    std::string text;
    TTF_Font* font = nullptr;
    int style = 0;
    SDL_Color colour{0, 0, 0, 255};
    // Edge k: the width of the first k characters. Measured when first needed (selection
    // and hit tests), since measuring every edge at layout time costs more than the layout.
    std::vector<int> edges;
    bool blockStart = false; // first fragment of a paragraph, heading, list item or cell
    bool wrapped = false;    // begins a line that wrapping opened
};

// What copied text puts before a fragment that is not its first: a line feed before a
// block or cell, a blank where a line wrapped, nothing otherwise.
std::string_view separatorBefore(const HtmlFragment& fragment);

// A place in the text: a fragment and a character offset in it; fragment -1 is none.
struct HtmlPosition {
    int fragment = -1;
    int offset = 0;

    bool none() const { return fragment < 0; }
    friend bool operator==(const HtmlPosition&, const HtmlPosition&) = default;
    friend auto operator<=>(const HtmlPosition&, const HtmlPosition&) = default;
};

struct HtmlBullet {
    SDL_Rect rect{0, 0, 0, 0}; // x 24, w 24, h the item's height
    bool ordered = false;
    int number = 0;
};

struct HtmlImageBox {
    SDL_Rect rect{0, 0, 0, 0};
    std::string source;
    // The picture at the box's size, decoded at layout time; none when it did not fit the
    // budget of kept pictures, and then decoded again for each band it is drawn into.
    std::shared_ptr<SDL_Surface> picture;
};

struct HtmlLinkBox {
    SDL_Rect rect{0, 0, 0, 0}; // of one fragment
    HtmlLink link;
    std::size_t fragment = 0;
};

// A rendered stretch of the document's rows [top, top + height).
struct HtmlBand {
    int top = 0;
    int height = 0;
    SDL_Texture* texture = nullptr;
};

// What the box did, for measurements and tests.
struct HtmlBoxCounters {
    unsigned layouts = 0;
    unsigned imageDecodes = 0;
    unsigned textRenders = 0;
    unsigned texturesCreated = 0;
};

class GuiHtmlBox : public GuiObject {
public:
    static constexpr int barWidth = 14;
    static constexpr int wheelStep = 40;
    static constexpr int pageOverlap = 20; // a page click or key scrolls the height less this
    // Pictures kept from layout to rendering hold at most this many pixels together.
    static constexpr long long keptPicturePixels = 32LL * 1024 * 1024;

    GuiHtmlBox(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color background,
               SDL_Renderer* renderer);
    ~GuiHtmlBox() override;

    // Replaces the document: parse, lay out, render, scroll to the top.
    void setHtml(std::string_view text);

    bool hasSelection() const;
    std::string selectionText();
    HtmlPosition positionAt(int px, int py);
    // The link under a point of the window; false outside the box or off every link.
    bool linkAt(int px, int py, std::string& target) const;

    // While in view: NAME.link:TEXT, the first link that reads TEXT (at the first of its
    // words in view); NAME.text:PHRASE, the place right before the first text that begins
    // with PHRASE at a word and runs on within its block, so that a press there starts a
    // selection before its first character.
    bool itemRect(const std::string& item, SDL_Rect& rect) override;
    bool itemNameAt(int px, int py, std::string& name) override;

    bool isScrollable() override { return true; }
    bool isCached() override { return false; }
    const char* className() const override { return "GuiHtmlBox"; }
    void draw(SDL_Renderer* renderer) override;
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    void relayout() override;

    // Keyboard mode (html_keys.cpp). The links follow each other in the document; each is
    // a run of link boxes with one target. The view itself is a stop before them.
    bool acceptsFocus() override { return true; }
    bool moveInnerFocus(bool forward) override;
    // Forward to the view itself, backward to the last link.
    void focusArrived(bool forward) override;
    void focusLost(GuiObject* newFocus) override;
    // Around the focused link's words; without one inside the bounds.
    void drawFocusIndicator(SDL_Renderer* renderer) override;
    int linkCount() const;
    // -1: none; another link is scrolled into view.
    void focusLink(int index);
    std::string focusedLinkTarget() const;

    // Layout (html_layout.cpp). Font levels: 0 normal text, 1 to 3 the heading levels.
    void layoutDocument();
    int layoutRuns(const std::vector<HtmlRun>& runs, int indent, int top, int width, int fontLevel);
    int layoutTable(const HtmlBlock& block, int x0, int y0, int width);

    // Rendering and scrolling (html_drawing.cpp).
    void renderDocument();
    void updateScroll();
    int bandHeight() const;

    // The font of a level in a style, opened on first use. Each size has a handle per
    // combination of bold and italic, since SDL_ttf drops a font's glyph cache whenever
    // either changes; underlining is switched on the handle.
    TTF_Font* font(int level, int style = 0);
    const std::vector<int>& edgesOf(std::size_t fragment);

    std::function<void(const std::string&)> onLinkClicked;

    std::vector<HtmlBlock> blocks;
    std::vector<HtmlFragment> fragments;
    std::vector<HtmlImageBox> images;
    std::vector<HtmlBullet> bullets;
    std::vector<SDL_Rect> gridLines;
    std::vector<HtmlLinkBox> links;
    std::vector<HtmlBand> bands; // in view, by top
    int contentHeight = 0;
    int scrollY = 0;
    int renderedWidth = -1;
    GuiScheme renderedScheme; // the bands are drawn in its colours
    GuiScrollBar bar;
    SDL_Renderer* renderer;
    HtmlPosition selectionAnchor;
    HtmlPosition selectionEnd;
    bool selecting = false;
    int pressX = 0;
    int pressY = 0;
    std::string pressedLink;
    int focusedLink = -1; // the link the keyboard's focus is on, -1 for none
    HtmlBoxCounters counters;

private:
    // Layout helpers (html_layout.cpp).
    struct LineState;
    struct PictureCache;
    void placeToken(std::string_view token, const HtmlRun& run, TTF_Font* font, LineState& line);
    void addFragment(std::string_view text, const HtmlRun& run, TTF_Font* font, SDL_Point size, LineState& line);
    void resetFontStyles();
    SDL_Point measureToken(TTF_Font* font, std::string_view text);
    int layoutImage(const HtmlBlock& block, int top, int layoutWidth, PictureCache& cache);
    static void applyStyle(TTF_Font* font, int style);

    // Rendering helpers (html_drawing.cpp).
    void keepBandsFor(int top, int bottom);
    void releaseBands();
    SDL_Texture* renderBand(int top, int height);
    void drawFragments(SDL_Surface* band, int top);
    void drawBullets(SDL_Surface* band, int top);
    void drawImages(SDL_Surface* band, int top);
    void drawSelection(SDL_Renderer* target);

    // Input helpers (html_selection.cpp).
    void handleMouseDown(const SDL_MouseButtonEvent& button);
    void handleMouseUp(const SDL_MouseButtonEvent& button);
    // Keyboard helpers (html_keys.cpp).
    void handleKey(const SDL_KeyboardEvent& key);
    // The first link box of each link, in order.
    std::vector<std::size_t> linkStarts() const;
    int charCount(std::size_t fragment) const;

    // Item helpers (html_items.cpp).
    // The link's text as a selection would copy it; end: one past its last box.
    std::string linkText(std::size_t firstBox, std::size_t& end) const;
    // The first box of the first link that reads the text, or links.size().
    std::size_t linkNamed(std::string_view text) const;
    // Where a phrase may begin in a fragment: past its leading blank; -1 for a blank alone.
    int phraseOffset(std::size_t fragment) const;
    // The text from a place of a fragment to the end of its block (at least limit bytes of
    // it), as a selection would copy it.
    std::string blockTextFrom(std::size_t fragment, std::size_t limit) const;
    // The first fragment where the phrase begins, or fragments.size().
    std::size_t phraseStart(std::string_view phrase) const;
    // A rectangle of the document as it shows in the box; false when none of it does.
    bool shownPart(const SDL_Rect& documentRect, SDL_Rect& shown) const;

    static constexpr int glyphStyles = 4; // regular, bold, italic, bold italic
    std::array<std::array<TtfFontPtr, glyphStyles>, 4> fonts;
    std::array<std::array<bool, glyphStyles>, 4> fontTried{};
    std::unordered_map<std::string, SDL_Point> measured; // during a layout
};
