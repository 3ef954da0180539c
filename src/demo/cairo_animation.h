#pragma once
// CairoAnimation: the showcase's live cairo drawing, a canvas in the colour of fields
// with a red square, the two debug lines of the multi-line field and a half-transparent circle swinging on
// a line from a fixed point. Each frame it paints again only what changed since the
// last one (the old and new places of the circle and of its line, a debug line whose
// text changed) and marks just that on the panel; the pixels come out as a whole
// repaint paints them, since the circle and its line are painted whole, without a
// clip, over the still picture as it was painted whole.
#include "engine/sdl_handles.h"

#include <SDL.h>
#include <cairo.h>

#include <string>
#include <vector>

class GuiCairoPanel;
class GuiScheme;
class GuiTextCtrl;

// What a frame shows.
struct CairoScene {
    double circleX = 0;
    double circleY = 0;
    SDL_Color canvas{255, 255, 255, 255}; // the scheme's field colour
    SDL_Color ink{0, 0, 0, 255};          // the debug lines, in the scheme's text colour
    bool hasText = false; // the debug lines: none without the text field
    std::string cursorLine;
    std::string scrollLine;
};

// The scene for the swing's sine s and the field's debug lines, in the scheme's colours.
CairoScene cairoSceneAt(double s, const GuiTextCtrl* text, const GuiScheme& scheme);
// Paints the whole scene: what stands still (the canvas, the square, the debug lines),
// then the swinging circle with its line over it.
void paintCairoScene(cairo_t* cr, const CairoScene& scene);

class CairoAnimation {
public:
    void paint(GuiCairoPanel& panel, const CairoScene& scene);
    const CairoScene& lastScene() const { return painted; }

private:
    // What stands still, painted into a canvas of its own, from which the panel gets
    // back the places the swing leaves.
    void paintBackground(const CairoScene& scene, int width, int height);
    void restore(GuiCairoPanel& panel, const SDL_Rect& area) const;
    // Panel coordinates, whole pixels around everything the change touches.
    std::vector<SDL_Rect> changedAreas(const CairoScene& scene, int panelWidth) const;

    CairoScene painted;
    CairoSurfacePtr background;
    // The debug lines' font, above and below the baseline.
    double textAscent = 0;
    double textDescent = 0;
};
