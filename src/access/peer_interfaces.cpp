// The interfaces a peer answers without text: Component (extents, focus), Action, Value
// and Selection.
#include "access/peer_interfaces.h"

#include <cstdio>

namespace {

void componentExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords)
{
    Peer* peer = livePeer(component);
    SDL_Rect r{0, 0, 0, 0};
    giveExtents(peer, peer && peer->bounds(r), r, coords, x, y, width, height);
}

gboolean componentGrabFocus(AtkComponent* component)
{
    Peer* peer = livePeer(component);
    return peer && peer->grabFocus();
}


gint actionCount(AtkAction* action)
{
    Peer* peer = livePeer(action);
    return peer ? peer->actionCount() : 0;
}

const gchar* actionName(AtkAction* action, gint i)
{
    Peer* peer = livePeer(action);
    return peer && i >= 0 && i < peer->actionCount() ? peer->actionName(i) : nullptr;
}

const gchar* actionKeys(AtkAction* action, gint i)
{
    Peer* peer = livePeer(action);
    if (!peer || i < 0 || i >= peer->actionCount())
        return nullptr;
    peer->actionKeysBuffer = peer->actionKeys(i);
    return peer->actionKeysBuffer.c_str();
}

gboolean actionDo(AtkAction* action, gint i)
{
    Peer* peer = livePeer(action);
    return peer && i >= 0 && i < peer->actionCount() && peer->doAction(i);
}


bool peerRange(gpointer object, Peer::Range& range)
{
    Peer* peer = livePeer(object);
    return peer && peer->range(range);
}

void valueRead(AtkValue* value, gdouble* current, gchar** text)
{
    Peer::Range range;
    peerRange(value, range);
    if (current)
        *current = range.current;
    if (text) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%g", range.current);
        *text = g_strdup(buffer);
    }
}

AtkRange* valueRange(AtkValue* value)
{
    Peer::Range range;
    if (!peerRange(value, range))
        return nullptr;
    return atk_range_new(range.minimum, range.maximum, nullptr);
}

gdouble valueIncrement(AtkValue* value)
{
    Peer::Range range;
    peerRange(value, range);
    return range.step;
}

void valueWrite(AtkValue* value, gdouble current)
{
    if (Peer* peer = livePeer(value))
        peer->setCurrent(current);
}

// The older calls, which some clients still make.
void gvalueOf(AtkValue* value, GValue* out, double Peer::Range::*field)
{
    Peer::Range range;
    peerRange(value, range);
    g_value_init(out, G_TYPE_DOUBLE);
    g_value_set_double(out, range.*field);
}

void oldCurrent(AtkValue* v, GValue* out) { gvalueOf(v, out, &Peer::Range::current); }
void oldMinimum(AtkValue* v, GValue* out) { gvalueOf(v, out, &Peer::Range::minimum); }
void oldMaximum(AtkValue* v, GValue* out) { gvalueOf(v, out, &Peer::Range::maximum); }
void oldIncrement(AtkValue* v, GValue* out) { gvalueOf(v, out, &Peer::Range::step); }

gboolean oldSetCurrent(AtkValue* value, const GValue* in)
{
    Peer* peer = livePeer(value);
    if (!peer || !G_VALUE_HOLDS_DOUBLE(in))
        return FALSE;
    return peer->setCurrent(g_value_get_double(in));
}


gboolean selectionAdd(AtkSelection* selection, gint i)
{
    Peer* peer = livePeer(selection);
    return peer && i >= 0 && i < peer->childCount() && peer->selectChild(i);
}

gboolean selectionClear(AtkSelection* selection)
{
    Peer* peer = livePeer(selection);
    return peer && peer->clearSelection();
}

gboolean selectionIsSelected(AtkSelection* selection, gint i)
{
    Peer* peer = livePeer(selection);
    return peer && i >= 0 && peer->childSelected(i);
}

// The selected children, in order; a list selects one, so the walk stops early there.
int selectedChild(Peer* peer, int wanted)
{
    const int count = peer->childCount();
    for (int i = 0, seen = 0; i < count; ++i)
        if (peer->childSelected(i) && seen++ == wanted)
            return i;
    return -1;
}

gint selectionCount(AtkSelection* selection)
{
    Peer* peer = livePeer(selection);
    if (!peer)
        return 0;
    int count = 0;
    while (selectedChild(peer, count) >= 0)
        ++count;
    return count;
}

AtkObject* selectionRef(AtkSelection* selection, gint i)
{
    Peer* peer = livePeer(selection);
    const int index = peer && i >= 0 ? selectedChild(peer, i) : -1;
    return index >= 0 ? refPeer(peer->child(index)) : nullptr;
}

gboolean selectionRemove(AtkSelection* selection, gint i)
{
    Peer* peer = livePeer(selection);
    return peer && selectedChild(peer, i) >= 0 && peer->clearSelection();
}

} // namespace

void giveExtents(Peer* peer, bool known, SDL_Rect r, AtkCoordType coords, gint* x, gint* y, gint* width, gint* height)
{
    if (!known) {
        r = {-1, -1, -1, -1};
    } else if (coords == ATK_XY_SCREEN) {
        const SDL_Point origin = peer->screenOrigin();
        r.x += origin.x;
        r.y += origin.y;
    }
    *x = r.x;
    *y = r.y;
    *width = r.w;
    *height = r.h;
}

void componentInit(gpointer iface, gpointer)
{
    auto* c = static_cast<AtkComponentIface*>(iface);
    c->get_extents = componentExtents;
    c->grab_focus = componentGrabFocus;
}

void actionInit(gpointer iface, gpointer)
{
    auto* a = static_cast<AtkActionIface*>(iface);
    a->get_n_actions = actionCount;
    a->get_name = actionName;
    a->get_localized_name = actionName;
    a->get_keybinding = actionKeys;
    a->do_action = actionDo;
}

void valueInit(gpointer iface, gpointer)
{
    auto* v = static_cast<AtkValueIface*>(iface);
    v->get_value_and_text = valueRead;
    v->get_range = valueRange;
    v->get_increment = valueIncrement;
    v->set_value = valueWrite;
    v->get_current_value = oldCurrent;
    v->get_minimum_value = oldMinimum;
    v->get_maximum_value = oldMaximum;
    v->get_minimum_increment = oldIncrement;
    v->set_current_value = oldSetCurrent;
}

void selectionInit(gpointer iface, gpointer)
{
    auto* s = static_cast<AtkSelectionIface*>(iface);
    s->add_selection = selectionAdd;
    s->clear_selection = selectionClear;
    s->is_child_selected = selectionIsSelected;
    s->get_selection_count = selectionCount;
    s->ref_selection = selectionRef;
    s->remove_selection = selectionRemove;
}
