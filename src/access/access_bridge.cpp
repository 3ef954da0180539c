// AccessBridge: start-up on the bus, ATK's toolkit hooks, the root, the windows and the
// focus, and the pump that answers clients and reports what changed.
//
// [SECTION] ATK's toolkit hooks
// [SECTION] The root
// [SECTION] Start and end
// [SECTION] The pump
// [SECTION] Windows, focus and peers
#include "access/access_bridge.h"

#include "access/bus_watch.h"
#include "access/control_kinds.h"
#include "access/control_peer.h"
#include "access/peer.h"
#include "core/gui_window.h"
#include "engine/app_window.h"
#include "engine/vez_iravav.h"

#include <atk-bridge.h>
#include <glib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

class RootPeer : public Peer {
public:
    explicit RootPeer(AccessBridge& bridge) : Peer(0, ATK_ROLE_APPLICATION), bridge(bridge) {}

    bool alive() const override { return true; }
    std::string name() override { return bridge.applicationName(); }
    Peer* parent() override { return nullptr; }
    int childCount() override { return static_cast<int>(bridge.windowPeers().size()); }
    Peer* child(int index) override
    {
        const std::vector<ControlPeer*> windows = bridge.windowPeers();
        return index < static_cast<int>(windows.size()) ? windows[static_cast<std::size_t>(index)] : nullptr;
    }

private:
    AccessBridge& bridge;
};

namespace {

// ---------------------------------------------------------------------------
// [SECTION] ATK's toolkit hooks

// ATK asks the toolkit for its root through functions without a context: the bridge
// that is running, one per process.
AccessBridge* runningBridge = nullptr;

const char* const toolkitName = "Tamsel";
const char* const toolkitVersion = "0.1";
// A client in a conversation sends its next call as soon as it has the answer to the
// last: the pump waits a moment for it, this often and this long in a turn at most, so
// that a walk through the tree does not take a frame per call and a busy client cannot
// hold the loop.
constexpr int dispatchesPerTurn = 256;
constexpr Uint32 conversationMs = 6;
constexpr guint nextCallWaitMs = 1;

// Dispatches what is ready; true when something was.
bool dispatchReady(int& budget)
{
    bool any = false;
    while (budget > 0 && g_main_context_iteration(nullptr, FALSE)) {
        any = true;
        --budget;
    }
    return any;
}

gboolean stopWaiting(gpointer) { return G_SOURCE_REMOVE; }

// Answers what clients asked, and what they ask next while the conversation goes on.
void answerClients()
{
    int budget = dispatchesPerTurn;
    const Uint32 start = SDL_GetTicks();
    while (dispatchReady(budget) && budget > 0 && SDL_GetTicks() - start < conversationMs) {
        GSource* timeout = g_timeout_source_new(nextCallWaitMs);
        g_source_set_callback(timeout, stopWaiting, nullptr, nullptr);
        g_source_attach(timeout, nullptr);
        g_main_context_iteration(nullptr, TRUE);
        g_source_destroy(timeout);
        g_source_unref(timeout);
        --budget;
    }
}

AtkObject* utilRoot() { return runningBridge ? runningBridge->rootPeer()->atk() : nullptr; }
const gchar* utilToolkitName() { return toolkitName; }
const gchar* utilToolkitVersion() { return toolkitVersion; }

struct Listener {
    guint signal;
    gulong hook;
};
std::map<guint, Listener> listeners;
guint nextListener = 1;

// "window:create" listens to AtkWindow's signal, "Gtk:AtkObject:state-change" to the
// signal of the class named second; the toolkit named first does not matter.
guint utilAddListener(GSignalEmissionHook listener, const gchar* eventType)
{
    gchar** parts = g_strsplit(eventType, ":", 3);
    const guint count = g_strv_length(parts);
    const char* typeName = count == 2 ? "AtkWindow" : count == 3 ? parts[1] : nullptr;
    const char* signalName = count == 2 ? parts[1] : count == 3 ? parts[2] : nullptr;
    guint id = 0;
    const GType type = typeName ? g_type_from_name(typeName) : 0;
    const guint signal = type ? g_signal_lookup(signalName, type) : 0;
    if (signal != 0) {
        id = nextListener++;
        const gulong hook = g_signal_add_emission_hook(signal, 0, listener, g_strdup(eventType), g_free);
        listeners.emplace(id, Listener{signal, hook});
    }
    g_strfreev(parts);
    return id;
}

void utilRemoveListener(guint id)
{
    const auto found = listeners.find(id);
    if (found == listeners.end())
        return;
    g_signal_remove_emission_hook(found->second.signal, found->second.hook);
    listeners.erase(found);
}

// Keys reach the registry's clients from the display itself; the toolkit forwards none.
guint utilAddKeyListener(AtkKeySnoopFunc, gpointer) { return 0; }
void utilRemoveKeyListener(guint) {}

void installToolkitHooks()
{
    auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
    util->get_root = utilRoot;
    util->get_toolkit_name = utilToolkitName;
    util->get_toolkit_version = utilToolkitVersion;
    util->add_global_event_listener = utilAddListener;
    util->remove_global_event_listener = utilRemoveListener;
    util->add_key_event_listener = utilAddKeyListener;
    util->remove_key_event_listener = utilRemoveKeyListener;
    // The types the listeners name must exist before the bridge asks for them.
    g_type_class_unref(g_type_class_ref(ATK_TYPE_OBJECT));
    g_type_default_interface_unref(g_type_default_interface_ref(ATK_TYPE_WINDOW));
    for (GType type : {ATK_TYPE_COMPONENT, ATK_TYPE_TEXT, ATK_TYPE_VALUE, ATK_TYPE_SELECTION, ATK_TYPE_HYPERTEXT,
                       ATK_TYPE_TABLE, ATK_TYPE_DOCUMENT})
        g_type_default_interface_unref(g_type_default_interface_ref(type));
}

// ---------------------------------------------------------------------------
// [SECTION] Start and end

bool fileExists(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0;
}

// A bus to ask for the accessibility bus: without one, the bridge would wait for a
// session bus to be started for it.
bool busInReach()
{
    const char* off = std::getenv("NO_AT_BRIDGE");
    if (off && std::strcmp(off, "1") == 0)
        return false;
    if (std::getenv("AT_SPI_BUS_ADDRESS") || std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && fileExists(std::string(runtime) + "/bus");
}

void emit(Peer* peer, const char* signal)
{
    if (peer)
        g_signal_emit_by_name(peer->atk(), signal);
}

} // namespace

AccessBridge::AccessBridge(VezIravav& engine, std::string applicationName)
    : appName(std::move(applicationName)), clientInput(engine)
{
    if (runningBridge || !busInReach())
        return;
    runningBridge = this;
    installToolkitHooks();
    root = std::make_unique<RootPeer>(*this);
    attached = &engine; // the windows are listed from the start
    if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) {
        attached = nullptr;
        root.reset();
        runningBridge = nullptr;
        return;
    }
    engine.accessibility = this;
    watch = std::make_unique<BusWatch>(engine.wakeEventType);
    for (AppWindow* window : windowList)
        windowOpened(window);
}

AccessBridge::~AccessBridge()
{
    if (runningBridge == this) {
        // The bridge says goodbye to the bus while the windows are still there to list.
        watch.reset();
        atk_bridge_adaptor_cleanup();
    }
    if (attached)
        engineClosing();
    if (runningBridge != this)
        return;
    peers.clear();
    departed.clear();
    root.reset();
    runningBridge = nullptr;
}

void AccessBridge::engineClosing()
{
    if (!attached)
        return;
    if (attached->accessibility == this)
        attached->accessibility = nullptr;
    attached = nullptr;
    dirty.clear();
    focusPeer = nullptr;
    // The windows went and their peers with them; what is left lets go of its objects.
    peers.clear();
    departed.clear();
}

// ---------------------------------------------------------------------------
// [SECTION] The pump

void AccessBridge::pump()
{
    if (!attached)
        return;
    if (watch)
        watch->disarm();
    answerClients();
    reportDeparted();
    reportActiveWindow();
    reportPopups();
    reportChanges();
    clientInput.pump();
    if (!watch)
        return;
    const int timeout = watch->arm();
    if (timeout >= 0)
        attached->wakeAt(SDL_GetTicks() + static_cast<Uint32>(timeout));
}

void AccessBridge::reportChanges()
{
    std::vector<ControlPeer*> changedNow;
    changedNow.swap(dirty);
    for (ControlPeer* peer : changedNow)
        if (peer->alive())
            ::reportChanges(*peer);
}

void AccessBridge::reportPopups()
{
    for (AppWindow* window : windowList) {
        GuiWindow* root = window->root.get();
        if (!root)
            continue;
        std::vector<GuiObject*>& seen = seenPopups[window->id];
        if (seen == root->popups)
            continue;
        for (const std::vector<GuiObject*>* side : {&seen, &root->popups})
            for (GuiObject* popup : *side)
                if (const auto found = peers.find(popup); found != peers.end())
                    changed(found->second.get());
        // A submenu comes and goes as a child of the window.
        if (const auto found = peers.find(root); found != peers.end())
            changed(found->second.get());
        const bool closed = !seen.empty() && root->popups.empty();
        seen = root->popups;
        if (closed && window->id == activeId) {
            focusPeer = nullptr;
            focusChanged(root, root->focusObject);
        }
    }
}

void AccessBridge::changed(ControlPeer* peer)
{
    if (std::find(dirty.begin(), dirty.end(), peer) == dirty.end())
        dirty.push_back(peer);
}

void AccessBridge::gone(ControlPeer* peer, GuiObject* object)
{
    dirty.erase(std::remove(dirty.begin(), dirty.end(), peer), dirty.end());
    if (focusPeer == peer)
        focusPeer = nullptr;
    // Kept until the next pump: the call that deletes the object may still read it.
    if (const auto found = peers.find(object); found != peers.end() && found->second.get() == peer) {
        // The container may be going too: only its peer link is read.
        departed.push_back({std::move(found->second), object->parent ? object->parent->accessiblePeer : nullptr});
        peers.erase(found);
    }
}

void AccessBridge::reportDeparted()
{
    std::vector<Departed> reported;
    reported.swap(departed);
    for (Departed& gone : reported) {
        // The container reports it only while it is still there itself.
        const auto there = std::find_if(peers.begin(), peers.end(), [&gone](const auto& entry) {
            return gone.from && static_cast<AccessiblePeer*>(entry.second.get()) == gone.from;
        });
        if (there != peers.end() && there->second->alive())
            g_signal_emit_by_name(there->second->atk(), "children-changed::remove", 0u, gone.peer->atk());
    }
}

// ---------------------------------------------------------------------------
// [SECTION] Windows, focus and peers

ControlPeer* AccessBridge::peerFor(GuiObject* object)
{
    object = exposedObject(object);
    if (!object || !attached)
        return nullptr;
    auto found = peers.find(object);
    if (found == peers.end()) {
        found = peers.emplace(object, std::make_unique<ControlPeer>(*this, object)).first;
        found->second->seen() = PeerSnapshot::of(*found->second);
    }
    return found->second.get();
}

Peer* AccessBridge::rootPeer() { return root.get(); }

std::vector<ControlPeer*> AccessBridge::windowPeers()
{
    std::vector<ControlPeer*> windows;
    if (!attached)
        return windows;
    for (AppWindow* window : windowList)
        if (window->root)
            windows.push_back(peerFor(window->root.get()));
    return windows;
}

void AccessBridge::windowOpened(AppWindow* window)
{
    ControlPeer* peer = window->root ? peerFor(window->root.get()) : nullptr;
    if (!peer)
        return;
    const auto windows = windowPeers();
    const auto at = std::find(windows.begin(), windows.end(), peer) - windows.begin();
    g_signal_emit_by_name(root->atk(), "children-changed::add", static_cast<guint>(at), peer->atk());
    emit(peer, "create");
}

void AccessBridge::windowClosing(AppWindow* window)
{
    auto found = window->root ? peers.find(window->root.get()) : peers.end();
    if (found == peers.end())
        return;
    ControlPeer* peer = found->second.get();
    emit(peer, "destroy");
    const auto windows = windowPeers();
    const auto at = std::find(windows.begin(), windows.end(), peer) - windows.begin();
    g_signal_emit_by_name(root->atk(), "children-changed::remove", static_cast<guint>(at), peer->atk());
    if (activeId == window->id)
        activeId = 0;
    seenPopups.erase(window->id);
}

void AccessBridge::windowActivated(AppWindow*, bool) { reportActiveWindow(); }

AppWindow* AccessBridge::activeWindow() const
{
    if (!attached)
        return nullptr;
    if (attached->modalDialog && attached->modalDialog->appWindow)
        return attached->modalDialog->appWindow;
    const auto found = attached->windows.find(attached->focusWindowId);
    return found == attached->windows.end() ? nullptr : found->second.get();
}

void AccessBridge::reportActiveWindow()
{
    AppWindow* now = activeWindow();
    const Uint32 id = now ? now->id : 0;
    if (id == activeId)
        return;
    if (const auto old = attached->windows.find(activeId); old != attached->windows.end() && old->second->root) {
        ControlPeer* peer = peerFor(old->second->root.get());
        atk_object_notify_state_change(peer->atk(), ATK_STATE_ACTIVE, FALSE);
        emit(peer, "deactivate");
    }
    activeId = id;
    if (!now || !now->root)
        return;
    ControlPeer* peer = peerFor(now->root.get());
    atk_object_notify_state_change(peer->atk(), ATK_STATE_ACTIVE, TRUE);
    emit(peer, "activate");
    if (GuiObject* focus = now->root->focusObject)
        focusChanged(now->root.get(), focus);
}

void AccessBridge::focusChanged(GuiWindow* window, GuiObject* object)
{
    if (!attached || !window->appWindow || window->appWindow->id != activeId)
        return;
    ControlPeer* peer = peerFor(object);
    if (peer == focusPeer)
        return;
    // The states a client sees now: the snapshots follow, so the next look at either
    // peer does not report the change again.
    const auto report = [](ControlPeer* changed, bool focused) {
        atk_object_notify_state_change(changed->atk(), ATK_STATE_FOCUSED, focused);
        const std::uint64_t bit = std::uint64_t{1} << ATK_STATE_FOCUSED;
        PeerSnapshot& seen = changed->seen();
        seen.states = focused ? seen.states | bit : seen.states & ~bit;
    };
    if (focusPeer)
        report(focusPeer, false);
    focusPeer = peer;
    if (!peer)
        return;
    report(peer, true);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    atk_focus_tracker_notify(peer->atk());
    G_GNUC_END_IGNORE_DEPRECATIONS
}

std::string programName(const char* argv0)
{
    if (!argv0 || !*argv0)
        return toolkitName;
    const char* slash = std::strrchr(argv0, '/');
    return slash ? slash + 1 : argv0;
}
