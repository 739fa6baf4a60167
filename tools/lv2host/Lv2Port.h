// What a host needs to know of one port of an LV2 plug-in to connect and drive it.
#pragma once

#include "lv2host/Lv2World.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jrq::lv2host {

struct Lv2Port {
    enum class Kind { audio, control, cv, atom, other };

    uint32_t index = 0;
    Kind kind = Kind::other;
    bool input = false;
    std::string symbol;
    std::string name;
    // Of a control port; NaN where the plug-in gives none.
    float minimum = 0;
    float maximum = 0;
    float defaultValue = 0;
    bool integer = false; // lv2:integer or lv2:toggled: only whole values mean anything
    bool reportsLatency = false;
    std::string unit; // its units:symbol ("dB"), or the end of the unit's URI
    struct ScalePoint {
        float value;
        std::string label;
    };
    std::vector<ScalePoint> scalePoints; // named values ("Off", "Stereo")

    bool isControlInput() const { return kind == Kind::control && input; }
};

// Every port of the plug-in, in the order of their indices.
std::vector<Lv2Port> describePorts(Lv2World& world, const LilvPlugin* plugin);

// What a control port's value means, as a host shows it: the scale point's label for a
// named value, else the number and the unit ("-3 dB").
std::string displayOf(const Lv2Port& port, float value);

} // namespace jrq::lv2host
