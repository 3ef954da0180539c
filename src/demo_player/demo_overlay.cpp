// DemoPlayer's outward side: trace lines, the scene file, the start gate, the
// window-id notice, screenshots and the overlay (pointer, click ring, caption).
//
// [SECTION] Trace
// [SECTION] Scene file, start gate and window id
// [SECTION] Screenshots
// [SECTION] Overlay
// [SECTION] Caption
#include "core/draw_text.h"
#include "core/gui_window.h"
#include "core/palette.h"
#include "core/rounding.h"
#include "demo_player/demo_player.h"
#include "demo_player/picture_file.h"
#include "demo_player/printable_text.h"
#include "demo_player/x11_window_id.h"
#include "engine/app_window.h"
#include "engine/texture_release_ring.h"
#include "engine/translation.h"
#include "engine/vez_iravav.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// The pointer, 10 x 15 cells of 2 x 2 pixels: 'X' outline, 'O' fill, '.' not drawn.
constexpr int pointerColumns = 10;
constexpr int pointerCellPixels = 2; // the side of a cell's square
// clang-format off
constexpr const char* pointerRows[] = {
    "X.........",
    "XX........",
    "XOX.......",
    "XOOX......",
    "XOOOX.....",
    "XOOOOX....",
    "XOOOOOX...",
    "XOOOOOOX..",
    "XOOOOOOOX.",
    "XOOOOXXXXX",
    "XOOXOOX...",
    "XOX.XOOX..",
    "XX..XOOX..",
    "X....XOOX.",
    "......XX..",
};
// clang-format on

constexpr SDL_Color pointerOutline{7, 12, 15, 255};
constexpr SDL_Color pointerFill{245, 250, 243, 255};
constexpr SDL_Color ringColour{240, 208, 91, 255};
constexpr int ringStartHalfSize = 12;      // from the pointer to the ring at the press
constexpr double ringGrowthPerSecond = 28; // of the half size, while the ring fades
constexpr Uint32 captionMillis = 2500;
constexpr int minCaptionPoints = 16;
constexpr int minFailurePoints = 10; // a long failure message shrinks down to this
constexpr double captionFadeMillis = 300;
// The caption's unit: the window's logical width over the one, its height over the other.
constexpr float captionWidthPerEm = 18.0f;
constexpr float captionHeightPerEm = 22.0f;
constexpr double captionBottom = 0.85; // where the text ends, as a share of the height
constexpr int smallCaptionMargin = 8;  // around a caption below minCaptionPoints, each side
constexpr int captionBoxAlpha = 153;   // of the black box behind a caption shown fully

// Saves what the renderer shows now as a PNG; "" on success, else the reason.
std::string saveRendererPicture(SDL_Renderer* renderer, const std::string& path)
{
    std::string error;
    const SdlSurfacePtr picture = readRendererPicture(renderer, nullptr, error);
    return picture ? savePicture(picture.get(), path) : error;
}

} // namespace

// ---------------------------------------------------------------------------
// [SECTION] Trace

std::string DemoPlayer::describeObject(GuiWindow* root, GuiObject* object) const
{
    std::string text = object->className();
    if (!object->name.empty())
        text += " \"" + object->name + "\"";
    if (root && root->isOpenPopup(object))
        text += tr(", open popup");
    return text;
}

void DemoPlayer::traceCommand(const DemoCommand& command)
{
    const std::string text = printableText(demoCommandText(command));
    AppWindow* window = currentWindow();
    SDL_Point pointer{0, 0};
    if (!window || !cursorInWindow(pointer)) {
        SDL_Log(tr("Demo trace line %d: %s | no window"), command.line, text.c_str());
        return;
    }
    const SDL_Point pos = windowPosition(window);
    int w = 0, h = 0;
    SDL_GetWindowSize(window->sdlWindow.get(), &w, &h);
    GuiWindow* root = window->root.get();
    GuiObject* hit = root ? root->hitTest(pointer.x, pointer.y) : nullptr;
    const std::string under = hit ? describeObject(root, hit) : "-";
    SDL_Log(tr("Demo trace line %d: %s | frame %u, %u ms | window %d,%d %dx%d | cursor %d,%d on %s"), command.line,
            text.c_str(), static_cast<unsigned>(frameCount), static_cast<unsigned>(lastTicks), pos.x, pos.y, w, h,
            pointer.x, pointer.y, under.c_str());
}

// ---------------------------------------------------------------------------
// [SECTION] Scene file, start gate and window id

void DemoPlayer::emptySceneFile()
{
    // Opening with trunc is all it takes: the temporary stream closes again at once and leaves an
    // empty file.
    if (!sceneFilePath.empty())
        std::ofstream(sceneFilePath, std::ios::out | std::ios::trunc);
}

void DemoPlayer::writeSceneLine(const std::string& title)
{
    std::ofstream out(sceneFilePath, std::ios::out | std::ios::app);
    out << static_cast<Uint32>(lastTicks - startTicks) << '\t' << title << '\n';
    out.close();
    if (!out)
        SDL_Log(tr("Demo: scene file %s not writable"), sceneFilePath.c_str());
}

// The gate holds as long as the file can be opened; removing it lets playback start. An empty path
// means there is no gate.
bool DemoPlayer::startGateHolds() const
{
    if (startGatePath.empty())
        return false;
    std::FILE* gate = std::fopen(startGatePath.c_str(), "rb");
    if (!gate)
        return false;
    std::fclose(gate);
    return true;
}

void DemoPlayer::reportWindowId()
{
    if (windowIdFilePath.empty() || windowIdReported)
        return;
    AppWindow* window = startWindow();
    if (!window)
        return;
    windowIdReported = true;
    unsigned long id = 0;
    if (!x11WindowId(window->sdlWindow.get(), id)) {
        SDL_Log(tr("Demo: X11 window id not available (%s)"), windowIdFilePath.c_str());
        return;
    }
    std::ofstream out(windowIdFilePath, std::ios::out | std::ios::trunc);
    out << id << '\n';
    out.close();
    if (!out)
        SDL_Log(tr("Demo: window id file %s not writable"), windowIdFilePath.c_str());
}

// ---------------------------------------------------------------------------
// [SECTION] Screenshots

void DemoPlayer::requestScreenshot(ScreenshotRequest& request, const std::string& path, Uint32 window)
{
    // Resets the whole request, including the result of an earlier one. A caller that wants the
    // pointer in the failure picture must set it after this call.
    request.path = path;
    request.windowId = window;
    request.pending = true;
    request.done = false;
    request.error.clear();
    request.pointer = {0, 0};
}

// Runs after everything of the window was drawn, overlay included.
void DemoPlayer::takeScreenshots(AppWindow* window, SDL_Renderer* renderer)
{
    if (screenshot.pending && screenshot.windowId == window->id) {
        screenshot.pending = false;
        screenshot.done = true;
        if (const std::string reason = saveRendererPicture(renderer, screenshot.path); !reason.empty())
            screenshot.error = formatMessage(tr("Screenshot %s cannot be saved: %s"), inQuotes(screenshot.path).c_str(),
                                             reason.c_str());
    }
    // Window 0: the failed script had no window; the first window drawn serves.
    if (failScreenshot.pending && (failScreenshot.windowId == window->id || failScreenshot.windowId == 0)) {
        failScreenshot.pending = false;
        drawFailureNotice(window, renderer);
        if (const std::string reason = saveRendererPicture(renderer, failScreenshot.path); !reason.empty())
            SDL_Log(tr("Demo: failure picture %s cannot be saved: %s"), failScreenshot.path.c_str(), reason.c_str());
        else
            failurePictures.push_back(failScreenshot.path);
    }
}

// ---------------------------------------------------------------------------
// [SECTION] Overlay

void DemoPlayer::drawOverlay(AppWindow* window, SDL_Renderer* renderer)
{
    if (!window || !renderer)
        return;
    capturePicture(window, renderer);
    if (playerState == Playing) {
        const SDL_Point pos = windowPosition(window);
        const SDL_Point p{roundHalfAway(cursorX) - pos.x, roundHalfAway(cursorY) - pos.y};
        if (window->id == windowId)
            drawCaption(window, renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        drawClickRing(renderer, p);
        drawPointer(renderer, p);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    }
    takeScreenshots(window, renderer);
}

void DemoPlayer::drawClickRing(SDL_Renderer* renderer, SDL_Point p) const
{
    const double f = clickFlash;
    if (f <= 0)
        return;
    const int alpha = std::min(SDL_ALPHA_OPAQUE, static_cast<int>(f * SDL_ALPHA_OPAQUE / clickRingSeconds));
    const int g = static_cast<int>((clickRingSeconds - f) * ringGrowthPerSecond) + ringStartHalfSize;
    SDL_SetRenderDrawColor(renderer, ringColour.r, ringColour.g, ringColour.b, static_cast<Uint8>(alpha));
    const SDL_Rect ring{p.x - g, p.y - g, 2 * g, 2 * g};
    SDL_RenderDrawRect(renderer, &ring);
}

void DemoPlayer::drawPointer(SDL_Renderer* renderer, SDL_Point p) const
{
    // Two batched fills instead of one call per cell: the pointer is drawn every frame.
    constexpr int maxCells = static_cast<int>(std::size(pointerRows)) * pointerColumns;
    SDL_Rect outline[maxCells];
    SDL_Rect fill[maxCells];
    int outlineCount = 0;
    int fillCount = 0;
    for (int row = 0; row < static_cast<int>(std::size(pointerRows)); ++row) {
        for (int column = 0; pointerRows[row][column]; ++column) {
            const char cell = pointerRows[row][column];
            const SDL_Rect square{p.x + pointerCellPixels * column, p.y + pointerCellPixels * row, pointerCellPixels,
                                  pointerCellPixels};
            if (cell == 'X')
                outline[outlineCount++] = square;
            else if (cell == 'O')
                fill[fillCount++] = square;
        }
    }
    SDL_SetRenderDrawColor(renderer, pointerOutline.r, pointerOutline.g, pointerOutline.b, pointerOutline.a);
    SDL_RenderFillRects(renderer, outline, outlineCount);
    SDL_SetRenderDrawColor(renderer, pointerFill.r, pointerFill.g, pointerFill.b, pointerFill.a);
    SDL_RenderFillRects(renderer, fill, fillCount);
}

// ---------------------------------------------------------------------------
// [SECTION] Caption

void DemoPlayer::releaseCaptionTexture()
{
    // A texture of a window that is gone went with its renderer.
    if (captionTexture)
        if (AppWindow* window = registeredWindow(captionTextureWindow); window && window->renderer)
            deferTextureRelease(window->renderer.get(), captionTexture);
    // The null pointer makes drawCaption render anew. It is set even when the window is gone,
    // because the texture no longer exists then.
    captionTexture = nullptr;
    captionTextureWindow = 0;
    captionTextureText.clear();
    captionTextureSize = 0;
}

// The texture was rendered with this font, so the two go together.
void DemoPlayer::closeCaptionFont()
{
    releaseCaptionTexture();
    captionFont.reset();
    captionFontSize = 0;
}

// Draws the caption for 2500 ms and then drops it together with its font. Font and texture are
// cached between frames and rebuilt when the size, the text or the window changes.
void DemoPlayer::drawCaption(AppWindow* window, SDL_Renderer* renderer)
{
    if (caption.empty())
        return;
    const Uint32 shown = lastTicks - captionStart;
    // The last visible moment is 2499 ms, so captionMillis - shown below stays at 1 or more and
    // cannot wrap around.
    if (shown > captionMillis - 1) {
        caption.clear();
        closeCaptionFont();
        return;
    }
    const int e = captionEm(window);
    // The font does not go below 16, but e keeps its real value because drawCaptionBox picks the
    // padding by it.
    const int size = std::max(e, minCaptionPoints);
    if (!captionFont || captionFontSize != size) {
        closeCaptionFont();
        captionFont.reset(openDefaultFont(size));
        // The caption stays set, so the next frame tries again until its time is over.
        if (!captionFont)
            return;
        captionFontSize = size;
    }
    if (!captionTexture || captionTextureWindow != window->id || captionTextureText != caption ||
        captionTextureSize != size) {
        releaseCaptionTexture();
        int tw = 0, th = 0;
        captionTexture = renderTextTexture(renderer, captionFont.get(), caption, palette::white, &tw, &th);
        if (!captionTexture)
            return;
        // The key of the cached texture is stored only after rendering succeeded.
        captionTextureWindow = window->id;
        captionTextureText = caption;
        captionTextureSize = size;
        captionTextureSizePx = {tw, th};
    }
    // The smallest of fade-out, fade-in and 1: at 150 ms and again at 2350 ms it is 0.5, and from
    // 300 to 2200 ms it is 1.
    const double m = std::min({(captionMillis - shown) / captionFadeMillis, shown / captionFadeMillis, 1.0});
    drawCaptionBox(window, renderer, captionTexture, captionTextureSizePx, e, m);
}

// The failure in the failure picture: the pointer where the failing command aimed and
// the message as a caption, made smaller where it would not fit the window's width.
void DemoPlayer::drawFailureNotice(AppWindow* window, SDL_Renderer* renderer)
{
    if (window->id == failScreenshot.windowId) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        drawPointer(renderer, failScreenshot.pointer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    }
    const std::string message = printableText(errorText);
    int e = captionEm(window);
    int size = std::max(e, minCaptionPoints);
    TtfFontPtr font(openDefaultFont(size));
    const int room = window->logicalWidth - 2 * std::max(e, smallCaptionMargin);
    if (font && room > 0) {
        const int wide = textSize(font.get(), message).x;
        if (wide > room) {
            size = std::max(minFailurePoints, size * room / wide);
            e = std::min(e, size);
            font.reset(openDefaultFont(size));
        }
    }
    if (!font)
        return;
    int tw = 0, th = 0;
    SDL_Texture* text = renderTextTexture(renderer, font.get(), message, palette::white, &tw, &th);
    if (!text)
        return;
    drawCaptionBox(window, renderer, text, {tw, th}, e, 1.0);
    deferTextureRelease(renderer, text);
}

int DemoPlayer::captionEm(AppWindow* window)
{
    return roundHalfAway(std::min(static_cast<float>(window->logicalWidth) / captionWidthPerEm,
                                  static_cast<float>(window->logicalHeight) / captionHeightPerEm));
}

void DemoPlayer::drawCaptionBox(AppWindow* window, SDL_Renderer* renderer, SDL_Texture* texture, SDL_Point size, int e,
                                double m)
{
    const int lw = window->logicalWidth;
    const int lh = window->logicalHeight;
    const SDL_Rect text{(lw - size.x) / 2, static_cast<int>(lh * captionBottom) - size.y, size.x, size.y};
    SDL_Rect box = text;
    if (e < minCaptionPoints) {
        const int margin = smallCaptionMargin;
        box = {text.x - margin, text.y - margin, text.w + 2 * margin, text.h + 2 * margin};
    } else {
        const int grow = e & ~1;
        box = {text.x - e / 2, text.y - e / 2, text.w + grow, text.h + grow};
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0,
                           static_cast<Uint8>(roundHalfAway(static_cast<float>(captionBoxAlpha * m))));
    SDL_RenderFillRect(renderer, &box);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(roundHalfAway(static_cast<float>(SDL_ALPHA_OPAQUE * m))));
    SDL_RenderCopy(renderer, texture, nullptr, &text);
}
