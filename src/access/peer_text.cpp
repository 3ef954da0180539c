// The interfaces of text: Text (characters, caret, selection, extents), EditableText and
// Hypertext with its links.
#include "access/peer_interfaces.h"
#include "access/utf8_offsets.h"

namespace {

gchar* textRange(AtkText* text, gint start, gint end)
{
    Peer* peer = livePeer(text);
    if (!peer)
        return nullptr;
    return copiedText(utf8Slice(peer->text(), start, end));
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
    return copiedText(utf8Slice(all, span.start, span.end));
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
    return copiedText(utf8Slice(peer->text(), *start, *end));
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
    SDL_Rect r{0, 0, 0, 0};
    giveExtents(peer, peer && peer->characterBounds(offset, r), r, coords, x, y, width, height);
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

Peer* linkDocument(AtkHyperlink* link) { return livePeer(asLink(link)->document); }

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
    return peer ? copiedText(peer->description()) : nullptr;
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

} // namespace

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

void editableInit(gpointer iface, gpointer)
{
    auto* e = static_cast<AtkEditableTextIface*>(iface);
    e->insert_text = editableInsert;
    e->delete_text = editableDelete;
    e->set_text_contents = editableSetContents;
}

void hypertextInit(gpointer iface, gpointer)
{
    auto* h = static_cast<AtkHypertextIface*>(iface);
    h->get_n_links = hypertextCount;
    h->get_link = hypertextLink;
    h->get_link_index = hypertextLinkAt;
}
