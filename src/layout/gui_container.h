#pragma once
// GuiContainer: what GuiPanel and GuiScrolledPanel share. It owns its children (drawing
// order, the last on top) and its top-level sizer, routes pointer and window events to
// the child under the pointer with its own press and hover tracking, and keeps its
// children's window link and position in step with its own.
#include "core/gui_object.h"
#include "layout/gui_sizer.h"

#include <memory>
#include <vector>

// Hands an event to a child the way containers do: with the point relative to the child,
// the child as target and its id.
void deliverToChild(GuiEvent& event, GuiObject* child);
// A pointer motion at (-1, -1) without target, so that a container lets go of its
// hovered child when the pointer left the container's owner.
void sendMotionAway(GuiObject* container);

class GuiContainer : public GuiObject {
public:
    GuiContainer(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour);
    ~GuiContainer() override;

    // Takes ownership. The child's coordinates are relative to the container's content
    // origin; it gets the container as parent and the container's window.
    template <typename T>
    T* addChild(T* child)
    {
        adoptChild(child);
        return child;
    }
    template <typename T>
    T* add(T* child)
    {
        return addChild(child);
    }
    // The topmost child containing the point, or none.
    virtual GuiObject* childAt(int px, int py);

    GuiObject* activeObject() override;
    GuiObject* findByName(const std::string& name) override;
    bool findItem(const std::string& item, GuiObject*& owner, SDL_Rect& rect) override;
    // The child under the point names it.
    bool itemNameAt(int px, int py, std::string& name) override;
    GuiObject* hitTest(int px, int py) override;
    GuiObject* findScrollable(int px, int py) override;
    void forEachShownChild(const std::function<void(GuiObject*)>& visit) override;
    void tick(Uint32 ticks) override;
    // Window events go to every child; pointer presses, motion and releases to the child
    // under the pointer or the pressed child. Keys go from the window to the focus directly.
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    // Hands the container's window to its children and moves them along when the
    // container itself was moved; it does not lay them out again.
    void relayout() override;
    // Forgets the object in the press and hover tracking and the sizer (which is not laid
    // out again), asks the children, and gives the object up if it is one of them.
    std::unique_ptr<GuiObject> detach(GuiObject* doomed) override;

    std::vector<std::unique_ptr<GuiObject>> children;
    std::unique_ptr<GuiSizer> sizer;
    GuiObject* pressedChild = nullptr;
    GuiObject* hoveredChild = nullptr;

protected:
    // Where child coordinates count from.
    virtual SDL_Point contentOrigin() const { return {x, y}; }
    void adoptChild(GuiObject* child);
    // Brings the children after a move of the container (and a change of its window).
    void followContainer();
    void moveChildren(int dx, int dy);

    void releaseHover();
    // Draws the children clipped to the area (and to any clip already set).
    void drawChildren(SDL_Renderer* renderer, const SDL_Rect& area);

private:
    void routeWindowEvent(GuiEvent& event, const SDL_Event& sdl);
    void routeMotion(GuiEvent& event, const SDL_Event& sdl);
    void routePress(GuiEvent& event, const SDL_Event& sdl);
    void routeRelease(GuiEvent& event);

    int placedX; // the container's position the children's positions belong to
    int placedY;
};
