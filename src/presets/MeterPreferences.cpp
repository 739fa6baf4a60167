#include "presets/MeterPreferences.h"

#include "presets/NormalisedValue.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace jrq {

// Each value is 4 bytes: a 32-bit IEEE float, little-endian. That is the machine's own
// order on every target we build for, so the bytes are copied as they are.
static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559);
static_assert(std::endian::native == std::endian::little);

float MeterPreferences::defaultValue(int slot)
{
    // 2/9 must be exactly the float the other plug-ins of the family assume.
    static_assert(std::bit_cast<std::uint32_t>(kTable[kOverCounter].fallback) == 0x3E638E39u);
    return isSlot(slot) ? kTable[slot].fallback : 0.0f;
}

float MeterPreferences::read(int slot) const
{
    if (!isSlot(slot))
        return 0.0f;
    // Read into a buffer of our own: a stored value of the wrong size is refused as a whole,
    // never half copied over a float.
    std::array<std::byte, sizeof(float)> bytes{};
    const auto size = store_.readBinary(kKeyPath, kTable[slot].name, bytes);
    if (size != sizeof(float))
        return kTable[slot].fallback;
    float value = 0.0f;
    std::memcpy(&value, bytes.data(), sizeof value);
    return admittedValue(value, kTable[slot].fallback);
}

std::optional<float> MeterPreferences::readParameter(int parameterIndex, int numParams) const
{
    const auto slot = slotOf(parameterIndex, numParams);
    if (!slot)
        return std::nullopt;
    return read(*slot);
}

bool MeterPreferences::writeParameter(int parameterIndex, int numParams, float value)
{
    const auto slot = slotOf(parameterIndex, numParams);
    return slot && write(*slot, value);
}

bool MeterPreferences::writeAll(std::span<const float, kCount> values, bool writeKnobMode)
{
    bool ok = true;
    for (int slot : kWriteOrder) {
        if (slot == kKnobMode && !writeKnobMode)
            continue;
        ok = write(slot, values[static_cast<std::size_t>(slot)]) && ok;
    }
    return ok;
}

int MeterPreferences::parameterIndex(int slot, int numParams)
{
    if (!isSlot(slot) || numParams < 0 ||
        numParams > std::numeric_limits<int>::max() - kTable[slot].offset)
        return -1;
    return numParams + kTable[slot].offset;
}

std::optional<int> MeterPreferences::slotOf(int parameterIndex, int numParams)
{
    for (int slot = 0; slot < kCount; ++slot) {
        const int index = MeterPreferences::parameterIndex(slot, numParams);
        if (index >= 0 && index == parameterIndex)
            return slot;
    }
    return std::nullopt;
}

bool MeterPreferences::write(int slot, float value)
{
    std::array<std::byte, sizeof(float)> bytes{};
    std::memcpy(bytes.data(), &value, sizeof value);
    return store_.writeBinary(kKeyPath, kTable[slot].name, bytes);
}

} // namespace jrq
