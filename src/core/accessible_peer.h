#pragma once
// AccessiblePeer: the stand-in of an object on the accessibility bus, made by a bridge
// once a client asked for the object. The object tells it when what it shows changed
// (every markDirty) and when it goes; the stand-in reads everything else from the object.
class AccessiblePeer {
public:
    virtual void objectChanged() = 0;
    virtual void objectGone() = 0;

protected:
    ~AccessiblePeer() = default;
};
