#pragma once
// PeerSnapshot: what a client last saw of a control, kept only to tell it what changed:
// the events of a change are the differences to what the control shows now.
#include <cstdint>
#include <string>
#include <vector>

class ControlPeer;

struct PeerSnapshot {
    bool taken = false;
    std::string name;
    std::string description;
    std::uint64_t states = 0; // bit n: AtkStateType n
    double value = 0;
    std::string text;
    int caret = -1;
    int selectionStart = 0;
    int selectionEnd = 0;
    int children = 0;
    int items = 0;     // what the item peers are keyed against (a tree: its nodes)
    int selected = -1; // the selected item, -1 for none
    std::vector<int> rows; // a tree's visible nodes, in order

    static PeerSnapshot of(ControlPeer& peer);
};

// Emits the events from what was seen to what is now, and remembers it.
void reportChanges(ControlPeer& peer);
