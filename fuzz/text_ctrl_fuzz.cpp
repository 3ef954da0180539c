// Sequences of edits on a text control in any style: any bytes set, appended, typed and
// pasted (malformed UTF-8 and NUL included), an input method's compositions, keys with and
// without Shift and Ctrl, presses, drags and releases anywhere, the wheel, new sizes and
// positions (wrap at any width), focus changes and drawing. After every step:
// - the caret and both selection ends lie inside the text, and the byte offsets of the
//   ends are those of their characters;
// - the glyphs are the text's characters in order, a composition at the caret among them
//   (or the mask), on lines one line height apart, and a glyph that ends past the wrap
//   limit begins its line;
// - a composition changes no text; keys while it shows change nothing either;
// - the scroll offsets of a multi-line field stay within its content;
// - typing, pasting, Tab, Return, Backspace and Delete change the text as the caret and
//   the visible selection say (undo, Ctrl+Z, as its history says, which its own tests
//   check); copy and cut act on the visible selection only;
// - drawing paints nothing outside the control.
// At the end the layout equals a fresh one of the same text, made without the glyph cache.
//
// Input: a header (style flags, face, x and y a byte each, width and height two bytes
// each), then steps: an opcode byte and its arguments; a text argument is a length byte
// followed by that many bytes.
#include "core/utf8_decode.h"
#include "text/glyph_cache.h"
#include "text/gui_text_ctrl.h"

#include "core/gui_event.h"
#include "engine/texture_release_ring.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Names the broken invariant's line before libFuzzer's report.
void failAt(int line)
{
    std::fprintf(stderr, "invariant broken: %s:%d\n", __FILE__, line);
    std::abort();
}
#define CHECK(condition) ((condition) ? void() : failAt(__LINE__))

// ---------------------------------------------------------------------------
// Input

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return pos_ >= size_; }
    unsigned byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    unsigned word() { return byte() << 8 | byte(); }
    std::string text()
    {
        const std::size_t length = std::min<std::size_t>(byte(), size_ - pos_);
        std::string s(reinterpret_cast<const char*>(data_ + pos_), length);
        pos_ += length;
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// ---------------------------------------------------------------------------
// The world: SDL for the clipboard, a software renderer on a surface, the font at a few
// sizes. The control prints its character maps on construction; stdout goes nowhere.

constexpr int canvasWidth = 700;
constexpr int canvasHeight = 600;
constexpr Uint32 outside = 0xFFFF00FF;

struct World {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces; // the last one is none: no metrics, no glyphs
    SDL_Surface* canvas = nullptr;
    SDL_Renderer* renderer = nullptr;
};

World& world()
{
    static World* w = [] {
        auto* made = new World;
        std::freopen("/dev/null", "w", stdout);
        CHECK(SDL_Init(SDL_INIT_VIDEO) == 0);
        CHECK(FT_Init_FreeType(&made->library) == 0);
        for (int pixels : {14, 8, 1, 30}) {
            FT_Face face = nullptr;
            CHECK(FT_New_Face(made->library, "data/fonts/Vera.ttf", 0, &face) == 0);
            FT_Select_Charmap(face, FT_ENCODING_UNICODE);
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
            made->faces.push_back(face);
        }
        made->faces.push_back(nullptr);
        made->canvas = SDL_CreateRGBSurfaceWithFormat(0, canvasWidth, canvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        CHECK(made->canvas != nullptr);
        made->renderer = SDL_CreateSoftwareRenderer(made->canvas);
        CHECK(made->renderer != nullptr);
        return made;
    }();
    return *w;
}

std::string clipboard()
{
    char* raw = SDL_GetClipboardText();
    std::string s = raw ? raw : "";
    SDL_free(raw);
    return s;
}

// ---------------------------------------------------------------------------
// Invariants

int byteOf(const std::string& text, int index)
{
    return static_cast<int>(utf8ByteOffset(text, static_cast<std::size_t>(std::max(index, 0))));
}

void checkSelectionAndCaret(const GuiTextCtrl& c)
{
    const int count = c.charCount();
    CHECK(c.caretIndex >= 0 && c.caretIndex <= count);
    const auto checkEnd = [&](int index, int byte) {
        CHECK(index >= -1 && index <= count);
        if (index >= 0)
            CHECK(byte == byteOf(c.text, index));
    };
    checkEnd(c.selectionStart, c.selectionByteStart);
    checkEnd(c.selectionEnd, c.selectionByteEnd);
}

struct GlyphMetrics {
    int advance = 0;
    int bearing = 0;
};

GlyphMetrics metricsOf(FT_Face face, char32_t codePoint)
{
    GlyphSource source(face);
    const GlyphImage& image = source.image(source.charIndex(codePoint));
    return image.loaded ? GlyphMetrics{image.advance, image.bitmapLeft} : GlyphMetrics{};
}

// The text as it is laid out: a composition stands at the caret.
std::string shownText(const GuiTextCtrl& c)
{
    std::string shown = c.text;
    shown.insert(static_cast<std::size_t>(byteOf(c.text, c.caretIndex)), c.composition);
    return shown;
}

void checkLayout(const GuiTextCtrl& c)
{
    const std::string text = shownText(c);
    const bool endMarker = !c.password && !text.empty() && text.back() == '\n';
    CHECK(c.glyphs.size() == utf8CharCount(text) + (endMarker ? 1 : 0));
    if (c.glyphs.empty())
        return;
    const FontMetrics fm = c.metrics();
    CHECK(c.glyphs[0].baseline == c.y + fm.ascender + 5);
    const int wrapLimit = c.x + 5 + std::max(1, c.width - 22);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < c.glyphs.size(); ++i) {
        const GuiGlyph& g = c.glyphs[i];
        if (pos < text.size()) {
            const Utf8Char decoded = decodeUtf8At(text, pos);
            pos += static_cast<std::size_t>(decoded.length);
            if (c.password)
                CHECK(g.codePoint == c.glyphs[0].codePoint && (g.codePoint == 0x2022 || g.codePoint == '*'));
            else
                CHECK(g.codePoint == decoded.codePoint);
        } else {
            CHECK(endMarker && i + 1 == c.glyphs.size() && g.codePoint == 32 && g.cellWidth == 0);
        }
        if (i == 0)
            continue;
        const GuiGlyph& previous = c.glyphs[i - 1];
        const int step = g.baseline - previous.baseline;
        if (!c.password && previous.codePoint == 10)
            CHECK(step == fm.lineHeight);
        else if (c.wordWrap)
            CHECK(step == 0 || step == fm.lineHeight);
        else
            CHECK(step == 0);
        // A glyph that ends past the limit starts its line (spaces and tabs may overhang).
        const bool firstOnLine = step != 0;
        if (c.wordWrap && !firstOnLine && g.codePoint != ' ' && g.codePoint != 9 && g.codePoint != 10 &&
            !(endMarker && i + 1 == c.glyphs.size())) {
            const GlyphMetrics m = metricsOf(c.fontFace, g.codePoint);
            CHECK(g.x - m.bearing + m.advance <= wrapLimit);
        }
    }
}

void checkScroll(const GuiTextCtrl& c)
{
    CHECK(c.scrollX >= 0 && c.scrollY >= 0);
    if (!c.multiLine) {
        CHECK(!c.verticalBar.visible && !c.horizontalBar.visible);
        return;
    }
    CHECK(c.scrollY <= std::max(0, c.contentHeight() - c.viewHeight()));
    CHECK(c.scrollX <= std::max(0, c.contentWidth() - c.viewWidth() + GuiTextCtrl::caretWidth));
    if (c.wordWrap)
        CHECK(c.scrollX == 0 && !c.horizontalBar.visible);
}

void checkAll(const GuiTextCtrl& c)
{
    checkSelectionAndCaret(c);
    checkLayout(c);
    checkScroll(c);
}

void checkSameLayout(const GuiTextCtrl& edited, FT_Face face, unsigned flags)
{
    setGlyphCacheEnabled(false);
    GuiTextCtrl fresh(nullptr, 2, edited.x, edited.y, edited.width, edited.height, SDL_Color{255, 255, 255, 255}, face,
                      flags);
    fresh.setText(shownText(edited));
    setGlyphCacheEnabled(true);
    CHECK(fresh.glyphs.size() == edited.glyphs.size());
    for (std::size_t i = 0; i < fresh.glyphs.size(); ++i) {
        const GuiGlyph& a = fresh.glyphs[i];
        const GuiGlyph& b = edited.glyphs[i];
        CHECK(a.x == b.x && a.baseline == b.baseline && a.cellWidth == b.cellWidth && a.codePoint == b.codePoint);
    }
}

// True when the pixels of row py from px for count pixels all have the colour outside.
bool untouched(const SDL_Surface* canvas, int py, int px, int count)
{
    static const std::vector<Uint32> blank(canvasWidth, outside);
    if (count <= 0)
        return true;
    const auto* row = static_cast<const Uint8*>(canvas->pixels) + static_cast<std::ptrdiff_t>(py) * canvas->pitch;
    return std::memcmp(row + static_cast<std::ptrdiff_t>(px) * 4, blank.data(), static_cast<std::size_t>(count) * 4) ==
           0;
}

void drawAndCheck(GuiTextCtrl& c)
{
    World& w = world();
    SDL_FillRect(w.canvas, nullptr, outside);
    c.draw(w.renderer);
    SDL_RenderFlush(w.renderer);
    const SDL_Rect r = c.rect();
    const int left = std::clamp(r.x, 0, canvasWidth);
    const int right = std::clamp(r.x + std::max(r.w, 0), 0, canvasWidth);
    for (int py = 0; py < canvasHeight; ++py) {
        if (py < r.y || py >= r.y + r.h)
            CHECK(untouched(w.canvas, py, 0, canvasWidth));
        else
            CHECK(untouched(w.canvas, py, 0, left) && untouched(w.canvas, py, right, canvasWidth - right));
    }
    advanceTextureReleaseRing(w.renderer);
}

// ---------------------------------------------------------------------------
// Steps

constexpr SDL_Keycode keys[] = {
    SDLK_BACKSPACE, SDLK_TAB,    SDLK_RETURN,   SDLK_DELETE, SDLK_HOME, SDLK_END, SDLK_LEFT, SDLK_RIGHT, SDLK_UP,
    SDLK_DOWN,      SDLK_PAGEUP, SDLK_PAGEDOWN, SDLK_a,      SDLK_c,    SDLK_x,   SDLK_v,    SDLK_z,
};
constexpr Uint16 modifiers[] = {KMOD_NONE, KMOD_LSHIFT, KMOD_LCTRL, KMOD_RCTRL | KMOD_RSHIFT};

void deliver(GuiTextCtrl& c, SDL_Event event)
{
    GuiEvent e;
    e.sdlEvent = &event;
    c.handleEvent(e);
}

// A point in and around the control.
int around(unsigned byte, int start, int length) { return start - 30 + static_cast<int>(byte) * (length + 60) / 255; }

// The text after the visible selection is replaced by inserted at the caret.
std::string replaced(const GuiTextCtrl& c, const std::string& inserted)
{
    std::string text = c.text;
    int caret = c.caretIndex;
    if (c.hasSelection()) {
        const int from = std::min(c.selectionStart, c.selectionEnd);
        const int to = std::max(c.selectionStart, c.selectionEnd);
        const int start = byteOf(text, from);
        text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(byteOf(text, to) - start));
        caret = from;
    }
    text.insert(static_cast<std::size_t>(byteOf(text, caret)), inserted);
    return text;
}

// The selected text as the clipboard gets it: visible selections only, cut at a NUL.
std::string visibleSelection(const GuiTextCtrl& c)
{
    if (c.password || !c.hasSelection())
        return {};
    const int from = byteOf(c.text, std::min(c.selectionStart, c.selectionEnd));
    const int to = byteOf(c.text, std::max(c.selectionStart, c.selectionEnd));
    const std::string selected = c.text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    return selected.substr(0, std::strlen(selected.c_str()));
}

// The text after the key: what the caret and the visible selection say.
std::string textAfterKey(const GuiTextCtrl& c, SDL_Keycode key, bool ctrl, const std::string& clip)
{
    const std::string& text = c.text;
    if (!c.focused || c.readOnly || c.composing())
        return text;
    const auto without = [&text](int index) {
        std::string shorter = text;
        const int start = byteOf(text, index);
        shorter.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(byteOf(text, index + 1) - start));
        return shorter;
    };
    if (ctrl) {
        if (key == SDLK_x && !visibleSelection(c).empty())
            return replaced(c, "");
        if (key == SDLK_v && !clip.empty()) {
            std::string pasted = clip;
            if (!c.multiLine)
                std::replace_if(
                    pasted.begin(), pasted.end(), [](char ch) { return ch == '\n' || ch == '\r'; }, ' ');
            return replaced(c, pasted);
        }
        return text;
    }
    switch (key) {
    case SDLK_TAB:
        return replaced(c, "\t");
    case SDLK_RETURN:
        return c.multiLine ? replaced(c, "\n") : text;
    case SDLK_BACKSPACE:
        if (c.hasSelection())
            return replaced(c, "");
        return c.caretIndex > 0 ? without(c.caretIndex - 1) : text;
    case SDLK_DELETE:
        if (c.hasSelection())
            return replaced(c, "");
        return c.caretIndex < c.charCount() ? without(c.caretIndex) : text;
    default:
        return text;
    }
}

void pressKey(GuiTextCtrl& c, SDL_Keycode key, Uint16 mod)
{
    const bool ctrl = mod & KMOD_CTRL;
    const std::string clipBefore = clipboard();
    const std::string expected = textAfterKey(c, key, ctrl, clipBefore);
    const bool copies = c.focused && !c.composing() && ctrl && (key == SDLK_c || (key == SDLK_x && !c.readOnly));
    const std::string selection = visibleSelection(c);
    const std::string expectedClip = copies && !selection.empty() ? selection : clipBefore;

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    const bool undoes = c.focused && !c.readOnly && !c.composing() && ctrl && key == SDLK_z;
    deliver(c, e);

    CHECK(undoes || c.text == expected);
    CHECK(clipboard() == expectedClip);
}

void typeText(GuiTextCtrl& c, const std::string& bytes, bool ctrlHeld)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    const std::size_t length = std::min(bytes.size(), sizeof e.text.text - 1);
    std::memcpy(e.text.text, bytes.data(), length);
    const std::string input = e.text.text; // an event's text ends at a NUL
    const bool edits = c.focused && !c.readOnly && !ctrlHeld;
    const std::string expected = edits ? replaced(c, input) : c.text;
    SDL_SetModState(ctrlHeld ? KMOD_LCTRL : KMOD_NONE);
    deliver(c, e);
    SDL_SetModState(KMOD_NONE);
    CHECK(c.text == expected);
}

// A step of an input method: the text stays, the composition is the event's text where
// the field takes typing.
void compose(GuiTextCtrl& c, const std::string& bytes, int cursor)
{
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    const std::size_t length = std::min(bytes.size(), sizeof e.edit.text - 1);
    std::memcpy(e.edit.text, bytes.data(), length);
    e.edit.start = cursor;
    const std::string input = e.edit.text;
    const std::string before = c.text;
    const bool takes = c.focused && !c.readOnly && !c.password;
    deliver(c, e);
    CHECK(c.text == before);
    CHECK(c.composition == (takes ? input : std::string()));
}

struct Session {
    GuiTextCtrl& c;
    Uint32 clock = 1000;
};

void mouse(Session& s, Reader& in, Uint32 type)
{
    GuiTextCtrl& c = s.c;
    SDL_Event e{};
    e.type = type;
    const int px = around(in.byte(), c.x, c.width);
    const int py = around(in.byte(), c.y, c.height);
    const unsigned extra = in.byte();
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = px;
        e.motion.y = py;
        e.motion.state = extra & 1 ? SDL_BUTTON_LMASK : 0;
    } else {
        e.button.x = px;
        e.button.y = py;
        e.button.button = extra & 1 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
        s.clock += (extra >> 1) * 8; // up to a second: double clicks and single ones
        e.button.timestamp = s.clock;
    }
    deliver(c, e);
}

void callDirectly(GuiTextCtrl& c, Reader& in)
{
    const unsigned which = in.byte();
    const unsigned a = in.byte();
    const unsigned b = in.byte();
    switch (which % 9) {
    case 0:
        c.normalizeSelection();
        break;
    case 1:
        c.clearSelection();
        break;
    case 2: {
        const std::string expected = replaced(c, "");
        const bool had = c.hasSelection();
        CHECK(c.deleteSelection() == had);
        CHECK(c.text == expected);
        break;
    }
    case 3: {
        const std::string selected = c.selectedText();
        CHECK(c.password ? selected.empty() : c.text.find(selected) != std::string::npos);
        break;
    }
    case 4:
        c.ensureCaretVisible();
        break;
    case 5:
        c.dragAutoScroll(around(a, c.x, c.width), around(b, c.y, c.height));
        break;
    case 6: {
        const int index = static_cast<int>(a) - 5;
        const auto [start, end] = c.wordBoundsAt(index);
        CHECK(start >= 0 && start <= end && end <= static_cast<int>(c.glyphs.size()));
        break;
    }
    case 7: {
        // A line by number from 1, or the last one.
        std::string line;
        if (c.getItemValue(a == 0 ? "last" : std::to_string(a), line))
            CHECK(line.find('\n') == std::string::npos && c.text.find(line) != std::string::npos);
        else
            CHECK(a > 0 && a > static_cast<unsigned>(std::count(c.text.begin(), c.text.end(), '\n')) + 1);
        break;
    }
    default: {
        const int index = c.indexAt(around(a, c.x, c.width), around(b, c.y, c.height));
        CHECK(index >= 0 && index <= c.charCount());
        c.debugInfo();
        break;
    }
    }
}

void step(Session& s, Reader& in)
{
    GuiTextCtrl& c = s.c;
    switch (in.byte() % 14) {
    case 0:
        c.setText(in.text());
        break;
    case 1:
        c.appendText(in.text());
        break;
    case 2: {
        const unsigned how = in.byte();
        if (how == 0xFE) {
            const std::string bytes = in.text();
            compose(c, bytes, static_cast<int>(in.byte()) - 2);
        } else {
            typeText(c, in.text(), how == 0xFF);
        }
        break;
    }
    case 3: {
        const unsigned key = in.byte();
        const unsigned mod = in.byte();
        pressKey(c, keys[key % std::size(keys)], modifiers[mod % std::size(modifiers)]);
        break;
    }
    case 4:
        SDL_SetClipboardText(in.text().c_str());
        break;
    case 5:
        mouse(s, in, SDL_MOUSEBUTTONDOWN);
        break;
    case 6:
        mouse(s, in, SDL_MOUSEBUTTONUP);
        break;
    case 7:
        mouse(s, in, SDL_MOUSEMOTION);
        break;
    case 8: {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.x = static_cast<std::int8_t>(in.byte());
        e.wheel.y = static_cast<std::int8_t>(in.byte());
        SDL_SetModState(in.byte() & 1 ? KMOD_LSHIFT : KMOD_NONE);
        deliver(c, e);
        SDL_SetModState(KMOD_NONE);
        break;
    }
    case 9:
        c.width = static_cast<int>(in.word() % 520);
        c.height = static_cast<int>(in.word() % 520);
        c.relayout();
        break;
    case 10:
        c.x = static_cast<int>(in.byte() % 64);
        c.y = static_cast<int>(in.byte() % 64);
        c.relayout();
        break;
    case 11:
        drawAndCheck(c);
        break;
    case 12: {
        // Focus and the focus look (the caret), which the window and tick keep otherwise.
        const unsigned how = in.byte();
        c.focused = how & 1;
        c.focusShown = how & 2;
        if (!c.focused)
            c.focusLost(nullptr);
        break;
    }
    default:
        callDirectly(c, in);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    World& w = world();
    Reader in(data, size);
    const unsigned flags = in.byte() & 0xF;
    FT_Face face = w.faces[in.byte() % w.faces.size()];
    const int x = static_cast<int>(in.byte() % 64);
    const int y = static_cast<int>(in.byte() % 64);
    const int width = static_cast<int>(in.word() % 520);
    const int height = static_cast<int>(in.word() % 520);

    auto c = std::make_unique<GuiTextCtrl>(nullptr, 1, x, y, width, height, SDL_Color{255, 255, 255, 255}, face, flags);
    c->focused = true;
    Session s{*c};
    checkAll(*c);
    for (int steps = 0; !in.done() && steps < 400; ++steps) {
        step(s, in);
        checkAll(*c);
    }
    checkSameLayout(*c, face, flags);
    drawAndCheck(*c);
    c.reset();
    releaseRendererTextures(w.renderer);
    return 0;
}
