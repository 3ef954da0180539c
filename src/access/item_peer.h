#pragma once
// ItemPeer: the peer of an item inside a control: a list's or combo box's row, a menu's
// entry, a tree's row and its cells, a notebook's tab, a property grid's row and its
// cells, a link of the HTML view. Its control's peer owns it and drops it when the
// control's items change; it reads the item from the control by its key.
#include "access/control_kinds.h"
#include "access/peer.h"

class ControlPeer;
class GuiObject;

class ItemPeer : public Peer {
public:
    ItemPeer(ControlPeer& owner, ItemKey key);

    const ItemKey& key() const { return itemKey; }
    void invalidate() { valid = false; }
    // The state a client last saw of a tree row, for its events.
    bool seenExpanded = false;
    bool seenFocused = false;

    bool alive() const override;
    std::string name() override;
    std::string description() override;
    Peer* parent() override;
    int childCount() override;
    Peer* child(int index) override;
    int indexInParent() override;
    void addStates(AtkStateSet* set) override;
    std::string scriptName() override;
    bool bounds(SDL_Rect& rect) override;
    SDL_Point screenOrigin() override;
    bool grabFocus() override;
    int actionCount() override;
    const char* actionName(int index) override;
    std::string actionKeys(int index) override;
    bool doAction(int index) override;

private:
    GuiObject* control() const;
    // Selects the item as a press on it does.
    bool choose();
    bool expandable();
    bool expanded();

    ControlPeer& owner;
    ItemKey itemKey;
    bool valid = true;
};

AtkRole itemRole(const ItemKey& key, GuiObject* control);
unsigned itemInterfaces(const ItemKey& key);
