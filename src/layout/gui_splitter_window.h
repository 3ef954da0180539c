#pragma once
// GuiSplitterWindow: two panels separated by a sash the user drags, side by side or one
// above the other; each pane keeps at least 20 pixels. Drawing, ticks, pointer events and
// lookups go to the panes; scripts read and set the sash position as a number.
#include "layout/gui_panel.h"

#include <memory>
#include <string>

class GuiSplitterWindow : public GuiObject {
public:
    static constexpr int sashSize = 6;
    static constexpr int minPane = 20;

    // horizontal: the panes above each other with a horizontal sash; else side by side.
    GuiSplitterWindow(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                      bool horizontal);
    ~GuiSplitterWindow() override;

    // Offset of the sash from the left or top edge; clamped to the panes' limits.
    void setSashPosition(int position);
    SDL_Rect sashRect() const;
    bool sashHit(int px, int py) const;
    // The pane on the point's side of the sash (the sash itself counts to the second).
    GuiPanel* paneAt(int px, int py) const;

    bool getValue(std::string& value) override;
    // A number in the C locale filling the whole text, rounded half away from zero.
    bool setValue(const std::string& value) override;
    // The sash as NAME.sash.
    bool itemRect(const std::string& item, SDL_Rect& rect) override;
    // The panes' items, then the sash.
    bool findItem(const std::string& item, GuiObject*& owner, SDL_Rect& rect) override;
    bool itemNameAt(int px, int py, std::string& name) override;
    GuiObject* findByName(const std::string& name) override;
    GuiObject* activeObject() override;
    GuiObject* hitTest(int px, int py) override;
    GuiObject* findScrollable(int px, int py) override;

    const char* className() const override { return "GuiSplitterWindow"; }
    void forEachShownChild(const std::function<void(GuiObject*)>& visit) override;
    void tick(Uint32 ticks) override;
    void draw(SDL_Renderer* renderer) override;
    void setSize(SDL_Renderer* renderer, int newWidth, int newHeight) override;
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    void onMouseLeave() override;
    // Places the sash (in the middle the first time), clamps it and gives the panes the
    // room on either side.
    void relayout() override;
    // The panes let go of the object; a pane is part of the splitter.
    std::unique_ptr<GuiObject> detach(GuiObject* doomed) override;

    // Keyboard mode: the sash is a stop between the two panes' stops; the arrows along
    // the split move it by sashKeyStep pixels, within the panes' limits.
    static constexpr int sashKeyStep = 10;
    bool acceptsFocus() override { return true; }
    void forEachFocusable(const std::function<void(GuiObject*)>& visit) override;
    // Along the sash.
    void drawFocusIndicator(SDL_Renderer* renderer) override;

    std::unique_ptr<GuiPanel> firstPane;  // left or top
    std::unique_ptr<GuiPanel> secondPane; // right or bottom
    bool horizontal;
    int sashPosition = 0;
    bool sashPlaced = false;
    bool draggingSash = false;
    int dragAnchor = 0;         // pointer coordinate along the split axis when the drag began
    int dragAnchorPosition = 0; // the sash position then
    GuiPanel* pressedPane = nullptr;
    GuiPanel* hoveredPane = nullptr;

private:
    int splitLength() const { return horizontal ? height : width; }
    int alongAxis(int px, int py) const { return horizontal ? py : px; }
    void handlePress(GuiEvent& event, const SDL_Event& sdl);
    void handleMotion(GuiEvent& event, const SDL_Event& sdl);
    void handleRelease(GuiEvent& event);
    void moveSashByKey(const SDL_KeyboardEvent& key);
    void drawSash(SDL_Renderer* renderer);
};
