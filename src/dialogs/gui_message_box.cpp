// The message box: line breaking, sizing, placement, buttons, results and the icons.
#include "dialogs/gui_message_box.h"

#include "controls/gui_button.h"
#include "controls/gui_label.h"
#include "core/gui_event.h"
#include "core/gui_scheme.h"
#include "core/kept_shapes.h"
#include "core/palette.h"
#include "dialogs/dialog_layout.h"
#include "engine/app_window.h"
#include "engine/fixed_output.h"
#include "engine/sdl_handles.h"
#include "engine/texture_release_ring.h"
#include "engine/translation.h"
#include "engine/vez_iravav.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

namespace {

constexpr std::size_t maxLineBytes = 40; // the longest line that words are joined into
constexpr int byteWidth = 8;             // a line's width is reckoned at this much per byte of text
constexpr int maxTextWidth = 420;        // the widest the text is reckoned, however long its lines
constexpr int lineHeight = 20;           // from one line to the next
constexpr int firstLineId = 1000;        // the lines' labels are numbered from here
constexpr int margin = 16;               // from the box's edges to the icon, the text and the buttons
constexpr int textToButtons = 18;        // from the last line to the buttons
constexpr int buttonGap = 12;            // between neighbouring buttons
constexpr int iconSize = 32;             // the icon's side
constexpr int iconSpace = 44;            // the room at the text's left that an icon takes
constexpr int minWidth = 320;            // the narrowest box
constexpr int minHeight = 130;           // the lowest box
constexpr int ringGap = 2;               // the focus ring's inner outline lies this far outside the button
constexpr SDL_Color textColour{80, 180, 80, 255};

// TRANSLATORS: the message box's buttons; German keeps them in English.
const MessageBoxButton yesButton{2, trNoopIn("message box", "Yes"), "yes"};
const MessageBoxButton noButton{3, trNoopIn("message box", "No"), "no"};
const MessageBoxButton okButton{okButtonId, trNoopIn("message box", "Ok"), "ok"};
const MessageBoxButton cancelButton{cancelButtonId, trNoopIn("message box", "Cancel"), "cancel"};

bool hasIcon(int flags) { return flags & GUI_MB_ICON_MASK; }

// Usable bounds of the display that shows the main window (display 0 when unknown).
bool mainDisplayBounds(SDL_Rect& bounds)
{
    // SDL reports a failed lookup as a negative index, which the next test turns into display 0.
    int display = mainWindow && mainWindow->sdlWindow ? SDL_GetWindowDisplayIndex(mainWindow->sdlWindow.get()) : 0;
    if (display < 0)
        display = 0;
    return SDL_GetDisplayUsableBounds(display, &bounds) == 0;
}

} // namespace

// ---------------------------------------------------------------------------
// Layout arithmetic

std::vector<std::string> messageBoxLines(const std::string& text)
{
    // Wraps greedily, one paragraph per line break in the text. Runs of blanks inside a paragraph
    // shrink to one, and a line break at the very end adds no empty line.
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph)) {
        // An empty paragraph is kept as a blank line; the word loop below would yield nothing for
        // it.
        if (paragraph.empty()) {
            lines.emplace_back();
            continue;
        }
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            // The 1 is the joining blank: 30 bytes plus a word of 9 make exactly 40 and still fit,
            // a word of 10 starts a new line. A single word longer than 40 is not split and gets a
            // line of its own.
            if (line.empty())
                line = word;
            else if (line.size() + 1 + word.size() <= maxLineBytes)
                line += ' ' + word;
            else {
                lines.push_back(line);
                line = word;
            }
        }
        if (!line.empty())
            lines.push_back(line);
    }
    // Empty text still gives one line, so callers can count on a non-empty result.
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

std::vector<MessageBoxButton> messageBoxButtons(int flags)
{
    // The order here is the order on screen, left to right. OK stands in when neither Yes nor No
    // is asked for, so Cancel alone gives OK and Cancel. The list is therefore never empty, which
    // showMessageBox needs for buttons.front().
    std::vector<MessageBoxButton> buttons;
    if (flags & GUI_MB_YES)
        buttons.push_back(yesButton);
    if (flags & GUI_MB_NO)
        buttons.push_back(noButton);
    if (buttons.empty())
        buttons.push_back(okButton);
    if (flags & GUI_MB_CANCEL)
        buttons.push_back(cancelButton);
    return buttons;
}

int messageBoxButtonResult(int buttonId)
{
    static constexpr int results[] = {GUI_RESULT_CANCEL, GUI_RESULT_OK, GUI_RESULT_YES, GUI_RESULT_NO};
    return buttonId >= 0 && buttonId < static_cast<int>(std::size(results)) ? results[buttonId] : GUI_RESULT_OK;
}

int messageBoxDefaultIndex(int flags, int buttonCount)
{
    // A default beyond the last button falls through: with both flags set and two buttons the
    // second is taken, with one button the first.
    if ((flags & GUI_MB_DEFAULT_3) && buttonCount > 2)
        return 2;
    if ((flags & GUI_MB_DEFAULT_2) && buttonCount > 1)
        return 1;
    return 0;
}

MessageBoxSize messageBoxSize(const std::vector<std::string>& lines, int flags, int buttonCount)
{
    std::size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, line.size());
    int textWidth = static_cast<int>(std::min<std::size_t>(longest * byteWidth, maxTextWidth));
    const int buttonsWidth = buttonCount * dialogButtonWidth + (buttonCount - 1) * buttonGap;
    const bool icon = hasIcon(flags);
    const int textLeft = icon ? iconSpace : 0;
    if (icon)
        textWidth += iconSpace;
    const int width = std::max(minWidth, std::max(textWidth, buttonsWidth) + 2 * margin);
    const int textHeight = std::max(icon ? iconSize : 0, static_cast<int>(lines.size()) * lineHeight);
    const int height = std::max(minHeight, margin + textHeight + textToButtons + dialogButtonHeight + margin);
    return {width, height, textLeft, buttonsWidth};
}

// ---------------------------------------------------------------------------
// Opening

GuiMessageBoxDialog* showMessageBox(const std::string& text, const std::string& title, int flags, int x, int y)
{
    if (!mainWindow || !mainWindow->engine)
        return nullptr;
    VezIravav* engine = mainWindow->engine;
    const std::vector<MessageBoxButton> buttons = messageBoxButtons(flags);
    const std::vector<std::string> lines = messageBoxLines(text);
    const MessageBoxSize size = messageBoxSize(lines, flags, static_cast<int>(buttons.size()));

    if (flags & GUI_MB_CENTER) {
        x = y = SDL_WINDOWPOS_CENTERED;
    } else {
        SDL_Rect area{};
        const bool known = mainDisplayBounds(area);
        x = x < 0 ? SDL_WINDOWPOS_CENTERED : x + (known ? area.x : 0);
        y = y < 0 ? SDL_WINDOWPOS_CENTERED : y + (known ? area.y : 0);
    }
    centreOnMainWindow(x, y, size.width, size.height);

    std::unique_ptr<AppWindow> window = newAppWindow(engine, title, x, y, size.width, size.height, SDL_WINDOW_SHOWN);
    auto* dialog = new GuiMessageBoxDialog(window.get(), -1, 0, 0, size.width, size.height, palette::dialog, flags);
    window->root.reset(dialog);
    AppWindow* registered = engine->registerWindow(std::move(window), title, size.width, size.height);
    if (!registered)
        return nullptr;

    setModalForMain(registered);
    if (flags & GUI_MB_ON_TOP)
        SDL_SetWindowAlwaysOnTop(registered->sdlWindow.get(), SDL_TRUE);
    int realX = 0, realY = 0;
    SDL_GetWindowPosition(registered->sdlWindow.get(), &realX, &realY);
    printFixedLine("After create: requested=(%d,%d), real=(%d,%d)", x, y, realX, realY);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i);
        dialog->addChild(new GuiLabel(nullptr, firstLineId + line, size.textLeft + margin, margin + lineHeight * line,
                                      size.width - size.textLeft - 2 * margin, lineHeight, textColour, lines[i],
                                      defaultFont, 0));
    }

    const int count = static_cast<int>(buttons.size());
    const int defaultIndex = messageBoxDefaultIndex(flags, count);
    dialog->escapeResult = (flags & GUI_MB_CANCEL) ? GUI_RESULT_CANCEL
                           : (flags & GUI_MB_NO)   ? GUI_RESULT_NO
                                                   : messageBoxButtonResult(buttons.front().id);
    const int left = (size.width - size.buttonsWidth) / 2;
    const int top = size.height - margin - dialogButtonHeight;
    for (int i = 0; i < count; ++i) {
        auto* button =
            new GuiButton(nullptr, buttons[i].id, left + i * (dialogButtonWidth + buttonGap), top, dialogButtonWidth,
                          dialogButtonHeight, palette::face, trIn("message box", buttons[i].label), defaultFont, 0);
        button->name = buttons[i].name;
        dialog->addChild(button);
        if (i == defaultIndex) {
            dialog->defaultButton = button;
            dialog->defaultResult = messageBoxButtonResult(buttons[i].id);
            dialog->focusRingShown = count > 1;
        }
    }

    engine->openModal(dialog);
    SDL_GetWindowPosition(registered->sdlWindow.get(), &realX, &realY);
    printFixedLine("After openModal: real=(%d,%d)", realX, realY);
    return dialog;
}

// ---------------------------------------------------------------------------
// The dialog

GuiMessageBoxDialog::GuiMessageBoxDialog(AppWindow* appWindow, int id, int x, int y, int width, int height,
                                         SDL_Color colour, int flags)
    : GuiDialog(appWindow, id, x, y, width, height, colour), flags(flags)
{
}

// The texture is handed over for deferred release instead of being destroyed here. This relies on
// AppWindow's destructor dropping root while the renderer still exists.
GuiMessageBoxDialog::~GuiMessageBoxDialog()
{
    if (iconTexture && appWindow && appWindow->renderer)
        deferTextureRelease(appWindow->renderer.get(), iconTexture);
}

void GuiMessageBoxDialog::handleEvent(GuiEvent& event)
{
    inOwnHandling = true;
    GuiDialog::handleEvent(event);
    inOwnHandling = false;
}

// A click on OK reaches accept during the dialog's own handling; Return comes directly.
void GuiMessageBoxDialog::accept() { close(inOwnHandling ? GUI_RESULT_OK : defaultResult); }

// Serves both Escape and the Cancel button. They agree, because a box with a Cancel button has
// GUI_RESULT_CANCEL as its escapeResult.
void GuiMessageBoxDialog::cancel() { close(escapeResult); }

void GuiMessageBoxDialog::onChildCommand(GuiEvent& event)
{
    if (event.code != GUI_EVENT_BUTTON)
        return;
    // OK and Cancel are missing here because routeModalEvent sends them to accept and cancel.
    if (event.value == yesButton.id || event.value == noButton.id)
        close(messageBoxButtonResult(event.value));
}

void GuiMessageBoxDialog::close(int closingResult)
{
    result = closingResult;
    finishModal(closingResult);
}

void GuiMessageBoxDialog::drawAboveChildren(SDL_Renderer* renderer)
{
    if (hasIcon(flags)) {
        if (!iconTexture)
            drawIcon(renderer);
        if (iconTexture) {
            const SDL_Rect target{margin, margin, iconSize, iconSize};
            SDL_RenderCopy(renderer, iconTexture, nullptr, &target);
        }
    }
    if (defaultButton && focusRingShown) {
        const GuiScheme& look = scheme();
        const int radius = look.frameRadius();
        for (int grow : {ringGap, ringGap + 1}) {
            const SDL_Rect ring{defaultButton->x - grow, defaultButton->y - grow, defaultButton->width + 2 * grow,
                                defaultButton->height + 2 * grow};
            drawRoundedBox(renderer, ring, radius > 0 ? radius + grow : 0, transparent,
                           look.colour(SchemeRole::defaultRing), transparent);
        }
    }
}

bool GuiMessageBoxDialog::marksFocusItself(const GuiObject* focus) const
{
    return focusRingShown && focus && focus == defaultButton;
}

// ---------------------------------------------------------------------------
// Icons

namespace {

// The icons are drawn on a square of iconSize pixels, most shapes on its middle column.
constexpr double centre = iconSize / 2.0; // of the square, across and down
constexpr double discRadius = centre - 1; // the round icons' disc
constexpr double dotRadius = 2.2;         // every dot
constexpr double strokeWidth = 3.5;       // every stroke
constexpr double crossReach = 6;          // the error cross's arms, from the centre along each axis
constexpr double strokeEnd = 20;          // where the stroke above the lower dot ends
constexpr double lowerDot = 25;           // the dot under the exclamation and the question mark

struct Rgb {
    double r, g, b;
};
constexpr Rgb warningYellow{0.95, 0.7, 0.1};
constexpr Rgb errorRed{0.8, 0.12, 0.12};
constexpr Rgb markBlue{0.15, 0.4, 0.8}; // the information and the question icon

void disc(cairo_t* cr, Rgb colour)
{
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_arc(cr, centre, centre, discRadius, 0, 2 * M_PI);
    cairo_fill(cr);
}

void dot(cairo_t* cr, double x, double y)
{
    cairo_arc(cr, x, y, dotRadius, 0, 2 * M_PI);
    cairo_fill(cr);
}

// Uses the colour, width and cap already set on the context, so callers choose the colour first.
void line(cairo_t* cr, double x1, double y1, double x2, double y2)
{
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
}

void paintIcon(cairo_t* cr, int flags)
{
    cairo_set_line_width(cr, strokeWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if ((flags & GUI_MB_ICON_WARNING) && !(flags & GUI_MB_ICON_ERROR)) {
        const double base = iconSize - 2;
        cairo_set_source_rgb(cr, warningYellow.r, warningYellow.g, warningYellow.b);
        cairo_move_to(cr, centre, 1);
        cairo_line_to(cr, iconSize - 1, base);
        cairo_line_to(cr, 1, base);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        line(cr, centre, 11, centre, strokeEnd);
        dot(cr, centre, lowerDot);
    } else if (flags & GUI_MB_ICON_ERROR) {
        const double low = centre - crossReach, high = centre + crossReach;
        disc(cr, errorRed);
        cairo_set_source_rgb(cr, 1, 1, 1);
        line(cr, low, low, high, high);
        line(cr, high, low, low, high);
    } else if (flags & GUI_MB_ICON_QUESTION) {
        disc(cr, markBlue);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_arc(cr, centre, 12.5, 5, -M_PI, M_PI / 3);
        cairo_line_to(cr, centre, strokeEnd);
        cairo_stroke(cr);
        dot(cr, centre, lowerDot);
    } else {
        disc(cr, markBlue);
        cairo_set_source_rgb(cr, 1, 1, 1);
        dot(cr, centre, 9);
        line(cr, centre, 15, centre, 24);
    }
}

} // namespace

void GuiMessageBoxDialog::drawIcon(SDL_Renderer* renderer)
{
    CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iconSize, iconSize));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return;
    {
        CairoContextPtr cr(cairo_create(surface.get()));
        paintIcon(cr.get(), flags);
    }
    cairo_surface_flush(surface.get());
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, iconSize, iconSize);
    if (!texture)
        return;
    SDL_UpdateTexture(texture, nullptr, cairo_image_surface_get_data(surface.get()),
                      cairo_image_surface_get_stride(surface.get()));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    iconTexture = texture;
}
