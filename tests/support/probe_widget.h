/*
 * Overrides the widget hooks so that they log or count calls in public fields, which a test reads
 * after routing input, and answer queries from other public fields, which a test sets beforehand.
 * Events end in the log: handleEvent passes nothing on to the base class, while draw still does.
 */
#pragma once
// A plain widget for routing tests: it records what reaches it and can stand in for
// scrollable, cached, editable, ticking or value-carrying controls and for one named item.
#include "core/gui_event.h"
#include "core/gui_object.h"
#include "core/ieditable.h"

#include <string>
#include <vector>

struct ProbeDelivery {
    Uint32 type;
    int localX, localY;
    GuiObject* target;
    int targetId;
};

class Probe : public GuiObject {
public:
    Probe(int id, int x, int y, int w, int h, SDL_Color colour = {255, 0, 0, 255})
        : GuiObject(nullptr, id, x, y, w, h, colour)
    {
    }

    void handleEvent(GuiEvent& event) override
    {
        // A wrapper without an SDL event is logged as type 0. The target is kept as a bare
        // pointer, so compare it but follow it only while that widget exists.
        received.push_back(
            {event.sdlEvent ? event.sdlEvent->type : 0u, event.localX, event.localY, event.target, event.targetId});
    }
    bool isScrollable() override { return scrollable; }
    bool isCached() override { return cached; }
    const char* className() const override { return "Probe"; }
    void onMouseEnter(int x, int y) override { enters.push_back({x, y}); }
    void onMouseLeave() override { ++leaves; }
    void focusLost(GuiObject* next) override { lostTo.push_back(next); }
    void draw(SDL_Renderer* renderer) override
    {
        ++draws;
        GuiObject::draw(renderer);
    }
    void tick(Uint32) override { ++ticks; }
    bool itemRect(const std::string& item, SDL_Rect& r) override
    {
        // An unset itemName matches nothing, not even a query for an empty name.
        if (itemName.empty() || item != itemName)
            return false;
        r = rect();
        return true;
    }
    bool getValue(std::string& v) override
    {
        // Without hasValue the caller's string is left untouched, which tells a control with no
        // value from one holding an empty string.
        if (!hasValue)
            return false;
        v = value;
        return true;
    }
    bool setValue(const std::string& v) override
    {
        if (!hasValue)
            return false;
        value = v;
        return true;
    }

    int count(Uint32 type) const
    {
        int n = 0;
        for (const ProbeDelivery& d : received)
            n += d.type == type;
        return n;
    }

    std::vector<ProbeDelivery> received;
    std::vector<SDL_Point> enters;
    std::vector<GuiObject*> lostTo;
    int leaves = 0;
    int draws = 0;
    int ticks = 0;
    bool scrollable = false;
    bool cached = false;
    bool hasValue = false;
    std::string value;
    std::string itemName; // the item itemRect answers for: the probe's own rectangle
};

// Adds no behaviour to Probe; the extra base alone lets code that looks for IEditable find it.
class EditableProbe : public Probe, public IEditable {
public:
    using Probe::Probe;
};
