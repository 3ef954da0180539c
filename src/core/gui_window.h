#pragma once
// GuiWindow: the root widget of an application window. It owns the window's
// top-level widgets and popups, draws them (through per-widget cached textures where
// allowed), routes input to the popup, pressed, hovered, focused or scrollable child,
// keeps the keyboard focus, shows tooltips, deletes objects safely after an event and
// posts widget events.
#include "core/gui_object.h"
#include "core/text_texture.h"

#include <cstdint>
#include <memory>
#include <vector>

class AppWindow;
class GuiMenuBar;
class VezIravav;

class GuiWindow : public GuiObject {
public:
    GuiWindow(AppWindow* appWindow, int id, int x, int y, int width, int height, SDL_Color colour);
    ~GuiWindow() override;

    // Takes ownership; the object gets the window as parent and window.
    template <typename T>
    T* addChild(T* object)
    {
        adoptChild(object);
        return object;
    }
    // False when the event was dropped (a dialog of another window is modal).
    bool postEvent(std::int32_t code, std::int32_t value, std::uint64_t extra, GuiObject* source);
    void setFocus(GuiObject* object);
    void cancelPress();
    // The last child containing the point (right and bottom edges excluded).
    GuiObject* childAt(int px, int py, int* localX = nullptr, int* localY = nullptr);
    GuiMenuBar* findMenuBar();
    void scheduleDelete(GuiObject* object);
    // Detaches each scheduled object from everything that holds it, then deletes it.
    void flushDeletes();

    void showPopup(GuiObject* popup);
    void closeTopPopup();
    void closeAllPopups(bool reset);
    void closePopupsAbove(GuiObject* popup);
    GuiObject* popupAt(int px, int py);
    bool isOpenPopup(const GuiObject* object) const;

    GuiObject* findByName(const std::string& name) override;
    bool findItem(const std::string& item, GuiObject*& owner, SDL_Rect& rect) override;
    // Asks what lies at the point; a name is given only when it leads a script there: no
    // object carries it, and findItem finds it in the object hit at the point.
    bool itemNameAt(int px, int py, std::string& name) override;
    GuiObject* hitTest(int px, int py) override;
    const char* className() const override { return "GuiWindow"; }
    void tick(Uint32 ticks) override;
    void draw(SDL_Renderer* renderer) override;
    void setSize(SDL_Renderer* renderer, int newWidth, int newHeight) override;
    // Routes the input, then deletes what was scheduled during it.
    void handleEvent(GuiEvent& event) override;
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    // Also forgets the object as focus, pressed, hovered, tooltip or open popup, and as
    // the engine's active or saved editor.
    std::unique_ptr<GuiObject> detach(GuiObject* doomed) override;

    // Which frames draw cached children through their textures. Shipped: every frame
    // (bar the ones after a resize) unless the renderer rasterizes on the CPU (SDL's
    // software renderer, OpenGL on llvmpipe); tests force the cached path there, or the
    // direct one anywhere.
    enum class CachePolicy { ByRenderer, Always, Never };
    void setCachePolicy(CachePolicy policy);
    CachePolicy currentCachePolicy() const { return cachePolicy; }
    // Whether the last draw took its cached children through their textures.
    bool drewThroughCache() const { return lastDrawCached; }

    // What a frame draws: only what changed since the last one, into a frame kept between
    // presents (the software renderer's window surface, or a texture of the window), or
    // the whole window every time, for comparisons.
    enum class RedrawPolicy { Damaged, Full };
    void setRedrawPolicy(RedrawPolicy policy);
    RedrawPolicy currentRedrawPolicy() const { return redrawPolicy; }
    // Adds an area (window coordinates) to what the next frame draws again.
    void addDamage(const SDL_Rect& area);
    // The next frame draws the whole window.
    void damageAll();
    // For markDirty: where the object was shown and where it is now.
    void damageObject(GuiObject* object);
    // For an object of which only the area (window coordinates) changed, where it stayed.
    void damagePart(GuiObject* object, const SDL_Rect& area);
    // For an object that goes: where it was shown is drawn again.
    void forgetShown(GuiObject* object);
    // Whether a draw now changes what the window shows: damage noted or found by following
    // what is shown, a whole frame due, or a present the window needs anyway (uncovered).
    // An application that draws on demand skips the draw and the present otherwise.
    bool frameDue(SDL_Renderer* renderer);

    // Shows what the draws since the last present changed. A renderer that draws into the
    // window's own surface (the software renderer) hands only the areas they drew to the
    // screen; any other presents its whole frame.
    void present(SDL_Renderer* renderer);

    void updateTooltip(Uint32 ticks);
    void drawTooltip(SDL_Renderer* renderer);

    // The engine's scheme changed: every child draws anew in the next frame, and the
    // shapes kept for the old one go.
    void schemeChanged();
    // Whether menus and their bar underline mnemonics now: always, or in schemes that
    // show them only then, while Alt is held and in menus opened with it or with F10.
    bool mnemonicsShown() const;

    // Keyboard mode: the focus traversal and the focus indicator (gui_window_focus.cpp).
    // The window's stops, in traversal order: its own children (not the open popups) in
    // order, depth first.
    std::vector<GuiObject*> focusOrder();
    // To the stop after (or before) the focus, wrapping; to the first (or last) when the
    // focus is none of them.
    void moveFocus(bool forward);
    // The focus as the keyboard moves it: scrolled into view, told which way it came,
    // and shown.
    void focusByKeyboard(GuiObject* object, bool forward);
    // Shown from the moment the keyboard moves the focus until the next pointer press.
    bool focusIndicatorShown() const { return indicatorShown; }
    void showFocusIndicator(bool shown);
    // The indicator over an object that was just drawn, when it is the focus and shown.
    void drawFocusIndicatorOf(SDL_Renderer* renderer, GuiObject* drawn);

    // Top-level objects in drawing order, popups shown by the window among them. A menu
    // of a menu bar is owned by its bar and only listed in popups while it is open.
    std::vector<std::unique_ptr<GuiObject>> children;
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
    // True for a focus whose own look marks it already: no indicator is drawn over it.
    virtual bool marksFocusItself(const GuiObject*) const { return false; }

private:
    void adoptChild(GuiObject* object);
    // Visits the children as they are drawn: the window's own that are not open popups,
    // then the open popups from the bottom up; or the other way round. A visit that
    // returns true stops, and its child is the result.
    template <typename Visit>
    GuiObject* visitLayers(Visit&& visit);
    template <typename Visit>
    GuiObject* visitLayersTopDown(Visit&& visit);
    void detachPopups(GuiObject* doomed);
    void deliver(GuiEvent& event, GuiObject* target, bool withPosition);
    bool handlePopupEvent(GuiEvent& event, const SDL_Event& sdl);
    void handleMouseDown(GuiEvent& event, const SDL_Event& sdl);
    void handleMotion(GuiEvent& event, const SDL_Event& sdl);
    void handleWheel(GuiEvent& event, const SDL_Event& sdl);
    void handleWindowEvent(GuiEvent& event, const SDL_Event& sdl);
    void handleKeyDown(GuiEvent& event, const SDL_KeyboardEvent& key);
    // Tab, Ctrl+Tab, F10 and the keys containers take from inside; true when taken.
    bool takeNavigationKey(const SDL_KeyboardEvent& key);
    // Follows Alt in every key event, for mnemonicsShown.
    void noteAlt(const SDL_KeyboardEvent& key);
    void setMnemonicCue(bool altHeld, bool menusByKeyboard);
    // The focus and what draws it from its cache are drawn again.
    void damageFocus();
    // The containers around the focus scroll it into view.
    void revealFocus();
    bool cachingThisFrame(SDL_Renderer* renderer);
    void drawChildCached(SDL_Renderer* renderer, GuiObject* child);
    // Follows every shown object: what came, went or moved since the last frame is damaged.
    void surveyShown();
    void surveyObject(GuiObject* object);
    bool shownInLastFrame(const GuiObject* object) const;
    // Grows the areas over every object that must be drawn whole, until none is cut.
    void growOverWholeObjects(std::vector<SDL_Rect>& areas) const;
    bool tooltipBox(SDL_Renderer* renderer, SDL_Rect& box);
    void damageTooltip(SDL_Renderer* renderer);
    // The texture the frame is kept in (renderers whose window loses its pixels at a
    // present), or none when the window itself keeps them; fresh: made anew, so empty.
    SDL_Texture* frameTarget(SDL_Renderer* renderer, bool& fresh);
    // Background, children, what lies above them and the tooltip, within the area.
    void drawLayers(SDL_Renderer* renderer, const SDL_Rect& area, bool caching);

    CachePolicy cachePolicy = CachePolicy::ByRenderer;
    TextTexture tooltipText;
    bool softwareRenderer = false;
    RedrawPolicy redrawPolicy = RedrawPolicy::Damaged;
    std::vector<SDL_Rect> damaged;
    bool damagedAll = true;
    unsigned shownGeneration = 0;
    std::vector<GuiObject*> shownObjects; // shown in the last frame
    std::vector<GuiObject*> surveyed;     // shown in this one, while it is surveyed
    std::vector<GuiObject*> drawnWhole;   // shown objects that redraw all or nothing
    SDL_Rect shownTooltip{0, 0, 0, 0};
    std::vector<SDL_Rect> unpresented; // drawn since the last present
    bool unpresentedWhole = false;
    SDL_Texture* frameTexture = nullptr;
    SDL_Texture* drawTarget = nullptr; // the frame's target while it is drawn; none: the window
    bool tearingDown = false;
    bool lastDrawCached = false;
    bool presentDue = false; // the system lost the window's pixels
    bool indicatorShown = false;
    bool altHeld = false;
    bool menusByKeyboard = false; // the bar's menus were opened with Alt or F10
};

// Defined here because each part of the window visits its layers.
template <typename Visit>
GuiObject* GuiWindow::visitLayers(Visit&& visit)
{
    // Index loops: a visit may add children or open popups.
    for (std::size_t i = 0; i < children.size(); ++i) {
        GuiObject* child = children[i].get();
        if (!isOpenPopup(child) && visit(child))
            return child;
    }
    for (std::size_t i = 0; i < popups.size(); ++i)
        if (visit(popups[i]))
            return popups[i];
    return nullptr;
}
