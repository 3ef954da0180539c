#pragma once
// PeerRegistry: what peers ask of the bridge that made them: the peers of other objects,
// the engine, and the input a client's request turns into.
class AppWindow;
class ClientInput;
class ControlPeer;
class GuiObject;
class Peer;
class VezIravav;

class PeerRegistry {
public:
    // The peer of an object, made when first asked for; none for none.
    virtual ControlPeer* peerFor(GuiObject* object) = 0;
    virtual Peer* rootPeer() = 0;
    virtual VezIravav* engine() = 0;
    virtual ClientInput& input() = 0;
    // The peer's object changed, or went: it is looked at in the next turn.
    virtual void changed(ControlPeer* peer) = 0;
    virtual void gone(ControlPeer* peer, GuiObject* object) = 0;

protected:
    ~PeerRegistry() = default;
};
