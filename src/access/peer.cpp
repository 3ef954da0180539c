// Peer: the GObject side. One type per set of interfaces, derived from TamselPeer and
// registered the first time a peer with that set is made; every interface function
// finds the peer and asks it.
//
// [SECTION] AtkObject
// [SECTION] Types
//
// The interfaces are in peer_interfaces.cpp and peer_text.cpp.
#include "access/peer.h"

#include "access/peer_interfaces.h"

#include <glib-object.h>

#include <map>

namespace {

struct TamselPeer {
    AtkObject parent;
    Peer* peer;
};

struct TamselPeerClass {
    AtkObjectClass parent;
};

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
    attribute->value = copiedText(id);
    return g_slist_prepend(nullptr, attribute);
}

void peerClassInit(gpointer klass, gpointer)
{
    auto* atkClass = ATK_OBJECT_CLASS(klass);
    atkClass->get_name = peerName;
    atkClass->get_description = peerDescription;
    atkClass->get_parent = peerParent;
    atkClass->get_n_children = peerChildCount;
    atkClass->ref_child = peerChild;
    atkClass->get_index_in_parent = peerIndex;
    atkClass->ref_state_set = peerStates;
    atkClass->get_attributes = peerAttributes;
}

// The window interface has signals only.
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
