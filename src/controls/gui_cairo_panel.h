#pragma once
// GuiCairoPanel: a pixel area the application paints with cairo (cairoContext, over the
// panel's own ARGB32 buffer) and the panel shows through a streaming texture, uploaded
// at most once per frameInterval and, optionally, only when marked. An application that
// marks the areas it painted has only those uploaded and drawn again.
#include "core/gui_object.h"
#include "engine/sdl_handles.h"

#include <memory>
#include <vector>

class GuiCairoPanel : public GuiObject {
public:
    GuiCairoPanel(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                  SDL_Renderer* renderer);
    ~GuiCairoPanel() override;

    // Replaces buffer, surface, context and texture by new ones of the given size; the
    // new buffer is transparent black. Sizes below 1 give an empty canvas and no texture.
    void setSize(SDL_Renderer* renderer, int newWidth, int newHeight) override;
    // 0 or less: upload on every drawing.
    void setFrameRate(int framesPerSecond);
    bool isFrameDue() const;
    bool isFrameDue(Uint32 ticks) const;
    // The application painted something new: upload it at the next drawing.
    void markContentDirty();
    // The application painted within the area (panel coordinates) and nowhere else:
    // the next upload takes the areas so marked, and only they are drawn again, unless
    // the whole content is due (a mark without an area, a new size).
    void markContentDirty(const SDL_Rect& area);
    // The next upload takes the whole content: the buffer is new (a new size) or was
    // marked whole since the last upload.
    bool wholeContentDue() const { return changedWhole; }
    // The upload step of drawing, at the given tick; true when the texture was updated.
    bool uploadIfDue(Uint32 ticks);

    const char* className() const override { return "GuiCairoPanel"; }
    // Decides whether this frame uploads, so that the window knows the panel changes
    // before anything is drawn.
    void tick(Uint32 ticks) override;
    void draw(SDL_Renderer* renderer) override;
    void handleEvent(GuiEvent& event) override;
    // Keeps the margins to the window's right edge (followWidth) and bottom edge (followHeight).
    void windowResized(SDL_Renderer* renderer, int oldWidth, int oldHeight, int newWidth, int newHeight) override;

    std::unique_ptr<unsigned char[]> pixelBuffer;
    CairoSurfacePtr cairoSurface;
    CairoContextPtr cairoContext;
    SDL_Texture* cairoTexture = nullptr;
    int rowStride = 0;
    Uint32 frameInterval = 0;
    Uint32 lastUpload = 0;
    bool uploadOnlyWhenMarked = false;
    bool contentDirty = true;
    bool followWidth = true;  // the window keeps the right margin when it is resized
    bool followHeight = true; // and the bottom margin

private:
    void releaseTexture();
    bool hasContentToUpload() const;
    bool uploadWanted(Uint32 ticks) const;
    // Whether the next upload takes the whole content rather than the areas marked.
    bool uploadsWhole() const;
    // The area (panel coordinates) is drawn again in the window's next frame.
    void damageArea(const SDL_Rect& area);

    SDL_Renderer* textureRenderer = nullptr;
    bool ticked = false;        // a panel that is never ticked uploads when drawn
    bool uploadPending = false; // the last tick found an upload due, at tickedAt
    Uint32 tickedAt = 0;
    std::vector<SDL_Rect> changedAreas; // marked since the last upload
    bool changedWhole = true;
    // Where the last window resize left the panel, and the margins it kept; a panel moved
    // or resized since takes its margins afresh.
    SDL_Rect followedRect{0, 0, -1, -1};
    int rightMargin = 0;
    int bottomMargin = 0;
};
