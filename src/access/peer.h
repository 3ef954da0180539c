#pragma once
// Peer: one object on the accessibility bus, an AtkObject whose every answer comes from
// what it stands for (a control, a window, a row, a menu entry, ...) at the moment it is
// asked. Subclasses say what that is; this class holds the AtkObject, which carries the
// interfaces its kind has, and turns ATK's calls into the virtual calls below.
#include <SDL.h>
#include <atk/atk.h>

#include <string>

// The interfaces of a peer beyond AtkObject, one bit each.
enum PeerInterface : unsigned {
    PEER_COMPONENT = 1,      // extents, grab focus
    PEER_ACTION = 2,         // named actions with key bindings
    PEER_VALUE = 4,          // current, minimum, maximum, step
    PEER_TEXT = 8,           // text, caret, selection
    PEER_EDITABLE_TEXT = 16, // insert, delete, set contents
    PEER_SELECTION = 32,     // which children are selected
    PEER_WINDOW = 64,        // a top-level window's events
    PEER_HYPERTEXT = 128,    // links inside the text
};

class Peer {
public:
    // The AtkObject is made with the interfaces given and the role, and holds the one
    // reference the peer owns.
    Peer(unsigned interfaces, AtkRole role);
    virtual ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    AtkObject* atk() const { return object; }
    // The peer of an AtkObject this bridge made; none for any other.
    static Peer* of(AtkObject* object);

    // What it stands for is gone: the peer reports defunct and answers nothing more.
    virtual bool alive() const = 0;
    void reportDefunct();

    // AtkObject
    virtual std::string name() = 0;
    virtual std::string description() { return {}; }
    virtual Peer* parent() = 0;
    virtual int childCount() { return 0; }
    virtual Peer* child(int) { return nullptr; }
    virtual int indexInParent();
    virtual void addStates(AtkStateSet*) {}
    // The name scripts know the object by, given as the attribute "id"; empty for none.
    virtual std::string scriptName() { return {}; }

    // Component: the extents in window coordinates and the window's place on the screen.
    virtual bool bounds(SDL_Rect&) { return false; }
    virtual SDL_Point screenOrigin();
    virtual bool grabFocus() { return false; }

    // Action
    virtual int actionCount() { return 0; }
    virtual const char* actionName(int) { return nullptr; }
    virtual std::string actionKeys(int) { return {}; }
    virtual bool doAction(int) { return false; }

    // Value
    struct Range {
        double current = 0, minimum = 0, maximum = 0, step = 0;
    };
    virtual bool range(Range&) { return false; }
    virtual bool setCurrent(double) { return false; }

    // Text, in characters.
    virtual std::string text() { return {}; }
    virtual int caret() { return 0; }
    virtual bool setCaret(int) { return false; }
    virtual bool textSelection(int&, int&) { return false; }
    virtual bool setTextSelection(int, int) { return false; }
    virtual bool characterBounds(int, SDL_Rect&) { return false; }
    virtual int offsetAt(int, int) { return -1; }
    // EditableText
    virtual bool insertText(int, const std::string&) { return false; }
    virtual bool deleteText(int, int) { return false; }
    virtual bool setContents(const std::string&) { return false; }

    // Selection, by child index.
    virtual bool childSelected(int) { return false; }
    virtual bool selectChild(int) { return false; }
    virtual bool clearSelection() { return false; }

    // Hypertext: the links are the children with a character range of the text.
    virtual int linkCount() { return 0; }
    virtual bool linkRange(int, int&, int&) { return false; }

    // The buffers ATK's const strings point into, until the next call of their kind.
    std::string nameBuffer, descriptionBuffer, actionKeysBuffer;

private:
    AtkObject* object;
    bool defunct = false;
};

// The peer for a child or parent answer: its AtkObject with a reference for the caller,
// or none.
AtkObject* refPeer(Peer* peer);
