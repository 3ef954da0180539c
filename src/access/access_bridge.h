#pragma once
// AccessBridge: the application on the Linux accessibility bus (AT-SPI, through ATK and
// its bridge), so that screen readers and test tools read and work every window and
// control. Made by the application after its engine, it starts at once and attaches
// itself to the engine; without a bus, or with NO_AT_BRIDGE=1 in the environment, it
// gives up at once and stays detached. It only reports until a client acts; what a
// client asks a control to do arrives as the keys and clicks a person would give it.
#include "access/client_input.h"
#include "access/peer_registry.h"
#include "core/accessible_peer.h"
#include "engine/accessibility_hooks.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class BusWatch;
class ControlPeer;
class RootPeer;

class AccessBridge : public AccessibilityHooks, public PeerRegistry {
public:
    // The name clients find the application by.
    AccessBridge(VezIravav& engine, std::string applicationName);
    ~AccessBridge() override;
    AccessBridge(const AccessBridge&) = delete;
    AccessBridge& operator=(const AccessBridge&) = delete;

    // Whether it reached the bus and is attached.
    bool connected() const { return attached != nullptr; }
    const std::string& applicationName() const { return appName; }
    // The windows as the root lists them.
    std::vector<ControlPeer*> windowPeers();

    // AccessibilityHooks
    void pump() override;
    void windowOpened(AppWindow* window) override;
    void windowClosing(AppWindow* window) override;
    void windowActivated(AppWindow* window, bool active) override;
    void focusChanged(GuiWindow* window, GuiObject* object) override;
    void engineClosing() override;

    // PeerRegistry
    ControlPeer* peerFor(GuiObject* object) override;
    Peer* rootPeer() override;
    VezIravav* engine() override { return attached; }
    ClientInput& input() override { return clientInput; }
    void changed(ControlPeer* peer) override;
    void gone(ControlPeer* peer, GuiObject* object) override;

private:
    // The window a client should see as active: a modal dialog, else the focus window.
    AppWindow* activeWindow() const;
    void reportActiveWindow();
    void reportChanges();
    // Popups that opened or closed since the last turn: their peers, and the focus again
    // once a window's last popup closed.
    void reportPopups();

    VezIravav* attached = nullptr;
    std::string appName;
    ClientInput clientInput;
    std::unique_ptr<RootPeer> root;
    std::unordered_map<GuiObject*, std::unique_ptr<ControlPeer>> peers;
    std::vector<ControlPeer*> dirty;
    // Peers whose objects went since the last pump, with the peer of the container they
    // went from, which reports them removed.
    struct Departed {
        std::unique_ptr<ControlPeer> peer;
        AccessiblePeer* from;
    };
    std::vector<Departed> departed;
    void reportDeparted();
    ControlPeer* focusPeer = nullptr;
    Uint32 activeId = 0;
    std::unordered_map<Uint32, std::vector<GuiObject*>> seenPopups; // by window id
    std::unique_ptr<BusWatch> watch;
};

// The name of the program started as argv0, for the application's name on the bus.
std::string programName(const char* argv0);
