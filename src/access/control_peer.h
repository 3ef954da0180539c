#pragma once
// ControlPeer: the peer of a window or a control. Its role and interfaces follow from the
// control's class when it is made; everything else is read from the control when asked.
// Rows, entries, tabs, cells and links inside it are ItemPeers it owns, made on demand
// and dropped when the control's items change.
#include "access/peer.h"
#include "access/peer_snapshot.h"
#include "core/accessible_peer.h"
#include "core/gui_object.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class GuiObject;
class GuiTextCtrl;
class GuiWindow;
class ItemPeer;
class PeerRegistry;
struct ItemKey;

class ControlPeer : public Peer, public AccessiblePeer {
public:
    ControlPeer(PeerRegistry& registry, GuiObject* control);
    ~ControlPeer() override;

    GuiObject* control() const { return object; }
    PeerRegistry& registry() const { return owner; }
    // The window the control is in (the window itself for a window's peer).
    GuiWindow* window() const;

    // AccessiblePeer
    void objectChanged() override;
    void objectGone() override;

    bool alive() const override { return object != nullptr; }
    std::string name() override;
    std::string description() override;
    Peer* parent() override;
    int childCount() override;
    Peer* child(int index) override;
    void addStates(AtkStateSet* set) override;
    std::string scriptName() override { return object ? object->name : std::string(); }
    bool bounds(SDL_Rect& rect) override;
    SDL_Point screenOrigin() override;
    bool grabFocus() override;

    int actionCount() override;
    const char* actionName(int index) override;
    std::string actionKeys(int index) override;
    bool doAction(int index) override;

    bool range(Range& range) override;
    bool setCurrent(double value) override;

    std::string text() override;
    int caret() override;
    bool setCaret(int offset) override;
    bool textSelection(int& start, int& end) override;
    bool setTextSelection(int start, int end) override;
    bool characterBounds(int offset, SDL_Rect& rect) override;
    int offsetAt(int x, int y) override;
    bool insertText(int offset, const std::string& text) override;
    bool deleteText(int start, int end) override;
    bool setContents(const std::string& text) override;

    bool childSelected(int index) override;
    bool selectChild(int index) override;
    bool clearSelection() override { return false; }

    int linkCount() override;
    bool linkRange(int index, int& start, int& end) override;

    // The item peer of that key, made on demand; its own items hang below it.
    ItemPeer* item(const ItemKey& key);
    // Drops the item peers (defunct) after the items changed; the caller reports them
    // removed and lets them go.
    std::map<ItemKey, std::unique_ptr<ItemPeer>> dropItems();
    // The item peer of that key if a client has it.
    ItemPeer* existingItem(const ItemKey& key);
    // What a client saw last, for the events of the next change.
    PeerSnapshot& seen() { return snapshot; }
    // The child peers the control's children stand for: its controls, then its items.
    int controlChildCount();
    // What the item peers are keyed against: when it changes, they go.
    int itemIdentity();
    // The item selected (a list's row, a notebook's page, a menu's highlighted entry), -1
    // for none.
    int selectedItem();
    // The states of the item peers that changed with the control (a row opened or closed).
    void reportItemStates();
    // Stays while the peer lives: steps queued for later hold it weakly.
    std::weak_ptr<int> life() const { return token; }

private:
    // Queues the edit of the text field, for once the input before it was routed; false
    // where there is no field to edit.
    bool editLater(std::function<void(GuiTextCtrl&)> edit);

    PeerRegistry& owner;
    GuiObject* object;
    std::map<ItemKey, std::unique_ptr<ItemPeer>> items;
    PeerSnapshot snapshot;
    std::shared_ptr<int> token = std::make_shared<int>(0);
};
