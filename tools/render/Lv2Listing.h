// What --list prints for an LV2 plug-in: its identity, every control input (the
// parameters, with their symbols, current values and ranges), the control outputs, and
// every preset's label.
#pragma once

#include "lv2host/Lv2Instance.h"
#include "lv2host/Lv2World.h"

#include <ostream>

namespace jrq::render {

class Lv2Listing {
public:
    Lv2Listing(lv2host::Lv2World& world, lv2host::Lv2Instance& instance)
        : world_(world), instance_(instance)
    {
    }

    // latency: frames, as the plug-in reported them after a run.
    void print(double sampleRate, int32_t latency, std::ostream& out);

private:
    void printIdentity(double sampleRate, int32_t latency, std::ostream& out);
    void printControls(bool inputs, std::ostream& out);
    void printPresets(std::ostream& out);

    lv2host::Lv2World& world_;
    lv2host::Lv2Instance& instance_;
};

} // namespace jrq::render
