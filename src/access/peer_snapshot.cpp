// The events of a change: name, description, states, value, text and caret, children,
// selection.
#include "access/peer_snapshot.h"

#include "access/control_peer.h"
#include "access/item_peer.h"
#include "access/utf8_offsets.h"
#include "core/gui_menu.h"
#include "lists/gui_tree_list_ctrl.h"

#include <algorithm>
#include <map>

namespace {

constexpr int stateBits = 64;

std::uint64_t stateMask(Peer& peer)
{
    AtkStateSet* set = atk_object_ref_state_set(peer.atk());
    std::uint64_t mask = 0;
    for (int state = 0; state < stateBits && state < ATK_STATE_LAST_DEFINED; ++state)
        if (atk_state_set_contains_state(set, static_cast<AtkStateType>(state)))
            mask |= std::uint64_t{1} << state;
    g_object_unref(set);
    return mask;
}

void reportStates(Peer& peer, std::uint64_t before, std::uint64_t now)
{
    for (int state = 0; state < stateBits; ++state) {
        const std::uint64_t bit = std::uint64_t{1} << state;
        if ((before ^ now) & bit)
            atk_object_notify_state_change(peer.atk(), static_cast<AtkStateType>(state), (now & bit) != 0);
    }
}

void reportText(ControlPeer& peer, const PeerSnapshot& before, const PeerSnapshot& now)
{
    if (before.text != now.text) {
        const TextDifference change = utf8Difference(before.text, now.text);
        if (change.removed > 0)
            g_signal_emit_by_name(peer.atk(), "text-remove", change.start, change.removed,
                                  utf8Slice(before.text, change.start, change.start + change.removed).c_str());
        if (change.inserted > 0)
            g_signal_emit_by_name(peer.atk(), "text-insert", change.start, change.inserted,
                                  utf8Slice(now.text, change.start, change.start + change.inserted).c_str());
    }
    if (before.caret != now.caret)
        g_signal_emit_by_name(peer.atk(), "text-caret-moved", now.caret);
    if (before.selectionStart != now.selectionStart || before.selectionEnd != now.selectionEnd)
        g_signal_emit_by_name(peer.atk(), "text-selection-changed");
}

// Single events for this many children at most; past it one event says that children
// came and a client reads them again.
constexpr int singleChildEvents = 32;

void emitChild(ControlPeer& peer, const char* signal, int index, Peer* child)
{
    g_signal_emit_by_name(peer.atk(), signal, static_cast<guint>(std::max(index, 0)), child ? child->atk() : nullptr);
}

// A tree's rows by node: those a client has that went, and those that came.
void reportRows(ControlPeer& peer, const PeerSnapshot& before, const PeerSnapshot& now)
{
    const int controls = peer.controlChildCount();
    for (std::size_t row = 0; row < before.rows.size(); ++row) {
        const ItemKey key{ItemKind::treeRow, before.rows[row]};
        if (std::find(now.rows.begin(), now.rows.end(), key.index) == now.rows.end())
            if (ItemPeer* gone = peer.existingItem(key))
                emitChild(peer, "children-changed::remove", controls + static_cast<int>(row), gone);
    }
    int added = 0;
    for (std::size_t row = 0; row < now.rows.size() && added < singleChildEvents; ++row) {
        if (std::find(before.rows.begin(), before.rows.end(), now.rows[row]) != before.rows.end())
            continue;
        emitChild(peer, "children-changed::add", controls + static_cast<int>(row),
                  peer.item({ItemKind::treeRow, now.rows[row]}));
        ++added;
    }
}

void reportChildren(ControlPeer& peer, const PeerSnapshot& before, const PeerSnapshot& now)
{
    std::map<ItemKey, std::unique_ptr<ItemPeer>> dropped;
    if (before.items != now.items)
        dropped = peer.dropItems();
    for (const auto& [key, gone] : dropped)
        if (key.column < 0)
            emitChild(peer, "children-changed::remove", key.index, gone.get());
    if (!now.rows.empty() || !before.rows.empty()) {
        reportRows(peer, before, now);
        return;
    }
    if (now.children > before.children) {
        const bool single = now.children - before.children <= singleChildEvents;
        for (int i = before.children; i < now.children && single; ++i)
            emitChild(peer, "children-changed::add", i, peer.child(i));
        if (!single)
            emitChild(peer, "children-changed::add", before.children, nullptr);
    }
}

void reportSelection(ControlPeer& peer, const PeerSnapshot& before, const PeerSnapshot& now)
{
    if (before.selected == now.selected)
        return;
    const int controls = peer.controlChildCount();
    // An open menu leads the keyboard while the window's focus stays where it was.
    const bool focused = ((now.states >> ATK_STATE_FOCUSED) & 1) || dynamic_cast<GuiMenu*>(peer.control());
    for (int index : {before.selected, now.selected}) {
        if (index < 0 || index >= now.children - controls)
            continue;
        const bool chosen = index == now.selected;
        Peer* item = peer.child(controls + index);
        if (!item)
            continue;
        atk_object_notify_state_change(item->atk(), ATK_STATE_SELECTED, chosen);
        if (focused)
            atk_object_notify_state_change(item->atk(), ATK_STATE_FOCUSED, chosen);
        if (chosen && focused)
            g_signal_emit_by_name(peer.atk(), "active-descendant-changed", item->atk());
    }
    if (ATK_IS_SELECTION(peer.atk()))
        g_signal_emit_by_name(peer.atk(), "selection-changed");
}

} // namespace

PeerSnapshot PeerSnapshot::of(ControlPeer& peer)
{
    PeerSnapshot s;
    s.taken = true;
    s.name = peer.name();
    s.description = peer.description();
    s.states = stateMask(peer);
    Peer::Range range;
    if (peer.range(range))
        s.value = range.current;
    if (ATK_IS_TEXT(peer.atk())) {
        s.text = peer.text();
        s.caret = peer.caret();
        peer.textSelection(s.selectionStart, s.selectionEnd);
    }
    s.children = peer.childCount();
    s.items = peer.itemIdentity();
    s.selected = peer.selectedItem();
    if (auto* tree = dynamic_cast<GuiTreeListCtrl*>(peer.control()))
        for (int row = 0; row < tree->visibleRowCount(); ++row)
            s.rows.push_back(tree->visibleNodeAt(row));
    return s;
}

void reportChanges(ControlPeer& peer)
{
    if (!peer.alive())
        return;
    PeerSnapshot& before = peer.seen();
    PeerSnapshot now = PeerSnapshot::of(peer);
    if (!before.taken) {
        before = std::move(now);
        return;
    }
    if (before.name != now.name)
        g_object_notify(G_OBJECT(peer.atk()), "accessible-name");
    if (before.description != now.description)
        g_object_notify(G_OBJECT(peer.atk()), "accessible-description");
    reportStates(peer, before.states, now.states);
    if (before.value != now.value)
        g_object_notify(G_OBJECT(peer.atk()), "accessible-value");
    reportText(peer, before, now);
    reportChildren(peer, before, now);
    reportSelection(peer, before, now);
    peer.reportItemStates();
    before = std::move(now);
}
