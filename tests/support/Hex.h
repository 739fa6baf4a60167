// Golden byte strings written as hex ("67 54 71 4A ..."), and bytes shown as hex on failure.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace jrq::testing {

// Any character that is not a hex digit is skipped, so the spaces and wider gaps between groups
// cost nothing; digits pair up high then low, "67 54" giving 0x67, 0x54, and an odd final digit is
// dropped.
inline std::vector<std::byte> fromHex(std::string_view hex)
{
    std::vector<std::byte> bytes;
    int high = -1;
    for (char c : hex) {
        int nibble;
        if (c >= '0' && c <= '9')
            nibble = c - '0';
        else if (c >= 'A' && c <= 'F')
            nibble = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            nibble = c - 'a' + 10;
        else
            continue;
        if (high < 0) {
            high = nibble;
        } else {
            bytes.push_back(static_cast<std::byte>(high * 16 + nibble));
            high = -1;
        }
    }
    return bytes;
}

// Each byte becomes two uppercase digits and a space, matching the golden strings' format,
// trailing space included; digits holds those three characters plus the terminator.
inline std::string toHex(const std::vector<std::byte>& bytes)
{
    std::string text;
    char digits[4];
    for (std::byte b : bytes) {
        std::snprintf(digits, sizeof digits, "%02X ", static_cast<unsigned>(b));
        text += digits;
    }
    return text;
}

} // namespace jrq::testing
