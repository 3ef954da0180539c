// Application windows: creation, registration, canvas, dialog placement, destruction.
#include "engine/app_window.h"

#include "core/gui_dialog.h"
#include "core/gui_window.h"
#include "core/ieditable.h"
#include "engine/accessibility_hooks.h"
#include "engine/centring.h"
#include "engine/renderer_choice.h"
#include "engine/renderer_release.h"
#include "engine/texture_release_ring.h"
#include "engine/vez_iravav.h"

#include <algorithm>
#include <stdexcept>

namespace {

const char* const windowDataKey = "AppWindow";
constexpr int canvasBytesPerPixel = 4; // one ARGB32 pixel of the cairo canvas

// The editor is cast across to GuiObject, since IEditable itself is not asked for a window. A null
// editor gives false.
bool belongsTo(IEditable* editor, const AppWindow* window)
{
    auto* object = dynamic_cast<GuiObject*>(editor);
    return object && object->window && object->window->appWindow == window;
}

} // namespace

// ---------------------------------------------------------------------------
// AppWindow

AppWindow::AppWindow() = default;

// The order matters. The widgets go first, because their destructors may still use the renderer,
// as the message box does for its icon. Textures and release hooks follow while the renderer is
// alive, then the canvas, and the renderer goes before the SDL window it draws on.
AppWindow::~AppWindow()
{
    root.reset();
    if (renderer) {
        releaseRendererTextures(renderer.get());
        runRendererReleaseHooks(renderer.get());
    }
    canvasTexture.reset();
    releaseCanvas();
    if (sdlWindow)
        SDL_SetWindowData(sdlWindow.get(), windowDataKey, nullptr);
    renderer.reset();
    sdlWindow.reset();
}

void AppWindow::allocateCanvas(int width, int height)
{
    releaseCanvas();
    canvasPixels.allocate(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    canvasSurface.reset(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvasPixels.data()),
                                                            CAIRO_FORMAT_ARGB32, width, height,
                                                            canvasBytesPerPixel * width));
    canvasContext.reset(cairo_create(canvasSurface.get()));
}

void AppWindow::releaseCanvas()
{
    canvasContext.reset();
    canvasSurface.reset();
    canvasPixels.release();
}

AppWindow* appWindowOf(SDL_Window* window)
{
    return window ? static_cast<AppWindow*>(SDL_GetWindowData(window, windowDataKey)) : nullptr;
}

std::unique_ptr<AppWindow> newAppWindow(VezIravav* engine, const std::string& title, int x, int y, int width,
                                        int height, Uint32 flags)
{
    requestRedraw();
    auto window = std::make_unique<AppWindow>();
    window->sdlWindow.reset(SDL_CreateWindow(title.c_str(), x, y, width, height, flags));
    if (!window->sdlWindow)
        throw std::runtime_error(SDL_GetError());
    RendererChoice standalone;
    window->renderer = (engine ? engine->rendererChoice : standalone).createFor(window->sdlWindow.get());
    if (!window->renderer)
        throw std::runtime_error(SDL_GetError());
    SDL_SetWindowData(window->sdlWindow.get(), windowDataKey, window.get());
    SDL_RenderSetLogicalSize(window->renderer.get(), width, height);
    window->engine = engine;
    window->logicalWidth = width;
    window->logicalHeight = height;
    return window;
}

// ---------------------------------------------------------------------------
// Placement

bool isCentredRequest(int position)
{
    // SDL keeps the centred marker in the upper 16 bits and a display number in the lower ones, so
    // a request for any display is recognised.
    return (static_cast<unsigned>(position) & 0xFFFF0000u) == SDL_WINDOWPOS_CENTERED_MASK;
}

SDL_Point centredOver(const SDL_Rect& mainRect, const SDL_Rect& bounds, int width, int height)
{
    // Example: a main window at (100, 100) of 800 by 600 and a box of 320 by 130 give (100 + 240,
    // 100 + 235) = (340, 335).
    SDL_Point p{mainRect.x + (mainRect.w - width) / 2, mainRect.y + (mainRect.h - height) / 2};
    // Empty bounds mean unknown, and the position stays unclamped. The outer max wins for a window
    // larger than the display, so its top left corner stays visible.
    if (bounds.w > 0 && bounds.h > 0) {
        p.x = std::max(bounds.x, std::min(p.x, bounds.x + bounds.w - width));
        p.y = std::max(bounds.y, std::min(p.y, bounds.y + bounds.h - height));
    }
    return p;
}

void centreOnMainWindow(int& x, int& y, int width, int height)
{
    // Without a main window the markers stay in x and y, and SDL does the centring when the window
    // is created.
    if (!mainWindow || !mainWindow->sdlWindow)
        return;
    SDL_Window* w = mainWindow->sdlWindow.get();
    SDL_Rect mainRect{};
    SDL_GetWindowPosition(w, &mainRect.x, &mainRect.y);
    SDL_GetWindowSize(w, &mainRect.w, &mainRect.h);
    SDL_Rect bounds{};
    const int display = SDL_GetWindowDisplayIndex(w);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &bounds) != 0)
        bounds = SDL_Rect{};
    const SDL_Point centre = centredOver(mainRect, bounds, width, height);
    // Each axis is replaced only if it asked for centring; real coordinates pass through
    // unchanged.
    if (isCentredRequest(x))
        x = centre.x;
    if (isCentredRequest(y))
        y = centre.y;
}

void setModalForMain(AppWindow* window)
{
    // The main window itself is left out, as it cannot be modal for itself.
    if (window && mainWindow && mainWindow->sdlWindow && mainWindow != window)
        SDL_SetWindowModalFor(window->sdlWindow.get(), mainWindow->sdlWindow.get());
}

void resizeCanvas(AppWindow* window, int width, int height)
{
    requestRedraw();
    if (!window || width < 1 || height < 1)
        return;
    // An unchanged size keeps the canvas. Otherwise allocateCanvas replaces the memory and the old
    // picture is lost, so it has to be painted again.
    if (width == window->logicalWidth && height == window->logicalHeight)
        return;
    window->allocateCanvas(width, height);
    window->logicalWidth = width;
    window->logicalHeight = height;
    SDL_RenderSetLogicalSize(window->renderer.get(), width, height);
}

// ---------------------------------------------------------------------------
// The engine's window table

AppWindow* VezIravav::registerWindow(std::unique_ptr<AppWindow> window, const std::string& title, int width, int height)
{
    window->allocateCanvas(width, height);
    window->id = SDL_GetWindowID(window->sdlWindow.get());
    if (window->id == 0 || windows.count(window->id))
        return nullptr;
    AppWindow* registered = window.get();
    windows.emplace(registered->id, std::move(window));
    registered->title = title;

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_RenderSetIntegerScale(registered->renderer.get(), SDL_TRUE);
    SDL_SetRenderDrawBlendMode(registered->renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_RaiseWindow(registered->sdlWindow.get());

    // The canvas is cleared by being fresh zeroed memory, which is transparent; painting
    // it clear would only make every page of it resident. The operator is OVER already.

    windowList.push_back(registered);
    if (focusWindowId == 0)
        focusWindowId = registered->id;
    if (accessibility)
        accessibility->windowOpened(registered);
    return registered;
}

AppWindow* VezIravav::createWindow(const std::string& title, int x, int y, int width, int height, Uint32 flags,
                                   SDL_Color background)
{
    std::unique_ptr<AppWindow> window = newAppWindow(this, title, x, y, width, height, flags);
    window->root = std::make_unique<GuiWindow>(window.get(), -1, 0, 0, width, height, background);
    return registerWindow(std::move(window), title, width, height);
}

AppWindow* VezIravav::createDialogWindow(const std::string& title, int x, int y, int width, int height, Uint32 flags,
                                         SDL_Color background)
{
    // Must come before newAppWindow, which creates the window at the position it is given.
    centreOnMainWindow(x, y, width, height);
    std::unique_ptr<AppWindow> window = newAppWindow(this, title, x, y, width, height, flags);
    window->root = std::make_unique<GuiDialog>(window.get(), -1, 0, 0, width, height, background);
    AppWindow* registered = registerWindow(std::move(window), title, width, height);
    if (registered)
        setModalForMain(registered);
    return registered;
}

bool VezIravav::destroyWindow(Uint32 id)
{
    requestRedraw();
    auto it = windows.find(id);
    if (it == windows.end())
        return false;
    AppWindow* window = it->second.get();
    if (accessibility)
        accessibility->windowClosing(window);

    if (id == focusWindowId) {
        focusWindowId = 0;
        for (const auto& [otherId, other] : windows) {
            if (otherId != id) {
                focusWindowId = otherId;
                break;
            }
        }
        // SDL may still name the closing window as its keyboard focus: never hand that on.
        if (focusWindowId == 0)
            if (SDL_Window* keyboardFocus = SDL_GetKeyboardFocus();
                keyboardFocus && keyboardFocus != window->sdlWindow.get())
                focusWindowId = SDL_GetWindowID(keyboardFocus);
    }
    windowList.erase(std::remove(windowList.begin(), windowList.end(), window), windowList.end());
    if (window == mainWindow)
        mainWindow = nullptr;
    if (window->root && window->root.get() == modalDialog) {
        activeEditor = savedEditor;
        modalDialog = nullptr;
    }
    if (belongsTo(activeEditor, window))
        activeEditor = nullptr;
    if (belongsTo(savedEditor, window))
        savedEditor = nullptr;

    windows.erase(it); // the AppWindow's destructor tears down root, textures, canvas, renderer, window
    return true;
}

void VezIravav::flushWindowsToClose()
{
    // The swap leaves windowsToClose empty, so ids queued during the loop wait for the next flush
    // and cannot disturb the iteration. An id queued twice does no harm, as destroyWindow returns
    // false for one it no longer finds.
    std::vector<int> closing;
    closing.swap(windowsToClose);
    for (int id : closing)
        destroyWindow(static_cast<Uint32>(id));
}
