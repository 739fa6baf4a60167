// 32-bit words at unaligned positions in records, in the machine's byte order, and the
// byte reversal used for records written on a machine of the other order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace jrq {

constexpr uint32_t byteSwap32(uint32_t word)
{
    return (word >> 24) | ((word >> 8) & 0x0000FF00u) | ((word << 8) & 0x00FF0000u) | (word << 24);
}

inline uint32_t loadWord(const std::byte* source)
{
    uint32_t word;
    std::memcpy(&word, source, sizeof word);
    return word;
}

inline void storeWord(std::byte* dest, uint32_t word)
{
    std::memcpy(dest, &word, sizeof word);
}

} // namespace jrq
