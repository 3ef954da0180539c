#pragma once
// AccessibilityHooks: what the engine and its windows tell a bridge to the platform's
// accessibility bus, and when it may answer its clients. The toolkit knows only this
// interface; the bridge implements it and is attached through VezIravav::accessibility.
// Every call comes on the thread that runs the loop.
class AppWindow;
class GuiObject;
class GuiWindow;

class AccessibilityHooks {
public:
    virtual ~AccessibilityHooks() = default;

    // Once per main-loop turn, before the turn's event is fetched: answers what clients
    // asked and reports what changed since.
    virtual void pump() = 0;
    // After a window was registered, and before it goes.
    virtual void windowOpened(AppWindow* window) = 0;
    virtual void windowClosing(AppWindow* window) = 0;
    // The system gave a window the keyboard focus, or took it away.
    virtual void windowActivated(AppWindow* window, bool active) = 0;
    // The focus of a window moved to the object (none: to no object).
    virtual void focusChanged(GuiWindow* window, GuiObject* object) = 0;
    // The engine is going: its windows are gone, and the bridge forgets it.
    virtual void engineClosing() = 0;
};
