#pragma once
// GuiObject: base of every widget and container. Bounds are in window coordinates;
// the virtual interface lets windows, containers, the application and the script
// player address any widget without knowing its class.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AccessiblePeer;
class GuiScheme;
class GuiWindow;
struct GuiEvent;

class GuiObject {
public:
    GuiObject(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour);
    virtual ~GuiObject() = 0;
    GuiObject(const GuiObject&) = delete;
    GuiObject& operator=(const GuiObject&) = delete;

    // The object that stands for this one (containers: their content).
    virtual GuiObject* activeObject();
    virtual GuiObject* findByName(const std::string& name);
    // Rectangle of a named sub-item, window coordinates: a menu entry, menu title or tab
    // by its own name; a row or part of a control as CONTROL.ITEM (itemOfControl), only
    // while it shows.
    virtual bool itemRect(const std::string& item, SDL_Rect& rect);
    virtual bool findItem(const std::string& item, GuiObject*& owner, SDL_Rect& rect);
    // The name of the innermost sub-item at a window point, one that findItem leads back
    // to the same item by; false where there is none (or it has no such name).
    virtual bool itemNameAt(int px, int py, std::string& name);
    virtual bool getValue(std::string& value);
    virtual bool setValue(const std::string& value);
    virtual bool getItemValue(const std::string& item, std::string& value);
    virtual bool setItemValue(const std::string& item, const std::string& value);
    virtual GuiObject* hitTest(int px, int py);
    virtual bool isScrollable();
    virtual GuiObject* findScrollable(int px, int py);
    // True: the window renders the object through cachedTexture, redrawn when dirty.
    virtual bool isCached();
    virtual const char* className() const;
    virtual void tick(Uint32 ticks);
    virtual void draw(SDL_Renderer* renderer);
    virtual void setSize(SDL_Renderer* renderer, int newWidth, int newHeight);
    // The entry for every event delivered to the object: an input event goes on to
    // handleInput with the SDL event it wraps, a record without one no further. Objects
    // that act on every record override it (a window flushes its deletes after each).
    virtual void handleEvent(GuiEvent& event);
    virtual void onMouseEnter(int localX, int localY);
    virtual void onMouseLeave();
    virtual void focusLost(GuiObject* newFocus);
    // Recomputes inner geometry after the object was added, moved or resized.
    virtual void relayout();
    // The part of the window that draw touches: the bounds, unless the object draws past them.
    virtual SDL_Rect drawnArea();
    // The bounds together with what the object draws past them.
    SDL_Rect boundsAndDrawnArea();
    // Lets go of an object that is about to be deleted: drops every reference to it, or
    // to anything inside it, held here or further down, and hands it over if it is held
    // here. Holders of objects override it; the default holds nothing.
    virtual std::unique_ptr<GuiObject> detach(GuiObject* doomed);
    // Called on the children of a window that changed its size, for those that keep to
    // its edges (menu bar, status bar, cairo panel); sizers and panels are left alone.
    virtual void windowResized(SDL_Renderer* renderer, int oldWidth, int oldHeight, int newWidth, int newHeight);
    // The children that draw shows, in drawing order (a notebook: its current page only).
    // The window follows them from frame to frame to find what moved, came or went.
    virtual void forEachShownChild(const std::function<void(GuiObject*)>& visit);
    // False for objects whose drawing comes out differently when only a part of it is
    // redrawn (a scaled picture lands differently on a clipped software renderer): a
    // frame that redraws any of it redraws all of it.
    virtual bool drawsAlikeClipped() { return true; }
    // What the object does with an input event; most controls override this alone. A
    // subclass that hands the event on to its base calls the base's handleInput (the
    // base's handleEvent would come back to the subclass).
    virtual void handleInput(GuiEvent& event, const SDL_Event& input);

    // Keyboard mode (the engine's keyboardNavigation): what the window's focus traversal
    // asks of the objects it passes.
    // Whether Tab stops here.
    virtual bool acceptsFocus();
    // The stops inside the object and the object itself, in traversal order: the object
    // when it takes the focus, then what its shown children hold. Empty children are
    // passed over, and so are children wholly outside an object that does not scroll.
    virtual void forEachFocusable(const std::function<void(GuiObject*)>& visit);
    // Where traversal counts from while the object has the focus without being a stop
    // (an in-place editor: its grid); the parent by default.
    virtual GuiObject* traversalAnchor();
    // Tab or Shift+Tab while the object has the focus: true when it moved a focus of its
    // own inside (an HTML view through its links), so that the window's stays.
    virtual bool moveInnerFocus(bool forward);
    // The keyboard has brought the focus here, going forward or backward.
    virtual void focusArrived(bool forward);
    // A key pressed while the focus lies inside the object, offered before the focus
    // gets it; true takes it (a notebook's Ctrl+Page Up).
    virtual bool takeKeyFromInside(const SDL_KeyboardEvent& key);
    // Scrolls so that the object inside is in view.
    virtual void scrollIntoView(GuiObject* inner);
    // The focus indicator over the object, drawn after the object itself, within its
    // bounds; controls of a special shape override it.
    virtual void drawFocusIndicator(SDL_Renderer* renderer);
    // The object's engine is in keyboard mode.
    bool keyboardMode() const;
    // The scheme the object draws with: its engine's, the classic one without an engine.
    const GuiScheme& scheme() const;
    // What lies behind the object as drawn: the colour of the nearest container around it
    // that fills itself, in the scheme's colours.
    SDL_Color backdrop() const;

    // The look changed: the cached texture is stale, and what the object showed and
    // shows now is drawn again in the next frame.
    void markDirty();
    // What a client of the accessibility bus reads of the object may have changed (markDirty
    // says so too; a change that draws nothing anew says it itself).
    void accessibleChanged() const;
    // Asks for a tick by then: an application that draws on demand may sleep till then.
    void tickAgainAt(Uint32 ticks) const;
    void deleteLater();
    // The object is the given one or lies inside it (by the parent links).
    bool isPartOf(const GuiObject* whole) const;
    bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    SDL_Rect rect() const { return {x, y, width, height}; }

    int x, y;
    int relX, relY;
    int width, height;
    GuiObject* parent;
    GuiWindow* window = nullptr;
    int id;
    SDL_Color colour;
    bool focused = false;
    std::string tooltip;
    std::string name;
    // Called with every widget event the object posts, after the script player and the
    // application's onGuiEvent saw it; like them, never for an event the modal filter drops.
    std::function<void(const GuiEvent& event)> onEvent;
    SDL_Texture* cachedTexture = nullptr;
    bool dirty = true;
    // Where the window last found the object shown (its bounds and what it draws past
    // them), and in which of its frames; 0: never shown.
    SDL_Rect shownArea{0, 0, 0, 0};
    unsigned shownFrame = 0;
    // The object's stand-in on the accessibility bus, once a client asked for it; not owned.
    AccessiblePeer* accessiblePeer = nullptr;

protected:
    // For itemNameAt: the candidate is the name when itemRect finds its item at the point;
    // the second form names the part of a control's CONTROL.ITEM names.
    bool nameIfItemAt(const std::string& candidate, int px, int py, std::string& name);
    bool nameIfItemAt(const std::string& control, std::string_view part, int px, int py, std::string& name);
};

// Sub-item names CONTROL.ITEM, CONTROL being a control's name (which holds no dot).
// itemOfControl gives the ITEM of a name that is one of the control's; controlItemName
// makes the name. Both are false for a control without a name.
bool itemOfControl(const std::string& control, std::string_view item, std::string_view& part);
bool controlItemName(const std::string& control, std::string_view part, std::string& name);

// The detach of a holder of owned children: every child lets go of the object, which is
// taken out of the list if it is one of them.
std::unique_ptr<GuiObject> detachFromChildren(std::vector<std::unique_ptr<GuiObject>>& children, GuiObject* doomed);

// Whether the child counts as shown for the focus traversal: not empty, and not wholly
// outside a container that does not scroll.
bool reachableInside(GuiObject& container, const GuiObject& child);

// Text forms of control values.
bool parseBool(const std::string& text, bool& value);
std::string formatDouble(double value);
bool parseDouble(const std::string& text, double& value);
// Fixed notation with that many decimals in the classic locale, as C's "%.*f" there.
std::string formatFixed(double value, int decimals);
