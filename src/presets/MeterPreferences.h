// The meter preferences a user sets once for the whole plug-in family: how the VU and PPM
// meters integrate and fall back, the VU reference level, how long the over counter holds,
// and how the knobs follow the mouse. The engine treats each as one more parameter,
// numbered just past its own P parameters (P+1 to P+6), and holds a normalised value for
// it; this class only keeps those values between sessions, in the settings store.
#pragma once

#include "presets/SettingsStore.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace jrq {

class MeterPreferences {
public:
    static constexpr int kCount = 6;

    // Slots, in the order of their parameter indices.
    static constexpr int kVuIntegration = 0;
    static constexpr int kVuReference = 1;
    static constexpr int kPpmIntegration = 2;
    static constexpr int kPpmReturn = 3;
    static constexpr int kOverCounter = 4;
    static constexpr int kKnobMode = 5;

    // Shared by all plug-ins of the family, so a preference set in one holds in all.
    static constexpr std::string_view kKeyPath = "SOFTWARE\\Quvox\\Orvalon20";

    explicit MeterPreferences(SettingsStore& store) noexcept : store_(store) {}

    // The stored value of a slot, or its default when there is no usable stored value.
    // A slot outside 0..kCount-1 reads as 0.
    float read(int slot) const;

    // The same by parameter index, for an engine with numParams parameters of its own;
    // nothing when the index is not one of the six.
    std::optional<float> readParameter(int parameterIndex, int numParams) const;

    // Stores one preference by parameter index. An index that is not one of the six stores
    // nothing and gives false.
    bool writeParameter(int parameterIndex, int numParams, float value);

    // Stores every preference, values indexed by slot, at the plug-in's teardown. A plug-in
    // that offers no knob mode setting passes writeKnobMode = false, so the choice made in
    // the others is kept. False when any value could not be written.
    bool writeAll(std::span<const float, kCount> values, bool writeKnobMode);

    static float defaultValue(int slot);

    // numParams + the slot's offset; -1 for a slot outside 0..kCount-1 or a negative or
    // overflowing numParams.
    static int parameterIndex(int slot, int numParams);

    // The slot behind a parameter index, or nothing.
    static std::optional<int> slotOf(int parameterIndex, int numParams);

private:
    struct Entry {
        std::string_view name; // value name under kKeyPath
        int offset;            // parameter index minus the engine's parameter count
        float fallback;        // the value when nothing usable is stored
    };

    // Indexed by slot.
    static constexpr std::array<Entry, kCount> kTable{{
        {"vuintegration", 1, 0.5f},
        {"vureference", 2, 0.41f},
        {"ppmintegration", 3, 0.5f},
        {"ppmreturn", 4, 0.5f},
        {"overcounter", 5, 2.0f / 9.0f},
        {"knobmode", 6, 1.0f},
    }};

    // The order of writes at teardown, which other readers of the key may observe.
    static constexpr std::array<int, kCount> kWriteOrder{
        kVuIntegration, kVuReference, kPpmIntegration, kPpmReturn, kKnobMode, kOverCounter};

    static bool isSlot(int slot) { return slot >= 0 && slot < kCount; }
    bool write(int slot, float value);

    SettingsStore& store_;
};

} // namespace jrq
