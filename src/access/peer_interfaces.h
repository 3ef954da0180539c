#pragma once
// The ATK interfaces of a peer, each an init function for its GObject interface and
// helpers they share: each function finds the live peer of the object it was called on
// and asks it.
#include "access/peer.h"

#include <glib-object.h>

#include <string>

inline Peer* livePeer(gpointer object)
{
    Peer* peer = Peer::of(ATK_OBJECT(object));
    return peer && peer->alive() ? peer : nullptr;
}

inline gchar* copiedText(const std::string& text) { return g_strndup(text.data(), text.size()); }

// Extents in window coordinates handed out in the coordinates asked for; all -1 when
// they are not known.
void giveExtents(Peer* peer, bool known, SDL_Rect r, AtkCoordType coords, gint* x, gint* y, gint* width, gint* height);

void componentInit(gpointer iface, gpointer data);
void actionInit(gpointer iface, gpointer data);
void valueInit(gpointer iface, gpointer data);
void selectionInit(gpointer iface, gpointer data);
void textInit(gpointer iface, gpointer data);
void editableInit(gpointer iface, gpointer data);
void hypertextInit(gpointer iface, gpointer data);
