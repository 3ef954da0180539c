// The text control and an input method: compositions shown at the caret until they are
// committed, and the caret's area handed to SDL for the candidate window.
//
// [SECTION] Fixture
// [SECTION] Compositions, step by step
// [SECTION] Drawing
// [SECTION] The text-input rectangle
// [SECTION] Played by the script player
#include "core/palette.h"
#include "core/utf8_decode.h"
#include "support/control_helpers.h"
#include "support/engine_fixture.h"
#include "support/player_fixture.h"
#include "text/gui_text_ctrl.h"

#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// [SECTION] Fixture

namespace {

// One step of what the user does; Compose carries start and length as SDL reports them.
struct Step {
    enum Kind { Compose, Commit, FocusAway, PressOnText, ReleaseOnText, Key } kind;
    std::string text;
    int start = 0;
    int length = 0;
    SDL_Keycode key = SDLK_UNKNOWN;
    Uint16 mod = KMOD_NONE;
};

Step compose(const std::string& text, int start, int length = 0) { return {Step::Compose, text, start, length}; }
Step commit(const std::string& text) { return {Step::Commit, text}; }
Step key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) { return {Step::Key, {}, 0, 0, sym, mod}; }
const Step focusAway{Step::FocusAway, {}};
const Step pressOnFirstGlyph{Step::PressOnText, {}};
const Step releaseOnFirstGlyph{Step::ReleaseOnText, {}}; // the end of a press made elsewhere

// The code points of the laid-out glyphs as UTF-8, the end marker left out.
std::string shownOf(const GuiTextCtrl* c)
{
    std::string shown;
    for (const GuiGlyph& g : c->glyphs) {
        if (&g == &c->glyphs.back() && g.codePoint == 32 && g.cellWidth == 0)
            break;
        const char32_t cp = g.codePoint;
        if (cp < 0x80) {
            shown += static_cast<char>(cp);
        } else if (cp < 0x800) {
            shown += static_cast<char>(0xC0 | cp >> 6);
            shown += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            shown += static_cast<char>(0xE0 | cp >> 12);
            shown += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            shown += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            shown += static_cast<char>(0xF0 | cp >> 18);
            shown += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
            shown += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            shown += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return shown;
}

// Where the caret stands on glyph i: its left edge, or past the last glyph its end.
int glyphX(const GuiTextCtrl* c, std::size_t i)
{
    if (i < c->glyphs.size())
        return c->glyphs[i].x;
    return c->glyphs.back().x + c->glyphs.back().cellWidth;
}

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

class CompositionTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_NE(defaultFace, nullptr);
        other = root()->addChild(new GuiTextCtrl(nullptr, 2, 10, 200, 200, 24, palette::white, defaultFace, 0));
    }

    GuiTextCtrl* addField(unsigned flags, const std::string& text)
    {
        field = root()->addChild(new GuiTextCtrl(nullptr, 1, 10, 10, 300, 60, palette::white, defaultFace, flags));
        field->setText(text);
        root()->setFocus(field);
        field->onChange = [this] { ++changes; };
        return field;
    }

    // Through the window, as SDL delivers them: a composition that does not fit the
    // short event comes as SDL_TEXTEDITING_EXT, its text owned here.
    void deliverComposition(const std::string& text, int start, int length)
    {
        SDL_Event e{};
        if (text.size() < SDL_TEXTEDITINGEVENT_TEXT_SIZE) {
            e.type = SDL_TEXTEDITING;
            e.edit.windowID = window->id;
            SDL_strlcpy(e.edit.text, text.c_str(), sizeof e.edit.text);
            e.edit.start = start;
            e.edit.length = length;
        } else {
            longText = text;
            e.type = SDL_TEXTEDITING_EXT;
            e.editExt.windowID = window->id;
            e.editExt.text = longText.data();
            e.editExt.start = start;
            e.editExt.length = length;
        }
        deliver(e);
    }

    void play(const Step& step)
    {
        switch (step.kind) {
        case Step::Compose:
            deliverComposition(step.text, step.start, step.length);
            break;
        case Step::Commit:
            deliver(textInput(step.text));
            break;
        case Step::FocusAway:
            root()->setFocus(other);
            break;
        case Step::PressOnText: {
            // Long after any earlier press: a single click.
            const GuiGlyph& g = field->glyphs.front();
            SDL_Event press = mouseButton(SDL_MOUSEBUTTONDOWN, g.x, g.baseline - 5);
            press.button.timestamp = 100000;
            deliver(press);
            deliver(mouseButton(SDL_MOUSEBUTTONUP, g.x, g.baseline - 5));
            break;
        }
        case Step::ReleaseOnText: {
            const GuiGlyph& g = field->glyphs.front();
            deliver(mouseButton(SDL_MOUSEBUTTONUP, g.x, g.baseline - 5));
            break;
        }
        case Step::Key:
            deliver(keyDown(step.key, step.mod));
            break;
        }
    }

    GuiTextCtrl* field = nullptr;
    GuiTextCtrl* other = nullptr;
    std::string longText;
    int changes = 0;
};

// ---------------------------------------------------------------------------
// [SECTION] Compositions, step by step

struct CompositionCase {
    const char* name;
    unsigned flags;
    std::string text;
    int caret;
    int selectionStart;
    int selectionEnd;
    std::vector<Step> steps;
    // Afterwards: the value, what is laid out, the composition, the glyph the caret
    // stands on, onChange calls, undo steps, and the selection.
    std::string value;
    std::string shown;
    std::string composition;
    int caretGlyph;
    int changes;
    std::size_t undoSteps;
    int afterSelectionStart;
    int afterSelectionEnd;
};

class CompositionSteps : public CompositionTest, public ::testing::WithParamInterface<CompositionCase> {};

TEST_P(CompositionSteps, leaveTheTextAloneUntilCommitted)
{
    const CompositionCase& c = GetParam();
    GuiTextCtrl* f = addField(c.flags, c.text);
    f->caretIndex = c.caret;
    f->selectionStart = c.selectionStart;
    f->selectionEnd = c.selectionEnd;
    f->normalizeSelection();
    f->caretIndex = c.caret;
    for (const Step& step : c.steps)
        play(step);
    std::string value;
    f->getValue(value);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(shownOf(f), c.shown);
    EXPECT_EQ(f->composition, c.composition);
    EXPECT_EQ(f->caretArea().x, glyphX(f, static_cast<std::size_t>(c.caretGlyph))) << "the caret's glyph";
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(f->undoHistory.undoSteps(), c.undoSteps);
    EXPECT_EQ(f->selectionStart, c.afterSelectionStart);
    EXPECT_EQ(f->selectionEnd, c.afterSelectionEnd);
}

const std::string bullets = "\u2022\u2022";

INSTANTIATE_TEST_SUITE_P(
    Cases, CompositionSteps,
    ::testing::Values(
        // Start, update, commit, cancel.
        CompositionCase{"startsAtTheCaret", 0, "ab", 1, -1, -1, {compose("x", 1)}, "ab", "axb", "x", 2, 0, 0, -1, -1},
        CompositionCase{"eachStepReplacesTheLast", 0, "ab", 1, -1, -1,
                        {compose("k", 1), compose("か", 1), compose("かん", 1)}, "ab", "aかんb", "かん", 2, 0, 0, -1, -1},
        CompositionCase{"theMarkedClauseKeepsTheCursor", 0, "ab", 1, -1, -1, {compose("漢字", 0, 1)}, "ab",
                        "a漢字b", "漢字", 1, 0, 0, -1, -1},
        CompositionCase{"commitInsertsOnceAsOneUndoStep", 0, "ab", 1, -1, -1, {compose("かん", 2), commit("漢")},
                        "a漢b", "a漢b", "", 2, 1, 1, -1, -1},
        CompositionCase{"undoAfterTheCommitTakesOutOnlyTheCommit", 0, "ab", 1, -1, -1,
                        {compose("かん", 2), commit("漢"), key(SDLK_z, KMOD_LCTRL)}, "ab", "ab", "", 1, 2, 0, -1, -1},
        CompositionCase{"anEmptyCompositionCancels", 0, "ab", 1, -1, -1, {compose("x", 1), compose("", 0)}, "ab", "ab",
                        "", 1, 0, 0, -1, -1},
        CompositionCase{"aFocusChangeCancels", 0, "ab", 1, -1, -1, {compose("x", 1), focusAway}, "ab", "ab", "", 1, 0,
                        0, -1, -1},
        CompositionCase{"aPressOnTheTextEndsItAndPlacesTheCaret", 0, "ab", 1, -1, -1,
                        {compose("x", 1), pressOnFirstGlyph}, "ab", "ab", "", 0, 0, 0, 0, 0},
        CompositionCase{"aReleaseWithoutAPressLeavesIt", 0, "ab\ncd", 5, -1, -1, {compose("かんじ", 3), releaseOnFirstGlyph},
                        "ab\ncd", "ab\ncdかんじ", "かんじ", 8, 0, 0, -1, -1},
        CompositionCase{"keysBelongToTheInputMethod", 0, "ab", 1, -1, -1,
                        {compose("x", 1), key(SDLK_BACKSPACE), key(SDLK_LEFT), key(SDLK_RETURN)}, "ab", "axb", "x", 2,
                        0, 0, -1, -1},
        // A selection stays, the composition beside it, until the commit replaces it.
        CompositionCase{"aSelectionStaysWhileComposing", 0, "abcd", 3, 1, 3, {compose("x", 1)}, "abcd", "abcxd", "x", 4,
                        0, 0, 1, 3},
        CompositionCase{"aSelectionBeforeTheCaretStaysToo", 0, "abcd", 1, 3, 1, {compose("x", 1)}, "abcd", "axbcd", "x",
                        2, 0, 0, 1, 3},
        CompositionCase{"theCommitReplacesTheSelection", 0, "abcd", 3, 1, 3, {compose("x", 1), commit("y")}, "ayd",
                        "ayd", "", 2, 1, 1, -1, -1},
        // UTF-8: characters, not bytes, on both sides of the caret and inside the composition.
        CompositionCase{"betweenMultiByteCharacters", 0, "äöü", 2, -1, -1, {compose("漢字", 1)}, "äöü", "äö漢字ü", "漢字",
                        3, 0, 0, -1, -1},
        CompositionCase{"fourByteCharacters", 0, "a", 1, -1, -1, {compose("𝄞b", 1), commit("𝄞")}, "a𝄞", "a𝄞", "", 2, 1,
                        1, -1, -1},
        CompositionCase{"aCursorOutsideIsKeptWithin", 0, "ab", 2, -1, -1, {compose("xy", 9)}, "ab", "abxy", "xy", 4, 0,
                        0, -1, -1},
        CompositionCase{"aNegativeCursorIsItsStart", 0, "ab", 2, -1, -1, {compose("xy", -1)}, "ab", "abxy", "xy", 2, 0,
                        0, -1, -1},
        CompositionCase{"aLongCompositionComesWhole", 0, "ab", 1, -1, -1, {compose(repeated("漢", 12), 12)}, "ab",
                        "a" + repeated("漢", 12) + "b", repeated("漢", 12), 13, 0, 0, -1, -1},
        // Fields that take no typing take no composition.
        CompositionCase{"readOnlyFieldsIgnoreIt", GUI_TEXT_READONLY, "ab", 1, -1, -1, {compose("x", 1)}, "ab", "ab", "",
                        1, 0, 0, -1, -1},
        CompositionCase{"passwordFieldsIgnoreIt", GUI_TEXT_PASSWORD, "ab", 1, -1, -1, {compose("x", 1)}, "ab", bullets,
                        "", 1, 0, 0, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompositionTest, aFieldDeletedWhileComposingLeavesNothingToTheWindow)
{
    GuiTextCtrl* f = addField(0, "ab");
    deliverComposition("か", 1, 0);
    ASSERT_EQ(f->composition, "か");
    f->deleteLater();
    root()->flushDeletes();
    EXPECT_EQ(root()->focusObject, nullptr);
    EXPECT_EQ(engine->activeEditor, nullptr);
    deliverComposition("かん", 2, 0); // goes nowhere
    deliver(textInput("漢"));
    drawWindow();
}

// ---------------------------------------------------------------------------
// [SECTION] Drawing

TEST_F(CompositionTest, theCompositionIsUnderlinedAndItsMarkedClauseThickly)
{
    GuiTextCtrl* f = addField(0, "ab");
    f->caretIndex = 1;
    deliverComposition("xyz", 1, 1); // cursor after x, y marked
    drawWindow();
    const int row = f->glyphs[1].baseline - GuiTextCtrl::lineLift + GuiTextCtrl::underlineDrop;
    const auto dark = [this](int x, int y) { return isDark(readPixel(x, y)); };
    for (int i = 1; i <= 3; ++i) {
        const int mid = f->glyphs[i].x + (f->glyphs[i + 1].x - f->glyphs[i].x) / 2;
        EXPECT_TRUE(dark(mid, row)) << "under composition glyph " << i;
        EXPECT_EQ(dark(mid, row + 1), i == 2) << "the second row only under the marked glyph " << i;
    }
    const int underA = f->glyphs[0].x + 2;
    const int underB = f->glyphs[4].x + 2;
    EXPECT_FALSE(dark(underA, row)) << "the text before it is not underlined";
    EXPECT_FALSE(dark(underB, row)) << "nor the text after it";

    deliverComposition("", 0, 0);
    drawWindow();
    EXPECT_FALSE(dark(f->glyphs[1].x + 1, row)) << "gone with the composition";
}

TEST_F(CompositionTest, aSelectionAfterTheCaretIsHighlightedWhereItIsShown)
{
    GuiTextCtrl* f = addField(0, "abcd");
    f->selectionStart = 3;
    f->selectionEnd = 1;
    f->normalizeSelection();
    f->caretIndex = 1; // "bc" selected, the caret before it
    deliverComposition("x", 1, 0);
    drawWindow();
    const auto highlighted = [&](int glyph) {
        const GuiGlyph& g = f->glyphs[static_cast<std::size_t>(glyph)];
        return colourNear(readPixel(g.x, g.baseline - GuiTextCtrl::lineLift - 12), palette::selection, 0);
    };
    EXPECT_FALSE(highlighted(1)) << "the composition x";
    EXPECT_TRUE(highlighted(2)) << "b";
    EXPECT_TRUE(highlighted(3)) << "c";
    EXPECT_FALSE(highlighted(4)) << "d";
}

// ---------------------------------------------------------------------------
// [SECTION] The text-input rectangle

TEST_F(CompositionTest, theTextInputRectangleFollowsTheCaret)
{
    GuiTextCtrl* f = addField(0, "");
    const auto expectAtGlyph = [&](std::size_t glyph, const char* when) {
        const SDL_Rect r = engine->textInputRect;
        const int lineTop = f->glyphs[0].baseline - static_cast<int>(defaultFace->size->metrics.ascender >> 6) -
                            GuiTextCtrl::lineLift;
        EXPECT_EQ(r.x, glyphX(f, glyph)) << when;
        EXPECT_EQ(r.y, lineTop) << when;
        EXPECT_EQ(r.w, GuiTextCtrl::caretWidth) << when;
        EXPECT_EQ(r.h, static_cast<int>(defaultFace->size->metrics.height >> 6)) << when;
    };
    deliver(textInput("abc"));
    expectAtGlyph(3, "after typing");
    deliver(keyDown(SDLK_LEFT));
    expectAtGlyph(2, "after Left");
    deliverComposition("xy", 1, 0);
    expectAtGlyph(3, "at the composition's cursor");
    deliverComposition("", 0, 0);
    deliver(keyDown(SDLK_HOME));
    expectAtGlyph(0, "after Home");

    // The application's own edit moves it with the next tick.
    f->setText("abcdef");
    f->caretIndex = 6;
    f->tick(SDL_GetTicks());
    expectAtGlyph(6, "after setText");

    // A field without the focus does not move it.
    const SDL_Rect before = engine->textInputRect;
    other->setText("zzz");
    other->tick(SDL_GetTicks());
    EXPECT_TRUE(SDL_RectEquals(&engine->textInputRect, &before));
}

TEST_F(CompositionTest, theTextInputRectangleIsInTheWindowsOwnCoordinates)
{
    // Drawn at half size: window coordinates are twice the drawing's.
    SDL_RenderSetLogicalSize(renderer(), windowWidth / 2, windowHeight / 2);
    engine->showTextInputAt(window, {10, 20, 2, 17});
    const SDL_Rect expected{20, 40, 4, 34};
    EXPECT_TRUE(SDL_RectEquals(&engine->textInputRect, &expected))
        << engine->textInputRect.x << "," << engine->textInputRect.y << " " << engine->textInputRect.w << "x"
        << engine->textInputRect.h;
}

// ---------------------------------------------------------------------------
// [SECTION] Played by the script player

TEST_F(DemoPlayerTest, composeShowsACompositionTypeCommitsAndComposeEndDropsIt)
{
    auto* field = root()->addChild(new GuiTextCtrl(nullptr, 1, 10, 10, 300, 40, palette::white, defaultFace, 0));
    field->name = "text";
    root()->setFocus(field);
    const std::string longer = repeated("漢", 12);
    play("compose \"かんじ\" 2\nexpect text \"\"\ncompose \"" + longer + "\"\ntype \"漢字\"\ncompose x\ncompose_end\nwait 10");
    step(); // the first composition goes out; each later frame routes one and sends the next
    std::vector<std::pair<std::string, int>> seen;
    for (int i = 0; i < 5; ++i) {
        step();
        seen.emplace_back(field->composition, field->compositionCursor);
    }
    EXPECT_EQ(seen[0], (std::pair<std::string, int>{"かんじ", 2}));
    EXPECT_EQ(seen[1], (std::pair<std::string, int>{longer, 12})) << "a long one whole";
    EXPECT_EQ(seen[2], (std::pair<std::string, int>{"", 0})) << "committed";
    EXPECT_EQ(seen[3], (std::pair<std::string, int>{"x", 1}));
    EXPECT_EQ(seen[4], (std::pair<std::string, int>{"", 0})) << "dropped";
    std::string value;
    field->getValue(value);
    EXPECT_EQ(value, "漢字");
    EXPECT_EQ(player->playerState, DemoPlayer::Playing) << player->errorText;
}
