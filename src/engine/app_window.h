#pragma once
// AppWindow: one top-level window of the application, with its renderer, the root
// GuiWindow that fills it and a cairo canvas of the window's size.
#include "engine/canvas_pixels.h"
#include "engine/sdl_handles.h"

#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GuiWindow;
class VezIravav;

class AppWindow {
public:
    AppWindow();
    // Deletes the root first, so that the textures its widgets hand to the release
    // ring are destroyed before the renderer goes.
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    Uint32 id = 0;
    SdlWindowPtr sdlWindow;
    SdlRendererPtr renderer;
    std::unique_ptr<GuiWindow> root;
    VezIravav* engine = nullptr;
    int logicalWidth = 0;
    int logicalHeight = 0;
    std::string title;
    SDL_Color backgroundColour{20, 20, 20, 255};
    CanvasPixels canvasPixels;
    CairoSurfacePtr canvasSurface;
    CairoContextPtr canvasContext;
    SdlTexturePtr canvasTexture;

    // Replaces the canvas by a zero-filled (transparent) one of the given size.
    void allocateCanvas(int width, int height);
    void releaseCanvas();
};

// Creates the SDL window and its renderer; the window is neither rooted nor registered.
// Throws std::runtime_error with SDL's message on failure.
std::unique_ptr<AppWindow> newAppWindow(VezIravav* engine, const std::string& title, int x, int y, int width,
                                        int height, Uint32 flags);

// Centres a requested position over the main window, kept inside its display.
void centreOnMainWindow(int& x, int& y, int width, int height);
void setModalForMain(AppWindow* window);
void resizeCanvas(AppWindow* window, int width, int height);

// The AppWindow an SDL window carries as window data.
AppWindow* appWindowOf(SDL_Window* window);
