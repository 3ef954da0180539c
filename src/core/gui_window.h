#pragma once
// GuiWindow: the root widget of an application window. It owns the window's
// top-level widgets and popups, draws them (through per-widget cached textures where
// allowed), routes input to the popup, pressed, hovered, focused or scrollable child,
// keeps the keyboard focus, shows tooltips, deletes objects safely after an event and
// posts widget events.
#include "core/gui_object.h"

#include <cstdint>
#include <vector>

class AppWindow;
class GuiMenuBar;
class VezIravav;

class GuiWindow : public GuiObject {
public:
    GuiWindow(AppWindow* appWindow, int id, int x, int y, int width, int height, SDL_Color colour);
    ~GuiWindow() override;

    GuiObject* addChild(GuiObject* object);
    void postEvent(std::int32_t code, std::int32_t value, std::uint64_t extra, GuiObject* source);
    void setFocus(GuiObject* object);
    void cancelPress();
    // The last child containing the point (right and bottom edges excluded).
    GuiObject* childAt(int px, int py, int* localX = nullptr, int* localY = nullptr);
    GuiMenuBar* findMenuBar();
    void scheduleDelete(GuiObject* object);
    void flushDeletes();

    void showPopup(GuiObject* popup);
    void closeTopPopup();
    void closeAllPopups(bool reset);
    void closePopupsAbove(GuiObject* popup);
    GuiObject* popupAt(int px, int py);
    bool isOpenPopup(const GuiObject* object) const;

    GuiObject* findByName(const std::string& name) override;
    bool findItem(const std::string& item, GuiObject*& owner, SDL_Rect& rect) override;
    GuiObject* hitTest(int px, int py) override;
    const char* className() const override { return "GuiWindow"; }
    void tick(Uint32 ticks) override;
    void draw(SDL_Renderer* renderer) override;
    void setSize(SDL_Renderer* renderer, int newWidth, int newHeight) override;
    void handleEvent(GuiEvent& event) override;

    void updateTooltip(Uint32 ticks);
    void drawTooltip(SDL_Renderer* renderer);

    std::vector<GuiObject*> children; // owned, except persistent menus (owned by their bar)
    std::vector<GuiObject*> pendingDeletes;
    AppWindow* appWindow;
    GuiObject* focusObject = nullptr;
    GuiObject* pressedChild = nullptr;
    GuiObject* hoveredChild = nullptr;
    std::vector<GuiObject*> popups;
    GuiObject* activePopup = nullptr;
    VezIravav* engine;
    SDL_Texture* scratchTexture = nullptr;
    bool cacheCheckDone = false;
    bool cacheAllowed = true;
    int cacheHoldoff = 0;
    GuiObject* tooltipObject = nullptr;
    Uint32 tooltipSince = 0;
    bool tooltipVisible = false;
    int mouseX = 0;
    int mouseY = 0;

protected:
    // Drawn after the children, below the tooltip and the script overlay.
    virtual void drawAboveChildren(SDL_Renderer*) {}

private:
    void deliver(GuiEvent& event, GuiObject* target, bool withPosition);
    bool handlePopupEvent(GuiEvent& event, SDL_Event& sdl);
    void handleMouseDown(GuiEvent& event, SDL_Event& sdl);
    void handleMotion(GuiEvent& event, SDL_Event& sdl);
    void handleWheel(GuiEvent& event, SDL_Event& sdl);
    void handleWindowEvent(GuiEvent& event, SDL_Event& sdl);
    void forgetObject(GuiObject* object);
    bool cachingThisFrame(SDL_Renderer* renderer);
    void drawChildCached(SDL_Renderer* renderer, GuiObject* child);
};
