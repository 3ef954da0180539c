// Peer: the GObject side. One type per set of interfaces, derived from TamselPeer and
// registered the first time a peer with that set is made; every interface function
// finds the peer and asks it.
//
// [SECTION] Types
// [SECTION] AtkObject
// [SECTION] Component, Action, Value
// [SECTION] Text, EditableText
// [SECTION] Selection, Hypertext, Window
#include "access/peer.h"

#include "access/utf8_offsets.h"

#include <glib-object.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

struct TamselPeer {
    AtkObject parent;
    Peer* peer;
};

struct TamselPeerClass {
    AtkObjectClass parent;
};

Peer* peerOf(gpointer object) { return Peer::of(ATK_OBJECT(object)); }

// A live peer or none: what every interface function starts from.
Peer* livePeer(gpointer object)
{
    Peer* peer = peerOf(object);
    return peer && peer->alive() ? peer : nullptr;
}

gchar* copied(const std::string& text) { return g_strndup(text.data(), text.size()); }

// ---------------------------------------------------------------------------
// [SECTION] AtkObject

const gchar* peerName(AtkObject* object)
{
    Peer* peer = livePeer(object);
    if (!peer)
        return nullptr;
    peer->nameBuffer = peer->name();
    return peer->nameBuffer.c_str();
}

const gchar* peerDescription(AtkObject* object)
{
    Peer* peer = livePeer(object);
    if (!peer)
        return nullptr;
    peer->descriptionBuffer = peer->description();
    return peer->descriptionBuffer.c_str();
}

AtkObject* peerParent(AtkObject* object)
{
    Peer* peer = livePeer(object);
    Peer* parent = peer ? peer->parent() : nullptr;
    return parent ? parent->atk() : nullptr;
}

gint peerChildCount(AtkObject* object)
{
    Peer* peer = livePeer(object);
    return peer ? peer->childCount() : 0;
}

AtkObject* peerChild(AtkObject* object, gint index)
{
    Peer* peer = livePeer(object);
    return peer && index >= 0 ? refPeer(peer->child(index)) : nullptr;
}

gint peerIndex(AtkObject* object)
{
    Peer* peer = livePeer(object);
    return peer ? peer->indexInParent() : -1;
}

AtkStateSet* peerStates(AtkObject* object)
{
    AtkStateSet* set = atk_state_set_new();
    Peer* peer = livePeer(object);
    if (peer)
        peer->addStates(set);
    else
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
    return set;
}

AtkAttributeSet* peerAttributes(AtkObject* object)
{
    Peer* peer = livePeer(object);
    const std::string id = peer ? peer->scriptName() : std::string();
    if (id.empty())
        return nullptr;
    auto* attribute = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
    attribute->name = g_strdup("id");
    attribute->value = copied(id);
    return g_slist_prepend(nullptr, attribute);
}

void peerClassInit(gpointer klass, gpointer)
{
    ATK_OBJECT_CLASS(klass)->get_attributes = peerAttributes;
    auto* atkClass = ATK_OBJECT_CLASS(klass);
    atkClass->get_name = peerName;
    atkClass->get_description = peerDescription;
    atkClass->get_parent = peerParent;
    atkClass->get_n_children = peerChildCount;
    atkClass->ref_child = peerChild;
    atkClass->get_index_in_parent = peerIndex;
    atkClass->ref_state_set = peerStates;
}

// ---------------------------------------------------------------------------
// [SECTION] Component, Action, Value

// The peer's extents in the coordinates asked for.
bool peerExtents(gpointer object, AtkCoordType coords, SDL_Rect& r)
{
    Peer* peer = livePeer(object);
    if (!peer || !peer->bounds(r))
        return false;
    if (coords == ATK_XY_SCREEN) {
        const SDL_Point origin = peer->screenOrigin();
        r.x += origin.x;
        r.y += origin.y;
    }
    return true;
}

void componentExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords)
{
    SDL_Rect r{0, 0, 0, 0};
    const bool known = peerExtents(component, coords, r);
    if (!known)
        r = {-1, -1, -1, -1};
    *x = r.x;
    *y = r.y;
    *width = r.w;
    *height = r.h;
}

gboolean componentGrabFocus(AtkComponent* component)
{
    Peer* peer = livePeer(component);
    return peer && peer->grabFocus();
}

void componentInit(gpointer iface, gpointer)
{
    auto* c = static_cast<AtkComponentIface*>(iface);
    c->get_extents = componentExtents;
    c->grab_focus = componentGrabFocus;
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

void actionInit(gpointer iface, gpointer)
{
    auto* a = static_cast<AtkActionIface*>(iface);
    a->get_n_actions = actionCount;
    a->get_name = actionName;
    a->get_localized_name = actionName;
    a->get_keybinding = actionKeys;
    a->do_action = actionDo;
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

// ---------------------------------------------------------------------------
// [SECTION] Text, EditableText

gchar* textRange(AtkText* text, gint start, gint end)
{
    Peer* peer = livePeer(text);
    if (!peer)
        return nullptr;
    return copied(utf8Slice(peer->text(), start, end));
}

gint textLength(AtkText* text)
{
    Peer* peer = livePeer(text);
    return peer ? utf8Length(peer->text()) : 0;
}

gunichar textCharacter(AtkText* text, gint offset)
{
    Peer* peer = livePeer(text);
    return peer ? utf8CodePointAt(peer->text(), offset) : 0;
}

gint textCaret(AtkText* text)
{
    Peer* peer = livePeer(text);
    return peer ? peer->caret() : -1;
}

gboolean textSetCaret(AtkText* text, gint offset)
{
    Peer* peer = livePeer(text);
    return peer && peer->setCaret(offset);
}

// The character, word, sentence, line or paragraph around the offset.
gchar* textAround(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start, gint* end)
{
    Peer* peer = livePeer(text);
    *start = *end = 0;
    if (!peer)
        return nullptr;
    const std::string all = peer->text();
    const TextSpan span = utf8SpanAround(all, offset, granularity);
    *start = span.start;
    *end = span.end;
    return copied(utf8Slice(all, span.start, span.end));
}

gint textSelectionCount(AtkText* text)
{
    int start = 0, end = 0;
    Peer* peer = livePeer(text);
    return peer && peer->textSelection(start, end) && start != end ? 1 : 0;
}

gchar* textSelectionAt(AtkText* text, gint index, gint* start, gint* end)
{
    Peer* peer = livePeer(text);
    *start = *end = 0;
    if (!peer || index != 0 || !peer->textSelection(*start, *end))
        return nullptr;
    return copied(utf8Slice(peer->text(), *start, *end));
}

gboolean textAddSelection(AtkText* text, gint start, gint end)
{
    Peer* peer = livePeer(text);
    return peer && peer->setTextSelection(start, end);
}

gboolean textSetSelection(AtkText* text, gint index, gint start, gint end)
{
    return index == 0 && textAddSelection(text, start, end);
}

gboolean textRemoveSelection(AtkText* text, gint index)
{
    Peer* peer = livePeer(text);
    return peer && index == 0 && peer->setTextSelection(peer->caret(), peer->caret());
}

void textCharacterExtents(AtkText* text, gint offset, gint* x, gint* y, gint* width, gint* height,
                          AtkCoordType coords)
{
    Peer* peer = livePeer(text);
    SDL_Rect r{-1, -1, -1, -1};
    if (peer && peer->characterBounds(offset, r) && coords == ATK_XY_SCREEN) {
        const SDL_Point origin = peer->screenOrigin();
        r.x += origin.x;
        r.y += origin.y;
    }
    *x = r.x;
    *y = r.y;
    *width = r.w;
    *height = r.h;
}

gint textOffsetAtPoint(AtkText* text, gint x, gint y, AtkCoordType coords)
{
    Peer* peer = livePeer(text);
    if (!peer)
        return -1;
    if (coords == ATK_XY_SCREEN) {
        const SDL_Point origin = peer->screenOrigin();
        x -= origin.x;
        y -= origin.y;
    }
    return peer->offsetAt(x, y);
}

AtkAttributeSet* textAttributes(AtkText*, gint, gint* start, gint* end)
{
    *start = *end = 0;
    return nullptr;
}

void textInit(gpointer iface, gpointer)
{
    auto* t = static_cast<AtkTextIface*>(iface);
    t->get_text = textRange;
    t->get_character_count = textLength;
    t->get_character_at_offset = textCharacter;
    t->get_caret_offset = textCaret;
    t->set_caret_offset = textSetCaret;
    t->get_string_at_offset = textAround;
    t->get_n_selections = textSelectionCount;
    t->get_selection = textSelectionAt;
    t->add_selection = textAddSelection;
    t->set_selection = textSetSelection;
    t->remove_selection = textRemoveSelection;
    t->get_character_extents = textCharacterExtents;
    t->get_offset_at_point = textOffsetAtPoint;
    t->get_run_attributes = textAttributes;
}

void editableInsert(AtkEditableText* text, const gchar* inserted, gint length, gint* position)
{
    Peer* peer = livePeer(text);
    if (!peer || !inserted || !position)
        return;
    const std::string bytes = length < 0 ? std::string(inserted) : std::string(inserted, static_cast<std::size_t>(length));
    if (peer->insertText(*position, bytes))
        *position += utf8Length(bytes);
}

void editableDelete(AtkEditableText* text, gint start, gint end)
{
    if (Peer* peer = livePeer(text))
        peer->deleteText(start, end);
}

void editableSetContents(AtkEditableText* text, const gchar* contents)
{
    if (Peer* peer = livePeer(text))
        peer->setContents(contents ? contents : "");
}

void editableInit(gpointer iface, gpointer)
{
    auto* e = static_cast<AtkEditableTextIface*>(iface);
    e->insert_text = editableInsert;
    e->delete_text = editableDelete;
    e->set_text_contents = editableSetContents;
}

// ---------------------------------------------------------------------------
// [SECTION] Selection, Hypertext, Window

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

// A link of the hypertext: an AtkHyperlink over the peer's child of that index.
struct TamselLink {
    AtkHyperlink parent;
    AtkObject* document; // holds a reference
    int index;
};
struct TamselLinkClass {
    AtkHyperlinkClass parent;
};

GType linkType();

TamselLink* asLink(AtkHyperlink* link) { return reinterpret_cast<TamselLink*>(link); }

Peer* linkDocument(AtkHyperlink* link)
{
    Peer* peer = Peer::of(asLink(link)->document);
    return peer && peer->alive() ? peer : nullptr;
}

AtkObject* linkObject(AtkHyperlink* link, gint i)
{
    Peer* document = linkDocument(link);
    Peer* child = document && i == 0 ? document->child(asLink(link)->index) : nullptr;
    return child ? child->atk() : nullptr; // not a new reference
}

gint linkEdge(AtkHyperlink* link, bool end)
{
    int start = 0, stop = 0;
    Peer* document = linkDocument(link);
    if (!document || !document->linkRange(asLink(link)->index, start, stop))
        return -1;
    return end ? stop : start;
}

gint linkStart(AtkHyperlink* link) { return linkEdge(link, false); }
gint linkEnd(AtkHyperlink* link) { return linkEdge(link, true); }
gint linkAnchors(AtkHyperlink*) { return 1; }
gboolean linkValid(AtkHyperlink* link) { return linkDocument(link) != nullptr; }

gchar* linkUri(AtkHyperlink* link, gint i)
{
    AtkObject* child = linkObject(link, i);
    Peer* peer = child ? Peer::of(child) : nullptr;
    return peer ? copied(peer->description()) : nullptr;
}

void linkFinalize(GObject* object)
{
    g_object_unref(asLink(ATK_HYPERLINK(object))->document);
    G_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(object)))->finalize(object);
}

void linkClassInit(gpointer klass, gpointer)
{
    auto* c = ATK_HYPERLINK_CLASS(klass);
    c->get_object = linkObject;
    c->get_start_index = linkStart;
    c->get_end_index = linkEnd;
    c->get_n_anchors = linkAnchors;
    c->is_valid = linkValid;
    c->get_uri = linkUri;
    G_OBJECT_CLASS(klass)->finalize = linkFinalize;
}

GType linkType()
{
    static const GType type = g_type_register_static_simple(ATK_TYPE_HYPERLINK, "TamselLink", sizeof(TamselLinkClass),
                                                            linkClassInit, sizeof(TamselLink), nullptr, GTypeFlags{});
    return type;
}

gint hypertextCount(AtkHypertext* hypertext)
{
    Peer* peer = livePeer(hypertext);
    return peer ? peer->linkCount() : 0;
}

AtkHyperlink* hypertextLink(AtkHypertext* hypertext, gint i)
{
    Peer* peer = livePeer(hypertext);
    if (!peer || i < 0 || i >= peer->linkCount())
        return nullptr;
    auto* link = asLink(ATK_HYPERLINK(g_object_new(linkType(), nullptr)));
    link->document = ATK_OBJECT(g_object_ref(peer->atk()));
    link->index = i;
    return &link->parent;
}

gint hypertextLinkAt(AtkHypertext* hypertext, gint offset)
{
    Peer* peer = livePeer(hypertext);
    const int count = peer ? peer->linkCount() : 0;
    for (int i = 0; i < count; ++i) {
        int start = 0, end = 0;
        if (peer->linkRange(i, start, end) && offset >= start && offset < end)
            return i;
    }
    return -1;
}

void hypertextInit(gpointer iface, gpointer)
{
    auto* h = static_cast<AtkHypertextIface*>(iface);
    h->get_n_links = hypertextCount;
    h->get_link = hypertextLink;
    h->get_link_index = hypertextLinkAt;
}

void windowInit(gpointer, gpointer) {}

// ---------------------------------------------------------------------------
// [SECTION] Types

GType baseType()
{
    static const GType type =
        g_type_register_static_simple(ATK_TYPE_OBJECT, "TamselPeer", sizeof(TamselPeerClass), peerClassInit,
                                      sizeof(TamselPeer), nullptr, GTypeFlags{});
    return type;
}

struct InterfaceEntry {
    unsigned bit;
    GType (*type)();
    GInterfaceInitFunc init;
};

const InterfaceEntry interfaceTable[] = {
    {PEER_COMPONENT, atk_component_get_type, componentInit},
    {PEER_ACTION, atk_action_get_type, actionInit},
    {PEER_VALUE, atk_value_get_type, valueInit},
    {PEER_TEXT, atk_text_get_type, textInit},
    {PEER_EDITABLE_TEXT, atk_editable_text_get_type, editableInit},
    {PEER_SELECTION, atk_selection_get_type, selectionInit},
    {PEER_WINDOW, atk_window_get_type, windowInit},
    {PEER_HYPERTEXT, atk_hypertext_get_type, hypertextInit},
};

GType typeFor(unsigned interfaces)
{
    static std::map<unsigned, GType> types;
    if (const auto found = types.find(interfaces); found != types.end())
        return found->second;
    const std::string name = "TamselPeer" + std::to_string(interfaces);
    const GType type = g_type_register_static_simple(baseType(), name.c_str(), sizeof(TamselPeerClass), nullptr,
                                                     sizeof(TamselPeer), nullptr, GTypeFlags{});
    for (const InterfaceEntry& entry : interfaceTable) {
        if (!(interfaces & entry.bit))
            continue;
        const GInterfaceInfo info{entry.init, nullptr, nullptr};
        g_type_add_interface_static(type, entry.type(), &info);
    }
    types.emplace(interfaces, type);
    return type;
}

} // namespace

Peer::Peer(unsigned interfaces, AtkRole role)
    : object(ATK_OBJECT(g_object_new(typeFor(interfaces), nullptr)))
{
    reinterpret_cast<TamselPeer*>(object)->peer = this;
    object->role = role;
    atk_object_initialize(object, nullptr);
}

Peer::~Peer()
{
    // A client may still hold the object: it then answers as defunct.
    reinterpret_cast<TamselPeer*>(object)->peer = nullptr;
    g_object_unref(object);
}

Peer* Peer::of(AtkObject* object)
{
    if (!object || !G_TYPE_CHECK_INSTANCE_TYPE(object, baseType()))
        return nullptr;
    return reinterpret_cast<TamselPeer*>(object)->peer;
}

void Peer::reportDefunct()
{
    if (defunct)
        return;
    defunct = true;
    atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
}

int Peer::indexInParent()
{
    Peer* up = parent();
    if (!up)
        return -1;
    const int count = up->childCount();
    for (int i = 0; i < count; ++i)
        if (up->child(i) == this)
            return i;
    return -1;
}

SDL_Point Peer::screenOrigin() { return {0, 0}; }

AtkObject* refPeer(Peer* peer) { return peer ? ATK_OBJECT(g_object_ref(peer->atk())) : nullptr; }
