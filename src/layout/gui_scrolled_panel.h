#pragma once
// GuiScrolledPanel: a container over a content area that may be larger than itself. It
// shows a vertical and/or a horizontal scroll bar as needed, scrolls by moving its
// children and consumes the mouse wheel (40 pixels a step).
#include "layout/gui_container.h"
#include "layout/gui_scroll_bar.h"

class GuiScrolledPanel : public GuiContainer {
public:
    static constexpr int barThickness = 14;
    static constexpr int wheelStep = 40;

    GuiScrolledPanel(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour);

    // Replaces (and destroys) the previous sizer; its minimum size becomes the content size.
    void setSizer(std::unique_ptr<GuiSizer> newSizer);
    void setContentSize(int newWidth, int newHeight);
    // Clamps the offsets to the content, moves the children and places the bars.
    void scrollTo(int newX, int newY);
    void updateScrollbars();
    void layoutContent();
    // The panel less the shown bars.
    int viewWidth() const { return verticalBar.visible ? width - barThickness : width; }
    int viewHeight() const { return horizontalBar.visible ? height - barThickness : height; }

    // None outside the view area (on the bars, or on content scrolled out of sight).
    GuiObject* childAt(int px, int py) override;
    bool isScrollable() override { return true; }
    const char* className() const override { return "GuiScrolledPanel"; }
    void draw(SDL_Renderer* renderer) override;
    void setSize(SDL_Renderer* renderer, int newWidth, int newHeight) override;
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    // The least scrolling that shows the object whole, or its top left corner when it is
    // larger than the view.
    void scrollIntoView(GuiObject* inner) override;
    // Also keeps the bars with the panel when it was moved.
    void relayout() override;

    int contentWidth;
    int contentHeight;
    int scrollX = 0;
    int scrollY = 0;
    GuiScrollBar verticalBar;
    GuiScrollBar horizontalBar;

protected:
    SDL_Point contentOrigin() const override { return {x - scrollX, y - scrollY}; }

private:
    bool pressBar(int px, int py);
    void dragBar(const SDL_Event& sdl);
};
